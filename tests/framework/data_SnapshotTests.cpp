/*
 * Checks the snapshot that collects the bags of several models, writes them as JSON and reads them
 * back. Bags enter through AddData or are gathered from models by FromModels, ToJson writes the
 * groups in the order they were added, and FromJson or TryFromJson rebuilds them with their values
 * as texts. A group may occur once; a second one is refused on all of these ways in. A fake model
 * that counts its gatherings stands in for the real ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/save/DataByGroups.h"

namespace SnapshotTestsLocal {

using namespace Brask;

// Builds a bag from a list of pairs, adding them in the order given. The list is taken by value,
// so moving the values out of it leaves the caller's data alone.
ModelDataUpdates Group(DataGroupKey group, const char* version, std::vector<std::pair<std::string, DataValue>> pairs) {
    ModelDataUpdates updates(group, version);
    for (auto& [key, value] : pairs) updates.Add(key, std::move(value));
    return updates;
}

TEST(DataByGroupsJson, GroupsAreWrittenInTheMapsOrderAndValuesAsInvariantText) {
    DataByGroups snapshot;
    snapshot.AddData(DataGroupKey::None, Group(DataGroupKey::None, "0.0", {{"n", "x"}}));
    snapshot.AddData(DataGroupKey::GameplaySessionModel,
                     Group(DataGroupKey::GameplaySessionModel, "1.2.3", {{"CurrentTaskGuid", "g"}, {"ratio", 0.1f}}));
    snapshot.AddData(DataGroupKey::InventoryModel,
                     Group(DataGroupKey::InventoryModel, "0.0", {{"WereInitialItemsGranted", true}, {"Resource_700", 25}}));

    // The group numbers come out as -1, 3, 1, the order of adding and not a sorted one. Values are
    // quoted texts whatever their kind: true becomes "True" and 25 becomes "25".
    EXPECT_EQ(snapshot.ToJson(),
              R"({"_dataGroups":[)"
              R"({"_dataGroup":-1,"_dataVersion":"0.0","_data":[{"_k":"n","_v":"x"}]},)"
              R"({"_dataGroup":3,"_dataVersion":"1.2.3","_data":[{"_k":"CurrentTaskGuid","_v":"g"},{"_k":"ratio","_v":"0.1"}]},)"
              R"({"_dataGroup":1,"_dataVersion":"0.0","_data":[{"_k":"WereInitialItemsGranted","_v":"True"},{"_k":"Resource_700","_v":"25"}]}]})");
}

TEST(DataByGroupsJson, TwoGroupsAreWrittenInInsertionOrderAndASortedSnapshotReadsTheSame) {
    DataByGroups snapshot;
    snapshot.AddData(DataGroupKey::CraftModel, Group(DataGroupKey::CraftModel, "1.0", {{"a", 1}}));
    snapshot.AddData(DataGroupKey::InventoryModel, Group(DataGroupKey::InventoryModel, "1.0", {{"b", 2}}));
    const std::string written = snapshot.ToJson();
    EXPECT_LT(written.find(R"("_dataGroup":5)"), written.find(R"("_dataGroup":1)")) << written;

    // A snapshot written sorted, as before, reads to the same groups and values.
    const DataByGroups sorted = DataByGroups::FromJson(
        R"({"_dataGroups":[{"_dataGroup":1,"_dataVersion":"1.0","_data":[{"_k":"b","_v":"2"}]},)"
        R"({"_dataGroup":5,"_dataVersion":"1.0","_data":[{"_k":"a","_v":"1"}]}]})");
    const DataByGroups unsorted = DataByGroups::FromJson(written);
    // Looked up by group, so both documents must give the same answers although their records
    // stand in opposite order.
    for (const DataByGroups* read : {&sorted, &unsorted}) {
        ASSERT_EQ(read->DataByGroup().size(), 2u);
        EXPECT_EQ(read->DataByGroup().at(DataGroupKey::CraftModel).GetInt("a", 0), 1);
        EXPECT_EQ(read->DataByGroup().at(DataGroupKey::InventoryModel).GetInt("b", 0), 2);
    }
}

TEST(DataByGroupsJson, ASnapshotReadsBackToTheSameValues) {
    const float odd = 0.8f - 0.00000005f;
    DataByGroups original;
    // The text holds a quote, a backslash and a line break, which JSON has to escape, and a UTF-8
    // character of three bytes, which has to come back byte for byte.
    original.AddData(DataGroupKey::CloudSaveModel,
                     Group(DataGroupKey::CloudSaveModel, "2.0", {{"AuthToken", "a\"b\\c\n\xE2\x9D\x84"}, {"empty", ""}}));
    original.AddData(DataGroupKey::StatisticsModel,
                     Group(DataGroupKey::StatisticsModel, "1.0.0.7",
                           {{"odd", odd}, {"nan", std::numeric_limits<float>::quiet_NaN()}, {"big", std::int64_t{-5000000000}}}));
    const std::string json = original.ToJson();

    DataByGroups read = DataByGroups::FromJson(json);
    ASSERT_EQ(read.DataByGroup().size(), 2u);
    const auto& stats = read.DataByGroup().at(DataGroupKey::StatisticsModel);
    EXPECT_EQ(stats.DataVersion(), Version(1, 0, 0, 7));
    EXPECT_EQ(stats.DataVersionKey(), "DataVersion_StatisticsModel");
    EXPECT_EQ(stats.GetFloat("odd", 0.0f), odd);
    EXPECT_TRUE(std::isnan(stats.GetFloat("nan", 0.0f)));
    // Too large for 32 bits, so the text has to be parsed as a long.
    EXPECT_EQ(stats.GetLong("big", 0), -5000000000);
    const auto& cloud = read.DataByGroup().at(DataGroupKey::CloudSaveModel);
    EXPECT_EQ(cloud.GetString("AuthToken", ""), "a\"b\\c\n\xE2\x9D\x84");
    EXPECT_EQ(cloud.GetString("empty", "default"), "");
    EXPECT_EQ(cloud.DataVersion(), Version(2, 0));
    // The original holds floats and a long where the copy read back holds their texts, yet both
    // must write the same JSON.
    EXPECT_EQ(read.ToJson(), json) << "a second trip changes nothing";
}

TEST(DataByGroupsJson, ReadingFollowsTheRecordsAndToleratesWhatTheWriterLeavesOut) {
    EXPECT_TRUE(DataByGroups::FromJson(R"({"_dataGroups":[]})").DataByGroup().empty());
    EXPECT_TRUE(DataByGroups::FromJson("{}").DataByGroup().empty());

    // Group 45 stands before group 5, and the first bag found must be 45: reading does not sort.
    // Unknown members are skipped, also nested ones.
    auto read = DataByGroups::FromJson(
        R"({"_dataGroups":[{"_dataGroup":45,"_dataVersion":"abc","_data":[{"_k":"a","_v":"1"},{"_k":"a","_v":"2"},{"_k":"b"}]},)"
        R"({"_dataGroup":5,"unknown":[1,{"x":2}]}],"other":true})");
    ASSERT_EQ(read.DataByGroup().size(), 2u);
    EXPECT_EQ(read.DataByGroup().begin()->first, DataGroupKey::CloudSaveModel) << "records keep their order";
    const auto& cloud = read.DataByGroup().at(DataGroupKey::CloudSaveModel);
    EXPECT_EQ(cloud.DataVersion(), Version(0, 0)) << "not a version";
    EXPECT_EQ(cloud.GetString("a", ""), "2") << "a later pair replaces the earlier";
    // A pair without "_v" still makes the key present, with an empty text, so the default is not
    // used.
    EXPECT_EQ(cloud.GetString("b", "default"), "");
    // A record without "_data" gives a group that is present but empty.
    EXPECT_EQ(read.DataByGroup().at(DataGroupKey::CraftModel).Count(), 0u);
}

TEST(DataByGroupsJson, WhatIsNoSnapshotFailsWithItsReason) {
    struct Case {
        const char* json;
        // Bytes count from 1: the cut-off document has 16 bytes and fails at byte 17, just past
        // its end. 4294967296 is 2 to the power of 32, which would turn into group 0 if it were
        // cut to 32 bits, so it has to be refused.
        const char* reason;
    } cases[] = {
        {"", "JSON syntax error at byte 1"},
        {R"({"_dataGroups":[)", "JSON syntax error at byte 17"},
        {"[]", "the document is not an object"},
        {R"({"_dataGroups":{}})", "_dataGroups is not a list"},
        {R"({"_dataGroups":[5]})", "group 0 is not an object"},
        {R"({"_dataGroups":[{"_dataGroup":"1"}]})", "group 0: _dataGroup is not an integer"},
        {R"({"_dataGroups":[{"_dataGroup":4294967296}]})", "group 0: _dataGroup is out of range"},
        {R"({"_dataGroups":[{"_dataGroup":1,"_data":[{"_k":"a","_v":1}]}]})", "group 0, pair 0: _v is not a text"},
        {R"({"_dataGroups":[{"_dataGroup":1},{"_dataGroup":1}]})", "Data group InventoryModel is already present"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        DataByGroups result;
        std::string failure;
        // Reports the failure through its result and the text, without throwing. The reason names
        // the place by group and pair, both counted from 0.
        EXPECT_FALSE(DataByGroups::TryFromJson(c.json, result, &failure));
        EXPECT_EQ(failure, c.reason);
    }
    // The type matters to callers: std::invalid_argument is a logic_error, so a handler for
    // std::runtime_error does not catch it.
    EXPECT_THROW(DataByGroups::FromJson(R"({"_dataGroups":[{},{}]})"), std::invalid_argument);
}

TEST(DataByGroupsMap, AddingAPresentGroupFailsAndRemovingAnAbsentOneDoesNothing) {
    DataByGroups snapshot;
    snapshot.AddData(DataGroupKey::StoreModel, Group(DataGroupKey::StoreModel, "0.0", {}));
    EXPECT_THROW(snapshot.AddData(DataGroupKey::StoreModel, Group(DataGroupKey::StoreModel, "0.0", {})),
                 std::invalid_argument);
    snapshot.RemoveData(DataGroupKey::CloudSaveModel);
    // Still one group: neither the refused second AddData nor removing an absent group has altered
    // the map.
    EXPECT_EQ(snapshot.DataByGroup().size(), 1u);
    snapshot.RemoveData(DataGroupKey::StoreModel);
    EXPECT_TRUE(snapshot.DataByGroup().empty());
}

// A model that supplies an empty bag for its group and counts how often it is asked. GatherChanges
// rebuilds the bag it owns and returns a reference to it, valid as long as the fake lives;
// GatherUpdates goes through it and returns a copy, so both calls are counted.
class FakeModelData final : public ISaveableDataSource {
public:
    FakeModelData(Kind kind, DataGroupKey group) : _kind(kind), _group(group) {}
    Kind SaveableKind() const override { return _kind; }
    ModelDataUpdates GatherUpdates() override { return GatherChanges(); }
    ModelDataUpdates& GatherChanges() override {
        ++gathered;
        _updates = ModelDataUpdates(_group, "1.0");
        return _updates;
    }
    int gathered = 0;

private:
    Kind _kind;
    DataGroupKey _group;
    ModelDataUpdates _updates;
};

TEST(DataByGroupsFromModels, TheSavingCoordinatorComesLastAndModelsWithoutDataAreSkipped) {
    using Kind = ISaveableDataSource::Kind;
    FakeModelData saving(Kind::SavingCoordinator, DataGroupKey::SavingModel);
    FakeModelData ui(Kind::NothingToSave, DataGroupKey::None);
    FakeModelData inventory(Kind::DataGroup, DataGroupKey::InventoryModel);
    FakeModelData audio(Kind::DataGroup, DataGroupKey::AudioModel);
    FakeModelData pellumo(Kind::DataGroup, DataGroupKey::PellumoModel);
    // The saving coordinator is listed first on purpose, so that its last place in the result
    // cannot come from the order of the list.
    ISaveableDataSource* models[] = {&saving, &ui, &audio, &pellumo, &inventory};

    DataByGroups snapshot = DataByGroups::FromModels(models);

    std::vector<DataGroupKey> order;
    for (const auto& entry : snapshot.DataByGroup()) order.push_back(entry.first);
    // The other models keep the order of the list; their group numbers 12, 41 and 1 show that
    // nothing is sorted.
    EXPECT_EQ(order, (std::vector<DataGroupKey>{DataGroupKey::AudioModel, DataGroupKey::PellumoModel,
                                                DataGroupKey::InventoryModel, DataGroupKey::SavingModel}));
    // A model with nothing to save must not even be asked for its data, not just be left out of
    // the result.
    EXPECT_EQ(ui.gathered, 0);
    EXPECT_EQ(saving.gathered, 1);
    // Written in that order too: the saving model first in the list, its group last in the file.
    EXPECT_EQ(snapshot.ToJson(),
              R"({"_dataGroups":[{"_dataGroup":12,"_dataVersion":"1.0","_data":[]},)"
              R"({"_dataGroup":41,"_dataVersion":"1.0","_data":[]},)"
              R"({"_dataGroup":1,"_dataVersion":"1.0","_data":[]},)"
              R"({"_dataGroup":30,"_dataVersion":"1.0","_data":[]}]})");

    FakeModelData again(Kind::DataGroup, DataGroupKey::AudioModel);
    // Two different models that claim the same group: the second is refused, as with AddData, and
    // does not overwrite the first.
    ISaveableDataSource* twice[] = {&audio, &again};
    EXPECT_THROW(DataByGroups::FromModels(twice), std::invalid_argument);
}

}  // namespace SnapshotTestsLocal
