// The save file's bytes are a format: the files below were written by the
// save writer as it stood before its faster forms (text into reused buffers,
// the gathering's ordered slots, the pair writer's fast path), and every
// later writer must write them again byte for byte, and read them back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/save/DataByGroups.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "tests/spine/saving_Fakes.h"

namespace SpineTests {
namespace SavedFileBytesTestsLocal {

using Brask::DataGroupKey;
using Brask::DataValue;

std::filesystem::path Expected(const std::string& name) {
    const char* source = std::getenv("TUNDRALIS_SOURCE_DIR");
    const std::filesystem::path root = source != nullptr ? source : ".";
    return root / "tests" / "spine" / "data" / name;
}

// Two groups of every kind of value a model hands over: floats whose shortest
// text takes an exponent or not, the limits of each integer, flags, texts
// with quotes, backslashes, controls, non-ASCII and broken UTF-8, and
// records holding nested dictionaries.
class SavedFileBytesTest : public SpineFixture {
protected:
    SavedFileBytesTest() : numbers(DataGroupKey::UnitModel), texts(DataGroupKey::BoostersModel) {
        numbers.data.composite = {
            {"Float_third", DataValue(1.0f / 3.0f), true},
            {"Float_tenth", DataValue(0.1f), true},
            {"Float_small", DataValue(1e-5f), true},
            {"Float_large", DataValue(1e20f), true},
            {"Float_max", DataValue(std::numeric_limits<float>::max()), true},
            {"Float_denormal", DataValue(std::numeric_limits<float>::denorm_min()), true},
            {"Float_negative_zero", DataValue(-0.0f), true},
            {"Float_nan", DataValue(std::numeric_limits<float>::quiet_NaN()), true},
            {"Float_infinity", DataValue(-std::numeric_limits<float>::infinity()), true},
            {"Float_whole", DataValue(16777216.0f), true},
            {"Double_pi", DataValue(3.141592653589793), true},
            {"Double_tiny", DataValue(2.5e-300), true},
            {"Int_min", DataValue(std::numeric_limits<std::int32_t>::min()), true},
            {"Int_max", DataValue(std::numeric_limits<std::int32_t>::max()), true},
            {"Long_min", DataValue(std::numeric_limits<std::int64_t>::min()), true},
            {"Unsigned_max", DataValue(std::numeric_limits<std::uint64_t>::max()), true},
            {"Flag_on", DataValue(true), true},
            {"Flag_off", DataValue(false), true},
        };
        texts.data.composite = {
            {"Text_quotes", DataValue(R"(say "hi" \ back\slash)"), true},
            {"Text_controls", DataValue(std::string("tab\tline\nnul\x01\x1f end\r")), true},
            {"Text_non_ascii", DataValue("Sn\xC3\xB8 \xE9\x9B\xAA \xF0\x9F\x90\xBA"), true},
            {"Text_broken_utf8", DataValue("cut \xC3( and \xE2\x82 and \xFF"), true},
            {"Text_empty", DataValue(""), true},
            {"Record_nested", DataValue(R"({"id":"a\"b","inner":{"hp":[40,20],"tags":{"x":null,"y":1.5}}})"), true},
            {"Key \"quoted\" \xC3\xA9", DataValue(7), true},
            {"Unregistered_long_key_past_the_small_string_room", DataValue(12345678901LL), false},
        };
        ReadySaving();
        numbers.LoadSync();
        texts.LoadSync();
        state.models.insert(state.models.begin(), {&numbers, &texts});
    }

    std::string SaveAllAndRead() {
        EXPECT_TRUE(Saving().SaveAll());
        Engine::FileWriter::Shared().WaitIdle();
        return Engine::File::ReadAllText(folder.Path() / "Save" / "CombinedSave.txt");
    }

    // The second save-all stores only what changed: a float, a text, a record
    // and a new key.
    void ChangeSome() {
        numbers.data.composite[0].value = DataValue(2.0f / 3.0f);
        texts.data.composite[1].value = DataValue(std::string("now \"quoted\"\n"));
        texts.data.composite[5].value = DataValue(R"({"id":"c","inner":{"hp":[],"tags":{}}})");
        numbers.data.composite.push_back({"Float_added_later", DataValue(-1.25e-7f), true});
    }

    DataModel numbers;
    DataModel texts;
};

TEST_F(SavedFileBytesTest, FirstAndIncrementalSaveAllsWriteTheKnownBytes) {
    const std::string first = SaveAllAndRead();
    EXPECT_EQ(first, Engine::File::ReadAllText(Expected("SaveAllFirst.txt")));
    ChangeSome();
    const std::string second = SaveAllAndRead();
    EXPECT_EQ(second, Engine::File::ReadAllText(Expected("SaveAllChanged.txt")));
    EXPECT_NE(first, second);
}

TEST_F(SavedFileBytesTest, SnapshotOfTheStoreWritesTheKnownBytes) {
    ChangeSome();
    Brask::DataByGroups snapshot = Saving().GetSaveData();
    EXPECT_EQ(snapshot.ToJson(), Engine::File::ReadAllText(Expected("SnapshotChanged.txt")));
}

TEST_F(SavedFileBytesTest, KnownSaveLoadsBackEveryValue) {
    const auto saveFolder = folder.Path() / "Save";
    Engine::FileWriter::Shared().WaitIdle();
    std::filesystem::copy_file(Expected("SaveAllChanged.txt"), saveFolder / "CombinedSave.txt",
                               std::filesystem::copy_options::overwrite_existing);
    Restart();
    DataModel loadedNumbers(DataGroupKey::UnitModel);
    DataModel loadedTexts(DataGroupKey::BoostersModel);
    loadedNumbers.LoadSync();
    loadedTexts.LoadSync();
    const auto& n = loadedNumbers.data.loaded;
    const auto& t = loadedTexts.data.loaded;
    EXPECT_EQ(n.at("Float_third").ToText(), DataValue(2.0f / 3.0f).ToText());
    EXPECT_EQ(n.at("Float_added_later").ToText(), "-1.25E-07");
    EXPECT_EQ(n.at("Float_nan").ToText(), "NaN");
    EXPECT_EQ(n.at("Long_min").ToText(), "-9223372036854775808");
    EXPECT_EQ(n.at("Unsigned_max").ToText(), "18446744073709551615");
    EXPECT_EQ(n.at("Flag_off").ToText(), "False");
    EXPECT_EQ(t.at("Text_controls").ToText(), "now \"quoted\"\n");
    // The store refuses a text that is not UTF-8: it never reached the file.
    EXPECT_FALSE(t.contains("Text_broken_utf8"));
    EXPECT_EQ(t.at("Text_non_ascii").ToText(), "Sn\xC3\xB8 \xE9\x9B\xAA \xF0\x9F\x90\xBA");
    EXPECT_EQ(t.at("Record_nested").ToText(), R"({"id":"c","inner":{"hp":[],"tags":{}}})");
    EXPECT_EQ(t.at("Key \"quoted\" \xC3\xA9").ToText(), "7");
    // Saved but never registered: the store has it, a load does not ask for it.
    EXPECT_FALSE(t.contains("Unregistered_long_key_past_the_small_string_room"));
}

}  // namespace SavedFileBytesTestsLocal
}  // namespace SpineTests
