/*
 * Prints state switches, loading progress and task changes as lines on standard output. OnEnable
 * hooks the game's state switch, and Update keeps looking for the loading model and the session
 * until each is found. A switch drops the old session, remembers the new state and tries its
 * session at once; Update repeats that try while the models are still being built.
 */
#include "app/StateReporter.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "framework/EnumTraits.h"
#include "platform/core/FieldReader.h"
#include "spine/loading/GameLoadingModel.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/session/GameplaySessionModel.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Host {

namespace {

using Gameplay::Tasks::Task;

void PrintLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Flushed per line, so that output sent to a pipe or a file shows up at once.
    std::fflush(stdout);
}

std::string TaskText(const Task* task) {
    if (task == nullptr) return "none";
    return "#" + std::to_string(task->Index()) + " " + task->Settings().Guid() + " (" + task->GetLogString() + ")";
}

}  // namespace

void StateReporter::ReadFields(Engine::FieldReader& fields) { fields.Reference("_game", _game); }

void StateReporter::OnEnable() {
    // If OnEnable runs again, the flag keeps a second handler from doubling each line.
    if (!_game || _subscribed) return;
    _subscribed = true;
    Engine::Ref<StateReporter> self(this);
    _game->StateSwitched.Subscribe([self](GameStateType previous, GameStateType current) {
        if (self) self->OnStateSwitched(previous, current);
    });
}

void StateReporter::Update() {
    if (!_game) return;
    PersistentModelsHolder* holder = _game->GetPersistentModelsHolder();
    if (_loading == nullptr && holder != nullptr) {
        if (GameLoadingModel* loading = holder->Get<GameLoadingModel>(true)) {
            // Once set, this stops later frames from attaching the two handlers again.
            _loading = loading;
            Engine::Ref<StateReporter> self(this);
            loading->ProgressChanged.Subscribe([self](float progress) {
                if (self) self->OnLoadingProgress(progress);
            });
            loading->LoadingCompleted.Subscribe([self] {
                if (self) PrintLine("loading completed");
            });
        }
    }

    TryListenToSession();
}

// Callers check _game first, since it is dereferenced here.
void StateReporter::TryListenToSession() {
    // The session is among the current state's own models once they are built.
    if (_session == nullptr && _sessionState != nullptr && _sessionState == _game->GetState()) {
        if (auto* session = _sessionState->Get<GameplaySessionModel>(true)) {
            _session = session;
            Engine::Ref<StateReporter> self(this);
            _taskChangedId = session->CurrentTaskChanged.Subscribe([self](Gameplay::Tasks::Task* previous, Gameplay::Tasks::Task* current) {
                if (self) PrintLine("task changed: " + TaskText(previous) + " -> " + TaskText(current));
            });
            // The change event says nothing of a task that is already current, so that one is
            // printed here.
            PrintLine("current task: " + TaskText(session->CurrentTask()));
        }
    }
}

void StateReporter::OnStateSwitched(GameStateType previous, GameStateType current) {
    PrintLine("state switched: " + std::string(Brask::EnumName(previous)) + " -> " +
              std::string(Brask::EnumName(current)));
    // The old state's models are disposed at its next update, so this is the
    // last moment its session is safe to leave.
    ReleaseSession();
    // Set after ReleaseSession, which clears this field too.
    _sessionState = _game ? _game->GetState() : nullptr;
    // A state whose models loaded at once polls its first task in this very
    // frame, before the next Update: listen now so that change is heard.
    if (_game) TryListenToSession();
}

void StateReporter::OnLoadingProgress(float progress) {
    // The small addend keeps a value a hair under a tenth from dropping to the one below:
    // 0.2999999 gives 3, not 2. Progress 0.57 gives 5, and 0.59 then prints nothing.
    const int tenths = static_cast<int>(std::floor(progress * 10.0f + 1e-3f));
    if (tenths <= _tenthsPrinted) return;
    // Starting from -1, progress 0 prints too; a jump from 0.2 to 0.7 prints one line.
    _tenthsPrinted = tenths;
    char text[48];
    std::snprintf(text, sizeof text, "loading progress %.2f", static_cast<double>(progress));
    PrintLine(text);
}

void StateReporter::ReleaseSession() {
    // Unsubscribing needs the session pointer, so it comes before the fields are cleared.
    if (_session != nullptr && _taskChangedId != 0) _session->CurrentTaskChanged.Unsubscribe(_taskChangedId);
    _session = nullptr;
    _taskChangedId = 0;
    _sessionState = nullptr;
}

}  // namespace Tundralis::Host
