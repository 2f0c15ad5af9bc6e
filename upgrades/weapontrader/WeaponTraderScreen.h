#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::UI {

// The weapon trader's view types and the UI facade's weapon-trader screen:
// the window on top of the stack with a view model for the crafter asked for.
void RegisterWeaponTraderScreen(Engine::TypeRegistry& types);

}  // namespace Tundralis::UI
