#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::Gameplay::Companion {

// The dog's tuning and lookup assets, its spawning, management, rest and
// death resolvers, combat model, and the gameplay rows of the dog models.
void RegisterCompanionSpawnTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::Gameplay::Companion
