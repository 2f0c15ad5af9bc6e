#pragma once

#include <vector>

#include "expeditions/goals/ChunkGoalHandlerBase.h"
#include "expeditions/goals/SpawnedObjectsChunkGoal.h"
#include "expeditions/goals/SpawnedObjectsChunkGoalHandlerData.h"
#include "expeditions/goals/SpawnedObjectsChunkGoalSettings.h"
#include "combat/spawn/SpawnTypes.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {
class StateChangableObjectEntity;
class StateChangeableObject;
}  // namespace Tundralis

namespace Tundralis::EntitiesSpawnSystem {
class EntitiesSpawnModel;
class EntitySpawnPoint;
class ISpawnableEntity;
}  // namespace Tundralis::EntitiesSpawnSystem

namespace Tundralis::Gameplay {

class GameplaySceneContext;
class PathFindModel;

using SpawnedObjectsHandlerBase = ChunkGoalHandlerBase<SpawnedObjectsChunkGoal, SpawnedObjectsChunkGoalSettings>;

// The chunk component serving its spawned-objects goals: it has the spawn
// system place the goals' state-changeable objects (a resumed chunk gets back
// its saved ones, on their points and in their states), counts an object that
// has passed all its states for the first open goal, marks the objects while
// a goal is shown and offers the nearest as camera target.
class SpawnedObjectsChunkGoalHandler : public SpawnedObjectsHandlerBase {
public:
    ENGINE_CLASS(SpawnedObjectsChunkGoalHandler, SpawnedObjectsHandlerBase)

    ~SpawnedObjectsChunkGoalHandler() override;

    void Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) override;
    void LoadProgress(const ChunkGoalHandlerData& record) override;
    void ChunkLoaded() override;
    void OnGoalDisplayed(const SerializableGuid& goalId) override;
    std::vector<ICameraFocusable*> ProvideCameraTargets(const SerializableGuid& goalId) override;
    void Dispose() override;

    const std::vector<SpawnedChangeableObjectSave>& SpawnedChangeableObjectSaves() const {
        return _spawnedChangeableObjectSaves;
    }

private:
    struct Watched {
        Engine::Ref<StateChangableObjectEntity> object;
        Engine::Subscription allStatesFinished;
        Engine::Subscription afterUpdate;
    };

    void ObjectSpawned(EntitiesSpawnSystem::ISpawnableEntity& entity, EntitiesSpawnSystem::EntitySpawnPoint& point);
    void ObjectReleased(EntitiesSpawnSystem::ISpawnableEntity& entity);
    void OnObjectInteracted(StateChangableObjectEntity& object);
    void AfterUpdate(StateChangeableObject& object);
    // The spawn model's state-changeable objects that are no loot caches.
    std::vector<StateChangableObjectEntity*> ListedObjects() const;
    Watched* Find(const StateChangableObjectEntity& object);

    GameplaySceneContext* _sceneContext = nullptr;
    EntitiesSpawnSystem::EntitiesSpawnModel* _entitiesSpawnModel = nullptr;
    PathFindModel* _pathfindModel = nullptr;
    std::vector<SpawnedChangeableObjectSave> _spawnedChangeableObjectSaves;
    std::vector<Watched> _watched;
    Engine::Subscription _spawned;
    Engine::Subscription _released;
};

}  // namespace Tundralis::Gameplay
