/*
 * Tests replacing the whole save with LoadSave, reading it out with GetSaveData and
 * SavedSnapshotJson, and copying the file store into the preferences with Transfer. The fixture
 * first puts a known save on the disk and two preference entries beside it, so that a test can
 * tell what an operation kept, dropped or wrote. Outcomes are read from the text of the save file,
 * from a newly opened store and from PlayerPrefs. The order vector records the callback and the
 * reload, so an empty one means that neither ran.
 */
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/io/FileWriter.h"

#include "framework/save/DataKeysHelper.h"
#include "framework/save/LocalSaveCombined.h"
#include "framework/save/SimpleDataKeyStorage.h"
#include "platform/io/File.h"
#include "platform/io/PlayerPrefs.h"
#include "spine/saving/LocalSaveCombinedPlayerPrefs.h"
#include "spine/saving/LocalSaver.h"
#include "tests/spine/saving_Fakes.h"

namespace SpineTests {
namespace LoadSaveTestsLocal {

using Brask::DataGroupKey;
using Brask::DataValue;
using Engine::PlayerPrefs;

class LoadSaveTest : public SpineFixture {
protected:
    LoadSaveTest() : audio(DataGroupKey::AudioModel) {
        ReadySaving();
        audio.data.simple = {{Brask::SimpleDataKey::IsSoundEnabled, true}};
        audio.LoadSync();
        state.models.insert(state.models.begin(), &audio);
        // Every test starts from a file in which IsSoundEnabled is "True"; audio has to be among
        // the state's models by now for that value to be gathered.
        EXPECT_TRUE(Saving().SaveAll());
        // The two entries fare differently in a replacement: the device id has to survive it,
        // "other" has to be gone.
        PlayerPrefs::SetString(Tundralis::SavingModel::DeviceIdKey, "device-42");
        PlayerPrefs::SetString("other", "x");
        PlayerPrefs::Save();
        controller.onReload = [this] { order.push_back("reload"); };
    }

    // Makes one bag per group, at version 1.0.3, with the value under the group's first simple
    // key: {UnitModel, "2"} becomes Units = "2". A group without simple keys cannot be used here,
    // as front() needs at least one.
    static Brask::DataByGroups Snapshot(std::initializer_list<std::pair<DataGroupKey, std::string>> groups) {
        Brask::DataByGroups snapshot;
        for (const auto& [group, value] : groups) {
            Brask::ModelDataUpdates bag(group, Brask::Version(1, 0, 3));
            bag.Add(Brask::SimpleDataKeyStorage::GetSimpleKeysOfGroup(group).front(), DataValue(value));
            snapshot.AddData(group, std::move(bag));
        }
        return snapshot;
    }

    // Waits for the file writer first, since writes finish on it after the saving call has
    // returned. A suffix of ".bak" reads the backup instead.
    std::string SaveFileText(const char* suffix = "") {
        Engine::FileWriter::Shared().WaitIdle();
        return Engine::File::ReadAllText(folder.Path() / "Save" / (std::string("CombinedSave.txt") + suffix));
    }
    // Opens a new store on each call, so the answer does not come from the memory of the running
    // saver. The "<absent>" default tells a missing key from one stored as an empty string.
    std::string Stored(const std::string& key) {
        Brask::LocalSaveCombined store;
        return store.GetString(DataGroupKey::None, key, "<absent>");
    }

    DataModel audio;
    std::vector<std::string> order;
};

TEST_F(LoadSaveTest, EmptySnapshotIsRefusedAndNothingChanges) {
    const std::string before = SaveFileText();

    Saving().LoadSave(Brask::DataByGroups(), [this] { order.push_back("callback"); });

    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning,
                                       "LoadSave aborted: incoming save is empty, keeping current data"));
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(SaveFileText(), before);
    EXPECT_EQ(PlayerPrefs::GetString("other"), "x");
    EXPECT_EQ(PlayerPrefs::GetString(Tundralis::SavingModel::DeviceIdKey), "device-42");
}

TEST_F(LoadSaveTest, ReplacementWritesTheIncomingSaveOnceKeepsTheDeviceIdAndReloads) {
    const std::string before = SaveFileText();
    const auto snapshot = Snapshot({{DataGroupKey::UnitModel, "2"},
                                    {DataGroupKey::HapticsModel, "False"},
                                    {DataGroupKey::PlayTimeModel, "120"}});

    Saving().LoadSave(snapshot, [this] {
        order.push_back("callback");
        // Checked inside the callback as well, because the id must already be in place when the
        // callback runs, not only once LoadSave has returned.
        EXPECT_EQ(PlayerPrefs::GetString(Tundralis::SavingModel::DeviceIdKey), "device-42");
    });

    EXPECT_EQ(order, (std::vector<std::string>{"callback", "reload"}));
    EXPECT_EQ(Stored("Units"), "2");
    EXPECT_EQ(Stored("IsHapticEnabled"), "False");
    EXPECT_EQ(Stored("PlayTimeStat"), "120");
    EXPECT_EQ(Stored("DataVersion_PlayTimeModel"), "1.0.3");
    // The snapshot has no audio group, so the old sound value must vanish: the incoming save
    // replaces the old one and is not merged into it.
    EXPECT_EQ(Stored("IsSoundEnabled"), "<absent>");
    // One write: the backup is the save from before the replacement.
    EXPECT_EQ(SaveFileText(".bak"), before);

    // Dropping the values in memory shows that the kept id and the removal of "other" both reached
    // the disk.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString(Tundralis::SavingModel::DeviceIdKey), "device-42");
    EXPECT_FALSE(PlayerPrefs::HasKey("other"));
}

TEST_F(LoadSaveTest, FailingCallbackIsLoggedAndTheGameStillReloads) {
    // The exception must stay inside LoadSave, which logs its text after the colon and goes on to
    // the reload; one that got out would fail the test here.
    Saving().LoadSave(Snapshot({{DataGroupKey::UnitModel, "2"}}), [] { throw std::runtime_error("no-ads lost"); });

    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "LoadSave callback failed: no-ads lost"));
    EXPECT_EQ(controller.reloads, 1);
}

TEST_F(LoadSaveTest, FailedWriteKeepsThePreviousSaveAndPreferences) {
    const std::string before = SaveFileText();
    // A folder at the temporary file's name that cannot be moved aside either.
    std::filesystem::create_directories(folder.Path() / "Save" / "CombinedSave.txt.tmp" / "keep");
    // The inner "keep" folders leave both folders non-empty, so a plain remove or a rename over
    // them fails.
    std::filesystem::create_directories(folder.Path() / "Save" / "CombinedSave.txt.tmp.corrupt" / "keep");

    // Unlike a failing callback, a failing write reaches the caller, and it does so before the
    // callback or the reload has run.
    EXPECT_THROW(Saving().LoadSave(Snapshot({{DataGroupKey::UnitModel, "2"}}), [this] { order.push_back("callback"); }),
                 std::runtime_error);

    EXPECT_TRUE(order.empty());
    EXPECT_EQ(SaveFileText(), before);
    EXPECT_EQ(PlayerPrefs::GetString("other"), "x");
    EXPECT_EQ(PlayerPrefs::GetString(Tundralis::SavingModel::DeviceIdKey), "device-42");
    // The store in memory is the previous save too: the next write keeps it.
    std::filesystem::remove_all(folder.Path() / "Save" / "CombinedSave.txt.tmp.corrupt");
    // The folder at the .tmp name is still there, but with the .corrupt name free it can now be
    // moved aside.
    ASSERT_TRUE(Saving().SaveAll());
    EXPECT_EQ(Stored("IsSoundEnabled"), "True");
    // A "2" here would mean that the refused snapshot had stayed in the store's memory and gone
    // out with this write.
    EXPECT_EQ(Stored("Units"), "<absent>");
}

TEST_F(LoadSaveTest, SaveDataSavesAllFirstAndHasABagForEveryGroup) {
    // The file still says "True" at this point, so a "False" in the snapshot proves that
    // GetSaveData saved before it read.
    audio.data.simple = {{Brask::SimpleDataKey::IsSoundEnabled, false}};
    const size_t savesBefore = state.snapshotTimes.size();

    Brask::DataByGroups snapshot = Saving().GetSaveData();

    EXPECT_EQ(state.snapshotTimes.size(), savesBefore + 1);
    const auto& all = Brask::DataKeysHelper::AllDataGroupKeys();
    // Equal sizes must be asserted first, as the loop below advances the iterator once per known
    // group without checking for the end.
    ASSERT_EQ(snapshot.DataByGroup().size(), all.size());
    auto it = snapshot.DataByGroup().begin();
    for (DataGroupKey group : all) EXPECT_EQ((it++)->first, group);

    const auto& audioBag = snapshot.DataByGroup().at(DataGroupKey::AudioModel);
    EXPECT_EQ(audioBag.GetPairs().at("IsSoundEnabled"), DataValue("False"));
    // No model of the fixture provides this group, yet it gets a bag: an empty one with the
    // default version.
    const auto& units = snapshot.DataByGroup().at(DataGroupKey::UnitModel);
    EXPECT_EQ(units.Count(), 0u);
    EXPECT_EQ(units.DataVersion(), Brask::Version());
    const auto& lists = snapshot.DataByGroup().at(DataGroupKey::SavingModel);
    EXPECT_TRUE(lists.ContainsKey("DataGroupCompositeKey_30"));
}

TEST_F(LoadSaveTest, SaveDataJsonIsTheSnapshotsJsonWithoutTheGroupLeftOut) {
    audio.data.simple = {{Brask::SimpleDataKey::IsSoundEnabled, false}};
    Brask::DataByGroups snapshot = Saving().GetSaveData();
    snapshot.RemoveData(DataGroupKey::UnitModel);
    const std::string json = Saving().SavedSnapshotJson(DataGroupKey::UnitModel);
    EXPECT_EQ(json, snapshot.ToJson());
    // The comma ends the number, so that group 1 would not be found inside group 12.
    EXPECT_EQ(json.find("\"_dataGroup\":" + std::to_string(static_cast<int>(DataGroupKey::UnitModel)) + ","),
              std::string::npos);
    // Shows that the other groups are still there; an empty text would pass the search above too.
    EXPECT_NE(json.find(R"({"_k":"IsSoundEnabled","_v":"False"})"), std::string::npos);
}

TEST_F(LoadSaveTest, TransferCopiesTheFileStoreIntoThePreferencesStore) {
    Tundralis::LocalSaveCombinedPlayerPrefs prefs;

    Tundralis::LocalSaver::Transfer(Saving().GetLocalSaver().Store(), prefs);

    PlayerPrefs::Reload();  // written to the disk, not only set
    // The target is replaced, not added to: the fixture had saved this entry, and the source store
    // does not hold it.
    EXPECT_FALSE(PlayerPrefs::HasKey("other"));
    EXPECT_EQ(PlayerPrefs::GetString("IsSoundEnabled"), "True");
    EXPECT_EQ(prefs.GetString(DataGroupKey::None, "DataVersion_AudioModel", "<absent>"), "0.0");
}

}  // namespace LoadSaveTestsLocal
}  // namespace SpineTests
