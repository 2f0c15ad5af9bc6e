/*
 * Checks the short texts made from time spans, integers and fractions, together with the TimeSpan
 * arithmetic and the Unix time conversion beneath such displays. Each time span row is written in
 * three forms from the same value. The remaining tests go for the edges: cutting instead of
 * rounding, NaN, inclusive limits and overflow.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "framework/ArgumentError.h"
#include "framework/FloatExtensions.h"
#include "framework/IntExtensions.h"
#include "framework/LongExtensions.h"
#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "tests/support/CaseNames.h"

namespace TimeAndNumberTextTestsLocal {

using Brask::TimeSpan;
using Brask::TimeSpanExtensions;

TimeSpan Seconds(double s) { return TimeSpan::FromSeconds(s); }
TimeSpan Hours(double h) { return TimeSpan::FromHours(h); }

struct TimeTextCase {
    TimeSpan span;
    const char* full;
    const char* shortened;
    const char* simple;
};

class TimeTexts : public ::testing::TestWithParam<TimeTextCase> {};

TEST_P(TimeTexts, WriteEachForm) {
    const TimeTextCase& c = GetParam();
    EXPECT_EQ(TimeSpanExtensions::ToTimeString(c.span), c.full);
    EXPECT_EQ(TimeSpanExtensions::ToTimeStringShortened(c.span), c.shortened);
    EXPECT_EQ(TimeSpanExtensions::ToTimeStringShortenedSimple(c.span), c.simple);
}

// The largest unit present picks the parts. Under an hour the shortened forms show minutes and
// seconds, from an hour hours and minutes, from a day days and hours. The full form drops leading
// zero units but keeps inner ones, and leaves out seconds from a day on: 26 hours is "1d 2h 0m".
// The simple form has no unit letters, so "01:30" is 90 seconds here but would equally be an hour
// and a half.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeTexts,
    ::testing::Values(TimeTextCase{Seconds(0), "0s", "00m 00s", "00:00"},
                      TimeTextCase{Seconds(5), "5s", "00m 05s", "00:05"},
                      TimeTextCase{Seconds(59), "59s", "00m 59s", "00:59"},
                      TimeTextCase{Seconds(90), "1m 30s", "01m 30s", "01:30"},
                      TimeTextCase{Seconds(185), "3m 5s", "03m 05s", "03:05"},
                      TimeTextCase{Seconds(3600), "1h 0m 0s", "01h 00m", "01:00"},
                      TimeTextCase{TimeSpan(2, 3, 5), "2h 3m 5s", "02h 03m", "02:03"},
                      TimeTextCase{TimeSpan(3, 5, 0), "3h 5m 0s", "03h 05m", "03:05"},
                      TimeTextCase{TimeSpan::FromMinutes(61), "1h 1m 0s", "01h 01m", "01:01"},
                      TimeTextCase{Hours(26), "1d 2h 0m", "1d 02h", "1:02"},
                      TimeTextCase{TimeSpan(1, 0, 12, 0), "1d 0h 12m", "1d 00h", "1:00"},
                      TimeTextCase{Hours(49), "2d 1h 0m", "2d 01h", "2:01"},
                      TimeTextCase{TimeSpan(3, 4, 0, 0), "3d 4h 0m", "3d 04h", "3:04"},
                      // Below zero the seconds form shows the component without its sign.
                      TimeTextCase{Seconds(-90), "30s", "-01m -30s", "-01:-30"}),
    // The shortened form names the case: it shows the sign where the full one does not.
    [](const auto& info) { return Tests::CaseName(info.param.shortened); });

// Digits are cut, not rounded: 1599 gives 1.5K, and 1050 gives 1.0, shown as "1K". Negative
// thousands stay in full. INT_MAX divided by 1000 is 2147483.647, more digits than a float can
// hold, so the last row would go wrong in float arithmetic.
TEST(KiloString, CutsThousandsToOneDecimal) {
    const std::pair<int, const char*> cases[] = {{0, "0"},         {999, "999"},       {-5000, "-5000"},
                                                 {1000, "1K"},     {1050, "1K"},       {1599, "1.5K"},
                                                 {2000, "2K"},     {1000000, "1000K"}, {INT_MAX, "2147483.6K"}};
    for (const auto& [number, expected] : cases) EXPECT_EQ(Brask::IntExtensions::ToKiloString(number), expected) << number;
}

// Values are held within 0 to 1 before scaling, and the fraction is cut, so 0.999 stays at 99% and
// doesn't read as complete. NaN fits no range and counts as 0%.
TEST(PercentsString, ClampsAndCutsTowardZero) {
    const std::pair<float, const char*> cases[] = {{1.7f, "100%"}, {-0.2f, "0%"}, {0.37f, "37%"},
                                                   {0.999f, "99%"}, {0.0f, "0%"}, {std::nanf(""), "0%"}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(Brask::FloatExtensions::ToPercentsString(value), expected) << value;
}

// 1, 1.5 and 0.5 are exact in binary, so the first line really tests a difference equal to the
// tolerance. NaN is close to nothing, however wide the tolerance.
TEST(AlmostEqual, ToleranceIsInclusive) {
    EXPECT_TRUE(Brask::FloatExtensions::IsAlmostEqual(1.0f, 1.5f, 0.5f));
    EXPECT_TRUE(Brask::FloatExtensions::IsAlmostEqual(-2.0f, -2.0f, 0.0f));
    EXPECT_FALSE(Brask::FloatExtensions::IsAlmostEqual(1.0f, 1.6f, 0.5f));
    EXPECT_FALSE(Brask::FloatExtensions::IsAlmostEqual(std::nanf(""), 1.0f, 10.0f));
}

TEST(UnixTime, ToDateTimeIsUtc) {
    using namespace std::chrono;
    // 1,700,000,000 seconds are 19,675 whole days plus 80,000 seconds. The days give the date, and
    // the rest is 22:13:20.
    const auto date = year_month_day(floor<days>(Brask::LongExtensions::ToDateTime(1'700'000'000)));
    EXPECT_EQ(date, year(2023) / November / 14);
    const auto time = Brask::LongExtensions::ToDateTime(1'700'000'000) - floor<days>(Brask::LongExtensions::ToDateTime(1'700'000'000));
    EXPECT_EQ(time, hours(22) + minutes(13) + seconds(20));
    EXPECT_EQ(Brask::LongExtensions::ToDateTime(0).time_since_epoch().count(), 0);
}

// Each component of a negative span is negative itself, which the texts for spans below zero
// depend on.
TEST(TimeSpanValue, ComponentsCarryTheSignAndTotalsTheWholeSpan) {
    const TimeSpan span(-1, -2, -3, -4, -5);
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -3);
    EXPECT_EQ(span.Seconds(), -4);
    EXPECT_EQ(span.Milliseconds(), -5);
    // A total counts the whole span in one unit, with its fraction: 36 hours are 1.5 days.
    EXPECT_DOUBLE_EQ(Hours(36).TotalDays(), 1.5);
    // A tick is 100 nanoseconds, so 1.5 seconds are 15,000,000 ticks.
    EXPECT_EQ(Seconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(Seconds(0.0004).Ticks(), 0);  // whole milliseconds
    EXPECT_EQ((Seconds(2) - Seconds(3)).Duration(), Seconds(1));
}

// NaN is a bad argument, whereas infinity and numbers too large for the range are overflows;
// callers can tell the two apart by type.
TEST(TimeSpanValue, RefusesNaNAndOverflow) {
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), Brask::ArgumentError);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
    // The negative range reaches one step further than the positive one, so the smallest span has
    // no counterpart.
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
}

}  // namespace TimeAndNumberTextTestsLocal
