/*
 * Spaces out checks by random waits, keeping only the time of the next one.
 */
#include "hud/inventory/CharacterInterruptClock.h"

#include "platform/core/Random.h"
#include "player/character/CharacterSettings.h"

namespace Tundralis::UI {

bool CharacterInterruptClock::IsDue(double now) {
    if (_nextCheck < 0.0) {
        _nextCheck = now + NextInterval();
        return false;
    }
    if (now < _nextCheck) return false;
    // Counted from now, not from the missed time: with a check due at 14, a step at 20 reports one
    // check, not several.
    _nextCheck = now + NextInterval();
    return true;
}

double CharacterInterruptClock::NextInterval() const {
    if (_settings == nullptr) return 0.0;
    const Gameplay::AmountRange& range = _settings->InventoryInterruptTimeIntervalRange();
    return Engine::Random::Range(range._min, range._max);
}

}  // namespace Tundralis::UI
