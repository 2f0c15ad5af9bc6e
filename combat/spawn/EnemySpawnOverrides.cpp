/*
 * Applies the adjustments authored on a spawn point to the enemy placed there. EntitiesSpawnModel
 * collects these components from the point's game object and calls OnEntitySpawned once the spawn
 * parameters have been resolved, then OnEntityReleased when the entity's resolver reports the
 * release. The snow override switches interaction with one controller on and off as a pair, while
 * the wander override copies its zone into the enemy's own configuration.
 */
#include "combat/spawn/EnemySpawnOverrides.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemySnowInteractionBehaviour.h"
#include "combat/enemies/EnemyWanderingBehaviour.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "world/snow/DestructibleManyMeshController.h"

namespace Tundralis::Gameplay::Enemies {

namespace {

// The enemy's component of that kind, active or not (spawn parameters switch some on later).
template <typename T>
T* EnemyPart(EntitiesSpawnSystem::ISpawnableEntity& entity) {
    // The cast gives null for another kind of entity, so callers need a single null check for both
    // a foreign entity and an enemy without the part.
    auto* enemy = dynamic_cast<Enemy*>(&entity);
    return enemy != nullptr ? enemy->GetGameObject()->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

void EnemySceneSnowInteractionOverride::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_sceneSnow", _sceneSnow);
}

void EnemySceneSnowInteractionOverride::SetSceneSnow(DestructibleManyMeshController* snow) {
    _sceneSnow = Engine::Ref<DestructibleManyMeshController>(snow);
}

void EnemySceneSnowInteractionOverride::OnEntitySpawned(EntitiesSpawnSystem::ISpawnableEntity& entity,
                                                         EntitiesSpawnSystem::EntitySpawnPoint&) {
    DestructibleManyMeshController* snow = _sceneSnow.Get();
    // A point with no snow controller assigned leaves the enemy's snow behaviour untouched, both
    // here and at release.
    if (snow == nullptr) return;
    if (auto* walker = EnemyPart<EnemySnowInteractionBehaviour>(entity)) walker->EnableSnowInteraction(*snow);
}

void EnemySceneSnowInteractionOverride::OnEntityReleased(EntitiesSpawnSystem::ISpawnableEntity& entity,
                                                          EntitiesSpawnSystem::EntitySpawnPoint&) {
    DestructibleManyMeshController* snow = _sceneSnow.Get();
    if (snow == nullptr) return;
    if (auto* walker = EnemyPart<EnemySnowInteractionBehaviour>(entity)) walker->DisableSnowInteraction(*snow);
}

void EnemySittingSpawnOverride::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("destructible", _destructible);
    fields.Reference("lookAt", _lookAt);
}

void EnemyWanderZoneSpawnOverride::ReadFields(Engine::FieldReader& fields) {
    if (fields.Has("_wanderZone")) _wanderZone.ReadFields(fields.Child("_wanderZone"));
}

void EnemyWanderZoneSpawnOverride::OnEntitySpawned(EntitiesSpawnSystem::ISpawnableEntity& entity,
                                                   EntitiesSpawnSystem::EntitySpawnPoint& point) {
    auto* wandering = EnemyPart<EnemyWanderingBehaviour>(entity);
    if (wandering == nullptr) return;
    // The point's current position replaces the Origin read from the fields, and must do so before
    // the zone is copied below: a point at (10, 0, 5) centres the enemy's zone there, whatever was
    // authored.
    _wanderZone.Origin = point.GetGameObject()->GetTransform().GetPosition();
    // The enemy takes the zone's shape and wanders around the point.
    wandering->WanderConfig() = _wanderZone;
    wandering->OverrideWanderConfigOrigin(_wanderZone.Origin);
}

}  // namespace Tundralis::Gameplay::Enemies
