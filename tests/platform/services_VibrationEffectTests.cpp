/*
 * Checks VibrationEffect::CallStatic, which picks a factory by its name together with the shape of
 * its arguments. There are two kinds of failure, and callers must tell them apart: a name that
 * does not fit the arguments gives an empty optional, while a matching factory given values out of
 * range throws std::invalid_argument. The parameterised suites list the refused values for
 * one-shots and for waveforms.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/Vibrator.h"

namespace VibrationEffectTestsLocal {

using Engine::VibrationEffect;
using Timings = std::vector<std::int64_t>;
using Amplitudes = std::vector<int>;

TEST(VibrationEffectTest, EachFactoryIsReachedByItsOwnNameOnly) {
    const auto shot = VibrationEffect::CallStatic("createOneShot", 40, 120);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->timings, Timings{40});
    EXPECT_EQ(shot->amplitudes, Amplitudes{120});
    EXPECT_EQ(shot->repeat, -1);
    EXPECT_EQ(shot->createdBy, "createOneShot");

    // Timings and amplitudes pair up by index, and the last argument is the index to repeat from:
    // 2 goes back to the second 20.
    const auto wave = VibrationEffect::CallStatic("createWaveform", {0, 20, 20, 80}, {0, 40, 0, 255}, 2);
    ASSERT_TRUE(wave.has_value());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(wave->timings, (Timings{0, 20, 20, 80}));
    EXPECT_EQ(wave->amplitudes, (Amplitudes{0, 40, 0, 255}));
    EXPECT_EQ(wave->repeat, 2);
    EXPECT_EQ(wave->createdBy, "createWaveform");

    // A misspelt name, another class's factory, or one factory's name with the other's arguments.
    EXPECT_FALSE(VibrationEffect::CallStatic("createOneshot", 40, 120).has_value());
    EXPECT_FALSE(VibrationEffect::CallStatic("createPredefined", 40, 120).has_value());
    // The name exists, but only for lists; with a single duration and amplitude nothing matches,
    // so the result is empty and nothing is thrown.
    EXPECT_FALSE(VibrationEffect::CallStatic("createWaveform", 40, 120).has_value());
    EXPECT_FALSE(VibrationEffect::CallStatic("createOneShot", {0, 20}, {0, 40}, -1).has_value());
}

struct RefusedOneShot {
    const char* name;
    std::int64_t milliseconds;
    int amplitude;
};

class RefusedOneShotTest : public ::testing::TestWithParam<RefusedOneShot> {};

TEST_P(RefusedOneShotTest, ThrowsAsThePlatformRefusesIt) {
    EXPECT_THROW(VibrationEffect::CallStatic("createOneShot", GetParam().milliseconds, GetParam().amplitude),
                 std::invalid_argument);
}

// Durations must be above zero. An amplitude of 0 is refused here although a waveform accepts it
// for its silent steps, and 256 is one past the largest allowed value, 255.
INSTANTIATE_TEST_SUITE_P(OneShots, RefusedOneShotTest,
                         ::testing::Values(RefusedOneShot{"ZeroLong", 0, 40}, RefusedOneShot{"NegativeLong", -5, 40},
                                           RefusedOneShot{"AmplitudeZero", 20, 0},
                                           RefusedOneShot{"AmplitudeAboveScale", 20, 256},
                                           RefusedOneShot{"NegativeAmplitude", 20, -2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VibrationEffectTest, TheDefaultAmplitudeIsAllowedWhereverAnAmplitudeIs) {
    EXPECT_TRUE(VibrationEffect::CallStatic("createOneShot", 20, VibrationEffect::DefaultAmplitude).has_value());
    EXPECT_TRUE(VibrationEffect::CallStatic("createWaveform", {0, 20}, {0, VibrationEffect::DefaultAmplitude}, -1).has_value());
}

struct RefusedWaveform {
    const char* name;
    Timings timings;
    Amplitudes amplitudes;
    int repeat;
};

// A separate fixture, because a parameterised suite has a single parameter type.
class RefusedWaveformTest : public ::testing::TestWithParam<RefusedWaveform> {};

TEST_P(RefusedWaveformTest, ThrowsAsThePlatformRefusesIt) {
    EXPECT_THROW(
        VibrationEffect::CallStatic("createWaveform", GetParam().timings, GetParam().amplitudes, GetParam().repeat),
        std::invalid_argument);
}

// Each case breaks one rule: the lists must be equally long, no timing may be negative, and at
// least one must be above zero, which empty lists fail too although their lengths agree. Two
// timings allow a repeat index of 0 or 1, so 2 is past the end, and -1 is the lowest value
// accepted, meaning no repeat.
INSTANTIATE_TEST_SUITE_P(
    Waveforms, RefusedWaveformTest,
    ::testing::Values(RefusedWaveform{"FewerAmplitudes", {0, 20, 20}, {0, 40}, -1},
                      RefusedWaveform{"NegativeTiming", {0, -20}, {0, 40}, -1},
                      RefusedWaveform{"AllTimingsZero", {0, 0}, {0, 40}, -1},
                      RefusedWaveform{"NoTimings", {}, {}, -1},
                      RefusedWaveform{"AmplitudeAboveScale", {0, 20}, {0, 300}, -1},
                      RefusedWaveform{"RepeatPastTheEnd", {0, 20}, {0, 40}, 2},
                      RefusedWaveform{"RepeatBelowNone", {0, 20}, {0, 40}, -2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace VibrationEffectTestsLocal
