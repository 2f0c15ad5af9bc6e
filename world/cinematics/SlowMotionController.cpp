/*
 * Two factors, one for the pause and one for the effect, are multiplied into a single time scale
 * by Apply. Run moves the effect's factor along the curve frame by frame, and Paused moves the
 * other, so either can change without losing the other. Both call Apply after a change, since
 * setting a factor does nothing by itself.
 */
#include "world/cinematics/SlowMotionController.h"

#include <algorithm>
#include <vector>

#include "platform/async/NextFrame.h"
#include "platform/core/Time.h"
#include "spine/time/TimeModel.h"
#include "world/cinematics/SlowMotionSettings.h"

namespace Tundralis::Gameplay {

namespace {

constexpr float FallbackFixedDeltaTime = 0.02f;

}  // namespace

SlowMotionController::SlowMotionController(const SlowMotionSettings& settings, TimeModel& timeModel,
                                           Engine::Event<bool>* paused)
    : _baseFixedDeltaTime(Engine::Time::FixedDeltaTime() > 0.0f ? Engine::Time::FixedDeltaTime() : FallbackFixedDeltaTime),
      _slowMotionSettings(settings),
      _curve(settings.TimeScaleCurve),
      _timeModel(timeModel) {
    // Works on the controller's copy, so the settings' curve keeps its own key times.
    SnapCurveDomain01(_curve);
    Apply();
    if (paused != nullptr) _paused = Engine::Subscription(*paused, [this](bool value) { Paused(value); });
}

SlowMotionController::~SlowMotionController() {
    // Unsubscribed first, so a pause event can no longer reach Apply during teardown.
    _paused.Reset();
    _cts.Cancel();
    // The effect's factor goes with it; a pause in force still holds.
    _slowMoFactor = 1.0f;
    _timeModel.SetTimeScale(std::clamp(_pauseFactor, 0.0f, 1.0f));
    _timeModel.SetFixedDeltaTime(_baseFixedDeltaTime);
}

void SlowMotionController::SnapCurveDomain01(Engine::AnimationCurve& curve) {
    if (curve.Empty()) return;
    std::vector<Engine::AnimationCurve::Key> keys = curve.Keys();
    if (keys.front().time == 0.0f && keys.back().time == 1.0f) return;
    // Just the end keys move: times 0.1, 0.5, 0.9 become 0, 0.5, 1. A lone key ends at 1.
    keys.front().time = 0.0f;
    keys.back().time = 1.0f;
    curve = Engine::AnimationCurve(std::move(keys));
}

void SlowMotionController::Apply() {
    const float scale = std::max(0.0f, std::clamp(_pauseFactor, 0.0f, 1.0f) * std::clamp(_slowMoFactor, 0.0f, 1.0f));
    _timeModel.SetTimeScale(scale);
    // Physics steps shrink with the time scale, but never to nothing: a
    // paused game keeps the step it had.
    const float step = _baseFixedDeltaTime * Engine::Time::TimeScale();
    if (step > 0.0f) _timeModel.SetFixedDeltaTime(step);
}

void SlowMotionController::Paused(bool paused) {
    _pauseFactor = paused ? 0.0f : 1.0f;
    Apply();
}

void SlowMotionController::Trigger() { StartSlowMo(_slowMotionSettings.Duration); }

void SlowMotionController::StartSlowMo(float totalDuration) {
    // Cancelled before the new run starts, as both would write the same factor.
    _cts.Cancel();
    _cts = Engine::CancellationTokenSource();
    Run(totalDuration, _cts.Token()).Forget();
}

Engine::Task<void> SlowMotionController::Run(float total, Engine::CancellationToken token) {
    _inProgress = true;
    float t = 0.0f;
    // The floor keeps t / total defined for a zero or negative duration.
    total = std::max(total, 0.01f);
    while (t < total) {
        const bool frozen = _slowMotionSettings.PauseFreezesEffect && _pauseFactor == 0.0f;
        // A frozen frame adds no time, so the effect resumes at the same point of the curve.
        // Unscaled time keeps the effect from slowing its own clock.
        const float dt = frozen ? 0.0f : Engine::Time::UnscaledDeltaTime();
        _slowMoFactor = std::clamp(_curve.Evaluate(std::clamp(t / total, 0.0f, 1.0f)), _slowMotionSettings.MinClamp, 1.0f);
        Apply();
        t += dt;
        co_await Engine::NextFrame(token);
    }
    _slowMoFactor = 1.0f;
    Apply();
    SlowMotionDone.Raise();
    _inProgress = false;
}

}  // namespace Tundralis::Gameplay
