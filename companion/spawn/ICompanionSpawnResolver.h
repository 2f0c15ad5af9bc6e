#pragma once

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Companion {

class Companion;

// Wires a freshly spawned companion into the features around it. A resolver
// class is named by the companion's spawn data and made with no arguments.
class ICompanionSpawnResolver {
public:
    virtual ~ICompanionSpawnResolver() = default;
    virtual void ResolveSpawn(Companion& companionInstance, IModelsHolder& models) = 0;
};

}  // namespace Tundralis::Gameplay::Companion
