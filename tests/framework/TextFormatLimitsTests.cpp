/*
 * Checks how numbers are formatted with many digits, how wide the text of one composite format may
 * get, and how text is replaced in place. Two tables of cases feed parameterised suites whose
 * bodies make one call and compare the whole resulting text. The width bound has a plain test of
 * its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FormatError.h"
#include "framework/TextFormat.h"
#include "platform/core/Invariant.h"

namespace TextFormatLimitsTestsLocal {

using Brask::FormatError;
using Brask::TextFormat;

struct PrecisionCase {
    const char* name;
    double value;
    const char* format;
    // Not a plain literal, so that a case can build its text: E99 needs 99 decimals, the 53 of
    // 1/3's expansion plus 46 appended zeros.
    std::string expected;
};

class LargePrecisions : public ::testing::TestWithParam<PrecisionCase> {};

// The exact decimal expansions of the doubles nearest 1/3, 2/3 and 1e308.
TEST_P(LargePrecisions, WriteEveryDigitAskedFor) {
    EXPECT_EQ(TextFormat::FormatDouble(GetParam().value, GetParam().format), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    TextFormat, LargePrecisions,
    ::testing::Values(
        PrecisionCase{"E59", 1.0 / 3, "E59", "3.33333333333333314829616256247390992939472198486328125000000E-001"},
        PrecisionCase{"E60", 2.0 / 3, "e60", "6.666666666666666296592325124947819858789443969726562500000000e-001"},
        PrecisionCase{"E99", 1.0 / 3,
                      "E99", "3.33333333333333314829616256247390992939472198486328125" + std::string(46, '0') + "E-001"},
        PrecisionCase{"G60", 1.0 / 3, "G60", "0.333333333333333314829616256247390992939472198486328125"},
        PrecisionCase{"G99OfAHugeNumber", 1e308, "G99",
                      "1.00000000000000001097906362944045541740492309677311846336810682903157585404911491537163328978"
                      "494689E+308"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFormatLimits, OneCompositeFormatCannotAskForAHugeText) {
    std::string hundredWide;
    for (int i = 0; i < 100; ++i) hundredWide += "{0,999999}";
    EXPECT_THROW((void)TextFormat::Format(hundredWide, 1), FormatError);
    // Each width alone is under the million characters accepted below, but together they make
    // 1,200,000: the bound is on the sum, and a negative, left-aligning width counts by its size.
    EXPECT_THROW((void)TextFormat::Format("{0,-600000}{0,600000}", 1), FormatError);
    // Up to the bound the widths are honoured.
    const std::string wide = TextFormat::Format("{0,500000}|{0,-499999}", 7);
    EXPECT_EQ(wide.size(), 1'000'000u);
    // The right-aligned 7 sits at index 499,999, the bar at 500,000 and the left-aligned 7 at
    // 500,001.
    EXPECT_EQ(wide.substr(499'998, 4), " 7|7");
}

struct ReplaceCase {
    const char* name;
    std::string text, from, to, expected;
};

class ReplaceAll : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAll, ReplacesLeftToRightWithoutSearchingTheReplacement) {
    std::string text = GetParam().text;
    // The scan goes on after the inserted text: "{{{" becomes "{" plus the leftover "{", not a
    // single "{". An empty search changes nothing.
    Engine::Invariant::ReplaceAll(text, GetParam().from, GetParam().to);
    EXPECT_EQ(text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Invariant, ReplaceAll,
    ::testing::Values(ReplaceCase{"Nothing", "abc", "x", "y", "abc"},
                      ReplaceCase{"EveryOccurrence", "a{{b{{", "{{", "{", "a{b{"},
                      ReplaceCase{"OddRunsLeaveTheLast", "{{{", "{{", "{", "{{"},
                      ReplaceCase{"TheReplacementHoldsTheSearch", "{1}", "{1}", "{1}{1}", "{1}{1}"},
                      ReplaceCase{"ShorterAndLonger", "\\n-\\n", "\\n", "\n", "\n-\n"},
                      ReplaceCase{"ToNothing", "xaxbx", "x", "", "ab"},
                      ReplaceCase{"EmptySearch", "abc", "", "y", "abc"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace TextFormatLimitsTestsLocal
