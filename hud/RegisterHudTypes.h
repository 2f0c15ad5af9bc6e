#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::UI {

// The data-created classes of the HUD and its shared windows, and the UI
// facade's place in the persistent start-up.
void RegisterHudTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::UI
