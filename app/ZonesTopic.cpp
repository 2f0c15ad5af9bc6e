#include "app/ZonesTopic.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "world/temperature/TemperatureModel.h"
#include "world/zones/ModifyingZone.h"
#include "world/zones/ModifyingZoneModel.h"

namespace Tundralis::Host {

namespace {

std::string OneDecimal(float value) {
    char text[32];
    // Values that round to zero print without a sign.
    std::snprintf(text, sizeof text, "%.1f", std::fabs(value) < 0.05f ? 0.0 : static_cast<double>(value));
    return text;
}

}  // namespace

void ZonesTopic::Attach(Game& game) {
    _game = Engine::Ref<Game>(&game);
    game.StateSwitched.Subscribe([this, alive = Alive()](GameStateType, GameStateType) {
        if (!alive) return;
        // The old state's models are disposed at its next update: leave them now.
        Release();
        _state = _game ? _game->GetState() : nullptr;
        TryListen();
    });
}

void ZonesTopic::Frame() {
    if (!_game) return;
    if (_zones == nullptr) TryListen();
    // Small epsilon: 90 fixed deltas of 1/90 may add up to a hair under one second.
    const auto second = static_cast<std::int64_t>(std::floor(static_cast<double>(Engine::Time::ScaledTime()) + 1e-4));
    if (second <= _secondsPrinted) return;
    _secondsPrinted = second;
    GameStateBase* state = _game->GetState();
    auto* temperature = state != nullptr ? state->Get<Gameplay::TemperatureModel>(true) : nullptr;
    if (temperature != nullptr && temperature->Enabled())
        Print("body temperature " + OneDecimal(temperature->GetTemperature()));
}

void ZonesTopic::TryListen() {
    if (_zones != nullptr || _state == nullptr || !_game || _state != _game->GetState()) return;
    auto* zones = _state->Get<Gameplay::ModifyingZoneModel>(true);
    if (zones == nullptr) return;
    _zones = zones;
    _entered = zones->ZoneEntered.Subscribe([this, alive = Alive()](Gameplay::ModifyingZone& zone) {
        if (alive) Print("zone entered: " + zone.GetGameObject()->GetName());
    });
    _left = zones->ZoneLeft.Subscribe([this, alive = Alive()](Gameplay::ModifyingZone& zone) {
        if (alive) Print("zone left: " + zone.GetGameObject()->GetName());
    });
}

void ZonesTopic::Release() {
    if (_zones != nullptr) {
        _zones->ZoneEntered.Unsubscribe(_entered);
        _zones->ZoneLeft.Unsubscribe(_left);
    }
    _zones = nullptr;
    _entered = _left = 0;
    _state = nullptr;
}

}  // namespace Tundralis::Host
