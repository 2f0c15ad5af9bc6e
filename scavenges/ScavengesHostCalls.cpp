/*
 * Lets the host start a scavenge, leave it and open the scavenge map by name. Each call finds the
 * running game and its models afresh, and reports what is missing by throwing, so nothing is kept
 * between calls.
 */
#include "scavenges/ScavengesHostCalls.h"

#include <stdexcept>
#include <string>

#include "composition/session/GameplaySessionModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/HostCalls.h"
#include "platform/core/Runtime.h"
#include "scavenges/ScavengesModel.h"
#include "scavenges/ui/ScavengeMapWindow.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/PersistentModelsHolder.h"
#include "tasks/core/Task.h"

namespace Tundralis {

namespace {

Game& RunningGame() {
    // The first Game found is taken; no runtime and no Game end in the same error.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        for (Game* game : runtime->FindObjectsOfType<Game>()) return *game;
    throw std::runtime_error("the game is not running");
}

ScavengesModel& RunningScavenges(Game& game) {
    PersistentModelsHolder* holder = game.GetPersistentModelsHolder();
    ScavengesModel* scavenges = holder != nullptr ? holder->Get<ScavengesModel>(true) : nullptr;
    if (scavenges == nullptr) throw std::runtime_error("the scavenges model is not loaded yet");
    return *scavenges;
}

void StartScavenge(const Engine::FieldReader& args) {
    const std::string name = args.String("type");
    // None doubles as the mark for no match, so asking for None by name is refused like an unknown
    // type.
    ScavengeType type = ScavengeType::None;
    for (const auto& member : Brask::EnumTraits<ScavengeType>::Members)
        if (member.name == name) type = member.value;
    // Checked before the game is looked up, so a bad name gives this error even when no game is
    // running.
    if (type == ScavengeType::None) throw std::invalid_argument("unknown scavenge type '" + name + "'");
    Game& game = RunningGame();
    ScavengesModel& scavenges = RunningScavenges(game);
    GameStateBase* state = game.GetState();
    auto* session = state != nullptr ? state->Get<GameplaySessionModel>(true) : nullptr;
    // The session is needed because story progress decides which level of the type is started.
    if (session == nullptr) throw std::runtime_error("no story scene is being played");
    const Gameplay::Tasks::Task* current = session->CurrentTask();
    // A story without a current task is allowed and passes null.
    scavenges.StartScavenge(scavenges.GetScavengeLevelSettings(type, *session),
                            current != nullptr ? &current->Settings() : nullptr);
}

// Needs only the scavenges model, not a story session as the other two calls do.
void ExitScavenge(const Engine::FieldReader&) { RunningScavenges(RunningGame()).ExitScavenge(); }

// What the HUD's scavenge button will open: the map over the story state's models.
void ShowScavengeMapWindow(const Engine::FieldReader&) {
    Game& game = RunningGame();
    GameStateBase* state = game.GetState();
    if (state == nullptr || state->Get<GameplaySessionModel>(true) == nullptr)
        throw std::runtime_error("no story scene is being played");
    ScavengeMapWindow::Open(*state, false, ScavengeType::None);
}

}  // namespace

// The host can reach these calls by name only after this has run.
void RegisterScavengesHostCalls() {
    Engine::HostCalls::Register("StartScavenge", StartScavenge);
    Engine::HostCalls::Register("ExitScavenge", ExitScavenge);
    Engine::HostCalls::Register("ShowScavengeMapWindow", ShowScavengeMapWindow);
}

}  // namespace Tundralis
