#pragma once

#include "companion/spawn/ICompanionSpawnResolver.h"
#include "framework/IDisposable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {
class DestructibleManyMeshController;
}

namespace Tundralis::Gameplay::Companion {

// The dog's set-up after spawning: its skin and friendship registrations,
// its initial breed skin, its snow flattening and the models its states read.
class DogCompanionSpawnResolver : public ICompanionSpawnResolver, public Brask::IDisposable {
public:
    // The dog's initial breed skin and the source its creation is tagged with.
    static constexpr const char* SkinSource = "DogSkins";

    void ResolveSpawn(Companion& companionInstance, IModelsHolder& models) override;
    // Deregisters the dog's snow destroyer while both are still there.
    void Dispose() override;

private:
    void GiveInitialSkin(IModelsHolder& models);
    void FillStateContainers(Companion& companion, IModelsHolder& models);

    Engine::Ref<DestructibleManyMeshController> _snowController;
    Engine::Ref<Companion> _companionInstance;
};

}  // namespace Tundralis::Gameplay::Companion
