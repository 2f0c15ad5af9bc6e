#pragma once

#include "framework/SerializableGuid.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Expeditions {

// The last chunk's leave goal as the HUD's leave button follows it
// (LeaveExpeditionChunkGoal implements it).
class IExpeditionLeaveGoal {
public:
    virtual ~IExpeditionLeaveGoal() = default;
    virtual Engine::Event<const SerializableGuid&>& StartedEvent() = 0;
    virtual Engine::Event<>& TargetShownEvent() = 0;
};

// What the HUD's leave button follows of the expedition run (the chunk-goal
// model implements it): raised when the player enters the last chunk, with
// its leave goal.
class IExpeditionLeaveGoals {
public:
    virtual ~IExpeditionLeaveGoals() = default;
    virtual Engine::Event<IExpeditionLeaveGoal&>& LastChunkLeaveGoalLoaded() = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
