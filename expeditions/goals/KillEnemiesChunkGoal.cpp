/*
 * Raises completion at most once: a finishing kill fires OnGoalCompleted, while loading already
 * finished progress only sets the flag that blocks it.
 */
#include "expeditions/goals/KillEnemiesChunkGoal.h"

namespace Tundralis::Gameplay {

void KillEnemiesChunkGoal::LoadProgress(std::int32_t) {
    OnProgressChanged();
    if (IsCompleted() && !_isCompletedEventInvoked) _isCompletedEventInvoked = true;
}

void KillEnemiesChunkGoal::OnEnemyKilled() {
    OnProgressChanged();
    if (!IsCompleted() || _isCompletedEventInvoked) return;
    _isCompletedEventInvoked = true;
    OnGoalCompleted();
}

}  // namespace Tundralis::Gameplay
