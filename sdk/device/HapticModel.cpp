/*
 * Pushes the saved setting into the process-wide Vibration switch on load and at each toggle, and
 * plays presets through that switch.
 */
#include "sdk/device/HapticModel.h"

#include "spine/connection/GameplayTime.h"
#include "spine/connection/IGameplayClock.h"

namespace Tundralis {

HapticModel::HapticModel(const IGameplayClock* gameplayClock) : _gameplayClock(gameplayClock) {}

void HapticModel::OnDataLoaded() {
    ModelBase::OnDataLoaded();
    Vibration::SetEnabled(_data.IsHapticEnabled());
}

void HapticModel::ToggleHaptic() {
    _data.SetIsHapticEnabled(!_data.IsHapticEnabled());
    Vibration::SetEnabled(_data.IsHapticEnabled());
}

void HapticModel::Play(Vibration::Type type) { Vibration::Play(type); }

void HapticModel::PlayWithCooldown(Vibration::Type type) {
    const float now = Now();
    if (now < _nextFrequentHapticTime) return;
    // The wait starts even when the switch is off. After a play at 10.0, a call at 10.1 is dropped
    // and one at 10.2 plays.
    _nextFrequentHapticTime = now + TimeBetweenFrequentHaptic;
    Play(type);
}

float HapticModel::Now() const {
    return _gameplayClock != nullptr ? _gameplayClock->Time() : GameplayTime::Now();
}

}  // namespace Tundralis
