#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

// The device clock as UTC Unix seconds. Tests (and the host's replays) can pin
// it and move it by hand; timers that run while the game is closed read it.
class Clock {
public:
    static std::int64_t UtcNowSeconds();
    static double UtcNowSecondsPrecise();

    static void Set(std::int64_t unixSeconds);
    // Pins it at a fractional time (the host sets start + elapsed each frame
    // rather than adding deltas up).
    static void SetPrecise(double unixSeconds);
    static void Advance(double seconds);
    static void UseDeviceClock();
    static bool IsPinned();
};

}  // namespace Engine
