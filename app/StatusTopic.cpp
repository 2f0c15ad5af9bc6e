/*
 * Prints a status line for each whole second of scaled game time and a line for each inventory
 * change. Attach only stores the game; Frame looks for the inventory model until it is found, then
 * works out which seconds are due and calls PrintStatus for each. PrintStatus reads the avatar,
 * the temperature and the session's task afresh and adds just the parts that exist.
 */
#include "app/StatusTopic.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/TasksTopic.h"
#include "composition/session/GameplaySessionModel.h"
#include "items/ItemId.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "player/character/Character.h"
#include "player/character/IHealth.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/PersistentModelsHolder.h"
#include "world/temperature/TemperatureModel.h"

namespace Tundralis::Host {

namespace {

std::string Number(double value, int decimals = 2) {
    char text[48];
    // + 0.0: no "-0.00".
    std::snprintf(text, sizeof text, "%.*f", decimals, value + 0.0);
    return text;
}

}  // namespace

void StatusTopic::Attach(Game& game) { _game = Engine::Ref<Game>(&game); }

// A long frame catches up: with 1 printed and the clock at 3.2, seconds 2 and 3 both print, with
// this frame's values. The count starts at 0, so the first line is for second 1.
void StatusTopic::Frame() {
    if (!_game) return;
    if (_inventory == nullptr) ListenToInventory();
    // Small epsilon: 90 fixed deltas of 1/90 may add up to a hair under one second.
    const auto second = static_cast<std::int64_t>(std::floor(static_cast<double>(Engine::Time::ScaledTime()) + 1e-4));
    while (_secondsPrinted < second) PrintStatus(++_secondsPrinted);
}

void StatusTopic::ListenToInventory() {
    PersistentModelsHolder* holder = _game->GetPersistentModelsHolder();
    if (holder == nullptr) return;
    // Once this is set Frame stops calling here, so the handler is subscribed a single time.
    _inventory = holder->Get<InventoryModel>(true);
    if (_inventory == nullptr) return;
    _inventory->ItemChanged.Subscribe([this, alive = Alive()](ItemId id, int delta, const std::string& source) {
        if (!alive || _inventory == nullptr) return;
        // A negative delta brings its own minus sign from to_string: a loss of 3 that leaves 7
        // reads "-3 = 7".
        Print("item " + ItemIdText(id) + (delta >= 0 ? " +" : " ") + std::to_string(delta) + " = " +
              std::to_string(_inventory->GetAmount(id)) + " from '" + source + "'");
    });
}

void StatusTopic::PrintStatus(std::int64_t second) {
    std::string line = std::to_string(second) + "s frame " + std::to_string(Engine::Time::FrameCount());
    if (!_avatar) {
        // Looked up again only while there is none (before spawning, after a scene switch).
        const auto found = Engine::Runtime::Current().FindObjectsOfType<Gameplay::Character>();
        // With several characters, the first one found is followed until it is gone.
        if (!found.empty()) _avatar = Engine::Ref<Gameplay::Character>(found.front());
    }
    if (_avatar) {
        const glm::vec3 at = _avatar->GetTransform()->GetPosition();
        line += " position (" + Number(at.x) + ", " + Number(at.y) + ", " + Number(at.z) + ")";
        if (const Gameplay::IHealth* health = _avatar->GetHealth())
            line += " health " + Number(health->Current(), 1) + "/" + Number(health->Max(), 1);
    }
    GameStateBase* state = _game->GetState();
    if (state != nullptr) {
        if (auto* temperature = state->Get<Gameplay::TemperatureModel>(true))
            line += " temperature " + Number(temperature->GetTemperature(), 1);
        if (auto* session = state->Get<GameplaySessionModel>(true))
            line += " task " + TasksTopic::Describe(session->CurrentTask());
    }
    Print(line);
}

}  // namespace Tundralis::Host
