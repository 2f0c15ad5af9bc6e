#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/core/Event.h"

namespace Tundralis {
class TimeModel;
}

namespace Tundralis::Gameplay {

class SlowMotionSettings;

// Plays the settings' time-scale curve over real time, combined with the
// game's pause, then restores normal time. Destroying it cancels a running
// effect and drops its slow factor (a pause still holds) and puts back the
// physics step it found.
class SlowMotionController {
public:
    // `paused` is the game's pause event (may be null).
    SlowMotionController(const SlowMotionSettings& settings, TimeModel& timeModel, Engine::Event<bool>* paused);
    ~SlowMotionController();
    SlowMotionController(const SlowMotionController&) = delete;
    SlowMotionController& operator=(const SlowMotionController&) = delete;

    Engine::Event<> SlowMotionDone;
    bool InProgress() const { return _inProgress; }

    void Trigger();
    void StartSlowMo(float totalDuration);
    void Paused(bool paused);

    // Moves the first key to time 0 and the last to time 1, in place.
    static void SnapCurveDomain01(Engine::AnimationCurve& curve);

private:
    void Apply();
    Engine::Task<void> Run(float total, Engine::CancellationToken token);

    float _baseFixedDeltaTime;
    const SlowMotionSettings& _slowMotionSettings;
    Engine::AnimationCurve _curve;
    TimeModel& _timeModel;
    float _pauseFactor = 1.0f;
    float _slowMoFactor = 1.0f;
    Engine::CancellationTokenSource _cts;
    bool _running = false;
    bool _inProgress = false;
    Engine::Subscription _paused;
};

}  // namespace Tundralis::Gameplay
