#pragma once

#include <optional>
#include <typeindex>

#include "combat/spawn/EntitySpawnPoint.h"
#include "combat/spawn/IEventDrivenSpawnHandler.h"
#include "combat/spawn/SpawnTypes.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelsAccessibleComponent.h"

namespace Tundralis::Gameplay {
class DestructibleObject;
class LockableArea;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Enemies {

// A scene component on a spawn point's handler list that spawns the point's
// entity when something happens. Fields: `spawnPoint` (the point; its own
// object's when left empty), `_entityType`, `_subType`, `_spawnParams`.
class ComponentEventDrivenEntitySpawnHandler : public ModelsAccessibleComponent,
                                               public EntitiesSpawnSystem::IEventDrivenSpawnHandler {
public:
    ENGINE_CLASS(ComponentEventDrivenEntitySpawnHandler, ModelsAccessibleComponent)

    void ReadFields(Engine::FieldReader& fields) override;
    // For handlers made by code.
    void Setup(EntitiesSpawnSystem::EntitySpawnPoint* point, std::type_index entityType,
               std::optional<std::type_index> subType, EntitiesSpawnSystem::SpawnParams params = {});

    // The entity on the handler's point unless that point is used; nothing while disabled.
    virtual void SpawnEntityOnEvent();

protected:
    // A further entity on the point, even when it is used.
    void SpawnEvenOnUsedPoint();
    EntitiesSpawnSystem::EntitySpawnPoint* Point();

    Engine::Ref<EntitiesSpawnSystem::EntitySpawnPoint> spawnPoint;
    std::optional<std::type_index> _entityType;
    std::optional<std::type_index> _subType;
    EntitiesSpawnSystem::SpawnParams _spawnParams;
};

// Spawns at scene load.
class SpawnPointLoadedHandler : public ComponentEventDrivenEntitySpawnHandler {
public:
    ENGINE_CLASS(SpawnPointLoadedHandler, ComponentEventDrivenEntitySpawnHandler)
    void Init() override { SpawnEntityOnEvent(); }
    // A designer's action: spawns on the point even when it is used.
    void SpawnEntity() { SpawnEvenOnUsedPoint(); }
};

// Spawns at load when `_lockableArea` is open, else when it unlocks.
class OnAreaUnlockedEntitySpawn : public ComponentEventDrivenEntitySpawnHandler {
public:
    ENGINE_CLASS(OnAreaUnlockedEntitySpawn, ComponentEventDrivenEntitySpawnHandler)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetArea(LockableArea* area);
    void Init() override;

protected:
    void OnDestroy() override;

private:
    Engine::Ref<LockableArea> _lockableArea;
    Engine::Subscription _unlocked;
};

// Spawns at load when `_destructibleObject` is already destroyed, else in the
// frame it is destroyed; detaches from the object then (and on its own destruction).
class OnObjectDestroyedEnitySpawn : public ComponentEventDrivenEntitySpawnHandler {
public:
    ENGINE_CLASS(OnObjectDestroyedEnitySpawn, ComponentEventDrivenEntitySpawnHandler)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetObject(DestructibleObject* object);
    void Init() override;
    void SpawnEnemy(DestructibleObject* object);

protected:
    void OnDestroy() override;

private:
    Engine::Ref<DestructibleObject> _destructibleObject;
    Engine::Subscription _destroyed;
};

// A developer's spawn action on the point, even when it is used.
class DebugEventDrivenEntitySpawn : public ComponentEventDrivenEntitySpawnHandler {
public:
    ENGINE_CLASS(DebugEventDrivenEntitySpawn, ComponentEventDrivenEntitySpawnHandler)
    void Init() override {}
    void SpawnEntity() { SpawnEvenOnUsedPoint(); }
    void Spawn() { SpawnEvenOnUsedPoint(); }
};

}  // namespace Tundralis::Gameplay::Enemies
