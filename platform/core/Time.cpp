/*
 * Moves the static clocks forward once per frame and restores their defaults.
 */
#include "platform/core/Time.h"

namespace Engine {

void Time::BeginFrame(float unscaledDelta) {
    // A negative delta becomes zero: the frame still counts, but no clock runs back.
    if (unscaledDelta < 0.0f) unscaledDelta = 0.0f;
    ++_frameCount;
    _unscaledDeltaTime = unscaledDelta;
    _unscaledTime += unscaledDelta;
    if (!_realtimeSetByHost) _realtime += unscaledDelta;
    // At scale 0.5, a delta of 0.02 adds 0.01 here.
    _deltaTime = unscaledDelta * _timeScale;
    _time += _deltaTime;
}

void Time::SetRealtimeSinceStartup(double seconds) {
    _realtimeSetByHost = true;
    _realtime = seconds;
}

void Time::Reset() {
    _time = _unscaledTime = 0.0;
    _deltaTime = _unscaledDeltaTime = 0.0f;
    _realtime = 0.0;
    _realtimeSetByHost = false;
    _timeScale = 1.0f;
    _fixedDeltaTime = 0.02f;
    _frameCount = 0;
    _targetFrameRate = -1;
    _multiTouchEnabled = true;
}

}  // namespace Engine
