/*
 * Prints the session's current task and its changes, and passes both to the task view reporter.
 * The base class's Frame may call Listen, which subscribes, prints and starts the view; Unlisten
 * releases the view on a state switch.
 */
#include "app/TasksTopic.h"

#include "app/StateModelTopicFind.h"
#include "composition/session/GameplaySessionModel.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Host {

template class StateModelTopic<GameplaySessionModel>;

using Gameplay::Tasks::Task;

std::string TasksTopic::Describe(const Task* task) {
    if (task == nullptr) return "none";
    return "#" + std::to_string(task->Index()) + " " + task->Settings().Guid() + " (" + task->GetLogString() + ")";
}

void TasksTopic::Listen(GameplaySessionModel& session, GameStateBase& state) {
    Keep(Engine::Subscription(session.CurrentTaskChanged, [this, alive = Alive()](Task* previous, Task* current) {
        if (!alive) return;
        Print(Describe(previous) + " -> " + Describe(current));
        _taskView.OnTaskChanged(current);
    }));
    Print("current " + Describe(session.CurrentTask()));
    _taskView.Start(session.CurrentTask(), state);
}

void TasksTopic::Unlisten() { _taskView.Release(); }

void TasksTopic::Frame() {
    // Runs first, so that a session found in this frame has its rows reported in the same frame.
    StateModelTopicBase::Frame();
    _taskView.Frame();
}

}  // namespace Tundralis::Host
