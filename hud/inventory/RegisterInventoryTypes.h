#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::UI {

// The inventory's windows and the HUD's inventory button, and the facade's inventory screen.
void RegisterInventoryTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::UI
