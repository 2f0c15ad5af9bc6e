#pragma once

#include "combat/range/DailyChallengeDummyBehaviour.h"
#include "platform/tween/Sequence.h"

namespace Tundralis::Gameplay {

// Asks its dummy to close with Timeout after a number of seconds of game time
// standing; a close request or deactivation cancels the wait.
class DailyChallengeDummyAutoCloseBehaviour : public DailyChallengeDummyBehaviour {
public:
    ENGINE_CLASS(DailyChallengeDummyAutoCloseBehaviour, DailyChallengeDummyBehaviour)

    void Init(float seconds) { _seconds = seconds; }
    float Seconds() const { return _seconds; }
    bool IsWaiting() const { return _delayTween.IsActive(); }

    void OnActivated() override;
    void OnCloseRequested(DailyDummyCloseReason reason) override;
    void OnDeactivated() override;

protected:
    void OnDestroy() override { Cancel(); }

private:
    void Cancel();

    float _seconds = 0.0f;
    Engine::Sequence _delayTween;
};

}  // namespace Tundralis::Gameplay
