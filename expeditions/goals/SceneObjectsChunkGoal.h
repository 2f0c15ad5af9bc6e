#pragma once

#include <cstdint>

#include "expeditions/goals/ChunkGoalT.h"
#include "expeditions/goals/SceneObjectsChunkGoalSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// Take the chunk's listed state-changeable scene objects through all their
// states. The total stays the list's length.
class SceneObjectsChunkGoal : public CountingChunkGoal<SceneObjectsChunkGoalSettings> {
public:
    using GoalBase = CountingChunkGoal<SceneObjectsChunkGoalSettings>;
    ENGINE_CLASS(SceneObjectsChunkGoal, GoalBase)
    SceneObjectsChunkGoal(const ChunkGoalSettings& settings, IModelsHolder& models);

    // The handler's call when one of the goal's objects has finished.
    void OnObjectInteracted() { Count(); }
    bool IsCompleted() const { return CheckCompletionInternal(); }
    std::int32_t ObjectsInteracted() const { return _count; }
    std::int32_t TotalObjects() const { return _total; }
};

}  // namespace Tundralis::Gameplay
