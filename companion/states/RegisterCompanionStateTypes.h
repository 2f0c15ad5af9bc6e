#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::Gameplay::Companion {

// The dog's states (built by name with the companion) and its tree conditions.
void RegisterCompanionStateTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::Gameplay::Companion
