/*
 * Checks how values become text: single numbers through standard and custom formats, composite
 * strings with numbered items, and time spans. Number and span rows run through parameterized
 * tests that compare the output with a literal. Formats that can't be applied must throw
 * FormatError instead of giving some fallback text, and separate tests hold those.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "framework/FormatError.h"
#include "framework/TextFormat.h"
#include "framework/TimeSpan.h"
#include "tests/support/CaseNames.h"

namespace TextFormatTestsLocal {

using Brask::FormatError;
using Brask::TextFormat;
using Brask::TimeSpan;

struct NumberCase {
    // An Arg rather than a number type, so one table can hold integers, floats, text, booleans and
    // null.
    TextFormat::Arg value;
    const char* format;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup when it reports a row. Without it the report
// would show the raw bytes of the struct.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << "format \"" << c.format << "\" expects \"" << c.expected << "\""; }

class NumberFormats : public ::testing::TestWithParam<NumberCase> {};

// "5_As_D2": the value's plain text and the format.
std::string NumberName(const ::testing::TestParamInfo<NumberCase>& info) {
    // Null renders as empty text, which would leave the name without its first part, so "Nothing"
    // takes its place.
    const std::string value = TextFormat::ToString(info.param.value, "");
    return Tests::CaseName((value.empty() ? std::string("Nothing") : value) + " as " + info.param.format);
}

TEST_P(NumberFormats, WriteInvariantText) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(TextFormat::ToString(c.value, c.format), c.expected);
}

// D pads the digits and not the sign, so -5 as D2 is "-05". A value that rounds to zero loses its
// minus: -0.001 as F2 is "0.00". G3 turns to an exponent when that reaches the precision or falls
// below -5 + 1: 12345 has exponent 4 and gives 1.23E+04, 0.0001234 has -4 and stays plain,
// 0.00001234 has -5 and doesn't. The 64-bit limits must keep each digit, which a detour through
// double would lose.
INSTANTIATE_TEST_SUITE_P(
    Standard, NumberFormats,
    ::testing::Values(NumberCase{5, "D2", "05"}, NumberCase{-5, "D2", "-05"}, NumberCase{123, "D1", "123"},
                      NumberCase{std::numeric_limits<std::int64_t>::min(), "D", "-9223372036854775808"},
                      NumberCase{1234, "F2", "1234.00"}, NumberCase{2.5, "F0", "2"}, NumberCase{-0.001, "F2", "0.00"},
                      NumberCase{1234567, "N0", "1,234,567"}, NumberCase{1234.5678, "N", "1,234.57"},
                      NumberCase{std::numeric_limits<std::uint64_t>::max(), "N0", "18,446,744,073,709,551,615"},
                      NumberCase{0.375, "P1", "37.5 %"}, NumberCase{-0.5, "P0", "-50 %"},
                      NumberCase{12345, "G3", "1.23E+04"}, NumberCase{1234.5678, "G6", "1234.57"},
                      NumberCase{0.0001234, "G3", "0.000123"}, NumberCase{0.00001234, "G3", "1.23E-05"},
                      NumberCase{1234.5678, "E2", "1.23E+003"}, NumberCase{0.1f, "", "0.1"},
                      NumberCase{0.1f, "R", "0.1"}, NumberCase{1e20f, "G", "1E+20"},
                      NumberCase{0.1 + 0.2, "", "0.30000000000000004"}, NumberCase{-42, "", "-42"}),
    NumberName);

// A comma just before the decimal point or at the end divides by 1000: 2500 with "0," is 2.5 and
// 3500 is 3.5, and ties go to the even digit, giving 2 and 4. Sections split by semicolons serve
// positive, negative and zero. 0.01 rounds to 0.0 in the first section and therefore takes the
// third, "zero". An empty second section falls back to the first with a minus sign, so -2 with
// "0;;z" is "-2".
INSTANTIATE_TEST_SUITE_P(
    Custom, NumberFormats,
    ::testing::Values(NumberCase{12.6f, "0", "13"}, NumberCase{12.6f, "0.0", "12.6"}, NumberCase{2.5f, "0", "2"},
                      NumberCase{3.5f, "0", "4"}, NumberCase{1.35, "0.0", "1.4"}, NumberCase{2.0f, "0.#", "2"},
                      NumberCase{1.5, "0.#", "1.5"}, NumberCase{0.04f, "0.#", "0"}, NumberCase{-0.04f, "0.#", "0"},
                      NumberCase{-1.25, "0.00", "-1.25"}, NumberCase{1.23456, "0.###", "1.235"},
                      NumberCase{5, "00", "05"}, NumberCase{-5, "00", "-05"}, NumberCase{123, "00", "123"},
                      NumberCase{0, "##", ""}, NumberCase{7, "##", "7"}, NumberCase{0.5, "#.##", ".5"},
                      NumberCase{12.345, ".##", "12.35"}, NumberCase{1234567, "#,0", "1,234,567"},
                      NumberCase{5, "0,000", "0,005"}, NumberCase{1500, "0,.0", "1.5"},
                      NumberCase{2500, "0,", "2"}, NumberCase{3500, "0,", "4"}, NumberCase{1, "0%", "100%"}, NumberCase{0.5, "0%", "50%"},
                      NumberCase{5, "'#'0", "#5"}, NumberCase{5, "\\#0", "#5"}, NumberCase{1234, "00-00", "12-34"},
                      NumberCase{5, "abc", "abc"}, NumberCase{1.5, "0.0;(0.0);zero", "1.5"},
                      NumberCase{-1.5, "0.0;(0.0);zero", "(1.5)"}, NumberCase{0.0, "0.0;(0.0);zero", "zero"},
                      NumberCase{0.01, "0.0;(0.0);zero", "zero"}, NumberCase{-2, "0;;z", "-2"}),
    NumberName);

// NaN, infinities, booleans and text ignore the format they are given, and null gives empty text.
INSTANTIATE_TEST_SUITE_P(
    Special, NumberFormats,
    ::testing::Values(NumberCase{std::numeric_limits<float>::quiet_NaN(), "0.0", "NaN"},
                      NumberCase{std::numeric_limits<double>::infinity(), "N2", "Infinity"},
                      NumberCase{-std::numeric_limits<double>::infinity(), "", "-Infinity"},
                      NumberCase{true, "0.0", "True"}, NumberCase{"text", "D2", "text"}, NumberCase{nullptr, "0", ""}),
    NumberName);

// The same letter can suit one kind and not another: D2 works for integers but is refused for 1.5,
// and R works for floats but is refused for 3.
TEST(NumberFormats, RefuseFormatsTheValueCannotTake) {
    EXPECT_THROW(TextFormat::FormatSingle(1.5f, "D2"), FormatError);
    EXPECT_THROW(TextFormat::FormatInteger(3, "R"), FormatError);
    EXPECT_THROW(TextFormat::FormatInteger(3, "X2"), FormatError);
    EXPECT_THROW(TextFormat::FormatDouble(3.0, "0.0E+0"), FormatError);
    EXPECT_THROW(TextFormat::FormatDouble(3.0, "0'unclosed"), FormatError);
}

// Items may appear in any order and more than once. A positive width pads on the left and a
// negative one on the right, so 12 in width 4 gives "  12" and "12  ".
TEST(CompositeFormat, FillsItemsWithFormatsAndAlignment) {
    EXPECT_EQ(TextFormat::Format("{0}-{1}", 1, "a"), "1-a");
    EXPECT_EQ(TextFormat::Format("{1:00}:{0:00}", 5, 7), "07:05");
    EXPECT_EQ(TextFormat::Format("{{0}} {0}", 3), "{0} 3");
    EXPECT_EQ(TextFormat::Format("[{0,4}][{0,-4}]", 12), "[  12][12  ]");
    EXPECT_EQ(TextFormat::Format("{0}", TimeSpan::FromSeconds(90)), "00:01:30");
}

TEST(CompositeFormat, RefusesMalformedText) {
    // One argument is passed, so "{1}" is well formed but points past the end. The others break
    // the syntax itself.
    for (const char* text : {"{", "}", "{0", "{x}", "{0:0{}", "{1}", "{0,}"})
        EXPECT_THROW(TextFormat::Format(text, 1), FormatError) << text;
}

struct SpanCase {
    TimeSpan span;
    const char* format;
    const char* expected;
};

class TimeSpanFormats : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TimeSpanFormats, WriteComponents) {
    const SpanCase& c = GetParam();
    EXPECT_EQ(c.span.ToString(c.format), c.expected);
}

// One day, 2 hours, 3 minutes, 4 seconds and 500 milliseconds: a different number in each
// component, so a mix-up shows in the text.
const TimeSpan Long(1, 2, 3, 4, 500);

// Custom specifiers write a component without its sign, so -90 seconds gives "30" for "%s", while
// "c" writes the minus. The percent sign marks a lone letter as a custom specifier. F drops
// trailing zeros where f keeps them: half a second is "5" with FFF and "500" with fff.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeSpanFormats,
    ::testing::Values(SpanCase{TimeSpan::FromSeconds(90), "%m", "1"}, SpanCase{TimeSpan::FromSeconds(90), "mm\\:ss", "01:30"},
                      SpanCase{TimeSpan::FromSeconds(90), "hh':'mm", "00:01"},
                      SpanCase{TimeSpan::FromSeconds(-90), "%s", "30"}, SpanCase{Long, "dd\\.hh", "01.02"},
                      SpanCase{Long, "fff", "500"}, SpanCase{Long, "FFF", "5"}, SpanCase{TimeSpan(0, 0, 1), "FF", ""},
                      SpanCase{Long, "", "1.02:03:04.5000000"}, SpanCase{Long, "c", "1.02:03:04.5000000"},
                      SpanCase{Long, "g", "1:2:03:04.5"}, SpanCase{Long, "G", "1:02:03:04.5000000"},
                      SpanCase{TimeSpan::FromSeconds(-90), "c", "-00:01:30"}),
    [](const auto& info) {
        // The expected text is part of the name because the format "c" occurs twice, and test
        // names must differ.
        return Tests::CaseName(std::string(info.param.format) + " gives " + info.param.expected);
    });

TEST(TimeSpanFormats, RefuseUnknownSpecifiers) {
    const TimeSpan span = TimeSpan::FromSeconds(5);
    // A lone "s" needs its percent sign, and a colon between specifiers must be escaped or quoted.
    // The run of f asks for more digits than the seven that 100-nanosecond ticks can give.
    for (const char* format : {"s", "hhh", "x", "%%", "%", "mm:ss", "fffffffff", "'open"})
        EXPECT_THROW(span.ToString(format), FormatError) << format;
}

}  // namespace TextFormatTestsLocal
