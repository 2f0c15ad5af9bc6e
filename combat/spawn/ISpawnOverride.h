#pragma once

namespace Tundralis::EntitiesSpawnSystem {

class EntitySpawnPoint;
class ISpawnableEntity;

// A per-point change to what is spawned there: a component on the spawn
// point's object, called by the spawn model after each spawn on that point
// and when that entity is released.
class ISpawnOverride {
public:
    virtual ~ISpawnOverride() = default;
    virtual void OnEntitySpawned(ISpawnableEntity& entity, EntitySpawnPoint& point) = 0;
    virtual void OnEntityReleased(ISpawnableEntity&, EntitySpawnPoint&) {}
};

}  // namespace Tundralis::EntitiesSpawnSystem
