#pragma once

#include "expeditions/goals/ChunkGoalT.h"
#include "expeditions/goals/EnemyHordeChunkGoalSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay::Enemies::Areas {
class EnemyArea;
}

namespace Tundralis::Gameplay {

// Kill every enemy of the horde the settings' area sends.
class EnemyHordeChunkGoal : public OneShotChunkGoal<EnemyHordeChunkGoalSettings> {
public:
    using GoalBase = OneShotChunkGoal<EnemyHordeChunkGoalSettings>;
    ENGINE_CLASS(EnemyHordeChunkGoal, GoalBase)
    using GoalBase::GoalBase;

    // The handler's call when the horde's area is cleared.
    void OnEnemiesClearedFromArea(Enemies::Areas::EnemyArea&) { Trigger(); }
    bool IsAreaCleared() const { return _finished; }
};

}  // namespace Tundralis::Gameplay
