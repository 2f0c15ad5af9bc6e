#pragma once

#include "expeditions/goals/ChunkGoalT.h"
#include "expeditions/goals/NPCInteractionGoalSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// Complete the interaction with an NPC of the chunk that the settings name.
class NPCInteractionChunkGoal : public OneShotChunkGoal<NPCInteractionGoalSettings> {
public:
    using GoalBase = OneShotChunkGoal<NPCInteractionGoalSettings>;
    ENGINE_CLASS(NPCInteractionChunkGoal, GoalBase)
    using GoalBase::GoalBase;

    // The handler's call when that interaction completes.
    void NPCInteractionCompleted() { Trigger(); }
};

}  // namespace Tundralis::Gameplay
