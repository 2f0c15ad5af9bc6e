/*
 * Exercises the task that asks for a main gathering tool or a shovel of a given level: the recipe
 * lines it lists, when it completes and which workbench it shows to the camera. The fixture
 * describes tools and recipes in JSON, and a fake model of held tools gives the player's levels.
 * Tests set those levels through Hold, make tasks through Task, and then add items, start crafts
 * or raise claims by hand. A test with several tasks declares them all before its first call to
 * Task.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/IWorkshopAvailability.h"
#include "framework/BraskLogCapture.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "tasks/kinds/UpgradeGatheringToolTask.h"
#include "tasks/requirements/UpgradeToolTaskItemRequirement.h"
#include "tests/tasks/KindsTestSupport.h"

namespace KindsTests {
namespace UpgradeGatheringToolTestsLocal {

using Tundralis::CraftModel;
using Tundralis::GatheringToolItemSettings;
using Tundralis::GatheringToolType;
using Tundralis::WorkshopId;

using Lines = std::vector<std::pair<ItemId, int>>;

// Can be registered as a workshop and also compared with a camera target, which is all the camera
// test needs. Changes of availability are ignored.
class FakeWorkbench : public Engine::Component, public Tundralis::IWorkshopAvailability, public ICameraFocusable {
public:
    void SetProductionAvailability(bool) override {}
};

// Main tools of levels 1 to 3 and shovels of levels 1 and 2; each tool's
// recipe lists the previous tool beside its resources.
class UpgradeGatheringToolTest : public KindsFixture {
protected:
    // Main tools, shovels and the flamethrower sit in separate lists. The flamethrower belongs to
    // neither of the first two, so it can stand for a tool the task has no level for.
    UpgradeGatheringToolTest() {
        catalogueJson = R"({
            "_resources": [
                {"_id": "Wood", "_namePlural": "Wood", "_icon": "Sprites/Wood"},
                {"_id": "Metal", "_namePlural": "Metal", "_icon": "Sprites/Metal"},
                {"_id": "Nail", "_namePlural": "Nails", "_icon": "Sprites/Nail"}],
            "_gatheringTools": [
                {"_id": "GatheringTool1", "_category": "GatheringTool", "_type": "Main", "_level": 1},
                {"_id": "GatheringTool2", "_category": "GatheringTool", "_type": "Main", "_level": 2},
                {"_id": "GatheringTool3", "_category": "GatheringTool", "_type": "Main", "_level": 3}],
            "_shovelTools": [
                {"_id": "Shovel1", "_category": "Shovel", "_type": "Shovel", "_level": 1},
                {"_id": "Shovel2", "_category": "Shovel", "_type": "Shovel", "_level": 2}],
            "_flameThrowers": [
                {"_id": "FlameThrowerT0L0", "_category": "GatheringTool", "_type": "Flamethrower", "_level": 1}]
        })";
        craftType = "Tundralis.CraftSettings";
        // All main tools share one workbench, so a recipe is found by its item and not by its
        // workshop. The previous tool comes last in one recipe and first in another, so leaving
        // tools out of the lines cannot depend on position.
        craftFields = R"({"_items": [
            {"_itemId": "GatheringTool1", "_workshopId": "Workbench_Axe",
             "_requirements": {"_items": [{"_id": "Wood", "_count": 1}]}},
            {"_itemId": "GatheringTool2", "_workshopId": "Workbench_Axe",
             "_requirements": {"_items": [{"_id": "Wood", "_count": 3}, {"_id": "GatheringTool1", "_count": 1}]}},
            {"_itemId": "GatheringTool3", "_workshopId": "Workbench_Axe",
             "_requirements": {"_items": [{"_id": "GatheringTool2", "_count": 1}, {"_id": "Wood", "_count": 5},
                                          {"_id": "Metal", "_count": 2}]}},
            {"_itemId": "Shovel2", "_workshopId": "Workbench_Shovel",
             "_requirements": {"_items": [{"_id": "Metal", "_count": 4}]}}]})";
        held = &models.Add<FakeHeldTools>();
    }

    // Tasks are declared before the first one is made (the content is written once).
    void Declare(const std::string& tool, const std::string& name) {
        AddTask(name, "UpgradeGatheringToolTaskSettings", R"("_tool": ")" + tool + "\"", ++_guid);
        // Remembered so that Task does not add the same name a second time.
        _declared.push_back(name);
    }
    // Declares the task itself if the name is new, which suits a test with a single task. For a
    // name already declared, the tool argument is not used; the declared tool stands.
    UpgradeGatheringToolTask& Task(const std::string& tool, const std::string& name = "Tool") {
        if (std::find(_declared.begin(), _declared.end(), name) == _declared.end()) Declare(tool, name);
        Load();
        // Must follow Load, which provides the settings, and comes before the task is made so that
        // the held tools know their items by then.
        held->items = settings->Local().Items<Tundralis::ItemsSettings>();
        if (crafts == nullptr) {
            crafts = &models.Add<CraftModel>(*craftSettings, *inventory, CraftModel::Collaborators{});
            crafts->LoadSync();
        }
        return Make<UpgradeGatheringToolTask>(name);
    }

    // Writes the level directly and raises nothing itself. Tests ask IsCompleted again after each
    // change.
    void Hold(GatheringToolType type, int level) { held->levels[type] = level; }

    static Lines LinesOf(const UpgradeGatheringToolTask& task) { return RequiredLines<UpgradeToolTaskItemRequirement>(task); }
    static bool AllMet(const UpgradeGatheringToolTask& task) { return AllLinesMet(task); }

    FakeHeldTools* held = nullptr;
    CraftModel* crafts = nullptr;
    Brask::BraskLogCapture log;

private:
    int _guid = 0;
    std::vector<std::string> _declared;
};

// One walk through the recipes from the held tool to the target, with the summed lines in the
// order they should appear.
struct ToolWalkCase {
    const char* name;
    int heldLevel;  // 0: no main tool held
    // When set, GatheringTool2 is being crafted at the axe workbench before the task starts.
    bool toolOnWorkbench;
    const char* target;
    Lines expected;
    bool allMet;
};

class UpgradeGatheringToolWalkTest : public UpgradeGatheringToolTest,
                                     public testing::WithParamInterface<ToolWalkCase> {};

TEST_P(UpgradeGatheringToolWalkTest, LinesSumTheRecipesUpToTheTargetToolWithoutTools) {
    const ToolWalkCase& c = GetParam();
    UpgradeGatheringToolTask& task = Task(c.target);
    // Level 0 leaves the held tools untouched instead of storing a zero, so the case really has no
    // entry for a main tool.
    if (c.heldLevel > 0) Hold(GatheringToolType::Main, c.heldLevel);
    if (c.toolOnWorkbench) {
        // Exactly what the recipe of GatheringTool2 asks for: 3 Wood and the first tool.
        inventory->Add(ItemId::Wood, 3, "Test");
        inventory->Add(ItemId::GatheringTool1, 1, "Test");
        crafts->StartCraft(WorkshopId::Workbench_Axe, ItemId::GatheringTool2, 1);
        // Stops the case here if the craft did not start, as the expected lines would then mean
        // nothing.
        ASSERT_NE(crafts->GetCraftingItem(WorkshopId::Workbench_Axe), nullptr);
    }
    // Started only after the craft is running, so the first list already counts the tool on the
    // workbench.
    task.Start();
    ASSERT_NE(task.TaskRequirements(), nullptr);
    EXPECT_EQ(LinesOf(task), c.expected);
    EXPECT_EQ(AllMet(task), c.allMet);
}

// Holding level 1, the recipes of levels 2 and 3 add up to 3 + 5 = 8 Wood and 2 Metal. Holding
// nothing adds the first recipe's Wood, making 9. At level 3 no recipe remains, so the target's
// own lines are kept with counts of zero, which are met at once.
INSTANTIATE_TEST_SUITE_P(
    Walks, UpgradeGatheringToolWalkTest,
    testing::Values(
        ToolWalkCase{"TwoRecipesNeedingOneItemShareALine", 1, false, "GatheringTool3",
                     {{ItemId::Wood, 8}, {ItemId::Metal, 2}}, false},
        ToolWalkCase{"OneLevelBelowTakesTheLastRecipeOnly", 2, false, "GatheringTool3",
                     {{ItemId::Wood, 5}, {ItemId::Metal, 2}}, false},
        // The tool on the workbench already took its recipe's items (its lines are met by the running craft).
        ToolWalkCase{"AToolOnTheWorkbenchStartsOneLevelFurther", 1, true, "GatheringTool3",
                     {{ItemId::Wood, 5}, {ItemId::Metal, 2}}, true},
        ToolWalkCase{"AToolAlreadyReachedFallsBackToItsRecipeAtZero", 3, false, "GatheringTool3",
                     {{ItemId::Wood, 0}, {ItemId::Metal, 0}}, true},
        ToolWalkCase{"NoToolHeldWalksFromTheFirstTool", 0, false, "GatheringTool3",
                     {{ItemId::Wood, 9}, {ItemId::Metal, 2}}, false}),
    [](const testing::TestParamInfo<ToolWalkCase>& info) { return std::string(info.param.name); });

// Neither task is started: completion and the log text are expected to work from the held level
// and the settings alone. Level 2 is still short of the axe's target, and level 3 meets it.
TEST_F(UpgradeGatheringToolTest, CompletesOnTheHeldToolsLevelAndNamesItInTheLog) {
    Declare("GatheringTool3", "Axe");
    Declare("Shovel2", "Shovel");
    UpgradeGatheringToolTask& axe = Task("GatheringTool3", "Axe");
    UpgradeGatheringToolTask& shovel = Task("Shovel2", "Shovel");
    EXPECT_EQ(axe.GetLogString(), "Upgrade gathering tool to level 3");
    EXPECT_EQ(shovel.GetLogString(), "Upgrade shovel to level 2");
    EXPECT_FALSE(axe.IsCompleted());
    Hold(GatheringToolType::Main, 2);
    EXPECT_FALSE(axe.IsCompleted());
    Hold(GatheringToolType::Main, 3);
    EXPECT_TRUE(axe.IsCompleted());
    // A main tool says nothing of the shovel.
    EXPECT_FALSE(shovel.IsCompleted());
    Hold(GatheringToolType::Shovel, 2);
    EXPECT_TRUE(shovel.IsCompleted());
}

// Both held tools are one level below their targets, so each task lists just its last recipe.
TEST_F(UpgradeGatheringToolTest, AClaimAtTheShovelWorkbenchMeetsOnlyTheShovelTasksLines) {
    Hold(GatheringToolType::Main, 2);
    Hold(GatheringToolType::Shovel, 1);
    Declare("GatheringTool3", "Axe");
    Declare("Shovel2", "Shovel");
    UpgradeGatheringToolTask& axe = Task("GatheringTool3", "Axe");
    UpgradeGatheringToolTask& shovel = Task("Shovel2", "Shovel");
    axe.Start();
    shovel.Start();
    ASSERT_FALSE(AllMet(axe));
    ASSERT_FALSE(AllMet(shovel));
    // The claim is raised by hand without a craft or items behind it, and the held shovel stays at
    // level 1. The lines are therefore met by the claim itself, and only for the task whose
    // workbench it names.
    crafts->CraftedItemsClaimed().Raise(WorkshopId::Workbench_Shovel, ItemId::Shovel2, 1);
    EXPECT_TRUE(AllMet(shovel));
    EXPECT_FALSE(AllMet(axe));
    crafts->CraftedItemsClaimed().Raise(WorkshopId::Workbench_Axe, ItemId::GatheringTool3, 1);
    EXPECT_TRUE(AllMet(axe));
}

TEST_F(UpgradeGatheringToolTest, ACraftAtEitherWorkbenchStopsItemRefreshesOfBothKinds) {
    Hold(GatheringToolType::Main, 2);
    UpgradeGatheringToolTask& axe = Task("GatheringTool3");
    axe.Start();
    // Wood is at index 0 although the recipe begins with GatheringTool2, because tools are left
    // out of the lines. The reference cast throws if the line is of another type.
    auto& wood = dynamic_cast<UpgradeToolTaskItemRequirement&>(*axe.TaskRequirements()->at(0));
    ASSERT_EQ(wood.ResourceId(), ItemId::Wood);
    RaiseCounter updates(axe.RequirementsUpdated());
    inventory->Add(ItemId::Wood, 2, "Test");
    EXPECT_GT(updates.count, 0);

    // A shovel on its workbench: the main tool's lines stop following the inventory.
    inventory->Add(ItemId::Metal, 4, "Test");
    // Uses the 4 Metal just added, which is the whole recipe of Shovel2.
    crafts->StartCraft(WorkshopId::Workbench_Shovel, ItemId::Shovel2, 1);
    ASSERT_NE(crafts->GetCraftingItem(WorkshopId::Workbench_Shovel), nullptr);
    // Read after the craft has started, since adding the Metal and starting the craft may raise
    // updates of their own.
    const int before = updates.count;
    inventory->Add(ItemId::Wood, 10, "Test");
    EXPECT_EQ(updates.count, before);
    // By now 2 + 10 = 12 Wood have been added against the 5 needed, so an unmet line shows that it
    // no longer follows the inventory.
    EXPECT_FALSE(wood.IsCompleted().Value());
}

// The error comes from making the task, so it is checked before Start. The requirement list is
// then empty but not null, and an empty list must not count as completion, even with a level 3
// main tool in hand.
TEST_F(UpgradeGatheringToolTest, AnItemThatIsNoToolIsLoggedAndTheTaskNeverCompletes) {
    UpgradeGatheringToolTask& task = Task("Wood");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[UpgradeGatheringToolTask.constr()] Unkown tool. Wood"));
    EXPECT_EQ(task.ToolItem(), nullptr);
    Hold(GatheringToolType::Main, 3);
    task.Start();
    ASSERT_NE(task.TaskRequirements(), nullptr);
    EXPECT_TRUE(task.TaskRequirements()->empty());
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(task.GetLogString(), "");
}

// The flamethrower is found as a tool item, yet its target level is -1.
TEST_F(UpgradeGatheringToolTest, AToolOfAnotherTypeIsNoLevelOfTheMainOrShovelListsAndNeverCompletes) {
    UpgradeGatheringToolTask& task = Task("FlameThrowerT0L0");
    ASSERT_NE(task.ToolItem(), nullptr);
    EXPECT_EQ(task.TargetLevel(), -1);
    // A held level of 1 is above -1, so comparing the levels alone would complete the task. An
    // unknown target level has to rule that out.
    Hold(GatheringToolType::Flamethrower, 1);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(task.GetLogString(), "");
    // The list still has its one slot, holding null, so reading index 0 is valid.
    EXPECT_EQ(task.ProvideCameraTarget()->at(0), nullptr);
}

// The benches are registered under different workshop ids, so a task that ignored its tool's type
// would return the wrong one.
TEST_F(UpgradeGatheringToolTest, TheCameraTargetIsTheWorkbenchOfTheToolsType) {
    auto* axeBench = Spawn<FakeWorkbench>("AxeBench");
    auto* shovelBench = Spawn<FakeWorkbench>("ShovelBench");
    SceneObjectsRegistry::Include<Tundralis::IWorkshopAvailability>(static_cast<int>(WorkshopId::Workbench_Axe),
                                                                    axeBench);
    SceneObjectsRegistry::Include<Tundralis::IWorkshopAvailability>(static_cast<int>(WorkshopId::Workbench_Shovel),
                                                                    shovelBench);
    // Both are declared here because the first Task call below writes the content. The tasks are
    // not started, so the camera target must be available before Start.
    Declare("GatheringTool2", "Axe");
    Declare("Shovel2", "Shovel");
    EXPECT_EQ(Task("GatheringTool2", "Axe").ProvideCameraTarget()->at(0), axeBench);
    EXPECT_EQ(Task("Shovel2", "Shovel").ProvideCameraTarget()->at(0), shovelBench);
}

}  // namespace UpgradeGatheringToolTestsLocal
}  // namespace KindsTests
