#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::UI {

// The trader windows' view types.
void RegisterTraderWindowTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::UI
