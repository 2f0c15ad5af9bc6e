#pragma once

#include "expeditions/goals/ChunkGoalSettings.h"
#include "expeditions/goals/ChunkGoalT.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// Watch the chunk's cinematic to its end.
class CinematicChunkGoal : public OneShotChunkGoal<CinematicChunkGoalSettings> {
public:
    using GoalBase = OneShotChunkGoal<CinematicChunkGoalSettings>;
    ENGINE_CLASS(CinematicChunkGoal, GoalBase)
    using GoalBase::GoalBase;

    // The handler's call when the goal's cinematic has played.
    void OnCinematicDone() { Trigger(); }
    bool IsCinematicDone() const { return _finished; }
};

}  // namespace Tundralis::Gameplay
