/*
 * Tests the small framework services: the silent logger, the guard that swallows failures,
 * progress reporting, enum parsing, and the text and colour helpers. The enum tests share
 * ServicesTestFruit, whose EnumTraits specialisation supplies the names to parse. Wherever silence
 * is part of the contract, a LogCapture is opened first and must stay empty.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/ArgumentError.h"
#include "framework/AsyncOperationProgressProvider.h"
#include "framework/BraskLogger.h"
#include "framework/ColorExtensions.h"
#include "framework/EnumParseHelper.h"
#include "framework/Safely.h"
#include "framework/StringExtensions.h"
#include "platform/core/Log.h"
#include "tests/support/CaseNames.h"

// The gap between 1 and 4 matters: 3 is a number without a member, and Pear combined with Plum
// gives 5, which has no name either.
enum class ServicesTestFruit : int { Apple = 0, Pear = 1, Plum = 4 };

template <>
struct Brask::EnumTraits<ServicesTestFruit> {
    static constexpr std::string_view Name = "ServicesTestFruit";
    static constexpr Brask::EnumMember<ServicesTestFruit> Members[] = {
        {ServicesTestFruit::Apple, "Apple"}, {ServicesTestFruit::Pear, "Pear"}, {ServicesTestFruit::Plum, "Plum"}};
};

namespace FrameworkServicesTestsLocal {

using Brask::EnumParseHelper;
using Fruit = ServicesTestFruit;

// The enum has a fixed underlying type, so values without a member, such as 3 or -1, are valid to
// hold and compare.
Fruit FromNumber(int n) { return static_cast<Fruit>(n); }

TEST(BraskLogger, WritesNothing) {
    Engine::LogCapture capture;
    Brask::BraskLogger::Log("info", true);
    Brask::BraskLogger::LogWarning("warning", true);
    Brask::BraskLogger::LogError("error");
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(Safely, RunsTheActionAndSwallowsAnyFailureSilently) {
    Engine::LogCapture capture;
    int runs = 0;
    Brask::Safely::Do([&runs] { ++runs; }, true);
    EXPECT_NO_THROW(Brask::Safely::Do([] { throw std::runtime_error("boom"); }, true));
    // An int is no std::exception, so this passes only if the guard catches every type.
    EXPECT_NO_THROW(Brask::Safely::Do([] { throw 42; }, false));
    // A null action is tolerated as well and simply does nothing.
    EXPECT_NO_THROW(Brask::Safely::Do(nullptr, true));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(AsyncOperationProgressProvider, FakeIsSharedAndComplete) {
    auto& fake = Brask::AsyncOperationProgressProvider::FakeCompleted();
    // Compares addresses: both calls must return the same object.
    EXPECT_EQ(&fake, &Brask::AsyncOperationProgressProvider::FakeCompleted());
    EXPECT_EQ(fake.GetProgress(), 1.0f);
    // A provider without an operation counts as finished, whereas an explicit null operation is
    // refused in the next test.
    EXPECT_EQ(Brask::AsyncOperationProgressProvider().GetProgress(), 1.0f);
}

TEST(AsyncOperationProgressProvider, ReportsTheOperationsProgress) {
    auto operation = std::make_shared<Engine::AsyncOperation>(Engine::AsyncOperation::Kind::Load, "Scene",
                                                              Engine::LoadSceneMode::Additive);
    const Brask::AsyncOperationProgressProvider provider(operation);
    EXPECT_EQ(provider.GetProgress(), operation->Progress());
    // The operation has only been created, not run, so a provider that returned the finished value
    // 1.0 would be noticed here.
    EXPECT_LT(provider.GetProgress(), 1.0f);
    EXPECT_THROW(Brask::AsyncOperationProgressProvider(nullptr), Brask::ArgumentNullError);
}

struct EnumCase {
    const char* text;
    bool ignoreCase;
    // A refused text cannot be told from a parsed "Apple" by the result, so no case uses that name
    // as its input.
    Fruit expected;  // Apple doubles as the default
};

class EnumNameParsing : public ::testing::TestWithParam<EnumCase> {};

TEST_P(EnumNameParsing, FindsMembersNumbersAndCombinations) {
    const EnumCase& c = GetParam();
    EXPECT_EQ(EnumParseHelper::TryParse(c.text, c.ignoreCase, Fruit::Apple), c.expected) << c.text;
}

// Names are trimmed, and a comma combines them bit by bit: "Pear, Plum" is 1 | 4 = 5. Plain
// numbers are taken even without a member, as 3 and -1 show. A list with an unknown name, a number
// among names or a trailing comma is refused as a whole, and so is 99999999999, which exceeds int.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnumNameParsing,
    ::testing::Values(EnumCase{"Pear", false, Fruit::Pear}, EnumCase{"pear", true, Fruit::Pear},
                      EnumCase{"pear", false, Fruit::Apple}, EnumCase{"  Plum ", false, Fruit::Plum},
                      EnumCase{"3", false, FromNumber(3)}, EnumCase{"-1", false, FromNumber(-1)},
                      EnumCase{"+4", false, Fruit::Plum}, EnumCase{"Pear, Plum", false, FromNumber(5)},
                      EnumCase{"Pear,Kiwi", false, Fruit::Apple}, EnumCase{"", false, Fruit::Apple},
                      EnumCase{"1, Pear", false, Fruit::Apple}, EnumCase{"99999999999", false, Fruit::Apple},
                      EnumCase{"Pear,", false, Fruit::Apple}),
    [](const auto& info) {
        // A text that is a number says so, so the name does not read as a case index.
        const std::string text = info.param.text;
        // The empty check protects text[0], and the cast is needed because isdigit is undefined
        // for negative char values. Only a leading digit counts, so "-1" and "+4" do not get the
        // prefix.
        const bool number = !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]));
        // The suffix separates the two "pear" cases, since GoogleTest requires unique names.
        return Tests::CaseName((number ? "Number " : "") + text + (info.param.ignoreCase ? " IgnoringCase" : ""));
    });

TEST(EnumParseHelper, OutFormRespectsCaseAndFallsBackToDefault) {
    Fruit result = Fruit::Apple;
    EXPECT_TRUE(EnumParseHelper::TryParse("Plum", result, Fruit::Pear));
    EXPECT_EQ(result, Fruit::Plum);
    // The variable still holds Plum from the call before. Reading Pear afterwards shows that a
    // failure overwrites it with the default.
    EXPECT_FALSE(EnumParseHelper::TryParse("plum", result, Fruit::Pear));
    EXPECT_EQ(result, Fruit::Pear);
}

// Stricter than TryParse: "3" is refused here because no member has that value, and names are not
// accepted at all.
TEST(EnumParseHelper, NumberStringMustNameADeclaredMember) {
    struct Case {
        const char* text;
        bool parsed;
        Fruit result;
    };
    // " 1 " yields Pear, which is also the default, so for that case only the returned flag tells
    // success from failure.
    const Case cases[] = {{"4", true, Fruit::Plum}, {" 1 ", true, Fruit::Pear}, {"3", false, Fruit::Pear},
                          {"Plum", false, Fruit::Pear}, {"", false, Fruit::Pear}, {"4.0", false, Fruit::Pear}};
    Engine::LogCapture capture;
    for (const Case& c : cases) {
        // Apple is expected in no case, so an output left unwritten would fail the comparison.
        Fruit result = Fruit::Apple;
        EXPECT_EQ(EnumParseHelper::TryParseFromNumberString(c.text, result, Fruit::Pear), c.parsed) << c.text;
        EXPECT_EQ(result, c.result) << c.text;
    }
    EXPECT_TRUE(capture.Entries().empty());  // failures go to the silent framework logger
}

TEST(StringExtensions, RemoveWordTakesTheWordLiterally) {
    struct Case {
        const char* input;
        const char* word;
        const char* expected;
    };
    // Whole words are removed regardless of case, so "Cat" and "cat" go and "concat" stays. The
    // other words contain characters with a meaning in regular expressions: an unescaped "a.b"
    // would also remove "axb", and "a(b" would not even be a valid pattern. The result is trimmed
    // even when nothing matched.
    const Case cases[] = {{"Cat concat cat", "cat", "concat"},
                          {"axb a.b", "a.b", "axb"},
                          {"1+1 11 111", "1+1", "11 111"},
                          {"a(b x", "a(b", "x"},
                          {"  keep  ", "gone", "keep"},
                          {"a*b aab", "a*b", "aab"}};
    for (const Case& c : cases) EXPECT_EQ(Brask::StringExtensions::RemoveWord(c.input, c.word), c.expected) << c.input;
}

TEST(StringExtensions, ColourTextsUseRgbaHex) {
    const Engine::Color orange(1.0f, 0.5f, 0.0f, 1.0f);
    // 0.5 * 255 = 127.5 is rounded up to 128, which is 80 in hex.
    EXPECT_EQ(Brask::StringExtensions::ColorHexFromEngineColor(orange), "#FF8000FF");
    EXPECT_EQ(Brask::StringExtensions::AddColor("hot", orange), "<color=#FF8000FF>hot</color>");
    // A colour given as text goes into the tag as it is, without being extended to eight digits.
    EXPECT_EQ(Brask::StringExtensions::AddColor("cold", "#00F"), "<color=#00F>cold</color>");
    // Channels are limited to 0..1 first: 2.0 gives FF, -1.0 gives 00, and NaN counts as 0. The
    // alpha 0.2 * 255 = 51 gives 33.
    EXPECT_EQ(Brask::StringExtensions::ColorHexFromEngineColor(Engine::Color(2.0f, -1.0f, std::nanf(""), 0.2f)),
              "#FF000033");
}

TEST(ColorExtensions, HdrScalesColourAndSetsOpaque) {
    // The second argument is an exponent of two: 1.0 doubles each colour channel, so 1.0 becomes
    // 2.0 and is not limited to 1. Alpha is not scaled but set to 1.
    const Engine::Color hdr = Brask::ColorExtensions::ToHDR(Engine::Color(0.5f, 0.25f, 1.0f, 0.3f), 1.0f);
    EXPECT_EQ(hdr, Engine::Color(1.0f, 0.5f, 2.0f, 1.0f));
    // The exponent -1 halves the channels, 0.5 to 0.25, and even a fully transparent input comes
    // out opaque.
    EXPECT_EQ(Brask::ColorExtensions::ToHDR(Engine::Color(0.5f, 0.5f, 0.5f, 0.0f), -1.0f),
              Engine::Color(0.25f, 0.25f, 0.25f, 1.0f));
    EXPECT_EQ(Brask::ColorExtensions::SetAlpha(Engine::Color(0.1f, 0.2f, 0.3f, 1.0f), 0.5f),
              Engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
}

}  // namespace FrameworkServicesTestsLocal
