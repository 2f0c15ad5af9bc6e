/*
 * Tests how EquipmentHolder creates, loads, equips, removes and saves equipment. Owned items
 * travel as text: records joined by semicolons, each with six comma-separated fields, while the
 * equipped items are a separate list of guids. Loading turns each record into an object of the
 * kind its item settings call for, and that kind decides what becomes of the saved power. Bad
 * records are skipped without losing their neighbours, and dirty marks per item id tell which
 * texts need saving again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/inventory/DogSkin.h"
#include "items/inventory/EquipmentHolder.h"
#include "items/inventory/Gun.h"
#include "items/inventory/Outfit.h"
#include "items/inventory/Shotgun.h"
#include "items/inventory/ThermoSuit.h"
#include "tests/items/EquipmentTestSupport.h"

namespace ItemsTests {
namespace EquipmentHolderTestsLocal {

using Tundralis::EquipmentHolder;
using Tundralis::EquipmentSlot;
using Tundralis::ItemId;

// Fixed guids, so a loaded item can be looked up by a known key. Created items get a guid of their
// own.
constexpr const char* GuidA = "0a1b2c3d-0000-4000-8000-000000000001";
constexpr const char* GuidB = "0a1b2c3d-0000-4000-8000-000000000002";

// Builds one record: id as a number, guid, then rest, which holds level, power, rarity and the new
// flag. A new SkierOutfit gives "514,<guid>,1,0,0,1".
std::string Record(ItemId id, const std::string& guid, const std::string& rest) {
    return std::to_string(static_cast<int>(id)) + "," + guid + "," + rest;
}

class EquipmentHolderTest : public EquipmentFixture {
protected:
    EquipmentHolder holder{items};
    ItemsLogCapture log;
};

TEST_F(EquipmentHolderTest, ANewOutfitSavesItsSixFieldsAndLosesTheNewMarkOnceSeen) {
    Tundralis::Equipment* outfit = holder.CreateNewEquipment(ItemId::SkierOutfit, true, true);
    ASSERT_NE(outfit, nullptr);
    EXPECT_EQ(outfit->Guid().size(), 36u);
    EXPECT_TRUE(holder.IsDirtyById(ItemId::SkierOutfit));
    EXPECT_EQ(holder.CreateItemListSaveString(ItemId::SkierOutfit), Record(ItemId::SkierOutfit, outfit->Guid(), "1,0,0,1"));
    outfit->SetSeen();
    // Only the last field changes, from 1 to 0; level, power and rarity keep their places.
    EXPECT_EQ(holder.CreateItemListSaveString(ItemId::SkierOutfit), Record(ItemId::SkierOutfit, outfit->Guid(), "1,0,0,0"));
}

struct PowerCase {
    std::string name;
    ItemId id;
    std::string savedLevelPower;  // "level,power"
    int expectedPower;
};

class LoadedPowerTest : public EquipmentHolderTest, public ::testing::WithParamInterface<PowerCase> {};

// The case supplies level and power, and ",2,0" adds the rarity and the new flag. "3,7" thus loads
// as level 3, power 7, rarity 2, which is Rare, and not new.
TEST_P(LoadedPowerTest, FollowsTheRuleOfTheKind) {
    const PowerCase& c = GetParam();
    holder.LoadItemsFromString(Record(c.id, GuidA, c.savedLevelPower + ",2,0"));
    Tundralis::Equipment* loaded = holder.GetEquipment(GuidA, false);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->PowerLevel(), c.expectedPower);
    EXPECT_EQ(loaded->Rarity(), Tundralis::Rarity::Rare);
    EXPECT_FALSE(holder.IsDirtyById(c.id));  // read back as saved
}

// Most cases save a power the kind might ignore. An outfit turns 7 into 0 and a thermo suit turns
// it into 1, while a dog skin keeps it. Zero is special for a plain gun, which takes its starting
// power of 10, but a shotgun stays at 0.
INSTANTIATE_TEST_SUITE_P(
    EquipmentHolder, LoadedPowerTest,
    ::testing::Values(PowerCase{"OutfitAlwaysZero", ItemId::SkierOutfit, "3,7", 0},
                      PowerCase{"DogSkinKeepsSaved", ItemId::CompanionDogSkin_Husky, "3,7", 7},
                      PowerCase{"ToolSkinAlwaysZero", ItemId::IceAxe, "1,7", 0},
                      PowerCase{"ThermoSuitAlwaysOne", ItemId::ThermoSuit, "4,7", 1},
                      PowerCase{"PlainGunAtZeroTakesStartingPower", ItemId::Handgun_block, "1,0", 10},
                      PowerCase{"PlainGunKeepsSaved", ItemId::Handgun_block, "1,22", 22},
                      PowerCase{"ShotgunAtZeroKeepsZero", ItemId::Shotgun_classic, "1,0", 0},
                      PowerCase{"SniperRifleKeepsSavedSniperLevel", ItemId::Sniper_14, "1,5", 5}),
    [](const auto& info) { return info.param.name; });

TEST_F(EquipmentHolderTest, NewInstancesTakeTheLevelAndPowerOfTheirKind) {
    struct Expected {
        ItemId id;
        int level;
        int power;
    };
    for (const Expected& e : {Expected{ItemId::SkierOutfit, 1, 0}, Expected{ItemId::CompanionDogSkin_Husky, 1, 1},
                              Expected{ItemId::ThermoSuit, 2, 1}, Expected{ItemId::Shotgun_classic, 2, 12},
                              Expected{ItemId::Sniper_14, 1, 3}}) {
        Tundralis::Equipment* item = holder.CreateNewEquipment(e.id, true, false);
        ASSERT_NE(item, nullptr) << Tundralis::ItemIdText(e.id);
        EXPECT_EQ(item->Level(), e.level) << Tundralis::ItemIdText(e.id);
        EXPECT_EQ(item->PowerLevel(), e.power) << Tundralis::ItemIdText(e.id);
        EXPECT_EQ(item->Rarity(), Tundralis::Rarity::Common);
    }
    // The indexes rely on the creation order in the loop above: the thermo suit is third and the
    // shotgun fourth. The casts check that each got its own class and not a general one.
    EXPECT_NE(dynamic_cast<Tundralis::Shotgun*>(holder.GetAllEquipment()[3]), nullptr);
    EXPECT_NE(dynamic_cast<Tundralis::ThermoSuit*>(holder.GetAllEquipment()[2]), nullptr);
}

// The flag is compared with 1 and not treated as "not zero", so 2 counts as already seen.
TEST_F(EquipmentHolderTest, ANewFlagOtherThanOneLoadsAsNotNew) {
    holder.LoadItemsFromString(Record(ItemId::SkierOutfit, GuidA, "1,0,0,2") + ";" +
                               Record(ItemId::SkierOutfit, GuidB, "1,0,0,1"));
    EXPECT_FALSE(holder.GetEquipment(GuidA, false)->IsNew());
    EXPECT_TRUE(holder.GetEquipment(GuidB, false)->IsNew());
}

struct BadRecordCase {
    std::string name;
    std::string record;
    std::string message;  // empty: skipped without one
};

class BadRecordTest : public EquipmentHolderTest, public ::testing::WithParamInterface<BadRecordCase> {};

TEST_P(BadRecordTest, IsSkippedAndTheRecordsAroundItAreKept) {
    const BadRecordCase& c = GetParam();
    const std::string good1 = Record(ItemId::SkierOutfit, GuidA, "1,0,0,0");
    const std::string good2 = Record(ItemId::HikerOutfit, GuidB, "1,0,0,0");
    // The bad record sits between two good ones, which shows that reading goes on after it. good1
    // has to come first, because the GuidAlreadyHeld case repeats its guid.
    holder.LoadItemsFromString(good1 + ";" + c.record + ";" + good2);
    EXPECT_EQ(holder.GetAllEquipment().size(), 2u);
    EXPECT_NE(holder.GetEquipment(GuidA, true), nullptr);
    EXPECT_NE(holder.GetEquipment(GuidB, true), nullptr);
    if (c.message.empty()) {
        EXPECT_TRUE(log.Messages().empty());
    } else {
        ASSERT_FALSE(log.Messages().empty());
        // Only the first message is compared, so a case may log more after it.
        EXPECT_EQ(log.Messages().front(), c.message);
    }
}

// "Short" has five fields and is dropped silently; the other cases have six and log a reason. Id
// 10 is Wood, which has settings but not equipment ones, while 284 has equipment settings of a
// kind the holder can't build.
INSTANTIATE_TEST_SUITE_P(
    EquipmentHolder, BadRecordTest,
    ::testing::Values(
        BadRecordCase{"Short", "514,deadbeef-0000-4000-8000-000000000003,1,0,0", ""},
        BadRecordCase{"IdZero", "0,deadbeef-0000-4000-8000-000000000003,1,0,0,0",
                      "Equipment record without an item id skipped: 0,deadbeef-0000-4000-8000-000000000003,1,0,0,0"},
        BadRecordCase{"UnparsableId", "x,deadbeef-0000-4000-8000-000000000003,1,0,0,0", "Couldn't parse: x"},
        BadRecordCase{"EmptyGuid", "514,,1,0,0,0", "Equipment record without a GUID skipped: 514,,1,0,0,0"},
        BadRecordCase{"GuidAlreadyHeld", "516,0a1b2c3d-0000-4000-8000-000000000001,1,0,0,0",
                      "Equipment GUID is already held: 0a1b2c3d-0000-4000-8000-000000000001"},
        BadRecordCase{"NoEquipmentSettings", "10,deadbeef-0000-4000-8000-000000000003,1,0,0,0",
                      "Failed to create new equipment with id Wood: settings were not cast to EquipmentSettings."},
        BadRecordCase{"UnknownEquipmentKind", "284,deadbeef-0000-4000-8000-000000000003,1,0,0,0",
                      "Unknown EquipmentSettings type: Tundralis.SpecialEquipmentItemSettings"}),
    [](const auto& info) { return info.param.name; });

// A bad number doesn't drop the record, unlike a bad id. "two" becomes level 0 and the power of 7
// after it is still read.
TEST_F(EquipmentHolderTest, UnparsableNumbersReadAsZeroWithTheirMessage) {
    holder.LoadItemsFromString(Record(ItemId::CompanionDogSkin_Husky, GuidA, "two,7,0,1"));
    Tundralis::Equipment* skin = holder.GetEquipment(GuidA, false);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Level(), 0);
    EXPECT_EQ(skin->PowerLevel(), 7);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Couldn't parse: two"});
}

TEST_F(EquipmentHolderTest, ASecondOutfitReplacesTheFirstInItsSlot) {
    Tundralis::Equipment* first = holder.CreateNewEquipment(ItemId::SkierOutfit, true, false);
    Tundralis::Equipment* second = holder.CreateNewEquipment(ItemId::HikerOutfit, true, false);
    Tundralis::Equipment* gun = holder.CreateNewEquipment(ItemId::Handgun_block, true, false);
    holder.EquipItem(first->Guid());
    holder.EquipItem(gun->Guid());
    holder.EquipItem(second->Guid());
    EXPECT_TRUE(holder.GetIsEquippedDirty());
    // The second outfit is equipped last but comes first in the text, in the place the first
    // outfit had. The gun is in another slot and isn't touched.
    EXPECT_EQ(holder.CreateEquippedSaveString(), second->Guid() + "," + gun->Guid());
    EXPECT_EQ(holder.GetAllUnEquippedItems(), std::vector<Tundralis::Equipment*>{first});
}

TEST_F(EquipmentHolderTest, EquippedGuidsNobodyOwnsAreSkippedWithTheirMessage) {
    holder.LoadItemsFromString(Record(ItemId::SkierOutfit, GuidA, "1,0,0,0"));
    // The trailing comma leaves an empty piece after GuidA. It is tried like a guid, which
    // explains the second message with nothing after the colon.
    holder.LoadEquippedFromString(std::string("ffffffff-0000-4000-8000-000000000009,") + GuidA + ",");
    EXPECT_EQ(holder.CreateEquippedSaveString(), GuidA);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Could not equip: ffffffff-0000-4000-8000-000000000009",
                                                      "Could not equip: "}));
}

TEST_F(EquipmentHolderTest, AnIdWhoseLastInstanceWentWritesAnEmptyTextAndReadsNothingBack) {
    Tundralis::Equipment* outfit = holder.CreateNewEquipment(ItemId::SkierOutfit, true, false);
    // Creation already marked the id dirty. Clearing it proves that the removal sets the mark
    // again, which is needed for the empty text to replace the saved record.
    holder.SetDirty(ItemId::SkierOutfit, false);
    holder.RemoveEquipment(*outfit);
    EXPECT_TRUE(holder.IsDirtyById(ItemId::SkierOutfit));
    EXPECT_EQ(holder.CreateItemListSaveString(ItemId::SkierOutfit), "");
    EXPECT_EQ(holder.Get(ItemId::SkierOutfit), nullptr);  // held once: no display instance
    holder.LoadItemsFromString("");
    EXPECT_TRUE(holder.GetAllEquipment().empty());
}

// Get hands out an instance for showing an item the player never had. It must leave no trace in
// the holder: not listed, not counted by Has, and not dirty, so it is never saved.
TEST_F(EquipmentHolderTest, AnIdNeverHeldGivesADisplayInstanceThatIsNotOwned) {
    Tundralis::IItem* display = holder.Get(ItemId::HikerOutfit);
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->IsNew());
    EXPECT_TRUE(holder.GetAllEquipment().empty());
    EXPECT_FALSE(holder.Has(ItemId::HikerOutfit));
    EXPECT_FALSE(holder.IsDirtyById(ItemId::HikerOutfit));
}

TEST_F(EquipmentHolderTest, EveryEquipmentEntryHasItsKeyWithTwoUnderscores) {
    const auto& keys = holder.EquipmentFieldKeysById();
    ASSERT_TRUE(keys.contains(ItemId::SkierOutfit));
    // The key is the prefix, two underscores and the id as a number. Saved data is found by this
    // text, so a change to it would lose the link to existing saves.
    EXPECT_EQ(keys.find(ItemId::SkierOutfit)->second, "EquipmentPrefix__514");
    EXPECT_FALSE(keys.contains(ItemId::SniperRifleScope));  // components are not equipment
    // Equal sizes mean that no known id lacks a key and that none share an entry.
    EXPECT_EQ(holder.KnownIds().size(), keys.size());
}

}  // namespace EquipmentHolderTestsLocal
}  // namespace ItemsTests
