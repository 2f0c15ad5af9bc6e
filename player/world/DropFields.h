#pragma once

#include <string_view>

#include "player/destructibles/ItemDropConfig.h"
#include "player/destructibles/ItemsDropConfig.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay {

// An authored drop: `_items`, each with `_itemId` (name or number) and `_amount`.
ItemsDropConfig ReadDropFields(const Engine::FieldReader& fields, std::string_view field);
// One dropped item, `_itemId` and `_amount`; a negative amount is refused
// (the drop would take from the inventory instead of giving).
ItemDropConfig ReadDropItem(const Engine::FieldReader& item);

}  // namespace Tundralis::Gameplay
