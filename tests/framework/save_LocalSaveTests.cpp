/*
 * Checks how grouped string values are kept in memory and on disk. A group has its own text file
 * in the Save folder; values go in with SetString and reach the disk when WriteOnDisk is called.
 * To see what was stored, a test reads the file or builds a second LocalSave and asks for the
 * values again. The fixture's folder and log exist before a test makes its LocalSave, so its files
 * and messages are caught from the start.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/save/LocalSave.h"
#include "platform/core/Log.h"
#include "platform/io/File.h"
#include "tests/support/ScopedDataFolder.h"

namespace LocalSaveTestsLocal {

using Brask::DataGroupKey;
using Brask::LocalSave;
using Engine::File;
using Engine::LogCapture;
using Engine::LogLevel;

std::optional<std::string> FileText(const std::filesystem::path& path) {
    std::string text;
    // nullopt means the file could not be read, which stays distinct from an empty file, whose
    // text is an empty string.
    if (!File::TryReadAllText(path, text)) return std::nullopt;
    return text;
}

std::filesystem::path SaveFolder() { return Engine::Application::PersistentDataPath() / "Save"; }

class LocalSaveTests : public ::testing::Test {
protected:
    Tests::ScopedDataFolder folder;
    LogCapture log;
};

TEST_F(LocalSaveTests, EachGroupHasItsOwnFileAndItsOwnKeys) {
    {
        LocalSave save;
        save.SetString(DataGroupKey::InventoryModel, "Count", "3");
        save.SetString(DataGroupKey::AudioModel, "Count", "7");
        save.SetString(DataGroupKey::AudioModel, "IsSoundEnabled", "True");
        EXPECT_EQ(save.GetString(DataGroupKey::InventoryModel, "Count", "-"), "3");
        EXPECT_EQ(save.GetString(DataGroupKey::AudioModel, "Count", "-"), "7");
        EXPECT_EQ(save.GetString(DataGroupKey::CraftModel, "Count", "-"), "-");
        save.WriteOnDisk();
    }
    EXPECT_EQ(FileText(SaveFolder() / "InventoryModel.txt"), R"({"_serializedData":[{"_k":"Count","_v":"3"}]})"
                                                             "\n");
    EXPECT_EQ(FileText(SaveFolder() / "AudioModel.txt"),
              R"({"_serializedData":[{"_k":"Count","_v":"7"},{"_k":"IsSoundEnabled","_v":"True"}]})"
              "\n");
    // Groups never given a value write no file.
    EXPECT_FALSE(File::Exists(SaveFolder() / "CraftModel.txt"));
    EXPECT_FALSE(File::Exists(SaveFolder() / "AudioModel.txt.tmp"));

    // The first save is gone by now, so these values have to come from the files.
    LocalSave reloaded;
    EXPECT_EQ(reloaded.GetString(DataGroupKey::InventoryModel, "Count", "-"), "3");
    EXPECT_EQ(reloaded.GetString(DataGroupKey::AudioModel, "IsSoundEnabled", "-"), "True");
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST_F(LocalSaveTests, WritingAllWritesOnlyChangedGroupsAndOneGroupWritesIt) {
    LocalSave save;
    save.SetString(DataGroupKey::CraftModel, "A", "1");
    save.WriteOnDisk();
    EXPECT_FALSE(save.IsDirty(DataGroupKey::CraftModel));
    const auto craftFile = save.GetGroupPath(DataGroupKey::CraftModel);
    // Text put straight into the file acts as a marker: it would be replaced if the next full
    // write touched this group.
    File::WriteAllText(craftFile, "edited elsewhere\n");

    // Nothing changed: the file stays as it is.
    save.WriteOnDisk();
    EXPECT_EQ(FileText(craftFile), "edited elsewhere\n");

    // A single group's write happens anyway and leaves its flag alone.
    save.SetString(DataGroupKey::CraftModel, "A", "2");
    save.WriteOnDisk(DataGroupKey::CraftModel);
    EXPECT_EQ(FileText(craftFile), R"({"_serializedData":[{"_k":"A","_v":"2"}]})"
                                   "\n");
    // The flag stays set after a single group's write, so the next full write still counts this
    // group as changed.
    EXPECT_TRUE(save.IsDirty(DataGroupKey::CraftModel));
}

TEST_F(LocalSaveTests, ForgottenValuesDoNotComeBackAfterTheNextWrite) {
    {
        LocalSave save;
        save.SetString(DataGroupKey::InventoryModel, "Wood", "5");
        save.SetString(DataGroupKey::PerksModel, "Level", "2");
        save.WriteOnDisk();
        save.DeleteAll();
        EXPECT_EQ(save.GetString(DataGroupKey::PerksModel, "Level", "-"), "-");
        // Only one group gets values again before the write.
        save.SetString(DataGroupKey::InventoryModel, "Wood", "9");
        // PerksModel has no new value here, but its file still holds Level 2, so this write has to
        // cover it as well; otherwise the reload below would bring the 2 back.
        save.WriteOnDisk();
    }
    LocalSave reloaded;
    EXPECT_EQ(reloaded.GetString(DataGroupKey::InventoryModel, "Wood", "-"), "9");
    EXPECT_EQ(reloaded.GetString(DataGroupKey::PerksModel, "Level", "-"), "-");
}

// An empty optional means the file is not made at all, while an empty string makes a file with no
// text. The expected errors are the beginnings of messages, in the order they are logged.
struct GroupFileCase {
    const char* name;
    std::optional<std::string> main;
    std::optional<std::string> tmp;
    std::string expectedValue;  // of key "K", "-" when absent
    std::vector<std::string> expectedErrors;
};

class LocalSaveGroupFileTests : public LocalSaveTests, public ::testing::WithParamInterface<GroupFileCase> {};

TEST_P(LocalSaveGroupFileTests, ReadsTheFirstLineAndFallsBackToAnInterruptedWrite) {
    const GroupFileCase& c = GetParam();
    std::filesystem::create_directories(SaveFolder());
    const auto main = SaveFolder() / "TutorialModel.txt";
    if (c.main) File::WriteAllText(main, *c.main);
    if (c.tmp) File::WriteAllText(SaveFolder() / "TutorialModel.txt.tmp", *c.tmp);

    LocalSave save;
    EXPECT_EQ(save.GetString(DataGroupKey::TutorialModel, "K", "-"), c.expectedValue);
    // Other groups are untouched by a bad one.
    EXPECT_EQ(save.GetString(DataGroupKey::InventoryModel, "K", "-"), "-");
    const auto errors = log.Messages(LogLevel::Error);
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(errors.size(), c.expectedErrors.size());
    // rfind with position 0 tests for a prefix, so whatever follows the fixed beginning of a
    // message is left open.
    for (size_t i = 0; i < errors.size(); ++i) EXPECT_EQ(errors[i].rfind(c.expectedErrors[i], 0), 0u) << errors[i];
}

// Both texts use key K, with the value v or w, so the result shows which line or file was read.
const std::string kGood = R"({"_serializedData":[{"_k":"K","_v":"v"}]})";
const std::string kOther = R"({"_serializedData":[{"_k":"K","_v":"w"}]})";

// A second line and a carriage return are ignored, and an empty file counts as no values without
// an error. When the main file is missing or broken, the .tmp is used and reported: "{{" logs two
// errors, the failed read and the recovery, while a missing file logs the recovery alone. A good
// main file leaves the .tmp unused.
INSTANTIATE_TEST_SUITE_P(
    Files, LocalSaveGroupFileTests,
    ::testing::Values(
        GroupFileCase{"FirstLineOnly", kGood + "\n" + kOther + "\n", std::nullopt, "v", {}},
        GroupFileCase{"WindowsLineEnd", kGood + "\r\n", std::nullopt, "v", {}},
        GroupFileCase{"EmptyFile", std::string(), std::nullopt, "-", {}},
        GroupFileCase{"Garbage", std::string("{\"_serializedData\":[{\"_k\":"), std::nullopt, "-",
                      {"[LocalSave] Failed to read save file TutorialModel.txt: "}},
        GroupFileCase{"NotADocument", std::string("[1,2,3]"), std::nullopt, "-",
                      {"[LocalSave] Failed to read save file TutorialModel.txt: "}},
        GroupFileCase{"GarbageWithInterruptedWrite", std::string("{{"), kOther, "w",
                      {"[LocalSave] Failed to read save file TutorialModel.txt: ",
                       "[LocalSave] Group file TutorialModel.txt unreadable, recovered from interrupted write (.tmp)"}},
        GroupFileCase{"MissingWithInterruptedWrite", std::nullopt, kOther, "w",
                      {"[LocalSave] Group file TutorialModel.txt unreadable, recovered from interrupted write (.tmp)"}},
        GroupFileCase{"GoodFileWinsOverLeftover", kGood, kOther, "v", {}}),
    [](const ::testing::TestParamInfo<GroupFileCase>& info) { return std::string(info.param.name); });

TEST_F(LocalSaveTests, AGroupNumberWithoutAGroupIsRefused) {
    LocalSave save;
    // The cast makes a key that has no group. Setting is refused with an error, reading gives the
    // default, the path is empty, and neither kind of write makes a file named after the number.
    const auto unknown = static_cast<DataGroupKey>(22);
    save.SetString(unknown, "K", "v");
    EXPECT_EQ(save.GetString(unknown, "K", "-"), "-");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[LocalSave] No data group 22 for key K"));
    EXPECT_TRUE(save.GetGroupPath(unknown).empty());
    save.WriteOnDisk(unknown);
    save.WriteOnDisk();
    EXPECT_FALSE(File::Exists(SaveFolder() / "22.txt"));
}

}  // namespace LocalSaveTestsLocal
