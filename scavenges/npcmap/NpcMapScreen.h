#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::UI {

// The NPC map's view types and the UI facade's NpcMap screen: the window on
// top of the stack with a view model built from the holder.
void RegisterNpcMapTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::UI
