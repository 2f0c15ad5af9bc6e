/*
 * Prints entries into and exits from modifying zones, and the body temperature at most once per
 * second of scaled time. Zone lines come from the subscriptions made in Listen, which end with the
 * state. The temperature is looked up in the current state when a new second is reached, whether
 * or not a zone model was found.
 */
#include "app/ZonesTopic.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/StateModelTopicFind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "spine/root/Game.h"
#include "world/temperature/TemperatureModel.h"
#include "world/zones/ModifyingZone.h"
#include "world/zones/ModifyingZoneModel.h"

namespace Tundralis::Host {

template class StateModelTopic<Gameplay::ModifyingZoneModel>;

namespace {

// A value of -0.04 prints as "0.0", while -0.06 prints as "-0.1".
std::string OneDecimal(float value) {
    char text[32];
    // Values that round to zero print without a sign.
    std::snprintf(text, sizeof text, "%.1f", std::fabs(value) < 0.05f ? 0.0 : static_cast<double>(value));
    return text;
}

}  // namespace

void ZonesTopic::Frame() {
    Game* game = CurrentGame();
    if (game == nullptr) return;
    StateModelTopic::Frame();
    // Small epsilon: 90 fixed deltas of 1/90 may add up to a hair under one second.
    const auto second = static_cast<std::int64_t>(std::floor(static_cast<double>(Engine::Time::ScaledTime()) + 1e-4));
    if (second <= _secondsPrinted) return;
    // The newest second is stored, not the next one, so a jump from 4 to 7 prints a single line.
    // It is stored even when there is no enabled temperature to print.
    _secondsPrinted = second;
    GameStateBase* state = game->GetState();
    auto* temperature = state != nullptr ? state->Get<Gameplay::TemperatureModel>(true) : nullptr;
    if (temperature != nullptr && temperature->Enabled())
        Print("body temperature " + OneDecimal(temperature->GetTemperature()));
}

void ZonesTopic::Listen(Gameplay::ModifyingZoneModel& zones, GameStateBase&) {
    Keep(Engine::Subscription(zones.ZoneEntered, [this, alive = Alive()](Gameplay::ModifyingZone& zone) {
        if (alive) Print("zone entered: " + zone.GetGameObject()->GetName());
    }));
    Keep(Engine::Subscription(zones.ZoneLeft, [this, alive = Alive()](Gameplay::ModifyingZone& zone) {
        if (alive) Print("zone left: " + zone.GetGameObject()->GetName());
    }));
}

}  // namespace Tundralis::Host
