#pragma once

#include <cstdint>

#include "items/Item.h"
#include "items/catalogue/CrystalSettings.h"

namespace Tundralis {

// Crystal; no category makes this class, so the inventory never creates it.
class Crystal : public Item {
public:
    Crystal(const CrystalSettings& settings, std::int32_t amount, std::int64_t total, bool wasEverCollected, bool isNew)
        : Item(settings, amount, total, wasEverCollected, isNew) {}
};

}  // namespace Tundralis
