/*
 * Maps a progress value t to an eased value, and converts eases to and from their names.
 * EvaluateEase picks the curve and builds many of them from the power and bounce helpers, where an
 * "out" curve is its "in" curve mirrored and an "in-out" curve joins two half-size copies at 0.5.
 * Progress is not clamped on entry, and the back curves leave the 0 to 1 range on purpose.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// The in-out curve's halves are scaled so that it overshoots as far as the one-sided ones.
constexpr float InOutBackScale = 1.525f;

// Four parabolas with the same curvature, each shifted to its own centre and raised so that
// neighbours meet at 1. Since n equals d squared, the first reaches 1 at t = 1/d. The second is
// centred on 1.5/d and starts 0.5/d before it, giving 0.25 + 0.75 = 1; its lowest point is 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Repeated multiplication; a power of 1 or less returns t itself.
float InPower(float t, int power) {
    float result = t;
    for (int i = 1; i < power; ++i) result *= t;
    return result;
}

float OutPower(float t, int power) { return 1.0f - InPower(1.0f - t, power); }

float InOutPower(float t, int power) {
    if (t < 0.5f) return InPower(2.0f * t, power) * 0.5f;
    return 1.0f - InPower(2.0f - 2.0f * t, power) * 0.5f;
}

// The position in this list is the enum's numeric value, for both lookups below. Adding or
// reordering an ease means changing the enum and this list together.
constexpr std::array<std::string_view, 32> Names{
    "Unset",     "Linear",     "InSine",       "OutSine",   "InOutSine",  "InQuad",       "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",     "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",    "OutExpo",    "InOutExpo",    "InCirc",
    "OutCirc",   "InOutCirc",  "InElastic",    "OutElastic", "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",   "OutBounce",    "InOutBounce",
};

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
    const float back = overshoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * Pi * 0.5f);
        case Ease::OutSine: return std::sin(t * Pi * 0.5f);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) * 0.5f;
        case Ease::InQuad: return InPower(t, 2);
        // An ease left unset plays as OutQuad.
        case Ease::Unset:
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        // The exponential alone would give 2^-10 at t = 0, so the start is pinned to exactly 0;
        // OutExpo pins its end likewise.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f : (2.0f - std::exp2(10.0f - 20.0f * t)) * 0.5f;
        // The floor of 0 keeps the square root from returning NaN when t lies outside 0 to 1.
        case Ease::InCirc: return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case Ease::OutCirc: return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc:
            if (t < 0.5f) return (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t))) * 0.5f;
            return (std::sqrt(std::fmax(0.0f, 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t))) + 1.0f) * 0.5f;
        case Ease::InElastic:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * Pi / 3.0f));
        case Ease::OutElastic:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * Pi / 3.0f)) + 1.0f;
        case Ease::InOutElastic: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            // Both halves share this wave so that they join: at t = 0.5 the sine is -1, and each
            // formula gives 0.5.
            const float wave = std::sin((20.0f * t - 11.125f) * (2.0f * Pi / 4.5f));
            return t < 0.5f ? -std::exp2(20.0f * t - 10.0f) * wave * 0.5f
                            : std::exp2(10.0f - 20.0f * t) * wave * 0.5f + 1.0f;
        }
        // Dips below 0 before rising: with an overshoot of 1, t = 0.25 gives 0.03125 - 0.0625 =
        // -0.03125. An overshoot of 0 leaves a plain cubic.
        case Ease::InBack: return (back + 1.0f) * t * t * t - back * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (back + 1.0f) * u * u * u + back * u * u;
        }
        case Ease::InOutBack: {
            const float c = back * InOutBackScale;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((c + 1.0f) * u - c) * 0.5f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((c + 1.0f) * u + c) + 2.0f) * 0.5f;
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only by a value that matches no case, which is then treated as linear.
    return t;
}

std::string_view EaseName(Ease ease) {
    const auto index = static_cast<int>(ease);
    // The range check covers values cast from arbitrary integers; they yield an empty view.
    if (index < 0 || index >= static_cast<int>(Names.size())) return {};
    return Names[static_cast<size_t>(index)];
}

// Matches the exact spelling, including case, and accepts "Unset". On failure the output argument
// keeps its earlier value.
bool TryParseEase(std::string_view name, Ease& ease) {
    for (size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) {
            ease = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace Engine
