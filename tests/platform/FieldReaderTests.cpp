/*
 * Checks how numbers in JSON content are read at and past the limits of their C++ types. One
 * parameterized test feeds FieldReader values that do not fit and expects a ContentError carrying
 * the object path and the field name; a plain test reads values at the edges and expects them
 * back. The last test goes through a whole scene load, so the layer range is checked from the file
 * to the object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Runtime.h"
#include "tests/support/TestHost.h"

namespace FieldReaderTestsLocal {

struct NumberCase {
    const char* name;
    const char* fields;
    // Generic lambdas fit here; their result is discarded, since only the throw matters.
    std::function<void(const Engine::FieldReader&)> read;
    const char* error;  // the end of the message
};

class NumbersOutOfRange : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumbersOutOfRange, AreAContentErrorNamingTheField) {
    const nlohmann::json fields = nlohmann::json::parse(GetParam().fields);
    // The third argument is the path the error must report back through ObjectPath().
    const Engine::FieldReader reader(&fields, nullptr, "Root/Child");
    try {
        GetParam().read(reader);
        // Reached only when the read returned normally, which fails the case.
        ADD_FAILURE() << "read";
    } catch (const Engine::ContentError& error) {
        EXPECT_EQ(error.ObjectPath(), "Root/Child");
        const std::string message = error.what();
        // Compares only the tail, so text before it may vary. The min keeps substr's start from
        // wrapping below zero: a message shorter than the 31 characters of "field 'n': integer out
        // of range" is compared whole.
        EXPECT_EQ(message.substr(message.size() - std::min(message.size(), std::string(GetParam().error).size())),
                  GetParam().error);
    }
}

// 9223372036854775808 is one past the int64 maximum, and 4294967296 is 2^32, which a plain cast to
// 32 bits would turn into 0. In several lists a valid item comes first, so later items must be
// checked too.
INSTANTIATE_TEST_SUITE_P(
    FieldReader, NumbersOutOfRange,
    ::testing::Values(
        NumberCase{"IntBeyondInt64", R"({"n": 18446744073709551615})", [](const auto& r) { (void)r.Int("n"); },
                   "field 'n': integer out of range"},
        NumberCase{"LongBeyondInt64", R"({"n": 9223372036854775808})", [](const auto& r) { (void)r.Long("n"); },
                   "field 'n': integer out of range"},
        NumberCase{"IntsItemBeyondInt32", R"({"n": [1, 4294967296]})", [](const auto& r) { (void)r.Ints("n"); },
                   "field 'n': integer out of range"},
        NumberCase{"IntsItemBeyondInt64", R"({"n": [18446744073709551615]})", [](const auto& r) { (void)r.Ints("n"); },
                   "field 'n': integer out of range"},
        NumberCase{"FloatBeyondFloat", R"({"n": 1e300})", [](const auto& r) { (void)r.Float("n"); },
                   "field 'n': number out of the float range"},
        NumberCase{"FloatsItemBeyondFloat", R"({"n": [0, -1e39]})", [](const auto& r) { (void)r.Floats("n"); },
                   "field 'n': number out of the float range"},
        NumberCase{"VectorBeyondFloat", R"({"n": [0, 1e300, 0]})", [](const auto& r) { (void)r.Vec3("n"); },
                   "field 'n': number out of the float range"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldReader, NumbersAtTheEdgesOfTheirRangesAreRead) {
    const nlohmann::json fields = nlohmann::json::parse(
        R"({"int": -2147483648, "long": 9223372036854775807, "ints": [2147483647, -1], "float": 3.4028234e38,
            "double": 1e300})");
    const Engine::FieldReader reader(&fields, nullptr, "Root");
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(reader.Int("int"), -2147483647 - 1);
    EXPECT_EQ(reader.Long("long"), 9223372036854775807);
    EXPECT_EQ(reader.Ints("ints"), (std::vector<int>{2147483647, -1}));
    // Rounds to the largest finite float.
    EXPECT_EQ(reader.Float("float"), 3.4028234e38f);
    EXPECT_EQ(reader.Double("double"), 1e300);
}

TEST(FieldReader, AnObjectsLayerIsOneOfTheEngines32) {
    // Spliced in unquoted, so each is parsed as a JSON number; 32 is the first value past the top
    // layer, 31.
    for (const char* layer : {"18446744073709551615", "-1", "32"}) {
        SCOPED_TRACE(layer);
        // A new host for each value keeps one failed load from affecting the next.
        Tests::TestHost host;
        host.WriteContent("scenes/Level.json", std::string(R"({"objects": [{"name": "A", "layer": )") + layer + "}]}");
        try {
            host.GetRuntime().LoadScene("Level");
            ADD_FAILURE() << "loaded";
        } catch (const Engine::ContentError& error) {
            EXPECT_EQ(error.ObjectPath(), "A");
            EXPECT_EQ(error.Field(), "layer");
        }
    }
    Tests::TestHost host;
    host.WriteContent("scenes/Level.json", R"({"objects": [{"name": "A", "layer": 31}]})");
    host.GetRuntime().LoadScene("Level");
    EXPECT_EQ(host.GetRuntime().FindByPath("A")->GetLayer(), 31);
}

}  // namespace FieldReaderTestsLocal
