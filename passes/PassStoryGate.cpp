/*
 * Watches one session's story and tells whether a gate task has been reached. Follow subscribes to
 * the session's events and Unfollow or Reset ends that, while IsReached asks the followed session
 * afresh at each call, so no answer is cached.
 */
#include "passes/PassStoryGate.h"

#include <utility>

#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis {

void PassStoryGate::Follow(IGameplaySessionTasks* session, std::function<void()> onStoryChanged) {
    Reset();
    _session = session;
    if (_session == nullptr) return;
    // This handler takes a copy of onStoryChanged, so it must be made before the move below
    // empties the original.
    _taskSubscription = Engine::Subscription(
        _session->CurrentTaskChangedEvent(),
        [onStoryChanged](Gameplay::Tasks::Task*, Gameplay::Tasks::Task*) { onStoryChanged(); });
    if (Engine::Event<>* built = _session->TaskBuildCompletedEvent())
        _buildSubscription = Engine::Subscription(*built, std::move(onStoryChanged));
}

void PassStoryGate::Unfollow(IGameplaySessionTasks* session) {
    // A session that was already replaced may unfollow late; it must not cut off its successor.
    if (session == nullptr || session != _session) return;
    Reset();
}

void PassStoryGate::Reset() {
    _taskSubscription = Engine::Subscription();
    _buildSubscription = Engine::Subscription();
    _session = nullptr;
}

bool PassStoryGate::IsReached(const std::function<const std::string&()>& gateTask) const {
    if (_session == nullptr || !gateTask) return false;
    // Read in place: the check runs every second while nothing runs.
    const std::string& gate = gateTask();
    if (gate.empty()) return false;
    const Gameplay::Tasks::Task* current = _session->CurrentTask();
    const std::string& guid = current != nullptr ? current->Settings().Guid() : _session->LatestReachedTaskGuid();
    return guid == gate || _session->CheckTaskCompleted(gate);
}

}  // namespace Tundralis
