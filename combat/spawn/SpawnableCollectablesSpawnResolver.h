#pragma once

#include "combat/spawn/SimpleObjectsSpawnResolver.h"
#include "player/world/SpawnableCollectable.h"

namespace Tundralis::EntitiesSpawnSystem {

// Places pooled collectables exactly on their point (parented, turned like it).
class SpawnableCollectablesSpawnResolver : public SimpleObjectsSpawnResolver<Gameplay::SpawnableCollectable> {
public:
    using SimpleObjectsSpawnResolver::SimpleObjectsSpawnResolver;

protected:
    bool OnSpawn(Gameplay::SpawnableCollectable& collectable, EntitySpawnPoint& point) override;
    void OnRelease(Gameplay::SpawnableCollectable&) override {}
};

}  // namespace Tundralis::EntitiesSpawnSystem
