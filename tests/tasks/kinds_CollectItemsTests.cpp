/*
 * Checks a task that asks for amounts of items: when it counts as complete, what its lines show as
 * still missing, and when it raises updates. A test writes the task's settings as JSON, makes the
 * task from them, starts it, and then changes the inventory or the fake models that the task
 * watches. The list of lines is null until Start builds it, so lines are read after that call. The
 * later tests cover items in flight, the camera target, disposal, and the ingredient lines under a
 * craftable item.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/BraskLogCapture.h"
#include "tasks/kinds/CollectItemsTask.h"
#include "tasks/requirements/ResourceCraftSubRequirement.h"
#include "tasks/requirements/ResourceTaskRequirement.h"
#include "tests/tasks/KindsTestSupport.h"

namespace KindsTests {
namespace CollectItemsTestsLocal {

const char* const Source = "Test";

class CollectItemsTest : public KindsFixture {
protected:
    // A collect task over (item number, amount) pairs.
    CollectItemsTask& Collect(const std::string& resources, const std::string& extra = "") {
        // The extra fields are joined with a comma only when there are some, so the default call
        // leaves no trailing comma in the JSON.
        AddTask("Collect", "CollectItemsTaskSettings",
                "\"_resources\": " + resources + (extra.empty() ? "" : ", " + extra));
        return Make<CollectItemsTask>("Collect");
    }

    // Needs a started task, because TaskRequirements() is null before Start. A wrong index or a
    // line of another type throws, which fails the test instead of reading a bad object.
    static ResourceTaskRequirement& Line(CollectItemsTask& task, size_t index) {
        return dynamic_cast<ResourceTaskRequirement&>(*task.TaskRequirements()->at(index));
    }
};

TEST_F(CollectItemsTest, AnEmptyListNeverCompletesByItself) {
    CollectItemsTask& task = Collect("[]");
    // Null before Start and an empty list after it are two different states, and neither may count
    // as completion, although an empty list has no unmet line.
    EXPECT_EQ(task.TaskRequirements(), nullptr);
    EXPECT_FALSE(task.CheckCompletion());
    task.Start();
    ASSERT_NE(task.TaskRequirements(), nullptr);
    EXPECT_TRUE(task.TaskRequirements()->empty());
    inventory->Add(ItemId::Wood, 100, Source);
    EXPECT_FALSE(task.CheckCompletion());
    EXPECT_FALSE(task.CheckCompletionDisplayed());
}

TEST_F(CollectItemsTest, CompletesWhenEveryListedItemIsHeld) {
    CollectItemsTask& task = Collect(R"([{"_id": 10, "_amount": 5}, {"_id": 18, "_amount": 2}])");
    // Item 18 is metal and item 10 is wood, so the second line is already met at Start while the
    // first still lacks all 5.
    inventory->Add(ItemId::Metal, 2, Source);
    task.Start();
    EXPECT_FALSE(task.CheckCompletion());
    EXPECT_FALSE(Line(task, 0).IsCompleted().Value());
    EXPECT_TRUE(Line(task, 1).IsCompleted().Value());
    EXPECT_EQ(Line(task, 0).Description(), "5");

    // Attached after Start, so the counter sees just the updates caused by the wood added below.
    RaiseCounter updates(task.RequirementsUpdated());
    inventory->Add(ItemId::Wood, 3, Source);
    // The description is the amount still missing: 5 wanted less 3 held gives "2".
    EXPECT_EQ(Line(task, 0).Description(), "2");
    EXPECT_GT(updates.count, 0);
    EXPECT_FALSE(task.CheckCompletion());
    inventory->Add(ItemId::Wood, 2, Source);
    EXPECT_TRUE(task.CheckCompletion());
    // Once enough wood is held, the task stops reporting it as a required resource.
    EXPECT_FALSE(task.GetRequiredResources()->contains(ItemId::Wood));
}

TEST_F(CollectItemsTest, AnItemNeitherListedNorAnIngredientLeavesTheLinesAlone) {
    struct Case {
        const char* name;
        ItemId changed;
        bool metalIsIngredientOfWood;
        bool expectUpdate;
    };
    // Wood is the one listed item. Metal matters only while a recipe makes wood from it; nails go
    // into plywood, which the task does not list, so they must stay silent even though a recipe
    // uses them.
    const std::vector<Case> cases = {
        {"listed item", ItemId::Wood, false, true},
        {"unrelated item", ItemId::Metal, false, false},
        {"ingredient of a listed item", ItemId::Metal, true, true},
        {"ingredient of an unlisted item", ItemId::Nail, true, false},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        AddTask("Collect" + std::to_string(i), "CollectItemsTaskSettings",
                R"("_resources": [{"_id": 10, "_amount": 5}])", 100 + static_cast<int>(i));
    int number = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CollectItemsTask& task = Make<CollectItemsTask>("Collect" + std::to_string(number++));
        // The recipes are shared by all cases, so each case clears those of the one before and
        // sets its own before Start.
        craft->recipes.clear();
        if (test.metalIsIngredientOfWood) {
            craft->Add(ItemId::Wood, {{ItemId::Metal, 2, false}});
            craft->Add(ItemId::Plywood, {{ItemId::Nail, 1, false}});
        }
        task.Start();
        // The two counters separate the levels. An ingredient change raises the task's event but
        // not the line's own, because the amount of wood held is unchanged.
        RaiseCounter lineUpdates(task.TaskRequirements()->at(0)->RequirementUpdated());
        RaiseCounter taskUpdates(task.RequirementsUpdated());
        inventory->Add(test.changed, 1, Source);
        EXPECT_EQ(taskUpdates.count > 0, test.expectUpdate);
        if (test.changed == ItemId::Wood)
            EXPECT_EQ(lineUpdates.count, 1);
        else
            EXPECT_EQ(lineUpdates.count, 0);
        task.Dispose();
    }
}

TEST_F(CollectItemsTest, IconsStillFlyingCountAsMissingUntilTheyLand) {
    auto& flying = models.Add<FakeFlyingResources>();
    CollectItemsTask& task = Collect(R"([{"_id": 10, "_amount": 20}])", R"("_checkTotalAmountEverCollected": false)");
    inventory->Add(ItemId::Wood, 18, Source);
    // Wood in flight is already in the inventory but is not counted yet: 20 wanted less (18 - 2)
    // leaves 4. After landing, 20 less 18 leaves 2.
    flying.pending[ItemId::Wood] = 2;
    task.Start();
    EXPECT_EQ(Line(task, 0).Description(), "4");
    flying.SetPending(ItemId::Wood, 0);
    EXPECT_EQ(Line(task, 0).Description(), "2");
}

TEST_F(CollectItemsTest, TheTotalFlagDecidesWhetherSpendingCounts) {
    for (bool total : {true, false})
        AddTask(total ? "Total" : "Held", "CollectItemsTaskSettings",
                std::string(R"("_resources": [{"_id": 10, "_amount": 5}], "_checkTotalAmountEverCollected": )") +
                    (total ? "true" : "false"),
                total ? 1 : 2);
    // Both passes use the same inventory, and each gives back the 5 wood it adds. The held task
    // therefore starts with exactly 5 and falls to none, so it reopens with "5" missing, while the
    // total task stays done with "0".
    for (bool total : {true, false}) {
        SCOPED_TRACE(total ? "total received" : "held");
        const std::string name = total ? "Total" : "Held";
        CollectItemsTask& task = Make<CollectItemsTask>(name);
        inventory->Add(ItemId::Wood, 5, Source);
        task.Start();
        EXPECT_TRUE(task.CheckCompletion());
        inventory->Remove(ItemId::Wood, 5, Source);
        EXPECT_EQ(task.CheckCompletion(), total);
        EXPECT_EQ(Line(task, 0).Description(), total ? "0" : "5");
        task.Dispose();
    }
}

TEST_F(CollectItemsTest, AnItemWithoutCatalogueEntryIsNeverCollected) {
    // Capturing starts before the task is made, so the error is caught whether it is logged during
    // construction or at Start.
    Brask::BraskLogCapture log;
    CollectItemsTask& task = Collect(R"([{"_id": 65, "_amount": 5}])");
    task.Start();
    EXPECT_EQ(Line(task, 0).GetCountRemaining(), 5);
    EXPECT_FALSE(task.CheckCompletion()) << "the task must not complete by itself";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "There is no settings for item with id Water"))
        << ::testing::PrintToString(log.Messages(Engine::LogLevel::Error));
    task.Dispose();
}

TEST_F(CollectItemsTest, CameraTargetIsTheFirstTaskObjectWhenFocusable) {
    AddTask("Targeted", "CollectItemsTaskSettings", R"("_cameraTarget": 7)", 2);
    {
        // This task names no camera target. It still answers with a list, holding one null, and
        // logs nothing.
        CollectItemsTask& task = Collect("[]");
        auto targets = task.ProvideCameraTarget();
        ASSERT_TRUE(targets.has_value());
        EXPECT_EQ(*targets, std::vector<ICameraFocusable*>{nullptr});
        EXPECT_TRUE(messages.empty());
    }
    CollectItemsTask& task = Make<CollectItemsTask>("Targeted");
    // The same single null comes back for an id that is not registered, but this time with a
    // message, which is how the two situations can be told apart.
    EXPECT_EQ(*task.ProvideCameraTarget(), std::vector<ICameraFocusable*>{nullptr});
    EXPECT_EQ(messages, std::vector<std::string>{"Object with TASK ID 7 is not found in the registry."});

    auto* plain = Spawn<FakeDestructible>("Plain");
    // The same task finds the object once it is registered, so the lookup happens on each request
    // and an earlier miss is not remembered.
    SceneObjectsRegistry::IncludeTaskObject<Engine::Component>(static_cast<TaskObjectId>(7), plain);
    EXPECT_EQ(*task.ProvideCameraTarget(), std::vector<ICameraFocusable*>{plain});
}

TEST_F(CollectItemsTest, DisposeDropsTheProviderAndTheSubscriptions) {
    auto& flying = models.Add<FakeFlyingResources>();
    CollectItemsTask& task = Collect(R"([{"_id": 10, "_amount": 5}])");
    task.Start();
    // The counter is attached before Dispose, so an update still passed on from the inventory or
    // the flying items would show up in it.
    RaiseCounter updates(task.RequirementsUpdated());
    task.Dispose();
    inventory->Add(ItemId::Wood, 5, Source);
    flying.SetPending(ItemId::Wood, 1);
    EXPECT_EQ(updates.count, 0);
    EXPECT_EQ(flying.changed.ListenerCount(), 0u);
    EXPECT_EQ(task.TaskDataRelatedProvider(), nullptr);
    EXPECT_TRUE(task.CheckCompletion());
}

TEST_F(CollectItemsTest, CraftableLinesGetIngredientLinesDuringAScavenge) {
    struct Case {
        const char* name;
        bool scavenge;
        int crafting;
        size_t expectedSubLines;
    };
    // The task wants 3 plywood. With 3 already being crafted nothing more has to be made, so no
    // ingredient lines appear, even during a scavenge. Otherwise the two ingredients of the recipe
    // give two lines.
    const std::vector<Case> cases = {
        {"scavenge skips the crafter check", true, 0, 2},
        {"enough already crafting", true, 3, 0},
        {"no crafter outside a scavenge", false, 0, 0},
    };
    auto& scavenges = models.Add<FakeScavengeActivity>();
    auto& crafts = models.Add<FakeCraftModel>();
    for (size_t i = 0; i < cases.size(); ++i)
        AddTask("Plywood" + std::to_string(i), "CollectItemsTaskSettings",
                R"("_resources": [{"_id": 13, "_amount": 3}])", 200 + static_cast<int>(i));
    int number = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        scavenges.active = test.scavenge;
        crafts.crafting[ItemId::Plywood] = test.crafting;
        CollectItemsTask& task = Make<CollectItemsTask>("Plywood" + std::to_string(number++));
        // The scavenge state, the amount being crafted and the recipe are all in place before
        // Start, which is where the ingredient lines are built.
        craft->Add(ItemId::Plywood, {{ItemId::Wood, 2, false}, {ItemId::Nail, 4, false}});
        task.Start();
        ASSERT_EQ(Line(task, 0).SubRequirements().size(), test.expectedSubLines);
        task.Dispose();
    }
}

TEST_F(CollectItemsTest, IngredientLinesFollowTheirParent) {
    models.Add<FakeScavengeActivity>().active = true;
    auto& crafts = models.Add<FakeCraftModel>();
    CollectItemsTask& task = Collect(R"([{"_id": 13, "_amount": 3}])");
    craft->Add(ItemId::Plywood, {{ItemId::Wood, 2, false}});
    task.Start();
    auto& wood = dynamic_cast<ResourceCraftSubRequirement&>(*Line(task, 0).SubRequirements().at(0));
    EXPECT_EQ(wood.ResourceId(), ItemId::Wood);
    // Three plywood at 2 wood each make 6.
    EXPECT_EQ(wood.Description(), "6");
    EXPECT_FALSE(wood.IsCompleted().Value());

    // An ingredient change reaches the sub-line through the recipe.
    crafts.held[ItemId::Wood] = 6;
    inventory->Add(ItemId::Wood, 6, Source);
    EXPECT_TRUE(wood.IsCompleted().Value());
    EXPECT_FALSE(Line(task, 0).IsCompleted().Value());

    // With the held wood back at 0 the ingredient line could not be met by itself. It stays met
    // because its parent now has all 3 plywood.
    crafts.held[ItemId::Wood] = 0;
    inventory->Add(ItemId::Plywood, 3, Source);
    EXPECT_TRUE(Line(task, 0).IsCompleted().Value());
    EXPECT_TRUE(wood.IsCompleted().Value());
    EXPECT_TRUE(task.CheckCompletion());
}

}  // namespace CollectItemsTestsLocal
}  // namespace KindsTests
