#pragma once

#include <string_view>

namespace Engine {

// Easing curves: f(0) = 0 and f(1) = 1; Back and Elastic leave [0, 1] in
// between. Unset stands for the library default (Tweens::DefaultEase(),
// OutQuad unless changed), so authored data can leave the choice open.
enum class Ease : int {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

// The back curves' standard overshoot (about 10% past the end for OutBack).
inline constexpr float DefaultBackOvershoot = 1.70158f;

// Eased progress for t in [0, 1] (Unset evaluates as OutQuad). `overshoot`
// only bends the back curves; the other curves ignore it.
float EvaluateEase(Ease ease, float t, float overshoot = DefaultBackOvershoot);

// Name table for authored data and logs ("OutQuad"); unknown values give "".
std::string_view EaseName(Ease ease);
bool TryParseEase(std::string_view name, Ease& ease);

}  // namespace Engine
