/*
 * Checks how SavedRecordReader turns a saved JSON text into a record or into one logged reason.
 * Read parses the text and hands the document to a callback, which fetches the members through the
 * typed accessors; a member that does not fit makes Read return false and log the key, the kind of
 * record, the reason and the consequence. The parameterised cases go through one callback with a
 * single fault each, and a separate test covers texts that do not reach the callback.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/BraskLogCapture.h"
#include "framework/save/SavedRecordReader.h"
#include "platform/core/Log.h"

namespace SavedRecordReaderTestsLocal {

using Brask::SavedRecordReader;

// No member has the value 0, so a value-initialised Flavour equals neither of them.
enum class Flavour : std::int32_t { Plain = 1, Smoked = 2 };

}  // namespace SavedRecordReaderTestsLocal

// A specialisation has to stand in a namespace that encloses Brask and before Enum<Flavour> is
// first used, so the test namespace is closed here and reopened below.
template <>
struct Brask::EnumTraits<SavedRecordReaderTestsLocal::Flavour> {
    using Flavour = SavedRecordReaderTestsLocal::Flavour;
    // Appears in the failure text "'_flavour' names no Flavour".
    static constexpr std::string_view Name = "Flavour";
    // Only the values listed here are accepted: 2 reads as Smoked, 7 is refused.
    static constexpr Brask::EnumMember<Flavour> Members[] = {{Flavour::Plain, "Plain"}, {Flavour::Smoked, "Smoked"}};
};

namespace SavedRecordReaderTestsLocal {

// A record {"_flavour": Flavour, "_count": int, "_done": long, "_parts": []} read from a saved text.
struct RecordCase {
    // Becomes part of the test name, so it must be unique and consist of letters, digits or
    // underscores.
    const char* name;
    const char* text;
    const char* reason;  // empty: read
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const RecordCase& record, std::ostream* out) { *out << record.name; }

class SavedRecordReaderTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(SavedRecordReaderTest, ARecordReadsOrIsLoggedWithItsKeyAndReason) {
    Brask::BraskLogCapture log;
    Flavour flavour{};
    const bool read = SavedRecordReader::Read(
        "Smokehouse_3", GetParam().text, "a smokehouse record",
        [&](const nlohmann::json& document) {
            // The members are read in this order. Each faulty case breaks just one of them, so its
            // expected reason does not depend on the order.
            flavour = SavedRecordReader::Enum<Flavour>(document, "_flavour");
            // The results of Int, Long and Array are dropped, since only their checks matter here.
            SavedRecordReader::Int(document, "_count");
            SavedRecordReader::Long(document, "_done");
            SavedRecordReader::Array(document, "_parts");
        },
        "it is skipped");
    const std::string reason = GetParam().reason;
    EXPECT_EQ(read, reason.empty());
    if (reason.empty()) {
        // The variable started as 0, so Smoked proves that the callback ran and stored the value.
        EXPECT_EQ(flavour, Flavour::Smoked);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
        return;
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Saved Smokehouse_3 is not a smokehouse record (" + reason + "); it is skipped"))
        << (log.Entries().empty() ? std::string("nothing logged") : log.Entries().back().message);
}

// 3000000000 is above the 32-bit maximum 2147483647, and 18446744073709551615 is 2^64 - 1, above
// the signed 64-bit maximum 9223372036854775807. The 1800000000000 in "Whole" fits only the 64-bit
// read.
INSTANTIATE_TEST_SUITE_P(
    Records, SavedRecordReaderTest,
    ::testing::Values(
        RecordCase{"Whole", R"({"_flavour": 2, "_count": 3, "_done": 1800000000000, "_parts": []})", ""},
        RecordCase{"MissingMember", R"({"_flavour": 2, "_count": 3, "_parts": []})", "'_done' is missing"},
        RecordCase{"TextForANumber", R"({"_flavour": 2, "_count": "3", "_done": 1, "_parts": []})", "'_count' is no integer"},
        RecordCase{"CountBeyondInt", R"({"_flavour": 2, "_count": 3000000000, "_done": 1, "_parts": []})",
                   "'_count' is out of range"},
        RecordCase{"DoneBeyondLong", R"({"_flavour": 2, "_count": 3, "_done": 18446744073709551615, "_parts": []})",
                   "'_done' is out of range"},
        RecordCase{"UnknownFlavour", R"({"_flavour": 7, "_count": 3, "_done": 1, "_parts": []})", "'_flavour' names no Flavour"},
        RecordCase{"PartsNoList", R"({"_flavour": 2, "_count": 3, "_done": 1, "_parts": {}})", "'_parts' is no list"},
        RecordCase{"NoObject", R"([2, 3])", "an entry is no object"}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// An empty text counts as nothing saved, so it gives false without a log line. A text that cannot
// be parsed also gives false, but with an error.
TEST(SavedRecordReader, AnEmptyTextIsNoRecordAndNoFailureWhileBrokenJsonIsLogged) {
    Brask::BraskLogCapture log;
    bool called = false;
    EXPECT_FALSE(SavedRecordReader::Read("Smokehouse_3", "", "a smokehouse record", [&](const nlohmann::json&) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);

    // The text ends after the colon, so parsing fails before there is a document to hand over.
    EXPECT_FALSE(SavedRecordReader::Read("Smokehouse_3", "{\"_flavour\": ", "a smokehouse record",
                                         [&](const nlohmann::json&) { called = true; }));
    EXPECT_FALSE(called);
    // Stops at the bracket because the parser's own wording follows it.
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "Saved Smokehouse_3 is not a smokehouse record ("));
}

}  // namespace SavedRecordReaderTestsLocal
