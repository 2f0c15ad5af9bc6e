#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The store's persistent model (27th of the fixed order) and the special offers' gameplay row.
void RegisterShopTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
