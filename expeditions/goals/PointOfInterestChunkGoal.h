#pragma once

#include "expeditions/goals/ChunkGoalT.h"
#include "expeditions/goals/PointOfInterestChunkGoalSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// Walk into the chunk's point of interest the settings name.
class PointOfInterestChunkGoal : public OneShotChunkGoal<PointOfInterestChunkGoalSettings> {
public:
    using GoalBase = OneShotChunkGoal<PointOfInterestChunkGoalSettings>;
    ENGINE_CLASS(PointOfInterestChunkGoal, GoalBase)
    using GoalBase::GoalBase;

    // The handler's call when the player enters the goal's point.
    void TargetInspected() { Trigger(); }
    bool WasVisited() const { return _finished; }
};

}  // namespace Tundralis::Gameplay
