#pragma once

#include "combat/spawn/EnemyWanderZone.h"
#include "combat/spawn/ISpawnOverride.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {
class DestructibleManyMeshController;
}

namespace Tundralis::Gameplay::Enemies {

class Enemy;

// The per-point overrides of a spawned enemy; each acts only on an Enemy
// carrying the component it names and leaves every other entity alone.

// The enemy flattens the scene's instanced snow while it lives. Field `_sceneSnow`.
class EnemySceneSnowInteractionOverride : public Engine::Component, public EntitiesSpawnSystem::ISpawnOverride {
public:
    ENGINE_CLASS(EnemySceneSnowInteractionOverride, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetSceneSnow(DestructibleManyMeshController* snow);

    void OnEntitySpawned(EntitiesSpawnSystem::ISpawnableEntity& entity, EntitiesSpawnSystem::EntitySpawnPoint& point) override;
    void OnEntityReleased(EntitiesSpawnSystem::ISpawnableEntity& entity, EntitiesSpawnSystem::EntitySpawnPoint& point) override;

private:
    Engine::Ref<DestructibleManyMeshController> _sceneSnow;
};

// A sitting enemy's authored spot (`destructible`, `lookAt`). It changes nothing at
// spawn: the sitting parameter prepares the enemy's sitting behaviour.
class EnemySittingSpawnOverride : public Engine::Component, public EntitiesSpawnSystem::ISpawnOverride {
public:
    ENGINE_CLASS(EnemySittingSpawnOverride, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void OnEntitySpawned(EntitiesSpawnSystem::ISpawnableEntity&, EntitiesSpawnSystem::EntitySpawnPoint&) override {}
    Engine::Component* Destructible() const { return _destructible.Get(); }
    Engine::Transform* LookAt() const { return _lookAt.Get(); }

private:
    Engine::Ref<Engine::Component> _destructible;
    Engine::Ref<Engine::Transform> _lookAt;
};

// A marker for designers; it changes nothing.
class EnemySpecialActionSpawnOverride : public Engine::Component, public EntitiesSpawnSystem::ISpawnOverride {
public:
    ENGINE_CLASS(EnemySpecialActionSpawnOverride, Component)
    void OnEntitySpawned(EntitiesSpawnSystem::ISpawnableEntity&, EntitiesSpawnSystem::EntitySpawnPoint&) override {}
};

// A wandering enemy wanders in this zone, centred on its spawn point. Field `_wanderZone`.
class EnemyWanderZoneSpawnOverride : public Engine::Component, public EntitiesSpawnSystem::ISpawnOverride {
public:
    ENGINE_CLASS(EnemyWanderZoneSpawnOverride, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    EnemyWanderZone& WanderZone() { return _wanderZone; }

    void OnEntitySpawned(EntitiesSpawnSystem::ISpawnableEntity& entity, EntitiesSpawnSystem::EntitySpawnPoint& point) override;

private:
    EnemyWanderZone _wanderZone;
};

}  // namespace Tundralis::Gameplay::Enemies
