#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"

namespace Tundralis {

class IGameplaySessionTasks;

// The story task from which a pass or the daily missions start. It follows one
// session at a time (a new one replaces the previous): a change of its current
// task, and the end of its task build, since a session registers before its
// tasks are built.
class PassStoryGate {
public:
    // Follows the session; the handler runs at each change of its story.
    void Follow(IGameplaySessionTasks* session, std::function<void()> onStoryChanged);
    // Lets go of the session, when it is the one followed.
    void Unfollow(IGameplaySessionTasks* session);
    void Reset();

    // The followed session's current task (else its latest reached one) is the
    // gate task, or the gate task is completed; false without a session or a gate.
    bool IsReached(const std::function<const std::string&()>& gateTask) const;

private:
    IGameplaySessionTasks* _session = nullptr;
    Engine::Subscription _taskSubscription;
    Engine::Subscription _buildSubscription;
};

}  // namespace Tundralis
