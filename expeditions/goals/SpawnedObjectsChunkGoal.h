#pragma once

#include <cstdint>

#include "expeditions/goals/ChunkGoalT.h"
#include "expeditions/goals/SpawnedObjectsChunkGoalSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// Take a number of spawned state-changeable objects through all their states.
class SpawnedObjectsChunkGoal : public CountingChunkGoal<SpawnedObjectsChunkGoalSettings> {
public:
    using GoalBase = CountingChunkGoal<SpawnedObjectsChunkGoalSettings>;
    ENGINE_CLASS(SpawnedObjectsChunkGoal, GoalBase)
    SpawnedObjectsChunkGoal(const ChunkGoalSettings& settings, IModelsHolder& models);

    // Clamped to 0..the settings' object count.
    void SetTotalValue(std::int32_t total) override;
    // The handler's call when one of its objects has passed all its states.
    void OnObjectInteracted() { Count(); }

    bool IsCompleted() const { return CheckCompletionInternal(); }
    std::int32_t ObjectsInteracted() const { return _count; }
    std::int32_t TotalObjects() const { return _total; }
};

}  // namespace Tundralis::Gameplay
