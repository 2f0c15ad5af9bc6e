/*
 * Keeps a single wait in a tween sequence; starting again, a close request, deactivation and
 * destruction all go through Cancel, so two waits never run side by side.
 */
#include "combat/range/DailyChallengeDummyAutoCloseBehaviour.h"

#include "combat/range/DailyChallengeDummy.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::Gameplay {

void DailyChallengeDummyAutoCloseBehaviour::OnActivated() {
    Cancel();
    // Zero or less means no timer: the dummy then stands until something else closes it.
    if (_seconds <= 0.0f) return;
    _delayTween = Engine::Tweens::NewSequence();
    _delayTween.AppendInterval(_seconds).SetTarget(this).AppendCallback([this] {
        // Forgotten first: the close request below cancels the wait, which is this call.
        _delayTween = Engine::Sequence();
        if (DailyChallengeDummy* dummy = Dummy()) dummy->RequestClose(DailyDummyCloseReason::Timeout);
    });
}

void DailyChallengeDummyAutoCloseBehaviour::OnCloseRequested(DailyDummyCloseReason) { Cancel(); }

void DailyChallengeDummyAutoCloseBehaviour::OnDeactivated() { Cancel(); }

void DailyChallengeDummyAutoCloseBehaviour::Cancel() {
    _delayTween.Kill();
    _delayTween = Engine::Sequence();
}

}  // namespace Tundralis::Gameplay
