#pragma once

#include <string_view>

#include "player/destructibles/ItemsDropConfig.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay {

// An authored drop: `_items`, each with `_itemId` (name or number) and `_amount`.
ItemsDropConfig ReadDropFields(const Engine::FieldReader& fields, std::string_view field);

}  // namespace Tundralis::Gameplay
