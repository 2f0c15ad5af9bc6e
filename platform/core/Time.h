#pragma once

#include <cstdint>

namespace Engine {

// Frame time as the engine reports it. The frame loop advances it; the host
// drives the loop with a fixed unscaled delta, so real time since start
// advances by that same delta (the headless host has no wall clock to follow).
class Time {
public:
    static float ScaledTime() { return _time; }
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledTime() { return _unscaledTime; }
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
    // Back to the state of a fresh start (host start-up and tests).
    static void Reset();

private:
    static inline float _time = 0.0f;
    static inline float _deltaTime = 0.0f;
    static inline float _unscaledTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline double _realtime = 0.0;
    static inline float _timeScale = 1.0f;
    static inline float _fixedDeltaTime = 0.02f;
    static inline std::int64_t _frameCount = 0;
    static inline int _targetFrameRate = -1;
    static inline bool _multiTouchEnabled = true;
};

}  // namespace Engine
