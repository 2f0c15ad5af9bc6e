#pragma once

#include <string_view>
#include <vector>

#include "items/ItemId.h"
#include "items/ItemTypeAmountPair.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay::Tasks {

// Reads item ids and (item, amount) lists of task assets. An item is authored
// by number, as saves store it, or by its name ("Wood").
class ItemPairFields {
public:
    static ItemId ReadItemId(const Engine::FieldReader& fields, std::string_view field);
    // [{"_id": 10, "_amount": 3}, ...]
    static std::vector<ItemTypeAmountPair> ReadPairs(const Engine::FieldReader& fields, std::string_view field);
};

}  // namespace Tundralis::Gameplay::Tasks
