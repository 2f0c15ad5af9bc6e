#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The store's persistent model (27th of the fixed order), the special offers'
// gameplay row and the shop, get-more-items and special-offer screens.
void RegisterShopTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
