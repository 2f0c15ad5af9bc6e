#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// An effect made by the platform's android.os.VibrationEffect (API level 26
// on): timings in milliseconds, one amplitude per timing on the 1 to 255
// scale (0 for off), and the repeat index (-1 for none).
//
// The game reaches the class as the native bridge does, by the names of its
// static factories: a name the class lacks (or one called with the other
// factory's arguments) creates nothing, and arguments the platform refuses
// throw std::invalid_argument, as its IllegalArgumentException does.
struct VibrationEffect {
    static constexpr std::string_view ClassName = "android.os.VibrationEffect";
    // The platform's own amplitude, allowed wherever an amplitude is.
    static constexpr int DefaultAmplitude = -1;

    std::vector<std::int64_t> timings;
    std::vector<int> amplitudes;
    int repeat = -1;
    // The factory that made it; a static literal.
    std::string_view createdBy;

    // "createOneShot": a positive duration, an amplitude of 1 to 255 or the default.
    static std::optional<VibrationEffect> CallStatic(std::string_view method, std::int64_t milliseconds, int amplitude);
    // "createWaveform": one amplitude (0 to 255 or the default) per timing, no
    // timing below 0 and some above, a repeat index of -1 or inside the timings.
    static std::optional<VibrationEffect> CallStatic(std::string_view method, std::vector<std::int64_t> timings,
                                                     std::vector<int> amplitudes, int repeat);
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
