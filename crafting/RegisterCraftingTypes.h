#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The craft settings and recipe classes, the workshops and crafter NPCs, and
// the craft model's gameplay row.
void RegisterCraftingTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
