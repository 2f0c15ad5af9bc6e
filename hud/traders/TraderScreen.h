#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::UI {

// The trader window's view types and the UI facade's trader screen: the
// window on top of the stack with a view model for the crafter asked for.
void RegisterTraderScreen(Engine::TypeRegistry& types);

}  // namespace Tundralis::UI
