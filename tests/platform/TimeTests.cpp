/*
 * Feeds frames into the static Time clock and checks that its readings match the sum of the frame
 * lengths even after millions of frames, and that real time follows the host's value from the
 * moment one is set until a reset.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"

namespace TimeTestsLocal {

using Engine::Time;

struct LongRun {
    const char* name;
    double fps;
    double seconds;
};

// GoogleTest finds this by argument type; otherwise it would print the struct's raw bytes.
void PrintTo(const LongRun& run, std::ostream* out) { *out << run.name; }

class TimeOverLongRuns : public ::testing::TestWithParam<LongRun> {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

// Float sums of small deltas drift and finally stop; the clocks must not.
TEST_P(TimeOverLongRuns, ClocksEndWhereTheFramesAddUpTo) {
    const LongRun& run = GetParam();
    const float delta = static_cast<float>(1.0 / run.fps);
    const auto frames = static_cast<std::int64_t>(run.seconds * run.fps);
    for (std::int64_t i = 0; i < frames; ++i) Time::BeginFrame(delta);
    // Uses the rounded float delta, not 1 / fps, so only the clock's own error is measured.
    const double expected = static_cast<double>(frames) * delta;
    EXPECT_NEAR(Time::UnscaledTime(), expected, expected * 1e-6);
    EXPECT_NEAR(Time::ScaledTime(), expected, expected * 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), expected, expected * 1e-6);
}

// A float sum of 1/90 steps would stick at 262144, short of the longest run's 270000.
INSTANTIATE_TEST_SUITE_P(Runs, TimeOverLongRuns,
                         ::testing::Values(LongRun{"TwoMinutesAt90", 90, 120}, LongRun{"HoursAt1000", 1000, 20000},
                                           LongRun{"ThreeDaysAt90", 90, 270000}),
                         [](const ::testing::TestParamInfo<LongRun>& info) { return info.param.name; });

TEST(TimeRealtime, FollowsWhatTheHostSetsOnceItSetsIt) {
    Time::Reset();
    Time::BeginFrame(0.5f);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.5);
    Time::SetRealtimeSinceStartup(3.25);
    Time::BeginFrame(0.5f);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 3.25);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.0f);
    Time::Reset();
    Time::BeginFrame(0.5f);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.5) << "a reset hands real time back to the frames";
}

}  // namespace TimeTestsLocal
