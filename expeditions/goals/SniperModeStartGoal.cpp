/*
 * Keeps sniper mode entry as a flag: loading 1 sets it without events, while entering reports
 * progress each time and completion once.
 */
#include "expeditions/goals/SniperModeStartGoal.h"

namespace Tundralis::Gameplay {

void SniperModeStartGoal::LoadProgress(std::int32_t currentValue) {
    if (currentValue != 1) return;
    _sniperModeEntered = true;
    _isCompletedEventInvoked = true;
}

void SniperModeStartGoal::SniperModeEntered() {
    _sniperModeEntered = true;
    OnProgressChanged();
    if (_isCompletedEventInvoked) return;
    _isCompletedEventInvoked = true;
    OnGoalCompleted();
}

}  // namespace Tundralis::Gameplay
