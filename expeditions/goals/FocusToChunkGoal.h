#pragma once

#include "expeditions/goals/ChunkGoalT.h"
#include "expeditions/goals/FocusToChunkGoalSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// Let the camera show the target the settings name; done when it lets go.
class FocusToChunkGoal : public OneShotChunkGoal<FocusToChunkGoalSettings> {
public:
    using GoalBase = OneShotChunkGoal<FocusToChunkGoalSettings>;
    ENGINE_CLASS(FocusToChunkGoal, GoalBase)
    using GoalBase::GoalBase;

    // The handler's call when the camera's focus on the target ends.
    void TargetFocusFinished() { Trigger(); }
    bool IsFocusFinished() const { return _finished; }
};

}  // namespace Tundralis::Gameplay
