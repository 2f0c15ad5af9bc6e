#pragma once

#include <cstdint>

namespace Engine {

// Frame time as the engine reports it. The frame loop advances it with the
// host's fixed unscaled delta; real time since start advances by that same
// delta unless the host sets it (its real pace follows the wall clock).
// The clocks add up in double and are handed out as float, so long runs
// keep counting.
class Time {
public:
    static float ScaledTime() { return static_cast<float>(_time); }
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledTime() { return static_cast<float>(_unscaledTime); }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static double RealtimeSinceStartup() { return _realtime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    static float FixedDeltaTime() { return _fixedDeltaTime; }
    static void SetFixedDeltaTime(float delta) { _fixedDeltaTime = delta; }
    static std::int64_t FrameCount() { return _frameCount; }
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    static bool MultiTouchEnabled() { return _multiTouchEnabled; }
    static void SetMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; }

    // Called by the frame loop at the start of each frame.
    static void BeginFrame(float unscaledDelta);
    // From now on real time since start is only what the host sets.
    static void SetRealtimeSinceStartup(double seconds);
    // Back to the state of a fresh start (host start-up and tests).
    static void Reset();

private:
    static inline double _time = 0.0;
    static inline float _deltaTime = 0.0f;
    static inline double _unscaledTime = 0.0;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline double _realtime = 0.0;
    static inline bool _realtimeSetByHost = false;
    static inline float _timeScale = 1.0f;
    static inline float _fixedDeltaTime = 0.02f;
    static inline std::int64_t _frameCount = 0;
    static inline int _targetFrameRate = -1;
    static inline bool _multiTouchEnabled = true;
};

}  // namespace Engine
