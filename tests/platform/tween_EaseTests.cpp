/*
 * Checks the easing curves as plain functions of t, with no tween or time step involved.
 * EvaluateEase is compared with a table of points worked out by hand, then at both ends of the
 * enum's range of curves, then with explicit overshoots through a parameterised suite. The
 * conversion between eases and names is tested by a round trip and with input that must be
 * refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "platform/tween/Ease.h"

namespace EaseTestsLocal {

using Engine::Ease;

// The expected value is a double so that the closed forms in the table lose nothing; the float
// rounding under test is then only that of EvaluateEase.
struct EasePoint {
    Ease ease;
    float t;
    double expected;
};

constexpr double Pi = std::numbers::pi;
const double Sin50 = std::sin(50.0 * Pi / 180.0);

// Values worked out by hand from the closed forms of each curve.
const EasePoint EasePoints[] = {
    {Ease::Linear, 0.3f, 0.3},
    {Ease::Unset, 0.5f, 0.75},  // the default, OutQuad
    {Ease::InSine, 0.5f, 1.0 - std::sqrt(0.5)},
    {Ease::OutSine, 0.5f, std::sqrt(0.5)},
    {Ease::InOutSine, 0.25f, (1.0 - std::sqrt(0.5)) / 2.0},
    {Ease::InQuad, 0.5f, 0.25},
    {Ease::OutQuad, 0.5f, 0.75},
    {Ease::InOutQuad, 0.25f, 0.125},
    {Ease::InOutQuad, 0.75f, 0.875},
    {Ease::InCubic, 0.5f, 0.125},
    {Ease::OutCubic, 0.5f, 0.875},
    {Ease::InOutCubic, 0.25f, 0.0625},
    {Ease::InOutCubic, 0.75f, 0.9375},
    {Ease::InQuart, 0.5f, 0.0625},
    {Ease::OutQuart, 0.5f, 0.9375},
    {Ease::InOutQuart, 0.25f, 0.03125},
    {Ease::InQuint, 0.5f, 0.03125},
    {Ease::OutQuint, 0.5f, 0.96875},
    {Ease::InOutQuint, 0.75f, 0.984375},
    {Ease::InExpo, 0.5f, 0.03125},
    {Ease::OutExpo, 0.5f, 0.96875},
    {Ease::InOutExpo, 0.25f, 0.015625},
    {Ease::InOutExpo, 0.75f, 0.984375},
    {Ease::InCirc, 0.5f, 1.0 - std::sqrt(0.75)},
    {Ease::OutCirc, 0.5f, std::sqrt(0.75)},
    {Ease::InOutCirc, 0.25f, (1.0 - std::sqrt(0.75)) / 2.0},
    {Ease::InBack, 0.5f, -0.0876975},
    {Ease::OutBack, 0.5f, 1.0876975},
    {Ease::InOutBack, 0.25f, -0.0996818},
    {Ease::InOutBack, 0.75f, 1.0996818},
    {Ease::InElastic, 0.5f, -0.015625},
    {Ease::OutElastic, 0.5f, 1.015625},
    {Ease::InOutElastic, 0.25f, 0.015625 * Sin50},
    {Ease::InOutElastic, 0.75f, 1.0 - 0.015625 * Sin50},
    {Ease::InBounce, 0.5f, 0.234375},
    {Ease::OutBounce, 0.2f, 0.3025},
    {Ease::OutBounce, 0.5f, 0.765625},
    {Ease::OutBounce, 0.9f, 0.988125},
    {Ease::InOutBounce, 0.25f, 0.1171875},
    {Ease::InOutBounce, 0.75f, 0.8828125},
};

TEST(TweenEase, KnownPointsOfEveryCurve) {
    for (const EasePoint& point : EasePoints) {
        SCOPED_TRACE(std::string(Engine::EaseName(point.ease)) + " at " + std::to_string(point.t));
        // The tolerance leaves room for float arithmetic and for table entries rounded to seven
        // decimals.
        EXPECT_NEAR(Engine::EvaluateEase(point.ease, point.t), point.expected, 2e-6);
    }
}

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on the values from Linear to InOutBounce being
    // contiguous. A curve added between them is covered without a change here.
    for (int value = static_cast<int>(Ease::Linear); value <= static_cast<int>(Ease::InOutBounce); ++value) {
        const auto ease = static_cast<Ease>(value);
        SCOPED_TRACE(std::string(Engine::EaseName(ease)));
        EXPECT_NEAR(Engine::EvaluateEase(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Engine::EvaluateEase(ease, 1.0f), 1.0f, 1e-6f);
    }
}

// The name becomes part of the generated test's name, so it must be unique and made of letters,
// digits or underscores.
struct OvershootPoint {
    const char* name;
    Ease ease;
    float overshoot;
    float t;
    double expected;
};

// (s + 1) u^3 + s u^2 shapes by hand; the in-out curve uses s x 1.525 on each half.
const OvershootPoint OvershootPoints[] = {
    {"OutBackThreeAtHalfway", Ease::OutBack, 3.0f, 0.5f, 1.25},
    {"InBackZeroIsCubic", Ease::InBack, 0.0f, 0.5f, 0.125},
    {"InOutBackThreeAtQuarter", Ease::InOutBack, 3.0f, 0.25f, -0.2234375},
    {"OutSineIgnoresOvershoot", Ease::OutSine, 3.0f, 0.5f, 0.70710678},
};

class TweenEaseOvershoot : public ::testing::TestWithParam<OvershootPoint> {};

TEST_P(TweenEaseOvershoot, BendsOnlyTheBackCurves) {
    const OvershootPoint& point = GetParam();
    // The in-out row shows the scaling: s = 3 * 1.525 = 4.575 and u = 2 * 0.25 = 0.5 give (5.575 *
    // 0.125 - 4.575 * 0.25) / 2 = -0.2234375. The OutSine row must match the plain curve.
    EXPECT_NEAR(Engine::EvaluateEase(point.ease, point.t, point.overshoot), point.expected, 2e-6);
    // Overshoot may bend the way but not the end, or a tween would miss its target.
    EXPECT_NEAR(Engine::EvaluateEase(point.ease, 1.0f, point.overshoot), 1.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Curves, TweenEaseOvershoot, ::testing::ValuesIn(OvershootPoints),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TweenEase, NamesRoundTripAndUnknownNamesAreRefused) {
    // Starts at Unset, one ease earlier than the curve test, so the unset value also has a name
    // that parses back.
    for (int value = static_cast<int>(Ease::Unset); value <= static_cast<int>(Ease::InOutBounce); ++value) {
        const auto ease = static_cast<Ease>(value);
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(Engine::TryParseEase(Engine::EaseName(ease), parsed)) << value;
        EXPECT_EQ(parsed, ease);
    }
    EXPECT_EQ(Engine::EaseName(Ease::InOutBack), "InOutBack");
    // A failed parse must leave the output as it was, so callers can preset a fallback. Names are
    // matched with their case: "outquad" is refused although OutQuad exists.
    Ease untouched = Ease::OutBounce;
    EXPECT_FALSE(Engine::TryParseEase("outquad", untouched));
    EXPECT_FALSE(Engine::TryParseEase("", untouched));
    EXPECT_EQ(untouched, Ease::OutBounce);
    // A number outside the enum yields an empty name instead of reading past the name table.
    EXPECT_EQ(Engine::EaseName(static_cast<Ease>(99)), "");
}

}  // namespace EaseTestsLocal
