#pragma once

#include <string>
#include <vector>

#include "expeditions/goals/ChunkGoalHandlerBase.h"
#include "expeditions/goals/CollectItemChunkGoal.h"
#include "expeditions/goals/CollectItemChunkGoalSettings.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis::EntitiesSpawnSystem {
class EntitiesSpawnModel;
class ISpawnableEntity;
}  // namespace Tundralis::EntitiesSpawnSystem

namespace Tundralis::UI {
class IOffScreenTargetIndicatorsViewModel;
}

namespace Tundralis::Gameplay {

class SpawnableCollectable;

using CollectItemHandlerBase = ChunkGoalHandlerBase<CollectItemChunkGoal, CollectItemChunkGoalSettings>;

// The chunk component serving its collect goals: one collectable per goal on
// the goal's point, dressed with the item's icon and a drop of one of it; a
// pick-up completes the goal and releases the collectable. A resumed segment
// spawns again only the points still holding a collectable.
class CollectItemChunkGoalHandler : public CollectItemHandlerBase {
public:
    ENGINE_CLASS(CollectItemChunkGoalHandler, CollectItemHandlerBase)
    static inline const char* const NoCollectableMessage = "Collectable for goal {0} was not found";

    ~CollectItemChunkGoalHandler() override;

    void Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) override;
    void LoadProgress(const ChunkGoalHandlerData& record) override;
    void ChunkLoaded() override;
    void OnGoalDisplayed(const SerializableGuid& goalId) override;
    std::vector<ICameraFocusable*> ProvideCameraTargets(const SerializableGuid& goalId) override;
    void Dispose() override;

    // The points whose collectables are still to be picked up (a loaded list until the spawns come).
    const std::vector<SerializableGuid>& NotCollectedObjectPoints() const { return _notCollectedObjectPoints; }
    // The goal's live collectable; null when none is registered.
    SpawnableCollectable* CollectableOf(const CollectItemChunkGoal& goal) const;

private:
    struct Registered {
        Engine::Ref<SpawnableCollectable> collectable;
        CollectItemChunkGoal* goal = nullptr;
        Engine::Subscription collected;
    };

    void EntitySpawned(EntitiesSpawnSystem::ISpawnableEntity& entity);
    void OnSpawnableCollected(SpawnableCollectable* collectable);
    CollectItemChunkGoal* FindGoal(const SerializableGuid& goalId) const;
    UI::IOffScreenTargetIndicatorsViewModel* Indicators() const;

    EntitiesSpawnSystem::EntitiesSpawnModel* _spawnModel = nullptr;
    // In insertion order: a goal's first registered collectable is its target.
    std::vector<Registered> _spawnablesPerGoals;
    std::vector<SerializableGuid> _notCollectedObjectPoints;
    Engine::Subscription _spawned;
};

}  // namespace Tundralis::Gameplay
