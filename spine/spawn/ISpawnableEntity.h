#pragma once

namespace Engine {
class Transform;
}

namespace Tundralis::EntitiesSpawnSystem {

// What every spawnable entity offers the spawn system and its resolvers.
class ISpawnableEntity {
public:
    virtual ~ISpawnableEntity() = default;
    virtual bool IsReadyToRelease() const = 0;
    virtual void SetIsReadyToRelease(bool ready) = 0;
    // The entity's scene node.
    virtual Engine::Transform& transform() = 0;
    // Called by the resolver once the entity is placed.
    virtual void OnEntitySpawned() = 0;
    // Called by the resolver when the entity is released.
    virtual void OnEntityReleased() = 0;
};

}  // namespace Tundralis::EntitiesSpawnSystem
