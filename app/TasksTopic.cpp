#include "app/TasksTopic.h"

#include "composition/session/GameplaySessionModel.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Host {

using Gameplay::Tasks::Task;

std::string TasksTopic::Describe(const Task* task) {
    if (task == nullptr) return "none";
    return "#" + std::to_string(task->Index()) + " " + task->Settings().Guid() + " (" + task->GetLogString() + ")";
}

void TasksTopic::Attach(Game& game) {
    _game = Engine::Ref<Game>(&game);
    game.StateSwitched.Subscribe([this, alive = Alive()](GameStateType, GameStateType) {
        if (alive) OnStateSwitched();
    });
}

void TasksTopic::Frame() {
    if (_game) TryListenToSession();
}

void TasksTopic::OnStateSwitched() {
    // The old state's models are disposed at its next update, so this is the
    // last moment its session is safe to leave.
    ReleaseSession();
    _sessionState = _game ? _game->GetState() : nullptr;
    // A state whose models loaded at once polls its first task in this very
    // frame: listen now so that change is heard.
    if (_game) TryListenToSession();
}

void TasksTopic::TryListenToSession() {
    // The session is among the current state's own models once they are built.
    if (_session != nullptr || _sessionState == nullptr || _sessionState != _game->GetState()) return;
    GameplaySessionModel* session = _sessionState->Get<GameplaySessionModel>(true);
    if (session == nullptr) return;
    _session = session;
    _taskChangedId = session->CurrentTaskChanged.Subscribe([this, alive = Alive()](Task* previous, Task* current) {
        if (alive) Print(Describe(previous) + " -> " + Describe(current));
    });
    Print("current " + Describe(session->CurrentTask()));
}

void TasksTopic::ReleaseSession() {
    if (_session != nullptr && _taskChangedId != 0) _session->CurrentTaskChanged.Unsubscribe(_taskChangedId);
    _session = nullptr;
    _taskChangedId = 0;
    _sessionState = nullptr;
}

}  // namespace Tundralis::Host
