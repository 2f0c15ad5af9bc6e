#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The get-more-items window and row types and the UI facade's get-more-items screen: the view model from the holder, the
// window on top only for one that is not empty (the facade decides).
void RegisterGetMoreItemsScreen(Engine::TypeRegistry& types);

}  // namespace Tundralis
