/*
 * Tests the saved modifiers that raise global stats and the manager that sums them. The holder
 * creates modifiers, parses and writes their text records and tracks which ids are dirty; the
 * manager creates them through the holder, raises events and keeps computed stat values. Most
 * tests feed records to the holder or create modifiers, then compare save strings, events and log
 * messages. Records loaded straight into the holder do not count in the manager's values until
 * RefreshStats is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/inventory/BaseLevelUpgrade.h"
#include "items/inventory/GlobalStatModifiersHolder.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/InventoryModelData.h"
#include "tests/items/EquipmentTestSupport.h"

namespace ItemsTests {
namespace GlobalStatModifiersTestsLocal {

using Tundralis::GlobalStat;
using Tundralis::ItemId;

class GlobalStatModifiersTest : public EquipmentFixture {
protected:
    GlobalStatModifiersTest() {
        _subscriptions.emplace_back(manager.StatsChanged, [this] { events.push_back("StatsChanged"); });
        // This event carries just the id, not the modifier, so a handler that needs the object has
        // to look it up.
        _subscriptions.emplace_back(manager.ModificatorCreated, [this](ItemId id) {
            events.push_back("Created " + Tundralis::ItemIdText(id));
        });
    }

    // The manager works on this same holder, so tests can change the holder directly and read the
    // effect through the manager.
    Tundralis::GlobalStatModifiersHolder holder{items};
    Tundralis::GlobalStatsManager manager{holder};
    std::vector<std::string> events;
    ItemsLogCapture log;

private:
    // Destroyed before the manager and the event list, because members go in reverse order of
    // declaration.
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(GlobalStatModifiersTest, ANewModifierSavesItsFourFieldsUnderTheDoubleUnderscoreKey) {
    auto* bed = dynamic_cast<Tundralis::BaseLevelUpgrade*>(manager.CreateModificator("BaseLevelUpgrades", ItemId::BaseUpgrade_Bed));
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"Created BaseUpgrade_Bed", "StatsChanged"}));
    EXPECT_EQ(Tundralis::InventoryModelData::GetGlobalStatModifierSaveKey(ItemId::BaseUpgrade_Bed),
              "GlobalStatModifierPrefix__1203");
    EXPECT_TRUE(holder.IsDirtyById(ItemId::BaseUpgrade_Bed));
    // The fields are id, level, stat level and new flag. The bed's 2 and 3 are its starting values
    // from the catalogue, and 1 marks it as new.
    EXPECT_EQ(holder.CreateSaveString(ItemId::BaseUpgrade_Bed), "1203,2,3,1");
    EXPECT_EQ(bed->ToString(), "BaseLevel Level:2 StatLevel:3");
    // An id with no modifiers gives an empty string, not a record of zeros.
    EXPECT_EQ(holder.CreateSaveString(ItemId::BaseUpgrade_Chest), "");
}

TEST_F(GlobalStatModifiersTest, TwoModifiersOfAnIdRoundTripInOrder) {
    // Only the first of the two is raised, from 3 to 5, so the records differ and a swapped order
    // would show. The last argument becomes the new flag at the end of each record.
    holder.Create(ItemId::BaseUpgrade_Bed, true, false)->SetStatLevel(5);
    holder.Create(ItemId::BaseUpgrade_Bed, true, true);
    const std::string saved = holder.CreateSaveString(ItemId::BaseUpgrade_Bed);
    EXPECT_EQ(saved, "1203,2,5,0;1203,2,3,1");

    Tundralis::GlobalStatModifiersHolder reloaded(items);
    reloaded.LoadFromString(saved);
    ASSERT_EQ(reloaded.GetAll(ItemId::BaseUpgrade_Bed).size(), 2u);
    // Get returns the first modifier of the id, the one with stat level 5.
    EXPECT_EQ(reloaded.Get(ItemId::BaseUpgrade_Bed)->StatLevel(), 5);
    EXPECT_TRUE(reloaded.GetAll(ItemId::BaseUpgrade_Bed)[1]->IsNew());
    EXPECT_EQ(reloaded.CreateSaveString(ItemId::BaseUpgrade_Bed), saved);
    EXPECT_FALSE(reloaded.IsDirtyById(ItemId::BaseUpgrade_Bed));  // nothing read needs rewriting
}

struct ModifierRecordCase {
    std::string name;
    std::string record;
    bool loads;
    // Empty when the record must be handled without any log message.
    std::string message;
};

class ModifierRecordTest : public GlobalStatModifiersTest, public ::testing::WithParamInterface<ModifierRecordCase> {};

TEST_P(ModifierRecordTest, ABadRecordIsSkippedAndTheLaterOnesStillRead) {
    const ModifierRecordCase& c = GetParam();
    // The valid record for id 1204 comes after the tested one, so it loads only if parsing goes on
    // past a bad record.
    holder.LoadFromString(c.record + ";1204,1,4,0");
    EXPECT_EQ(holder.Has(ItemId::BaseUpgrade_Bed), c.loads);
    ASSERT_TRUE(holder.Has(ItemId::BaseUpgrade_Chest));
    EXPECT_EQ(holder.Get(ItemId::BaseUpgrade_Chest)->StatLevel(), 4);
    EXPECT_FALSE(holder.IsDirtyById(ItemId::BaseUpgrade_Bed));
    EXPECT_FALSE(holder.IsDirtyById(ItemId::BaseUpgrade_Chest));
    if (c.message.empty()) {
        EXPECT_TRUE(log.Messages().empty());
    } else {
        ASSERT_FALSE(log.Messages().empty());
        // Only the last message is compared, so a case may log others before it.
        EXPECT_EQ(log.Messages().back(), c.message);
    }
}

// Fewer than four fields drop the record silently, while a fifth is ignored. A zero id, an id that
// is no modifier (10 is Wood) and a number that cannot be parsed each drop the record with a
// message.
INSTANTIATE_TEST_SUITE_P(
    GlobalStatModifiers, ModifierRecordTest,
    ::testing::Values(ModifierRecordCase{"ThreeFields", "1203,2,3", false, ""},
                      ModifierRecordCase{"FiveFieldsIgnoreTheExtra", "1203,2,3,0,9", true, ""},
                      ModifierRecordCase{"IdZero", "0,2,3,1", false, "item id was not loaded!"},
                      ModifierRecordCase{"NotAModifier", "10,2,3,1", false,
                                         "Failed to create new global stat modificator with id Wood"},
                      ModifierRecordCase{"UnparsableNumber", "1203,two,3,1", false,
                                         "Global stat modifier record could not be read: 1203,two,3,1"}),
    [](const auto& info) { return info.param.name; });

TEST_F(GlobalStatModifiersTest, TheBaseLevelSumsEveryStatLevelOnceRefreshed) {
    holder.LoadFromString("1203,1,1,0;1203,1,1,0");
    // The second load adds to what is held instead of replacing it. The stat levels, third in each
    // record, are 1, 1 and 4, which gives the 6 expected below.
    holder.LoadFromString("1204,1,4,0");
    EXPECT_EQ(manager.GetGlobalStatValue(GlobalStat::BaseLevel), 0);  // nothing computed yet
    manager.RefreshStats();
    EXPECT_EQ(manager.GetGlobalStatValue(GlobalStat::BaseLevel), 6);
    EXPECT_EQ(manager.GetGlobalStatValue(GlobalStat::None), 0);
    // Loading raises no event; the single StatsChanged comes from RefreshStats.
    EXPECT_EQ(events, std::vector<std::string>{"StatsChanged"});
}

// Listeners hear every creation attempt, a failed one too, and look the modifier up themselves.
TEST_F(GlobalStatModifiersTest, AFailedCreationReturnsNoModifierButRaisesBothEvents) {
    // Wood exists in the catalogue but has no modifier settings. Created still fires with its id,
    // so a listener must cope with a lookup that finds nothing.
    EXPECT_EQ(manager.CreateModificator("BaseLevelUpgrades", ItemId::Wood), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"Created Wood", "StatsChanged"}));
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Failed to create new global stat modificator with id Wood"});
    EXPECT_FALSE(manager.HasGlobalStatModificator(ItemId::Wood));
}

}  // namespace GlobalStatModifiersTestsLocal
}  // namespace ItemsTests
