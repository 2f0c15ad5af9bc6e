/*
 * Feeds hostile or damaged JSON to the parsing helper and to two readers built on it, and checks
 * that each failure comes back as a readable reason. The same RefusedCase rows drive two
 * parameterised suites: one calls Parse directly, the other sends the text through a content
 * document and through the preferences file. The remaining tests cover the helper's limits from
 * the accepted side: nesting, quoting for messages, and conversion to float or int. Reasons carry
 * byte positions counted from 1, so the expected texts depend on the exact length of each input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"
#include "platform/core/UntrustedJson.h"
#include "platform/io/File.h"
#include "platform/io/PlayerPrefs.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/TestHost.h"

namespace UntrustedJsonTestsLocal {

using Engine::LogLevel;
using Engine::UntrustedJson;

// Builds depth opening brackets followed by as many closing ones, so Nested(3) is "[[[]]]". The
// bracket that opens level n is byte n, which lets a test read the expected error position
// straight from the depth.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct RefusedCase {
    const char* name;
    std::string text;
    std::string reason;
};

class UnreadableJson : public ::testing::TestWithParam<RefusedCase> {};

// Both documents start as 1, so finding them null afterwards proves that Parse cleared them and
// did not merely leave them alone. The fallback "(read)" matches none of the expected reasons, so
// a text that parses by mistake shows up clearly in the failure output.
TEST_P(UnreadableJson, IsAReasonAndANullDocumentNeverAnException) {
    const RefusedCase& test = GetParam();
    nlohmann::json plain = 1;
    nlohmann::ordered_json ordered = 1;
    std::optional<std::string> plainReason, orderedReason;
    ASSERT_NO_THROW(plainReason = UntrustedJson::Parse(test.text, plain));
    ASSERT_NO_THROW(orderedReason = UntrustedJson::Parse(test.text, ordered));
    EXPECT_EQ(plainReason.value_or("(read)"), test.reason);
    EXPECT_EQ(orderedReason.value_or("(read)"), test.reason);
    EXPECT_TRUE(plain.is_null());
    EXPECT_TRUE(ordered.is_null());
}

// Positions follow from the texts. The truncated object has 6 bytes, so the error is at byte 7,
// where input ends; the bad byte comes third, after the bracket and quote. In the object case each
// level opens with the 5 bytes {"a":, so 512 levels take 2560 bytes and the brace of level 513 is
// byte 2561.
INSTANTIATE_TEST_SUITE_P(
    UntrustedJson, UnreadableJson,
    ::testing::Values(RefusedCase{"NumberBeyondTheDoubleRange", R"({"x": 1e400})", "number overflow parsing '1e400'"},
                      RefusedCase{"Truncated", R"({"x": )", "syntax error at byte 7"},
                      RefusedCase{"Empty", "", "syntax error at byte 1"},
                      RefusedCase{"InvalidUtf8", "[\"\xFF\"]", "syntax error at byte 3"},
                      RefusedCase{"NestedOneLevelTooDeep", Nested(UntrustedJson::MaxDepth + 1),
                                  "nested deeper than 512 levels at byte 513"},
                      RefusedCase{"NestedAHundredThousandDeep", Nested(100000),
                                  "nested deeper than 512 levels at byte 513"},
                      RefusedCase{"ObjectsNestedTooDeep",
                                  [] {
                                      std::string text;
                                      for (int i = 0; i < 600; ++i) text += "{\"a\":";
                                      return text + "1" + std::string(600, '}');
                                  }(),
                                  "nested deeper than 512 levels at byte 2561"}),
    [](const auto& info) { return std::string(info.param.name); });

// Nesting of exactly MaxDepth is accepted; the limit refuses the level after it. The 2000 brackets
// are far beyond 512, so a depth count that included strings or comments would refuse these texts.
TEST(UntrustedJson, OnlyRealNestingCountsTowardsTheLimit) {
    nlohmann::json document;
    EXPECT_EQ(UntrustedJson::Parse(Nested(UntrustedJson::MaxDepth), document), std::nullopt) << "the limit itself";
    const std::string brackets(2000, '[');
    // The second string begins with an escaped quote. A scan that took it for the end of the
    // string would count the brackets after it as nesting.
    EXPECT_EQ(UntrustedJson::Parse("[\"" + brackets + "\", \"\\\"" + brackets + "\"]", document), std::nullopt)
        << "brackets in strings, after an escaped quote too";
    EXPECT_EQ(document[1].get<std::string>(), "\"" + brackets);
    EXPECT_EQ(UntrustedJson::Parse("// " + brackets + "\n/* " + brackets + " */ [1]", document,
                                   UntrustedJson::MaxDepth, /*comments=*/true),
              std::nullopt)
        << "brackets in comments";
    EXPECT_EQ(document, nlohmann::json::array({1}));
    // Without the comments argument the first slash is already a syntax error, hence byte 1.
    EXPECT_EQ(UntrustedJson::Parse("// x\n[1]", document).value_or(""), "syntax error at byte 1")
        << "comments only when asked for";
    // The limit can be lowered per call: with 2 allowed, the third bracket is refused, at byte 3.
    EXPECT_EQ(UntrustedJson::Parse(Nested(3), document, 2).value_or(""), "nested deeper than 2 levels at byte 3");
}

// A value that fits is quoted whole, and a longer one ends in "..." after the cut. In the last
// check the text is 6 bytes long: a quote, two characters of two bytes, a quote. A bound of 4
// falls inside the second character, so 3 bytes are kept.
TEST(UntrustedJson, QuotesAreCutToTheirBoundAtACharacterEdge) {
    EXPECT_EQ(UntrustedJson::Quote(nlohmann::json::parse(R"({"a":[1,2]})")), R"({"a":[1,2]})");
    const nlohmann::json deep = nlohmann::json::parse(Nested(400));
    const std::string quoted = UntrustedJson::Quote(deep);
    EXPECT_EQ(quoted, std::string(UntrustedJson::QuoteBytes, '[') + "...");
    // "é" is two bytes: a cut inside it keeps the whole character out.
    EXPECT_EQ(UntrustedJson::Quote(nlohmann::ordered_json("\xC3\xA9\xC3\xA9"), 4), "\"\xC3\xA9...");
}

// Every reader built on the helper: content documents and the preferences file.
class UnreadableInput : public ::testing::TestWithParam<RefusedCase> {};

// Only ContentError is caught here, so another exception type escapes and fails the test. The
// reason is searched for inside what(), which leaves room for the surrounding message, while
// File() must equal the path exactly.
TEST_P(UnreadableInput, AContentDocumentIsAContentErrorNamingTheFile) {
    Tests::TestHost host;
    host.WriteContent("scenes/Broken.json", GetParam().text);
    const auto file = host.ContentRoot() / "scenes/Broken.json";
    nlohmann::json document;
    try {
        Engine::ReadContentDocument(file, document);
        ADD_FAILURE() << "read as a document";
    } catch (const Engine::ContentError& error) {
        EXPECT_EQ(error.File(), file.string());
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos) << error.what();
    }
}

TEST_P(UnreadableInput, APreferencesFileIsKeptAsideAndTheGameStartsEmpty) {
    Tests::ScopedDataFolder data;
    const auto file = data.Path() / "playerprefs.json";
    Engine::File::WriteAllText(file, GetParam().text);
    // The capture has to exist before Reload, since that is the call expected to log.
    Engine::LogCapture log;
    ASSERT_NO_THROW(Engine::PlayerPrefs::Reload());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PlayerPrefs: playerprefs.json is unreadable (JSON " + GetParam().reason +
                                                  "); kept as playerprefs.json.corrupt, starting empty"))
        << (log.Entries().empty() ? "" : log.Entries()[0].message);
    // The copy put aside must equal the refused text in full, so nothing of the player's file is
    // lost. The first row does contain an entry "a"; its absence below shows that no part of a
    // refused file is taken over.
    EXPECT_EQ(Engine::File::ReadAllText(file.string() + ".corrupt"), GetParam().text);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("a"));
}

// The prefix {"objects": is 11 bytes long and its object counts as level 1. The 512th bracket
// therefore opens level 513, at byte 11 + 512 = 523.
INSTANTIATE_TEST_SUITE_P(
    Readers, UnreadableInput,
    ::testing::Values(RefusedCase{"NumberBeyondTheDoubleRange",
                                  R"({"entries":{"a":{"type":"int","value":1e400}}})",
                                  "number overflow parsing '1e400'"},
                      RefusedCase{"NestedAHundredThousandDeep", "{\"objects\":" + Nested(100000) + "}",
                                  "nested deeper than 512 levels at byte 523"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values outside the float range are clamped with their sign kept: 1e40 fits a double but becomes
// the largest float, not infinity. 3.4028234e38 lies just below that float and rounds to it. The
// last row is 2^64 - 1, an unsigned integer that rounds to 2^64 as a float.
TEST(UntrustedJson, ANumberBeyondTheFloatRangeStopsAtTheLargestFloat) {
    constexpr float largest = std::numeric_limits<float>::max();
    const struct {
        const char* text;
        float expected;
    } rows[] = {{"1.5", 1.5f}, {"-2", -2.0f}, {"1e40", largest}, {"-1e300", -largest}, {"3.4028234e38", largest},
                {"18446744073709551615", 1.8446744e19f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(UntrustedJson::Float(nlohmann::json::parse(row.text)), row.expected);
    }
    EXPECT_THROW(UntrustedJson::Float(nlohmann::json("1.5")), nlohmann::json::type_error) << "a text is no number";
}

// The numbers are 2^64 - 1, 2^63 and 2^31, the last being one more than a 32-bit int holds. Cut
// down to 32 bits they would read as -1, 0 and -2147483648; getting the fallback 7 shows that the
// entry was refused. Each number has its own log capture, so an earlier message cannot satisfy a
// later check.
TEST(UntrustedJsonPreferences, AnIntegerBeyondTheSignedRangeIsRefusedNotWrapped) {
    Tests::ScopedDataFolder data;
    const auto file = data.Path() / "playerprefs.json";
    for (const char* number : {"18446744073709551615", "9223372036854775808", "2147483648"}) {
        SCOPED_TRACE(number);
        Engine::File::WriteAllText(file, std::string(R"({"entries":{"a":{"type":"int","value":)") + number + "}}}");
        Engine::LogCapture log;
        Engine::PlayerPrefs::Reload();
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("a", 7), 7);
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "out of range"));
    }
}

}  // namespace UntrustedJsonTestsLocal
