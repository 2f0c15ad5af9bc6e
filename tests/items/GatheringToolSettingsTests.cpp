/*
 * Checks how ItemsSettings finds gathering tools by level, by id and by nearest level, and how a
 * tool reports its damage. MainTools writes a catalogue whose main tools have the requested
 * levels, next to a fixed set of shovels and one flamethrower. The parameterized suite loads a new
 * list for each nearest-level case, while ToolLookupTest uses one list with a repeated level. The
 * last test skips these helpers and loads a faulty catalogue that must be refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/catalogue/ItemsSettings.h"
#include "platform/core/Log.h"
#include "tests/items/ItemsTestSupport.h"

namespace ItemsTests {
namespace GatheringToolSettingsTestsLocal {

using Tundralis::GatheringDamage;
using Tundralis::GatheringToolType;
using Tundralis::ItemId;

// Main tools with the given levels, in list order, ids from GatheringTool0 on.
std::string MainTools(const std::vector<int>& levels) {
    // Stays empty for an empty level list, which yields a valid empty JSON array.
    std::string list;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (!list.empty()) list += ",";
        // The id is written as a number, 100 plus the index, so levels {3, 7, 9} become ids 100,
        // 101 and 102.
        list += R"({"_id": )" + std::to_string(100 + i) + R"(, "_category": "GatheringTool", "_level": )" +
                std::to_string(levels[i]) + "}";
    }
    // The second shovel reuses the id of the first main tool, at level 9, so that a lookup across
    // all kinds has two candidates. The flamethrower has no level, and the main tools have no
    // damage table.
    return R"({"_gatheringTools": [)" + list + R"(],
        "_shovelTools": [{"_id": "Shovel0", "_category": "Shovel", "_type": "Shovel", "_level": 0,
                          "_damage": [{"_damageType": "Strong", "_damageValue": 4}]},
                         {"_id": "GatheringTool0", "_category": "Shovel", "_type": "Shovel", "_level": 9}],
        "_flameThrowers": [{"_id": "FlameThrowerT0L0", "_category": "FlameThrower", "_type": "Flamethrower",
                            "_damage": [{"_damageType": "Regular", "_damageValue": 20}],
                            "_itemsToSpendPerHit": [{"_id": "Fuel", "_amount": 1}]}]})";
}

struct ClosestCase {
    std::string name;
    std::vector<int> levels;
    int target;
    int expectedLevel;  // -1: none
};

class ClosestLevelTest : public InventoryFixture, public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(ClosestLevelTest, PicksByTheWalkInListOrder) {
    const ClosestCase& c = GetParam();
    const Tundralis::ItemsSettings* items = LoadCatalogue(MainTools(c.levels));
    const Tundralis::GatheringToolItemSettings* tool = items->GetGatheringToolClosestToLevel(GatheringToolType::Main, c.target);
    // A negative expected level stands for a null result, and the test stops there because there
    // is no tool to read a level from.
    if (c.expectedLevel < 0) {
        EXPECT_EQ(tool, nullptr);
        return;
    }
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->Level(), c.expectedLevel);
}

// The walk relies on levels in ascending order. With {3, 7, 9} and target 5 it gives 3, the
// highest level not above the target. With {9, 3, 7} the first entry is already above 5, so 9
// comes back although 3 would fit.
INSTANTIATE_TEST_SUITE_P(ItemsSettings, ClosestLevelTest,
                         ::testing::Values(ClosestCase{"ExactLevel", {0, 1, 2, 3, 4, 5, 6, 7}, 5, 5},
                                           ClosestCase{"HighestBelowTarget", {3, 7, 9}, 5, 3},
                                           ClosestCase{"AllAboveGivesTheFirst", {3, 7, 9}, 1, 3},
                                           ClosestCase{"UnsortedKeepsTheFirst", {9, 3, 7}, 5, 9},
                                           ClosestCase{"EmptyList", {}, 5, -1}),
                         [](const auto& info) { return info.param.name; });

class ToolLookupTest : public InventoryFixture {
protected:
    // Gives GatheringTool0 level 0, and both GatheringTool1 and GatheringTool2 level 1, so a
    // search for level 1 has to choose between two tools.
    const Tundralis::ItemsSettings* items = LoadCatalogue(MainTools({0, 1, 1}));
};

TEST_F(ToolLookupTest, LevelAndIdLookupsSearchOnlyTheListOfTheKind) {
    // The first match in list order wins, so GatheringTool2 is not returned. The two shovels have
    // levels 0 and 9, which is why asking for a shovel of level 1 below finds nothing.
    EXPECT_EQ(items->GetGatheringToolForLevel(GatheringToolType::Main, 1)->Id(), ItemId::GatheringTool1);
    EXPECT_EQ(items->GetGatheringToolForLevel(GatheringToolType::Undefined, 0), nullptr);
    EXPECT_EQ(items->GetGatheringToolForLevel(GatheringToolType::Shovel, 1), nullptr);
    // The catalogue entry leaves the level out, and it reads as 0.
    EXPECT_EQ(items->GetGatheringToolForId(GatheringToolType::Flamethrower, ItemId::FlameThrowerT0L0)->Level(), 0);
    EXPECT_EQ(items->GetGatheringToolForId(GatheringToolType::Main, ItemId::Shovel0), nullptr);
    // An id listed as a main tool and as a shovel is the main tool.
    EXPECT_EQ(items->GetGatheringToolForId(ItemId::GatheringTool0)->Type(), GatheringToolType::Main);
    EXPECT_EQ(items->GetGatheringToolForId(ItemId::Shovel0)->Type(), GatheringToolType::Shovel);
    EXPECT_EQ(items->GetGatheringToolLevel(ItemId::GatheringTool2), 1);
    // An id that is no tool gives an empty optional, which keeps it apart from a tool whose level
    // is 0.
    EXPECT_EQ(items->GetGatheringToolLevel(ItemId::Wood), std::nullopt);
}

TEST_F(ToolLookupTest, DamageComesFromTheTableAndAMissingStrengthIsLoggedAsZero) {
    ItemsLogCapture log;
    const auto* shovel = items->GetGatheringToolForId(ItemId::Shovel0);
    // The shovel's table holds only Strong damage. Asking for Regular yields 0 with a message, and
    // combat damage, which also needs Regular, yields 0 with a longer message of its own.
    EXPECT_EQ(shovel->GetDamage(GatheringDamage::Strong), 4.0f);
    EXPECT_EQ(shovel->GetDamage(GatheringDamage::Regular), 0.0f);
    EXPECT_EQ(shovel->GetCombatDamage(), 0.0f);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                "Damage value for type Regular not found in settings.",
                                "Damage value for type Regular not found in settings. (calculating combat damage)"}));
    EXPECT_EQ(items->GetGatheringToolForId(ItemId::FlameThrowerT0L0)->GetCombatDamage(), 20.0f);
    EXPECT_EQ(items->GetGatheringToolForId(ItemId::FlameThrowerT0L0)->ItemsToSpendPerHit(),
              std::vector<Tundralis::ItemTypeAmountPair>{Tundralis::ItemTypeAmountPair(ItemId::Fuel, 1)});
    // The authored main tools carry neither damage nor range, so 10 and 1.75 are what
    // MainToolItemSettings reports without them, where the shovel fell back to 0.
    const auto* main = dynamic_cast<const Tundralis::MainToolItemSettings*>(items->GetGatheringToolForId(ItemId::GatheringTool0));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetCombatDamage(), 10.0f);
    EXPECT_EQ(main->Range(), 1.75f);
}

TEST_F(InventoryFixture, AStrengthListedTwiceFailsTheCatalogueNamingItAndTheTool) {
    SettingsTests::WriteSettingsContent(host, {{"Items", "Tundralis.ItemsSettings", R"({"_gatheringTools": [
        {"_id": "GatheringTool0", "_damage": [{"_damageType": "Regular", "_damageValue": 1},
                                             {"_damageType": "Regular", "_damageValue": 2}]}]})"}});
    // Loaded directly through the asset catalogue because the load is expected to fail and the
    // test needs the handle. One repeated strength makes the whole asset invalid, not just the
    // tool that holds it.
    Engine::AssetHandle handle = catalogue.LoadAsset<Tundralis::ItemsSettings>("Items");
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error,
                                                "Damage type Regular is listed twice for item GatheringTool0"));
}

}  // namespace GatheringToolSettingsTestsLocal
}  // namespace ItemsTests
