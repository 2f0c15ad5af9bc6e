#pragma once

#include <optional>
#include <typeindex>
#include <unordered_map>

#include "combat/spawn/BaseResolver.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "spine/spawn/ISimpleObjectSpawnable.h"

namespace Tundralis::EntitiesSpawnSystem {

class SimpleMultipleTypePool;

// Pooled scene objects placed from the scene's simple pool, at once (no
// queue). Released objects go back to the pool and leave SpawnedEntities, so
// a caller releasing while it walks that list walks a copy.
class SimpleObjectsSpawnResolverBase : public BaseResolver {
public:
    static inline const char* const NoComponentMessage = "There is no {0} component in spawned object";
    static inline const char* const NoPoolMessage = "There is no simple object pool in the scene to spawn {0}";

    using BaseResolver::BaseResolver;
    ~SimpleObjectsSpawnResolverBase() override;

    void PerformSpawn(EntitySpawnPoint& point, std::optional<std::type_index> subType, const SpawnParams& params) override;
    // Brask::InvalidCastError for an entity of another class.
    void ReleaseEntity(ISpawnableEntity& entity, bool force) override;
    void Dispose() override;

protected:
    // The entity component on the pooled object or its children; null when it has none.
    virtual Engine::Component* FindEntityComponent(Engine::GameObject& object) const = 0;
    // The entity's component when it is one of this resolver's class, else null.
    virtual Engine::Component* AsEntityComponent(ISpawnableEntity& entity) const = 0;
    // Places the object; false when it cannot be set up (it then goes back to its pool).
    virtual bool OnSpawnEntity(Engine::Component& entity, EntitySpawnPoint& point) = 0;
    virtual void OnReleaseEntity(Engine::Component& entity) = 0;

private:
    // Drops listed entities destroyed from outside (a chunk unloaded with them).
    void PurgeGone();
    void Unlist(const ISpawnableEntity& entity);

    // Weak views of the listed entities: entries whose object is gone are never touched.
    std::unordered_map<const ISpawnableEntity*, Engine::Ref<Engine::Component>> _live;
    bool _disposed = false;
};

// The resolver of one simple entity class T (a scene component implementing ISimpleObjectSpawnable).
template <typename T>
class SimpleObjectsSpawnResolver : public SimpleObjectsSpawnResolverBase {
public:
    using SimpleObjectsSpawnResolverBase::SimpleObjectsSpawnResolverBase;

protected:
    virtual bool OnSpawn(T& object, EntitySpawnPoint& point) = 0;
    virtual void OnRelease(T& object) = 0;

private:
    Engine::Component* FindEntityComponent(Engine::GameObject& object) const final {
        return object.GetComponentInChildren<T>(true);
    }
    Engine::Component* AsEntityComponent(ISpawnableEntity& entity) const final { return dynamic_cast<T*>(&entity); }
    bool OnSpawnEntity(Engine::Component& entity, EntitySpawnPoint& point) final {
        return OnSpawn(static_cast<T&>(entity), point);
    }
    void OnReleaseEntity(Engine::Component& entity) final { OnRelease(static_cast<T&>(entity)); }
};

}  // namespace Tundralis::EntitiesSpawnSystem
