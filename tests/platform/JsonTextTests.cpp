#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"

namespace JsonTextTestsLocal {

using Engine::JsonText;
using Rule = JsonText::BrokenUtf8;

// U+FFFD as UTF-8.
const std::string R = "\xEF\xBF\xBD";

std::string Library(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Written(std::string_view text, Rule rule) {
    std::string out = "prefix ";  // appended, never replaced
    JsonText::AppendString(out, text, rule);
    return out.substr(7);
}

// Per sequence is the JSON library's own writer; per byte is the save
// file's rule, which differs only where a sequence is cut short.
struct StringCase {
    const char* name;
    friend void PrintTo(const StringCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
    std::string perByte;  // the quoted text the save file's rule gives
};

class JsonTextStrings : public ::testing::TestWithParam<StringCase> {};

TEST_P(JsonTextStrings, PerSequenceIsTheLibrarysTextAndPerByteReplacesEachBadByte) {
    const StringCase& c = GetParam();
    EXPECT_EQ(Written(c.text, Rule::PerSequence), Library(c.text));
    EXPECT_EQ(Written(c.text, Rule::PerByte), c.perByte);
    // Either way the document reads back.
    EXPECT_FALSE(nlohmann::json::parse(Written(c.text, Rule::PerByte), nullptr, false).is_discarded());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonTextStrings,
    ::testing::Values(
        StringCase{"Plain", "device-42 and a longer run of plain bytes", "\"device-42 and a longer run of plain bytes\""},
        StringCase{"Empty", "", "\"\""},
        StringCase{"QuotesSlashesAndBackslashes", "a\"b\\c/d", "\"a\\\"b\\\\c/d\""},
        StringCase{"ControlsAndDelete", std::string("\b\f\n\r\t\x01\x1f\x7f", 8),
                   std::string("\"\\b\\f\\n\\r\\t\\u0001\\u001f\x7f\"")},
        StringCase{"NonAscii", "caf\xC3\xA9 \xE2\x9D\x84 \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xE2\x9D\x84 \xF0\x9F\x98\x80\""},
        StringCase{"LoneBytes", "\x80\xC0\xC1\xF5\xFF", "\"" + R + R + R + R + R + "\""},
        StringCase{"ThreeByteCutBeforeAscii", "\xE2\x82x", "\"" + R + R + "x\""},
        StringCase{"ThreeByteCutAtTheEnd", "k\xE2\x82", "\"k" + R + R + "\""},
        StringCase{"FourByteCutBeforeASpace", "\xF0\x9F\x98 ", "\"" + R + R + R + " \""},
        StringCase{"TwoByteLeadAlone", "\xC3", "\"" + R + "\""},
        StringCase{"Overlong", "\xE0\x80\xAF", "\"" + R + R + R + "\""},
        StringCase{"Surrogate", "\xED\xA0\x80", "\"" + R + R + R + "\""},
        StringCase{"PastTheLastCodePoint", "\xF4\x90\x80\x80", "\"" + R + R + R + R + "\""},
        StringCase{"LongTextWithEscapes", std::string(1100, 'a') + "\"\n\xC3\xA9\xE2\x82",
                   "\"" + std::string(1100, 'a') + "\\\"\\n\xC3\xA9" + R + R + "\""}),
    [](const ::testing::TestParamInfo<StringCase>& info) { return std::string(info.param.name); });

TEST(JsonTextStrings, ASpecialByteAtEveryWordOffsetIsSeen) {
    for (const std::string special : {"\"", "\\", "\n", "\x1F", "\xC3\xA9", "\xE2\x82", "\xFF"}) {
        for (std::size_t at = 0; at < 20; ++at) {
            std::string text(20, 'a');
            text.insert(at, special);
            EXPECT_EQ(Written(text, Rule::PerSequence), Library(text)) << "offset " << at;
        }
    }
}

// The rest after the whole words is read as the text's last eight bytes:
// every length and every place of the special byte in it.
TEST(JsonTextStrings, ASpecialByteInTheRestOfAnyLengthIsSeen) {
    for (const std::string special : {"\"", "\x01", "\xC3\xA9", "\xFF"}) {
        for (std::size_t length = 1; length <= 24; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                std::string text(length - 1, 'k');
                text.insert(at, special);
                EXPECT_EQ(Written(text, Rule::PerSequence), Library(text)) << "length " << length << " at " << at;
                EXPECT_EQ(JsonText::SkipPlainAscii(text, 0), at) << "length " << length << " at " << at;
                EXPECT_EQ(JsonText::IsValidUtf8(text), special != "\xFF") << "length " << length << " at " << at;
                // The scan after a special byte starts inside the last word.
                const std::string twice = text + special;
                EXPECT_EQ(Written(twice, Rule::PerSequence), Library(twice)) << "length " << length << " at " << at;
            }
        }
    }
}

// A short text with escapes is copied a word at a time between the bytes
// that need a look: two of them at every pair of places, a word apart or in
// one word, as a record's quotes are.
TEST(JsonTextStrings, TwoSpecialBytesAtEveryPairOfPlacesAreTheLibrarysText) {
    const std::string specials[] = {"\"", "\\", "\x01", "\xC3\xA9", "\xE2\x82\xAC", "\xFF"};
    for (const std::string& first : specials) {
        for (const std::string& second : specials) {
            for (std::size_t at = 0; at <= 18; ++at) {
                for (std::size_t next = at; next <= 18; ++next) {
                    std::string text(18, 'r');
                    text.insert(next, second);
                    text.insert(at, first);
                    EXPECT_EQ(Written(text, Rule::PerSequence), Library(text)) << "at " << at << " and " << next;
                }
            }
        }
    }
}

// An ASCII text is settled by a check of whole blocks and the last one;
// anything else by the sequence check: a sequence at every place of texts
// up to a few blocks long.
TEST(JsonTextStrings, Utf8IsCheckedWhereverASequenceStands) {
    const struct {
        const char* bytes;
        bool valid;
    } sequences[] = {{"\xC3\xA9", true}, {"\xE2\x82\xAC", true}, {"\xF0\x9F\x98\x80", true},
                     {"\xFF", false},     {"\xC3", false},         {"\xED\xA0\x80", false}, {"\x80", false}};
    for (std::size_t length = 0; length <= 48; ++length) {
        const std::string plain(length, 'u');
        ASSERT_TRUE(JsonText::IsValidUtf8(plain)) << "length " << length;
        for (const auto& sequence : sequences)
            for (std::size_t at = 0; at <= length; ++at) {
                std::string text = plain;
                text.insert(at, sequence.bytes);
                ASSERT_EQ(JsonText::IsValidUtf8(text), sequence.valid) << "length " << length << " at " << at;
            }
    }
}

// The in-place escape of printable texts: its size is counted exactly, its
// bytes are the general escaper's, and it writes nothing past the slack.
TEST(JsonTextStrings, PrintableTextsAreEscapedInPlaceAsTheGeneralEscaperDoes) {
    std::vector<std::string> texts = {"", "7", "True", "142.85715", R"({"id":"12","state":3,"hp":[40,20]})",
                                      std::string(40, '"'), std::string(17, '\\'), "a\x7F delete is printable"};
    for (std::size_t length = 1; length <= 24; ++length)
        for (std::size_t at = 0; at < length; ++at) {
            std::string text(length, 'v');
            text[at] = at % 2 == 0 ? '"' : '\\';
            if (at + 3 < length) text[at + 3] = '"';
            texts.push_back(text);
        }
    for (const std::string& text : texts) {
        const std::string quoted = Written(text, Rule::PerByte);
        const std::string expected = quoted.substr(1, quoted.size() - 2);
        ASSERT_EQ(JsonText::PrintableEscapedSize(text), expected.size()) << text;
        std::string room(expected.size() + JsonText::EscapeSlack + 16, '#');
        char* end = JsonText::PutPrintableEscaped(room.data(), text);
        EXPECT_EQ(std::string(room.data(), end), expected) << text;
        EXPECT_EQ(room.substr(expected.size() + JsonText::EscapeSlack), std::string(16, '#')) << text;
    }
    const std::vector<std::string> odds = {"tab\there", "new\nline", std::string("nul\0", 4), "caf\xC3\xA9",
                                           "a longer text with one \x01 control in it", "\xFF"};
    for (const std::string& odd : odds)
        EXPECT_EQ(JsonText::PrintableEscapedSize(odd), JsonText::NotPrintable) << odd;
}

// The checked one-pass escape: the general escaper's bytes for a printable
// text, nothing written past its room, and null for a control or non-ASCII
// byte wherever it stands (in a whole word, the last short word or a short text).
TEST(JsonTextStrings, CheckedEscapeWritesPrintableTextsAndRefusesTheRest) {
    std::vector<std::string> texts = {"", "7", "True", "False", "142.85715", R"({"id":"12","state":3,"hp":[40,20]})",
                                      std::string(40, '"'), std::string(17, '\\'), "a\x7F delete is printable"};
    std::vector<std::string> odds = {"tab\there", std::string("nul\0", 4), "caf\xC3\xA9", "\xFF"};
    for (std::size_t length = 1; length <= 24; ++length)
        for (std::size_t at = 0; at < length; ++at) {
            std::string text(length, 'v');
            text[at] = at % 2 == 0 ? '"' : '\\';
            if (at + 3 < length) text[at + 3] = '"';
            texts.push_back(text);
            text[at] = at % 3 == 0 ? '\n' : at % 3 == 1 ? '\x1F' : '\x80';
            odds.push_back(text);
        }
    for (const std::string& text : texts) {
        const std::string quoted = Written(text, Rule::PerByte);
        const std::string expected = quoted.substr(1, quoted.size() - 2);
        const std::size_t room = 2 * text.size() + JsonText::EscapeSlack;
        std::string out(room + 16, '#');
        char* end = JsonText::TryPutPrintableEscaped(out.data(), text);
        ASSERT_NE(end, nullptr) << text;
        EXPECT_EQ(std::string(out.data(), end), expected) << text;
        EXPECT_EQ(out.substr(room), std::string(16, '#')) << text;
    }
    for (const std::string& odd : odds) {
        std::string out(2 * odd.size() + JsonText::EscapeSlack + 16, '#');
        EXPECT_EQ(JsonText::TryPutPrintableEscaped(out.data(), odd), nullptr) << odd;
    }
}

// The checked escape over texts of every length up to a few blocks, with
// quotes and backslashes crowded, sparse or absent, against the general
// escaper; then one control or non-ASCII byte put at each place of each.
TEST(JsonTextStrings, CheckedEscapeAgreesWithTheGeneralEscaperOverManyTexts) {
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    const std::string plain = "abcXYZ019 {}[]:,.-+_~\x7F";
    const char odds[] = {'\x00', '\x09', '\x1F', '\x80', '\xC3', '\xFF'};
    for (std::size_t length = 0; length <= 72; ++length) {
        for (unsigned density : {0u, 1u, 4u, 16u}) {  // in 16ths: how many bytes are quotes or backslashes
            std::string text(length, ' ');
            for (char& c : text) {
                const auto roll = next();
                if (roll % 16 < density) c = roll % 32 < 16 ? '"' : '\\';
                else c = plain[(roll / 16) % plain.size()];
            }
            const std::string quoted = Written(text, Rule::PerByte);
            const std::string expected = quoted.substr(1, quoted.size() - 2);
            const std::size_t room = 2 * text.size() + JsonText::EscapeSlack;
            std::string out(room + 16, '#');
            char* end = JsonText::TryPutPrintableEscaped(out.data(), text);
            ASSERT_NE(end, nullptr) << text;
            ASSERT_EQ(std::string(out.data(), end), expected) << text;
            ASSERT_EQ(out.substr(room), std::string(16, '#')) << text;
            for (std::size_t at = 0; at < length; ++at) {
                std::string odd = text;
                odd[at] = odds[next() % sizeof odds];
                std::string refused(2 * odd.size() + JsonText::EscapeSlack + 16, '#');
                ASSERT_EQ(JsonText::TryPutPrintableEscaped(refused.data(), odd), nullptr)
                    << "length " << length << " at " << at;
                ASSERT_EQ(refused.substr(2 * odd.size() + JsonText::EscapeSlack), std::string(16, '#'));
            }
        }
    }
}

// A block of sixteen bytes is escaped as a whole: every placing of quotes
// and backslashes in it (both halves, any count), after a plain block and
// before a tail, agrees with the general escaper and keeps within the room.
TEST(JsonTextStrings, EveryPlacingOfQuotesInABlockIsEscaped) {
    int mismatches = 0;
    for (unsigned marks = 0; marks < (1u << 16); ++marks) {
        std::string text = "0123456789abcdef";
        for (unsigned at = 0; at < 16; ++at) text.push_back((marks >> at) & 1 ? (at % 3 == 0 ? '\\' : '"') : static_cast<char>('A' + at));
        text += "xyz";
        const std::string quoted = Written(text, Rule::PerByte);
        const std::size_t room = 2 * text.size() + JsonText::EscapeSlack;
        std::string out(room + 16, '#');
        char* end = JsonText::TryPutPrintableEscaped(out.data(), text);
        const bool same = end != nullptr && std::string(out.data(), end) == quoted.substr(1, quoted.size() - 2) &&
                          out.substr(room) == std::string(16, '#');
        if (!same && ++mismatches <= 5) ADD_FAILURE() << std::hex << marks << ": " << text;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(JsonTextNumbers, NumbersAreTheLibrarysForm) {
    const double doubles[] = {0.0, -0.0, 1.0, 0.1, 0.5, 12.25, -3.75, 1e-7, 1e21, 123456789012345678.0,
                              std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()};
    for (double value : doubles) {
        std::string out;
        JsonText::AppendNumber(out, value);
        EXPECT_EQ(out, Library(value)) << value;
    }
    for (double value : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        std::string out;
        JsonText::AppendNumber(out, value);
        EXPECT_EQ(out, "null");
    }
    for (std::int64_t value : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{1650000000},
                               std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        std::string out;
        JsonText::AppendInteger(out, value);
        EXPECT_EQ(out, Library(value)) << value;
    }
}

// A text said to be as written must come back from the library's read and
// write byte for byte; the forms the game writes must be recognised.
struct AsWrittenCase {
    const char* name;
    friend void PrintTo(const AsWrittenCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
    bool asWritten;
};

class JsonTextAsWritten : public ::testing::TestWithParam<AsWrittenCase> {};

TEST_P(JsonTextAsWritten, OnlyWhatTheLibraryWritesBackUnchanged) {
    const AsWrittenCase& c = GetParam();
    EXPECT_EQ(JsonText::IsAsWritten(c.text), c.asWritten);
    if (JsonText::IsAsWritten(c.text)) {
        EXPECT_EQ(Library(nlohmann::ordered_json::parse(c.text)), c.text);
    }
}

// An object of `count` keys "k0", "k1", ...; the last one is "k0" again when `repeatFirst`.
std::string ManyKeys(int count, bool repeatFirst) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        const int key = repeatFirst && i == count - 1 ? 0 : i;
        text += (i ? ",\"k" : "\"k") + std::to_string(key) + "\":" + std::to_string(i);
    }
    return text + "}";
}

std::string Nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonTextAsWritten,
    ::testing::Values(
        AsWrittenCase{"AnEventEnvelope",
                      R"({"level":4,"stage":0,"context":"caf)" "\xC3\xA9" R"( \"q\" \n","revenue":0.0,"batch_mode":true})",
                      true},
        AsWrittenCase{"LiteralsAndEmptyContainers", R"([true,false,null,{},[],"",-12,0])", true},
        AsWrittenCase{"ControlEscapes", R"(["\u0001\u001f\b\t"])", true},
        AsWrittenCase{"Floats", R"([1.5,-0.0,1e+21,1e-07,0.1,123456789.0])", true},
        AsWrittenCase{"LargestIntegers", R"([18446744073709551615,-9223372036854775808])", true},
        AsWrittenCase{"Spaces", R"({"a": 1})", false},
        AsWrittenCase{"EscapedSlash", R"("a\/b")", false},
        AsWrittenCase{"EscapedPrintable", R"("\u0041")", false},
        AsWrittenCase{"UpperCaseHexEscape", R"("\u001F")", false},
        AsWrittenCase{"NewlineAsAHexEscape", R"("\u000a")", false},
        AsWrittenCase{"RepeatedKey", R"({"a":1,"a":2})", false},
        AsWrittenCase{"MinusZeroInteger", "-0", false},
        AsWrittenCase{"IntegerBeyondSixtyFourBits", "18446744073709551616", false},
        AsWrittenCase{"FloatWithoutItsForm", "[1e5,1.50,1E+21]", false},
        AsWrittenCase{"RawControlInAString", std::string("\"a\nb\""), false},
        AsWrittenCase{"BrokenUtf8InAString", "\"\xC3\"", false},
        AsWrittenCase{"NotJson", R"({"not": closed)", false},
        AsWrittenCase{"TrailingBytes", "{}x", false},
        AsWrittenCase{"Empty", "", false},
        AsWrittenCase{"DeeperThanItLooks", Nested(40), false},
        AsWrittenCase{"KeysAlikeInLengthAndTail", R"({"xabcdefghij":1,"yabcdefghij":2,"ab":3,"ba":4})", true},
        AsWrittenCase{"AKeyRepeatedFarOn",
                      R"({"k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9,"a_long_key_name":10,)"
                      R"("k10":11,"k11":12,"k12":13,"a_long_key_name":14})",
                      false},
        AsWrittenCase{"ARepeatedKeyInANestedObject", R"({"a":{"x":1,"y":2,"x":3},"b":1})", false},
        AsWrittenCase{"DeleteIsWrittenRaw", "\"a\x7F\"", true},
        AsWrittenCase{"SixtyFourKeys", ManyKeys(64, false), true},
        AsWrittenCase{"SixtyFourKeysTheLastRepeatingTheFirst", ManyKeys(64, true), false}),
    [](const ::testing::TestParamInfo<AsWrittenCase>& info) { return std::string(info.param.name); });

// Every kind of byte that needs a look, at every place of strings long and
// short, alone and after a long key: the scan must stop exactly there.
TEST(JsonTextAsWrittenScan, FindsEachSpecialByteWhereverItStands) {
    struct Mark {
        const char* name;
        std::string bytes;
        bool asWritten;
    };
    const Mark marks[] = {
        {"raw newline", "\n", false},     {"raw control", "\x01", false},   {"escaped newline", "\\n", true},
        {"escaped quote", "\\\"", true},  {"bare quote", "\"", false},      {"two-byte UTF-8", "\xC3\xA9", true},
        {"four-byte UTF-8", "\xF0\x9F\x98\x80", true}, {"broken UTF-8", "\xC3", false}, {"delete", "\x7F", true},
        {"upper-case hex escape", "\\u001F", false},
    };
    int mismatches = 0;
    for (const Mark& mark : marks)
        for (std::size_t length = 0; length <= 40; ++length)
            for (std::size_t at = 0; at <= length; ++at)
                for (const char* before : {"", R"({"a_key_long_enough_for_blocks":)"}) {
                    const std::string inner = std::string(at, 'a') + mark.bytes + std::string(length - at, 'b');
                    const bool object = *before != '\0';
                    const std::string text = std::string(before) + '"' + inner + '"' + (object ? "}" : "");
                    const bool expected = mark.asWritten;
                    if (JsonText::IsAsWritten(text) != expected) {
                        ++mismatches;
                        ADD_FAILURE() << mark.name << " at " << at << " of " << length << (object ? " in an object" : "");
                    } else if (expected) {
                        EXPECT_EQ(Library(nlohmann::ordered_json::parse(text)), text) << mark.name;
                    }
                    if (mismatches > 5) return;
                }
}

}  // namespace JsonTextTestsLocal
