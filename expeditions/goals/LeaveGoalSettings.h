#pragma once

#include "expeditions/goals/ChunkGoalSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The settings of the goal "drive on to the next area"; nothing of its own.
class LeaveAreaGoalSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(LeaveAreaGoalSettings, ChunkGoalSettings)
    static constexpr const char* GoalTypeName = "Tundralis.LeaveAreaChunkGoal";
    const char* GoalType() const override { return GoalTypeName; }
};

// The settings of the goal "drive home", on the last chunk; nothing of its own.
class LeaveExpeditionGoalSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(LeaveExpeditionGoalSettings, ChunkGoalSettings)
    static constexpr const char* GoalTypeName = "Tundralis.LeaveExpeditionChunkGoal";
    const char* GoalType() const override { return GoalTypeName; }
};

}  // namespace Tundralis::Gameplay
