/*
 * Checks two layers of identifier handling: the binary Guid, which parses and prints text, and
 * SerializableGuid, which holds an optional string and turns it into a Guid on demand. The Guid
 * tests pin the accepted spellings, the byte order and the version digits. The wrapper tests then
 * show which operations look at the raw text (emptiness, hashing, equality between wrappers, JSON)
 * and which parse it first (printing, conversion, comparison with a Guid). Malformed text can
 * therefore sit in a wrapper unnoticed until one of the parsing operations throws.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "framework/ArgumentError.h"
#include "framework/Guid.h"
#include "framework/SerializableGuid.h"
#include "platform/core/Random.h"

namespace SerializableGuidTestsLocal {

using Brask::Guid;

// Lower case with hyphens is the form ToString produces, so the accepted parse cases and the print
// checks are compared with this spelling.
constexpr const char* Canonical = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
constexpr const char* Zero = "00000000-0000-0000-0000-000000000000";

// The name becomes part of the generated test's name, so it must be unique and hold just letters,
// digits or underscores. An accepted row must spell the same value as Canonical, because the test
// body compares the printed result with that constant.
struct ParseCase {
    const char* name;
    const char* text;
    bool accepted;
};

class GuidParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(GuidParse, AcceptsTheKnownFormsOnly) {
    const auto& c = GetParam();
    Guid guid;
    // Both entry points run on the same text: TryParse reports a refusal through its result, while
    // Parse has to throw for it.
    EXPECT_EQ(Guid::TryParse(c.text, guid), c.accepted) << c.text;
    if (c.accepted) {
        EXPECT_EQ(guid.ToString(), Canonical);
    } else {
        EXPECT_THROW(Guid::Parse(c.text), Brask::GuidFormatError);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, GuidParse,
                         ::testing::Values(ParseCase{"Canonical", "3f2504e0-4f89-41d3-9a0c-0305e82c3301", true},
                                           ParseCase{"UpperCase", "3F2504E0-4F89-41D3-9A0C-0305E82C3301", true},
                                           ParseCase{"WithoutHyphens", "3f2504e04f8941d39a0c0305e82c3301", true},
                                           ParseCase{"InBraces", "{3f2504e0-4f89-41d3-9a0c-0305e82c3301}", true},
                                           ParseCase{"InParentheses", "(3f2504e0-4f89-41d3-9a0c-0305e82c3301)", true},
                                           ParseCase{"PaddedWithSpaces", "  3f2504e0-4f89-41d3-9a0c-0305e82c3301 ", true},
                                           ParseCase{"Empty", "", false},
                                           ParseCase{"NotAGuid", "not a guid", false},
                                           ParseCase{"OneDigitShort", "3f2504e0-4f89-41d3-9a0c-0305e82c330", false},
                                           ParseCase{"OneDigitLong", "3f2504e0-4f89-41d3-9a0c-0305e82c33011", false},
                                           ParseCase{"HyphenOutOfPlace", "3f2504e04-f89-41d3-9a0c-0305e82c3301", false},
                                           ParseCase{"NotAHexDigit", "3f2504e0-4f89-41d3-9a0c-0305e82c330g", false},
                                           ParseCase{"MismatchedBrackets", "{3f2504e0-4f89-41d3-9a0c-0305e82c3301)", false},
                                           ParseCase{"BracesWithoutHyphens", "{3f2504e04f8941d39a0c0305e82c3301}", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Guid, ByteArrayUsesTheStandardOrder) {
    const auto bytes = Guid::Parse(Canonical).ToByteArray();
    // The first three groups are stored low byte first and the last eight bytes in reading order:
    // 3f2504e0 becomes e0 04 25 3f, 4f89 becomes 89 4f, 41d3 becomes d3 41, and 9a0c onwards stays
    // as written.
    const std::array<std::uint8_t, 16> expected{0xe0, 0x04, 0x25, 0x3f, 0x89, 0x4f, 0xd3, 0x41,
                                                0x9a, 0x0c, 0x03, 0x05, 0xe8, 0x2c, 0x33, 0x01};
    EXPECT_EQ(bytes, expected);
}

// A writer reusing its buffer appends the canonical text after what it holds.
TEST(Guid, AppendToAddsTheCanonicalTextAfterWhatIsThere) {
    // The prefixes cover an empty string, a short one and one of 34 characters, which exceeds the
    // in-place capacity of common std::string implementations, so appending is also tried on a
    // heap buffer.
    const struct {
        const char* text;
        const char* before;
    } cases[] = {{Canonical, ""}, {Zero, "id:"}, {"ffffffff-ffff-ffff-ffff-ffffffffffff", "a longer text past the small room "}};
    for (const auto& c : cases) {
        std::string out = c.before;
        Guid::Parse(c.text).AppendTo(out);
        EXPECT_EQ(out, std::string(c.before) + c.text);
        EXPECT_EQ(Guid::Parse(c.text).ToString(), c.text);
    }
}

TEST(Guid, NewGuidIsVersionFourAndVaries) {
    Engine::Random::InitState(7);
    const Guid a = Guid::NewGuid();
    const Guid b = Guid::NewGuid();
    EXPECT_NE(a, b);
    // Index 14 is the first digit of the third group: eight digits, a hyphen, four digits and a
    // hyphen come before it. That digit carries the version.
    EXPECT_EQ(a.ToString()[14], '4');
    // Index 19 opens the fourth group. Its top two bits are fixed at binary 10, which leaves 8, 9,
    // a or b as possible digits.
    EXPECT_NE(std::string("89ab").find(a.ToString()[19]), std::string::npos);
    EXPECT_EQ(Guid::Parse(a.ToString()), a);
}

TEST(SerializableGuid, EmptinessAndText) {
    // A missing value and a present but empty string are different states, although both count as
    // empty and both print as an empty string.
    const SerializableGuid missing;
    const SerializableGuid empty{std::string()};
    const SerializableGuid zero{std::string(Zero)};
    const SerializableGuid zeroPlain{"00000000000000000000000000000000"};

    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(zero.IsEmpty());
    EXPECT_TRUE(SerializableGuid::Empty().IsEmpty());
    // Only the exact hyphenated zero text counts as empty, though both print the same.
    EXPECT_FALSE(zeroPlain.IsEmpty());
    EXPECT_EQ(zeroPlain.ToString(), Zero);

    EXPECT_EQ(missing.ToString(), "");
    EXPECT_EQ(empty.ToString(), "");
    // Printing goes through a parsed Guid, so braces and capitals disappear here even though the
    // stored text keeps them.
    EXPECT_EQ(SerializableGuid{"{3F2504E0-4F89-41D3-9A0C-0305E82C3301}"}.ToString(), Canonical);
}

TEST(SerializableGuid, Conversions) {
    // FromString replaces an empty string with the zero text. The result equals Empty() because
    // wrapper equality compares stored strings, so Empty() must hold that same text.
    const SerializableGuid fromEmpty = SerializableGuid::FromString("");
    EXPECT_EQ(fromEmpty.Value, std::optional<std::string>(Zero));
    EXPECT_EQ(fromEmpty, SerializableGuid::Empty());

    // Other texts are kept as written, not canonicalised.
    EXPECT_EQ(SerializableGuid::FromString("3F2504E0-4F89-41D3-9A0C-0305E82C3301").Value,
              std::optional<std::string>("3F2504E0-4F89-41D3-9A0C-0305E82C3301"));
    // The constructor keeps even the empty text.
    EXPECT_EQ(SerializableGuid{std::string()}.Value, std::optional<std::string>(""));

    const Guid guid = Guid::Parse(Canonical);
    EXPECT_EQ(SerializableGuid::FromGuid(guid).Value, std::optional<std::string>(Canonical));
    EXPECT_EQ(SerializableGuid::FromGuid(Guid{}).Value, std::optional<std::string>(Zero));
    EXPECT_EQ(SerializableGuid{"3f2504e04f8941d39a0c0305e82c3301"}.ToGuid(), guid);
    // Neither a missing value nor an empty string reaches the strict parser, which refuses empty
    // input; both convert to the zero Guid.
    EXPECT_EQ(SerializableGuid().ToGuid(), Guid{});
    EXPECT_EQ(SerializableGuid{std::string()}.ToByteArray(), (std::array<std::uint8_t, 16>{}));
}

TEST(SerializableGuid, InvalidTextFailsWhereItIsParsed) {
    const SerializableGuid bad{"not-a-guid"};
    // Emptiness is decided on the text alone, so a malformed value is simply not empty and nothing
    // throws here.
    EXPECT_FALSE(bad.IsEmpty());
    EXPECT_THROW(bad.ToString(), Brask::GuidFormatError);
    EXPECT_THROW(bad.ToGuid(), Brask::GuidFormatError);
    EXPECT_THROW(bad.ToByteArray(), Brask::GuidFormatError);
    // Comparing with a Guid has to parse the stored text, so even an equality test can throw for a
    // malformed value.
    EXPECT_THROW((void)(bad == Guid{}), Brask::GuidFormatError);
    // Text equality needs no parsing.
    EXPECT_EQ(bad, SerializableGuid{"not-a-guid"});
}

// Two rules meet here: wrapper against wrapper compares strings, wrapper against Guid compares
// parsed values. Equality is therefore not transitive across the types: lower and upper both equal
// parsed but not each other.
TEST(SerializableGuid, EqualityIsOnTheStoredText) {
    const SerializableGuid lower{Canonical};
    const SerializableGuid upper{"3F2504E0-4F89-41D3-9A0C-0305E82C3301"};
    const Guid parsed = Guid::Parse(Canonical);

    EXPECT_FALSE(lower == upper);
    EXPECT_TRUE(lower != upper);
    EXPECT_TRUE(lower == parsed);
    EXPECT_TRUE(upper == parsed);
    EXPECT_TRUE(parsed == upper);
    EXPECT_TRUE(SerializableGuid() == Guid{});
    // The missing value differs from the empty string, in line with comparing the optional text
    // itself.
    EXPECT_FALSE(SerializableGuid() == SerializableGuid{std::string()});
    EXPECT_TRUE(lower.Equals(SerializableGuid{Canonical}));
}

// The result is 0 for equal texts and 1 otherwise, in both directions. It gives no ordering, so it
// cannot drive a sort.
TEST(SerializableGuid, CompareToTellsOnlyEquality) {
    const SerializableGuid a{Canonical};
    const SerializableGuid b{Zero};
    EXPECT_EQ(a.CompareTo(SerializableGuid{Canonical}), 0);
    EXPECT_EQ(a.CompareTo(b), 1);
    EXPECT_EQ(b.CompareTo(a), 1);

    // An any without a value compares as different, whereas one holding a foreign type is an
    // error.
    EXPECT_EQ(a.CompareTo(std::any()), 1);
    EXPECT_EQ(a.CompareTo(std::any(SerializableGuid{Canonical})), 0);
    try {
        a.CompareTo(std::any(42));
        // Reached just when no exception was thrown; without it a silently accepted int would let
        // the test pass.
        FAIL() << "expected an argument error";
    } catch (const Brask::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Must be SerializableGuid");
    }
}

TEST(SerializableGuid, HashFollowsTheText) {
    EXPECT_EQ(SerializableGuid().GetHashCode(), 0u);
    EXPECT_EQ(SerializableGuid{Canonical}.GetHashCode(), std::hash<std::string>{}(Canonical));

    // The hash uses the raw text, in agreement with wrapper equality. Of the three entries the
    // repeated canonical one collapses and the capitalised one stays separate, which leaves two.
    std::unordered_set<SerializableGuid> ids{SerializableGuid{Canonical}, SerializableGuid{Canonical},
                                             SerializableGuid{"3F2504E0-4F89-41D3-9A0C-0305E82C3301"}};
    EXPECT_EQ(ids.size(), 2u);
}

TEST(SerializableGuid, FieldBasedJsonKeepsTheTextAsAnObject) {
    EXPECT_EQ(nlohmann::json(SerializableGuid{"ABC"}).dump(), R"({"Value":"ABC"})");
    EXPECT_EQ(nlohmann::json(SerializableGuid()).dump(), R"({"Value":null})");

    // Reading does not validate: "ABC" is no guid, yet it is stored as it stands. A null and an
    // absent member both give the missing state.
    EXPECT_EQ(nlohmann::json::parse(R"({"Value":"ABC"})").get<SerializableGuid>().Value, std::optional<std::string>("ABC"));
    EXPECT_FALSE(nlohmann::json::parse(R"({"Value":null})").get<SerializableGuid>().Value.has_value());
    EXPECT_FALSE(nlohmann::json::parse(R"({})").get<SerializableGuid>().Value.has_value());
    // A bare string is refused by this field-based form, which expects an object; reading one
    // takes the key converter of the serializer.
    EXPECT_ANY_THROW(nlohmann::json::parse(R"("3f2504e0-4f89-41d3-9a0c-0305e82c3301")").get<SerializableGuid>());
}

}  // namespace SerializableGuidTestsLocal
