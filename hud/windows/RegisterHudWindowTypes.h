#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::UI {

// Part of RegisterHudTypes: the shared windows, the UI animations and the
// developer components, with the world-window rows they fill.
void RegisterHudWindowTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::UI
