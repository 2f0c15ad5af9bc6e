#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "expeditions/goals/ChunkGoalT.h"
#include "expeditions/goals/KillEnemiesChunkGoalSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// Kill the enemies spawned on the goal's monitored points. Its counts come
// from its handler; without enemies yet it is not valid (not shown, never
// complete).
class KillEnemiesChunkGoal : public ChunkGoalT<KillEnemiesChunkGoalSettings> {
public:
    using GoalBase = ChunkGoalT<KillEnemiesChunkGoalSettings>;
    using Amount = std::function<std::int32_t(const SerializableGuid&)>;
    ENGINE_CLASS(KillEnemiesChunkGoal, GoalBase)
    using GoalBase::GoalBase;

    // Set by the handler at Init, cleared at its Dispose; 0 while unset.
    Amount ProvideTotalAmount;
    Amount ProvideKilledAmount;

    std::int32_t TotalEnemies() const { return ProvideTotalAmount ? ProvideTotalAmount(GetGoalID()) : 0; }
    std::int32_t KilledEnemies() const { return ProvideKilledAmount ? ProvideKilledAmount(GetGoalID()) : 0; }
    bool IsCompleted() const { return IsValid() && KilledEnemies() >= TotalEnemies(); }

    bool CheckCompletionInternal() const override { return IsCompleted(); }
    bool IsValid() const override { return TotalEnemies() != 0; }
    std::pair<std::int32_t, std::int32_t> GetProgress() const override { return {KilledEnemies(), TotalEnemies()}; }
    const std::string& GetIcon() const override { return _settings.Icon(); }
    // The value is not used: the counts come from the handler's loaded records.
    void LoadProgress(std::int32_t) override;

    // The handler's call when one of the goal's enemies dies.
    void OnEnemyKilled();
};

}  // namespace Tundralis::Gameplay
