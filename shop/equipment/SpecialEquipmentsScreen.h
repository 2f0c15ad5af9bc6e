#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The facade's special-equipment screen: the window on top, over the
// state's store, settings, inventory and flights, with the destination the
// button handed over.
void RegisterSpecialEquipmentsScreen(Engine::TypeRegistry& types);

}  // namespace Tundralis
