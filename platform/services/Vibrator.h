#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// An effect made by the platform's android.os.VibrationEffect (API level 26
// on): timings in milliseconds, one amplitude per timing on the 1 to 255
// scale (0 for off), and the repeat index (-1 for none).
struct VibrationEffect {
    std::vector<std::int64_t> timings;
    std::vector<int> amplitudes;
    int repeat = -1;

    static VibrationEffect CreateOneShot(std::int64_t milliseconds, int amplitude);
    static VibrationEffect CreateWaveform(std::vector<std::int64_t> timings, std::vector<int> amplitudes, int repeat);
};

// The device's vibrator, as the current activity's "vibrator" system service
// gives it. The headless stand-in records the last KeptCalls calls (a long
// session neither grows without end nor allocates per call); a test can take
// the vibrator away (a device without one). Reset() brings a fresh one back.
class Vibrator {
public:
    // One "vibrate" call: a plain duration, a pattern with its repeat index
    // (no amplitudes before API level 26), or an effect.
    struct Call {
        enum class Kind { Duration, Pattern, Effect };
        Kind kind = Kind::Duration;
        std::int64_t milliseconds = 0;
        std::vector<std::int64_t> pattern;
        int repeat = -1;
        VibrationEffect effect;
    };

    // The system service; null on a device without a vibrator.
    static Vibrator* SystemService();
    static void SetAvailable(bool available);

    void Vibrate(std::int64_t milliseconds);
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    void Vibrate(const VibrationEffect& effect);

    static constexpr std::size_t KeptCalls = 256;
    // The calls since the last Reset, in order (the last KeptCalls of them).
    static const std::vector<Call>& Calls();
    static void Reset();
};

}  // namespace Engine
