/*
 * Checks that craft state keeps its exact text and key order on the way from CraftModelData into
 * the saving store and back. There are two routes through the store: a test fills a
 * CraftModelData, saves it and reads it with a fresh one after a restart, or it plants
 * hand-written texts through RawCraftGroup and looks at what loading makes of them. On both routes
 * the group's own Save comes first, then SaveAll, then Restart. Keys and JSON carry enum numbers,
 * so the literals here pin the saved format.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "crafting/CraftModelData.h"
#include "framework/BraskLogCapture.h"
#include "framework/save/DataValue.h"
#include "framework/save/IModelDataUpdates.h"
#include "spine/saving/SavingModel.h"
#include "spine/saving/SavingModelData.h"
#include "tests/spine/saving_Fakes.h"

namespace CraftingTests {
namespace CraftModelDataTestsLocal {

using namespace Tundralis;

// Writes the craft group's keys with texts of the test's choosing.
class RawCraftGroup final : public ModelDataBase {
public:
    explicit RawCraftGroup(std::vector<std::pair<std::string, std::string>> values) : _values(std::move(values)) {}
    // The same group key that CraftModelData's values are looked up under, so the texts written
    // here are what it finds at its next load.
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::CraftModel; }

protected:
    // Each text goes in as a plain string and is not parsed here, which lets broken JSON such as a
    // lone brace reach the store unchanged.
    void ProvideUpdates() override {
        for (const auto& [key, text] : _values) AddUpdate(key, Brask::DataValue(text), true);
    }
    void OnDataLoaded(const Brask::IModelDataUpdates&) override {}

private:
    std::vector<std::pair<std::string, std::string>> _values;
};

class CraftDataTest : public SpineTests::SpineFixture {
protected:
    CraftDataTest() { ReadySaving(); }

    // The values written to the store, then read back by a restarted game.
    void Store(std::vector<std::pair<std::string, std::string>> values) {
        RawCraftGroup raw(std::move(values));
        raw.Load();
        // A failed ASSERT leaves only this function, which has to return void for it; the calling
        // test still runs on, with the failure recorded.
        ASSERT_TRUE(raw.Save());
        ASSERT_TRUE(Saving().SaveAll());  // with the group's list of keys
        Restart();
    }
};

TEST_F(CraftDataTest, AGameWithoutCraftsWritesOneEmptyKeyPerWorkshopAndNothingElse) {
    CraftModelData data;
    // Nothing was stored before, so every key gathered below comes from the model itself.
    data.Load();
    const Brask::ModelDataUpdates updates = data.GatherUpdates();
    size_t workshops = 0;
    for (const auto& member : Brask::EnumTraits<WorkshopId>::Members) {
        const std::string key = CraftModelData::GetCraftingInProcessKey(member.value);
        ASSERT_TRUE(updates.ContainsKey(key)) << key;
        // The fallback text tells an absent key from one that is present with an empty text.
        EXPECT_EQ(updates.GetString(key, "missing", false), "");
        ++workshops;
    }
    // The first count pins the number of enum members, the second the number of keys written.
    // Their being equal shows that no crafted count, trader or slot key came along. A new workshop
    // changes both numbers.
    EXPECT_EQ(workshops, 291u);
    EXPECT_EQ(updates.Count(), 291u);
    // A key is a fixed prefix followed by the enum's number, here 450 and 6. Stored values are
    // found by these texts, so a changed prefix or a renumbered member would leave them unread.
    EXPECT_EQ(CraftModelData::GetCraftingInProcessKey(WorkshopId::KitchenFood_Steak), "Workshop_450");
    EXPECT_EQ(CraftModelData::GetBigCrafterSlotsDataKey(CrafterId::KitchenFood), "BigCrafterSlots_6");
}

// The first gathering of a new game (in the first save-all's frame) would
// add every idle workshop's key: loading holds them already, in its order.
TEST_F(CraftDataTest, LoadingHoldsEveryIdleWorkshopsEmptyTextSoTheFirstGatheringAddsNone) {
    const std::string nails = CraftModelData::GetCraftingInProcessKey(WorkshopId::MechanicCraft_Nails);
    const std::string record =
        R"({"_itemId":40,"_count":3,"_craftDoneTime":1800000061,"_itemsToSpendOnClaim":[{"_id":44,"_amount":2}]})";
    // Only one workshop has a stored key, so the other 290 must come from loading itself.
    Store({{nails, record}});
    CraftModelData data;
    data.Load();
    ASSERT_TRUE(data.CraftingItems().contains(WorkshopId::MechanicCraft_Nails));
    // Captures the model by reference and walks its live updates on each call, so the same lambda
    // serves before and after the gathering.
    const auto keysInOrder = [&data] {
        std::vector<std::string> keys;
        for (const auto& [key, value] : data.Updates()) keys.push_back(key);
        return keys;
    };
    const std::vector<std::string> loaded = keysInOrder();
    ASSERT_EQ(loaded.size(), 291u) << "before any gathering";
    EXPECT_EQ(loaded.front(), nails) << "the loaded key first, then the idle ones in member order";
    std::vector<std::string> idle;
    // The expected order is the enum's order with the loaded workshop left out, since its key
    // already stands in front.
    for (const auto& member : Brask::EnumTraits<WorkshopId>::Members)
        if (member.value != WorkshopId::MechanicCraft_Nails) idle.push_back(CraftModelData::GetCraftingInProcessKey(member.value));
    EXPECT_EQ(std::vector<std::string>(loaded.begin() + 1, loaded.end()), idle);
    for (const std::string& key : idle) EXPECT_EQ(data.Updates().GetString(key, "missing", false), "") << key;
    EXPECT_EQ(data.Updates().GetString(nails, "", false), record) << "a loaded record is kept";

    const Brask::ModelDataUpdates gathered = data.GatherUpdates();
    EXPECT_EQ(keysInOrder(), loaded) << "the gathering found every key where it stands";
    EXPECT_EQ(gathered.GetString(nails, "", false), record);
}

// Loading makes the coordinator know every workshop key at once, in member
// order, and the gathering's own new keys follow them: the saved list is the
// one the first gathering registered before.
TEST_F(CraftDataTest, LoadingRegistersTheWorkshopKeysAheadOfTheFirstGatheringInItsOrder) {
    // Asks the coordinator anew on each call, so it also gives the right list after the restart
    // further down.
    const auto registered = [this] { return Saving().Data().GetCompositeKeysOfGroup(Brask::DataGroupKey::CraftModel).Keys(); };
    CraftModelData data;
    EXPECT_TRUE(registered().empty());
    data.Load();
    std::vector<std::string> expected;
    for (const auto& member : Brask::EnumTraits<WorkshopId>::Members)
        expected.push_back(CraftModelData::GetCraftingInProcessKey(member.value));
    // Constructing the model registered nothing; Load alone brought in one key per workshop.
    EXPECT_EQ(registered(), expected);
    // A crafted count has no key until an item has been crafted, so this one is new to the
    // coordinator and must land behind all the workshop keys.
    data.CraftedCount()[ItemId::Nail] = 7;
    ASSERT_TRUE(data.Save());
    expected.push_back(CraftModelData::GetCraftedCountKey(ItemId::Nail));
    EXPECT_EQ(registered(), expected);
    ASSERT_TRUE(Saving().SaveAll());
    std::string list;
    // The stored form is one text with commas between the keys and none before the first.
    for (const std::string& key : expected) list += (list.empty() ? "" : ",") + key;
    // The list itself is kept under the group None, with a key made from the craft group's key.
    EXPECT_EQ(Saving().GetLocalSaver().Store().GetString(
                  Brask::DataGroupKey::None, SavingModelData::GetGroupCompositeKeysKey(Brask::DataGroupKey::CraftModel), ""),
              list);
    Restart();
    CraftModelData again;
    again.Load();
    EXPECT_EQ(again.CraftedCount().at(ItemId::Nail), 7);
    // The list read back has the same keys in the same order: loading must neither add the
    // workshop keys a second time nor move the crafted count from its last place.
    EXPECT_EQ(registered(), expected);
}

TEST_F(CraftDataTest, RecordsGoThroughTheSaveInTheirExactTextAndComeBackUnfinished) {
    {
        CraftModelData data;
        data.Load();
        CraftingItemSerializable record(ItemId::Nail, 3, 1'800'000'061, {ItemTypeAmountPair(ItemId::Rope, 2)});
        // The flag is not among the written fields, as the JSON below shows, so the record must
        // read back as not crafted whatever was set here.
        record.SetIsCrafted(true);
        data.CraftingItems().insert_or_assign(WorkshopId::MechanicCraft_Nails, record);
        data.CraftedCount()[ItemId::Nail] = 7;
        // The same workshop is listed twice on purpose: the trades are a list, not a set, and both
        // entries must survive as [211,211].
        data.TradersTradedWorkshops()[CrafterId::MechanicTrade] = {WorkshopId::MechanicTrade_Truck,
                                                                     WorkshopId::MechanicTrade_Truck};
        data.BigCraftersSlotsData()[CrafterId::KitchenFood]._slots.emplace_back(WorkshopId::KitchenFood_Soup, 1'800'000'100,
                                                                               SlotState::InProgress);
        // Merely indexing the map creates an entry without slots. It is written as an empty list
        // and must come back as an entry, not vanish.
        data.BigCraftersSlotsData()[CrafterId::GunShop];
        EXPECT_EQ(CraftModelData::ToJson(record),
                  R"({"_itemId":40,"_count":3,"_craftDoneTime":1800000061,"_itemsToSpendOnClaim":[{"_id":44,"_amount":2}]})");
        const Brask::ModelDataUpdates updates = data.GatherUpdates();
        EXPECT_EQ(updates.GetString("Crafted_40", "", false), R"({"_itemId":40,"_count":7})");
        EXPECT_EQ(updates.GetString("TraderProgress_2", "", false), R"({"_crafterId":2,"_tradedWorkshopIds":[211,211]})");
        EXPECT_EQ(updates.GetString("BigCrafterSlots_6", "", false),
                  R"({"_slots":[{"_workshopId":451,"_craftStartTime":1800000100,"_state":1}]})");
        EXPECT_EQ(updates.GetString("BigCrafterSlots_7", "", false), R"({"_slots":[]})");
        // The values were already gathered once above; that must not use them up, because this
        // Save has to write them all the same.
        ASSERT_TRUE(data.Save());
        ASSERT_TRUE(Saving().SaveAll());
    }
    Restart();
    CraftModelData read;
    read.Load();
    auto record = read.CraftingItems().find(WorkshopId::MechanicCraft_Nails);
    // Stops the test before the iterator is dereferenced if the record was lost.
    ASSERT_NE(record, read.CraftingItems().end());
    EXPECT_EQ(record->second.ItemId(), ItemId::Nail);
    EXPECT_EQ(record->second.Count(), 3);
    EXPECT_EQ(record->second.CraftDoneTime(), 1'800'000'061);
    EXPECT_FALSE(record->second.IsCrafted());
    ASSERT_EQ(record->second.ItemsToSpendOnClaim().size(), 1u);
    EXPECT_EQ(record->second.ItemsToSpendOnClaim()[0].Id(), ItemId::Rope);
    EXPECT_EQ(read.CraftedCount().find(ItemId::Nail)->second, 7);
    EXPECT_EQ(read.TradersTradedWorkshops().find(CrafterId::MechanicTrade)->second.size(), 2u);
    ASSERT_EQ(read.BigCraftersSlotsData().find(CrafterId::KitchenFood)->second._slots.size(), 1u);
    EXPECT_EQ(read.BigCraftersSlotsData().find(CrafterId::KitchenFood)->second._slots[0].State(), SlotState::InProgress);
    EXPECT_TRUE(read.BigCraftersSlotsData().find(CrafterId::GunShop)->second._slots.empty());
}

TEST_F(CraftDataTest, ACraftedCountIsKeptUnderTheItemOfItsText) {
    // Key and text disagree: the key says item 40, the text item 44. The text wins, so the count
    // of 2 ends up under Rope and Nail gets no entry.
    Store({{"Crafted_40", R"({"_itemId":44,"_count":2})"}});
    CraftModelData read;
    read.Load();
    EXPECT_FALSE(read.CraftedCount().contains(ItemId::Nail));
    EXPECT_EQ(read.CraftedCount().find(ItemId::Rope)->second, 2);
}

TEST_F(CraftDataTest, ATraderListIsKeptUnderTheCrafterOfItsText) {
    // Here the key says crafter 2 and the text crafter 0, which is Engine. As with the counts, the
    // text decides and nothing is filed under 2.
    Store({{"TraderProgress_2", R"({"_crafterId":0,"_tradedWorkshopIds":[211]})"}});
    CraftModelData read;
    read.Load();
    EXPECT_FALSE(read.TradersTradedWorkshops().contains(static_cast<CrafterId>(2)));
    ASSERT_TRUE(read.TradersTradedWorkshops().contains(CrafterId::Engine));
    EXPECT_EQ(read.TradersTradedWorkshops().find(CrafterId::Engine)->second,
              std::vector<WorkshopId>{static_cast<WorkshopId>(211)});
}

// Needs no saving fixture, because ToJson is static and works on the records alone. An empty trade
// list must still write its brackets.
TEST(CraftSavedRecords, ACountAndATraderListWriteTheirFieldsInOrder) {
    EXPECT_EQ(CraftModelData::ToJson(CraftedItemsCountSerializable{ItemId::Nail, 7}), R"({"_itemId":40,"_count":7})");
    EXPECT_EQ(CraftModelData::ToJson(TraderProgressSerializable{CrafterId::Engine, {}}),
              R"({"_crafterId":0,"_tradedWorkshopIds":[]})");
}

struct BadValue {
    const char* name;
    // The key's prefix decides which kind of record the text is read as.
    const char* key;
    const char* text;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const BadValue& value, std::ostream* out) { *out << value.name; }

// CraftDataTest is a plain fixture, so the parameter has to come in through WithParamInterface
// beside it.
class CraftBadSavedValueTest : public CraftDataTest, public ::testing::WithParamInterface<BadValue> {};

// A bad value is logged naming its key and skipped; the good record beside it loads.
TEST_P(CraftBadSavedValueTest, IsSkippedNamingItsKey) {
    // Has to exist before the load that raises the error, or the message would be missed.
    Brask::BraskLogCapture log;
    Store({{GetParam().key, GetParam().text},
           {"Workshop_401", R"({"_itemId":44,"_count":1,"_craftDoneTime":5,"_itemsToSpendOnClaim":[]})"}});
    CraftModelData read;
    read.Load();
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, std::string("Saved ") + GetParam().key + " is not a craft record"))
        << ::testing::PrintToString(log.Messages(Engine::LogLevel::Error));
    // The one record is the good Workshop_401. Idle workshops hold an empty text in the updates
    // but get no entry in this map, and they log nothing that the test looks for.
    EXPECT_EQ(read.CraftingItems().size(), 1u);
    EXPECT_TRUE(read.CraftingItems().contains(WorkshopId::MechanicCraft_Bolts));
    // One bad part drops its whole value: an unknown workshop in a trade list or a slot with state
    // 3 leaves no entry behind for that crafter.
    EXPECT_TRUE(read.CraftedCount().empty());
    EXPECT_TRUE(read.BigCraftersSlotsData().empty());
    EXPECT_TRUE(read.TradersTradedWorkshops().empty());
}

// The cases go from text that does not parse, through the wrong JSON shape, to well-formed records
// with a value out of range, such as a count of 0 where 1 is the least. The names become test name
// suffixes, so they must be unique and hold only characters fit for an identifier.
INSTANTIATE_TEST_SUITE_P(
    Craft, CraftBadSavedValueTest,
    ::testing::Values(
        BadValue{"NotJson", "Workshop_402", "{"},
        BadValue{"NoRecord", "Workshop_402", "[1,2]"},
        BadValue{"UnknownItem", "Workshop_402", R"({"_itemId":99999,"_count":1,"_craftDoneTime":5,"_itemsToSpendOnClaim":[]})"},
        BadValue{"CountBelowOne", "Workshop_402", R"({"_itemId":40,"_count":0,"_craftDoneTime":5,"_itemsToSpendOnClaim":[]})"},
        BadValue{"DoneTimeAsText", "Workshop_402", R"({"_itemId":40,"_count":1,"_craftDoneTime":"5","_itemsToSpendOnClaim":[]})"},
        BadValue{"CountedItemUnknown", "Crafted_40", R"({"_itemId":-7,"_count":2})"},
        BadValue{"TradedWorkshopUnknown", "TraderProgress_2", R"({"_crafterId":2,"_tradedWorkshopIds":[12345]})"},
        BadValue{"SlotStateNotStored", "BigCrafterSlots_6", R"({"_slots":[{"_workshopId":451,"_craftStartTime":1,"_state":3}]})"},
        BadValue{"SlotsNoList", "BigCrafterSlots_6", R"({"_slots":{}})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace CraftModelDataTestsLocal
}  // namespace CraftingTests
