/*
 * Checks how a model's data object takes its values from the combined save file and how it gathers
 * and writes them back. Tests put groups into the file with Store, load them through a data object
 * or a whole model, and then look at what was delivered or at what a newly opened store reads from
 * disk. Models take part in SaveAll by being listed in state.models, and Restart() makes the next
 * load depend on the file alone.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "framework/save/LocalSaveCombined.h"
#include "framework/save/ModelDataUpdates.h"
#include "platform/io/File.h"
#include "spine/models/IGameDataUpdateVisitor.h"
#include "tests/spine/saving_Fakes.h"

namespace SpineTests {
namespace ModelDataTestsLocal {

using Brask::DataGroupKey;
using Brask::DataValue;
using Brask::SimpleDataKey;

constexpr DataGroupKey Audio = DataGroupKey::AudioModel;

class ModelDataTest : public SpineFixture {
protected:
    ModelDataTest() { ReadySaving(); }

    // Puts a group into the file as an earlier run would have.
    void Store(DataGroupKey group, const std::string& version,
               std::initializer_list<std::pair<std::string, std::string>> pairs) {
        Brask::ModelDataUpdates bag(group, version);
        for (const auto& [key, value] : pairs) bag.Add(key, DataValue(value));
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // run on with the group not stored.
        ASSERT_TRUE(Saving().Save(bag));
    }

    std::string Stored(const std::string& key) {
        Brask::LocalSaveCombined store;  // reads the file as a restarted program would
        // The fallback text keeps a missing key apart from a key stored with an empty value.
        return store.GetString(DataGroupKey::None, key, "<absent>");
    }
};

TEST_F(ModelDataTest, ValuesAreReadBeforeTheLoadedFlagAndTheVersionAreTaken) {
    Store(Audio, "1.2.3", {{"IsSoundEnabled", "False"}});
    TestData data(Audio);

    data.Load();

    // The hook that receives the values runs before the object is marked as loaded and before
    // 1.2.3 replaces the default version, so it can rely on neither.
    EXPECT_FALSE(data.wasLoadedFlagSetAtRead);
    EXPECT_EQ(data.versionAtRead, Brask::Version());
    EXPECT_TRUE(data.IsLoaded());
    EXPECT_EQ(data.Version(), Brask::Version(1, 2, 3));
    EXPECT_EQ(data.loaded.at("IsSoundEnabled"), DataValue("False"));
}

TEST_F(ModelDataTest, GatheringWithSaveProgressOffGivesAnEmptyBagThatKeepsItsVersion) {
    Store(Audio, "1.2.3", {{"IsSoundEnabled", "False"}});
    DataModel model(Audio);
    model.data.simple = {{SimpleDataKey::IsSoundEnabled, true}, {SimpleDataKey::IsMusicEnabled, false}};
    model.LoadSync();
    // Differs from the stored 1.2.3, so the checks below can tell which of the two versions a
    // gathered bag carries.
    model.data.SetVersion(Brask::Version(2, 0));

    model.SetSaveProgress(false);
    const Brask::ModelDataUpdates off = model.data.GatherUpdates();
    EXPECT_EQ(off.Count(), 0u);
    // With saving of progress off, the bag carries the version that was loaded, not the 2.0 set
    // since.
    EXPECT_EQ(off.DataVersion(), Brask::Version(1, 2, 3));
    EXPECT_EQ(off.DataGroupKey(), Audio);

    // Saving it rewrites only the version key; the stored values stay.
    ASSERT_TRUE(model.data.Save());
    EXPECT_EQ(Stored("IsSoundEnabled"), "False");
    EXPECT_EQ(Stored("DataVersion_AudioModel"), "1.2.3");

    model.SetSaveProgress(true);
    const Brask::ModelDataUpdates on = model.data.GatherUpdates();
    EXPECT_EQ(on.Count(), 2u);
    EXPECT_EQ(on.DataVersion(), Brask::Version(2, 0));
}

TEST_F(ModelDataTest, SaveBeforeTheDataHasLoadedWritesNothing) {
    TestData data(Audio);
    data.simple = {{SimpleDataKey::IsSoundEnabled, true}};

    EXPECT_FALSE(data.Save());
    // The missing file shows that the refused save did not even create an empty store.
    EXPECT_FALSE(Engine::File::Exists(folder.Path() / "Save" / "CombinedSave.txt"));
}

TEST_F(ModelDataTest, CompositeKeysAreReadBackAfterARestartOnlyWhenRegistered) {
    {
        DataModel model(DataGroupKey::CraftModel);
        // Both values are written, but only Workshop_7, whose last field is true, enters the
        // group's list of registered keys.
        model.data.composite = {{"Workshop_7", 3, true}, {"Workshop_8", 5, false}};
        model.LoadSync();
        state.models.push_back(&model);
        ASSERT_TRUE(Saving().SaveAll());
        EXPECT_EQ(Stored("Workshop_8"), "5");  // written, but not listed
    }
    EXPECT_EQ(Stored("DataGroupCompositeKey_5"), "Workshop_7");

    // From here on the group's composite keys can come only from the stored list, which names
    // Workshop_7 alone.
    Restart();
    DataModel reloaded(DataGroupKey::CraftModel);
    reloaded.LoadSync();

    EXPECT_EQ(reloaded.data.loaded.size(), 1u);
    EXPECT_EQ(reloaded.data.loaded.at("Workshop_7"), DataValue("3"));
    EXPECT_FALSE(reloaded.data.loaded.contains("Workshop_8"));
}

// Writes a value only when it changed and clears its mark as it writes, as
// the inventory and the destructibles do.
class ChangedOnlyData final : public Tundralis::ModelDataBase {
public:
    Brask::DataGroupKey DataGroupKey() const override { return DataGroupKey::CraftModel; }
    // Marks the key even when the new value equals the old one.
    void Set(const std::string& key, int value) {
        values[key] = value;
        dirty[key] = true;
    }
    std::map<std::string, int> values;
    std::map<std::string, bool> dirty;

protected:
    // Gathering changes state here: the marks are cleared on the way, so a second gathering with
    // no Set between them adds nothing.
    void ProvideUpdates() override {
        for (auto& [key, value] : values) {
            if (!dirty[key]) continue;
            AddUpdate(key, value, true);
            dirty[key] = false;
        }
    }
    // Loaded values are ignored, so the maps hold just what the test has set.
    void OnDataLoaded(const Brask::IModelDataUpdates&) override {}
};

class ChangedOnlyModel : public Tundralis::ModelBase {
public:
    Tundralis::ModelDataBase& SaveableData() override { return data; }
    ChangedOnlyData data;
};

TEST_F(ModelDataTest, AChangeAfterTheFirstSaveAllReachesTheStoreWhenTheDataWritesOnlyWhatChanged) {
    ChangedOnlyModel model;
    model.data.Set("Workshop_1", 1);
    model.data.Set("Workshop_2", 2);
    model.LoadSync();
    state.models.push_back(&model);
    ASSERT_TRUE(Saving().SaveAll());
    model.data.Set("Workshop_2", 20);
    // Only Workshop_2 is marked now. Workshop_1 is absent from this bag, yet its stored 1 has to
    // survive the save.
    ASSERT_TRUE(Saving().SaveAll());
    EXPECT_EQ(Stored("Workshop_2"), "20");
    EXPECT_EQ(Stored("Workshop_1"), "1");
    ASSERT_TRUE(Saving().SaveAll());
    EXPECT_EQ(Stored("Workshop_2"), "20") << "an unchanged value stays";
    // The list holds the address of a local model, so it is emptied before that model goes out of
    // scope.
    state.models.clear();
}

TEST_F(ModelDataTest, LoadDeliversOnlyTheGroupsOwnNonEmptySimpleKeys) {
    Store(Audio, "1.0", {{"IsSoundEnabled", ""}, {"IsMusicEnabled", "True"}, {"Units", "1"}});
    TestData data(Audio);

    data.Load();

    // An empty text is not delivered; Units belongs to another group.
    ASSERT_EQ(data.loaded.size(), 1u);
    EXPECT_EQ(data.loaded.begin()->first, "IsMusicEnabled");
}

TEST_F(ModelDataTest, AStoredKeyListWithTwoCommasInARowAddsAnEmptyKey) {
    // Splitting at the commas gives three parts, and the middle one is empty but still counts as a
    // key.
    Store(DataGroupKey::SavingModel, "0.0", {{"DataGroupCompositeKey_5", "Workshop_1,,Workshop_2"}});
    Store(DataGroupKey::CraftModel, "0.0", {{"Workshop_1", "a"}, {"Workshop_2", "b"}});

    Restart();

    const auto& keys = Saving().Data().GetCompositeKeysOfGroup(DataGroupKey::CraftModel).Keys();
    EXPECT_EQ(keys, (std::vector<std::string>{"Workshop_1", "", "Workshop_2"}));
    TestData data(DataGroupKey::CraftModel);
    data.Load();
    // The empty key is registered but has no stored value, so two of the three keys deliver
    // something.
    EXPECT_EQ(data.loaded.size(), 2u);
    EXPECT_FALSE(data.loaded.contains(""));
}

class StampingVisitor : public Tundralis::IGameDataUpdateVisitor {
public:
    // Records the version as it stands during the visit. The starting 9.9 would remain if the
    // visit never happened.
    void Visit(Tundralis::ModelDataBase& modelData) override { versionSeen = modelData.Version(); }
    const Brask::Version& CurrentVersion() const override { return current; }
    Brask::Version current{1, 0, 3};
    Brask::Version versionSeen{9, 9};
};

TEST_F(ModelDataTest, AcceptingAVisitorStampsItsVersionAfterTheVisit) {
    Store(Audio, "1.0.2", {});
    DataModel model(Audio);
    model.LoadSync();
    StampingVisitor visitor;

    // The visitor still sees the old 1.0.2, which it needs to judge what to update; only
    // afterwards does the data take 1.0.3, which the next save then carries.
    model.data.AcceptVisitor(visitor);

    EXPECT_EQ(visitor.versionSeen, Brask::Version(1, 0, 2));
    EXPECT_EQ(model.data.Version(), Brask::Version(1, 0, 3));
    EXPECT_EQ(model.data.GatherUpdates().DataVersion(), Brask::Version(1, 0, 3));
}

}  // namespace ModelDataTestsLocal
}  // namespace SpineTests
