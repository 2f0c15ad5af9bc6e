/*
 * Checks the time model against two clocks. Daily resets and done times follow the device clock,
 * which a test pins to a fixed UTC moment; the second and frame ticks follow the game clock, which
 * is advanced before the model updates. The pinned clock is global, so the fixture gives the
 * device clock back after each test, also after a failed one.
 */
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "spine/time/DateTimeExtensions.h"
#include "spine/time/TimeModel.h"
#include "tests/support/TestHost.h"

namespace SpineTests {
namespace TimeModelTestsLocal {

using namespace std::chrono;
using Brask::TimeSpan;
using Tundralis::DateTime;
using Tundralis::DateTimeExtensions;
using Tundralis::TimeModel;

// Hours, minutes and seconds are added as durations to midnight UTC, so nothing here depends on
// the machine's time zone.
DateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return DateTime(sys_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s));
}

void PinClock(DateTime moment) { Engine::Clock::Set(DateTimeExtensions::ToUnixTimeStamp(moment)); }

class TimeModelTest : public ::testing::Test {
protected:
    ~TimeModelTest() override { Engine::Clock::UseDeviceClock(); }

    // One frame that advances the game clock by `delta`, then the model's update.
    void Frame(TimeModel& model, float delta) {
        host.StepFrames(1, delta);
        model.Update();
    }

    Tests::TestHost host;
};

TEST_F(TimeModelTest, NextResetIsTwoOClockUtcOfTodayOrTomorrow) {
    struct Case {
        DateTime now;
        DateTime reset;
    };
    // The reset second itself still belongs to today: 02:00:00 gives that same moment, 02:00:01
    // the next day. The last case crosses the end of a month and a year.
    const Case cases[] = {
        {At(2024, 3, 10, 1, 59, 59), At(2024, 3, 10, 2, 0, 0)},
        {At(2024, 3, 10, 2, 0, 0), At(2024, 3, 10, 2, 0, 0)},
        {At(2024, 3, 10, 2, 0, 1), At(2024, 3, 11, 2, 0, 0)},
        {At(2024, 12, 31, 23, 0, 0), At(2025, 1, 1, 2, 0, 0)},
    };
    for (const Case& c : cases) {
        PinClock(c.now);
        TimeModel model;
        EXPECT_EQ(model.DailyResetTime(), c.reset) << DateTimeExtensions::ToUnixTimeStamp(c.now);
    }
}

TEST_F(TimeModelTest, FirstSecondsTickAfterTheResetAnnouncesTheNextOneOnce) {
    PinClock(At(2024, 3, 10, 1, 59, 58));
    TimeModel model;
    std::vector<DateTime> announced;
    model.DailyResetTimeHasSet.Subscribe([&](DateTime next) { announced.push_back(next); });

    Engine::Clock::Advance(3.0);  // 02:00:01, noticed only at the next tick
    // One second past the reset the answer is zero, not minus one second, while the model still
    // holds the old date.
    EXPECT_EQ(model.GetTimeUntilReset(0), TimeSpan::Zero());
    Frame(model, 1.0f);
    Frame(model, 1.0f);

    EXPECT_EQ(announced, std::vector<DateTime>{At(2024, 3, 11, 2, 0, 0)});
}

TEST_F(TimeModelTest, SecondsTickRaisesOncePerFrameWithTheLatestWholeSecond) {
    PinClock(At(2024, 3, 10, 12, 0, 0));
    TimeModel model;
    std::vector<int> ticks;
    std::vector<int> frames;
    model.SecondsTick.Subscribe([&](int s) { ticks.push_back(s); });
    model.FrameTick.Subscribe([&](int f) { frames.push_back(f); });

    // From 0 to 4.98 four whole seconds pass in one frame, yet only the latest, 4, is raised. The
    // frame to 7.9 skips 6 in the same way, and the one to 10.1 skips 8 and 9.
    Frame(model, 4.98f);
    Frame(model, 0.04f);  // 4.98 -> 5.02
    Frame(model, 2.88f);  // 7.9
    Frame(model, 2.2f);   // 10.1

    EXPECT_EQ(ticks, (std::vector<int>{4, 5, 7, 10}));
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(model.SecondsPassed(), 10);
}

TEST_F(TimeModelTest, NoTickWhileTheGameClockStandsStill) {
    TimeModel model;
    int ticks = 0;
    model.SecondsTick.Subscribe([&](int) { ++ticks; });
    Engine::Time::SetTimeScale(0.0f);

    for (int i = 0; i < 10; ++i) Frame(model, 1.0f);

    EXPECT_EQ(ticks, 0);
}

TEST_F(TimeModelTest, TimeUntilResetCountsFromTheResetDate) {
    PinClock(At(2024, 3, 10, 10, 0, 0));
    TimeModel model;

    // From 10:00 to 02:00 the next day is 16 hours. The argument adds whole days, so 1 gives 16 +
    // 24 = 40, and a negative one counts as 0.
    EXPECT_EQ(model.GetTimeUntilReset(0), TimeSpan(16, 0, 0));
    EXPECT_EQ(model.GetTimeUntilReset(-3), TimeSpan(16, 0, 0));
    EXPECT_EQ(model.GetTimeUntilReset(1), TimeSpan(40, 0, 0));
}

TEST_F(TimeModelTest, SecondsLeftAndRemainingTimeFollowTheDeviceClock) {
    const DateTime now = At(2024, 3, 10, 10, 0, 0);
    PinClock(now);
    TimeModel model;
    const std::int64_t nowStamp = DateTimeExtensions::ToUnixTimeStamp(now);

    EXPECT_EQ(model.GetSecondsLeft(nowStamp - 90), -90.0f);
    // The stamps have to be subtracted before the result becomes a float: near 1.7 billion
    // neighbouring floats lie 128 apart, so 30 seconds would be lost.
    EXPECT_EQ(model.GetSecondsLeft(nowStamp + 30), 30.0f);
    // Done times from a broken save give far-off but finite answers of the right sign.
    EXPECT_LT(model.GetSecondsLeft(std::numeric_limits<std::int64_t>::min()), -1.0e18f);
    // The largest value minus the stamp still fits in 64 bits; the smallest minus it does not, so
    // a plain integer subtraction would overflow there.
    EXPECT_GT(model.GetSecondsLeft(std::numeric_limits<std::int64_t>::max()), 1.0e18f);
    EXPECT_EQ(model.GetRemainingTime(15, now - minutes(5)), TimeSpan(0, 10, 0));
    EXPECT_EQ(model.GetRemainingTime(15, now - minutes(20)), TimeSpan::Zero());
}

TEST_F(TimeModelTest, TimeScaleChangesOnlyBeyondTheTolerance) {
    TimeModel model;
    model.SetTimeScale(1.00005f);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    model.SetTimeScale(0.5f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    model.SetFixedDeltaTime(0.01f);
    EXPECT_EQ(Engine::Time::FixedDeltaTime(), 0.01f);
}

TEST(DateTimeExtensionsTest, UnixStampsCutTheFractionAndCountWholeSeconds) {
    const DateTime almostOne = DateTime(milliseconds(999));
    EXPECT_EQ(DateTimeExtensions::ToUnixTimeStamp(almostOne), 0);
    // Cutting goes towards zero on both sides: rounding down would give -1 here.
    EXPECT_EQ(DateTimeExtensions::ToUnixTimeStamp(DateTime(-milliseconds(999))), 0);
    EXPECT_EQ(DateTimeExtensions::FromUnixTimeStamp(86400), At(1970, 1, 2, 0, 0, 0));
}

TEST(CountdownTextTest, MinutesAndSecondsHaveTwoDigitsAndMinutesAreNotCapped) {
    const std::pair<int, const char*> cases[] = {{3725, "62:05"}, {5, "00:05"}, {0, "00:00"}, {600, "10:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeModel::FormatTimeMinSec(seconds), text) << seconds;
}

TEST(CountdownTextTest, OnlyTheLargestWholeUnitIsShown) {
    // Four numbers are days, hours, minutes and seconds; three leave out the days. The rest is
    // dropped and not rounded, so 1 day 23 hours is still "1d".
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan(1, 23, 0, 0), "1d"}, {TimeSpan(23, 59, 59), "23h"}, {TimeSpan(0, 59, 59), "59m"},
        {TimeSpan(0, 0, 59), "59s"},   {TimeSpan::Zero(), "0s"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(TimeModel::RoundTimeSpanToString(span), text) << text;
}

}  // namespace TimeModelTestsLocal
}  // namespace SpineTests
