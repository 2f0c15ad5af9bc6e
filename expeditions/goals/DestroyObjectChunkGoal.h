#pragma once

#include <cstdint>

#include "expeditions/goals/ChunkGoalT.h"
#include "expeditions/goals/DestroyObjectChunkGoalSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// Destroy the chunk's listed destructibles (an id listed twice counts twice).
class DestroyObjectChunkGoal : public CountingChunkGoal<DestroyObjectChunkGoalSettings> {
public:
    using GoalBase = CountingChunkGoal<DestroyObjectChunkGoalSettings>;
    ENGINE_CLASS(DestroyObjectChunkGoal, GoalBase)
    DestroyObjectChunkGoal(const ChunkGoalSettings& settings, IModelsHolder& models);

    // Clamped to 0..the length of the settings' list.
    void SetTotalValue(std::int32_t total) override;
    // The handler's call when one of the goal's objects is destroyed.
    void OnObjectDestroyed() { Count(); }
    bool IsCompleted() const { return CheckCompletionInternal(); }
    std::int32_t Destroyed() const { return _count; }
    std::int32_t TotalDestructibleObjects() const { return _total; }
};

}  // namespace Tundralis::Gameplay
