/*
 * Exercises requirement lines on their own, the helper functions that search lists of them, and
 * the provider that decides when a scavenge task is done. Lines made by the fixture belong to no
 * task, so nothing refreshes them when the inventory changes and the test calls UpdateRequirement
 * itself. Later tests build tasks from loaded assets, in one case passing the provider and its
 * collaborators in by hand, and read the pairs of item and opening task from a settings asset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tasks/IItemSource.h"
#include "tasks/IScavengeExit.h"
#include "tasks/kinds/CollectItemsTask.h"
#include "tasks/kinds/UnfinishableTask.h"
#include "tasks/requirements/CollectTaskItemRequirement.h"
#include "tasks/requirements/IScavengeTaskObjects.h"
#include "tasks/requirements/ResourceCraftSubRequirement.h"
#include "tasks/requirements/ResourceOpeningTasksSettings.h"
#include "tasks/requirements/ScavengeTaskDataRelatedProvider.h"
#include "tasks/requirements/TaskExtensions.h"
#include "tests/tasks/KindsTestSupport.h"

namespace KindsTests {
namespace RequirementTestsLocal {

class RequirementsTest : public KindsFixture {
protected:
    // A collect line on the item with ingredient lines for its recipe.
    std::unique_ptr<CollectTaskItemRequirement> Line(ItemId id, int amount) {
        auto line = std::make_unique<CollectTaskItemRequirement>(&models, id, amount, false);
        line->UpdateRequirement();
        // Ingredient lines are built from the recipe known at this moment, so a test adds its
        // recipes first.
        line->CreateSubRequirements();
        return line;
    }
};

TEST_F(RequirementsTest, SearchFindsLinesAndIngredientsOfUnmetParents) {
    Load();
    models.Add<FakeScavengeActivity>().active = true;
    models.Add<FakeCraftModel>();
    craft->Add(ItemId::Plywood, {{ItemId::Wood, 2, false}, {ItemId::Nail, 1, false}});
    ITaskRequirement::List lines;
    lines.push_back(Line(ItemId::Plywood, 2));
    lines.push_back(Line(ItemId::Wood, 1));
    auto& plywood = dynamic_cast<ResourceTaskRequirement&>(*lines[0]);
    ASSERT_EQ(plywood.SubRequirements().size(), 2u);

    // Results follow list order, with an ingredient line in its parent's place: plywood's wood
    // ingredient comes before the separate wood line.
    auto found = TaskExtensions::FindRequirementsWithItemId(lines, ItemId::Wood);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], plywood.SubRequirements()[0].get());
    EXPECT_EQ(found[1], lines[1].get());
    EXPECT_TRUE(TaskExtensions::HasRequirementWithItemId(lines, ItemId::Nail));
    EXPECT_FALSE(TaskExtensions::HasRequirementWithItemId(lines, ItemId::Metal));
    EXPECT_EQ(TaskExtensions::ToItemIdsList(lines), (std::vector<ItemId>{ItemId::Plywood, ItemId::Wood}));

    // Once the parent is met its ingredients are no longer searched.
    inventory->Add(ItemId::Plywood, 2, "Test");
    plywood.UpdateRequirement();
    // No wood is held, so the ingredient is met only because its parent is.
    EXPECT_TRUE(plywood.SubRequirements()[0]->IsCompleted().Value());
    found = TaskExtensions::FindRequirementsWithItemId(lines, ItemId::Wood);
    EXPECT_EQ(found, std::vector<ResourceTaskRequirement*>{dynamic_cast<ResourceTaskRequirement*>(lines[1].get())});
    for (auto& line : lines) line->Dispose();
}

TEST_F(RequirementsTest, OnlyDirectIngredientsAreCraftComponents) {
    Load();
    craft->Add(ItemId::Plywood, {{ItemId::Wood, 2, false}});
    craft->Add(ItemId::Wood, {{ItemId::Nail, 1, false}});
    // Metal has no recipe, so the check has to pass over it and go on to plywood.
    const std::vector<ItemId> required = {ItemId::Metal, ItemId::Plywood};
    EXPECT_TRUE(TaskExtensions::CheckIsCraftComponent(nullptr, ItemId::Wood, required, craft));
    // Nail goes into wood and wood into plywood, but the search stops one level down, so nail is
    // not a component of plywood.
    EXPECT_FALSE(TaskExtensions::CheckIsCraftComponent(nullptr, ItemId::Nail, required, craft));
    EXPECT_FALSE(TaskExtensions::CheckIsCraftComponent(nullptr, ItemId::Plywood, required, craft));
    EXPECT_FALSE(TaskExtensions::CheckIsCraftComponent(nullptr, ItemId::Wood, required, nullptr));
    const std::vector<Tundralis::ItemTypeAmountPair> pairs = {{ItemId::Plywood, 3}};
    EXPECT_TRUE(TaskExtensions::CheckIsCraftComponent(nullptr, ItemId::Wood, pairs, craft));
}

TEST_F(RequirementsTest, ARequirementBecomesIncompleteAgainAndNotifiesOnlyOnChange) {
    Load();
    auto line = Line(ItemId::Wood, 2);
    int changes = 0;
    const Engine::SubscriptionId id = line->IsCompleted().Changed.Subscribe([&changes] { ++changes; });
    RaiseCounter updates(line->RequirementUpdated());
    inventory->Add(ItemId::Wood, 2, "Test");
    line->UpdateRequirement();
    // The second update finds the same value: Changed stays at one call, while RequirementUpdated
    // is raised by each update and reaches 2.
    line->UpdateRequirement();
    EXPECT_TRUE(line->IsCompleted().Value());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(updates.count, 2);
    inventory->Remove(ItemId::Wood, 1, "Test");
    EXPECT_TRUE(line->IsCompleted().Value());
    // One wood of two is left. CheckCompletion counts again when called, while IsCompleted keeps
    // the result of the last update until the next one.
    EXPECT_FALSE(line->CheckCompletion());
    line->UpdateRequirement();
    EXPECT_FALSE(line->IsCompleted().Value());
    line->ForceComplete();
    EXPECT_TRUE(line->IsCompleted().Value());
    // Three updates were made since the counter was created; ForceComplete changes the value
    // without raising RequirementUpdated.
    EXPECT_EQ(updates.count, 3);
    line->IsCompleted().Changed.Unsubscribe(id);
    line->Dispose();
    // The counter is still subscribed here, so the zero comes from Dispose clearing the event's
    // listeners.
    EXPECT_EQ(line->RequirementUpdated().ListenerCount(), 0u);
}

TEST_F(RequirementsTest, RequiredResourcesHoldTheUnmetLinesInOrder) {
    AddTask("Collect", "CollectItemsTaskSettings",
            R"("_resources": [{"_id": 18, "_amount": 4}, {"_id": 10, "_amount": 1}, {"_id": 40, "_amount": 3}])");
    auto& task = Make<CollectItemsTask>("Collect");
    // Before Start there are no lines, and the result holds no value rather than an empty
    // collection.
    EXPECT_FALSE(task.GetRequiredResources().has_value());
    inventory->Add(ItemId::Wood, 1, "Test");
    task.Start();
    auto resources = task.GetRequiredResources();
    ASSERT_TRUE(resources.has_value());
    std::vector<std::pair<ItemId, int>> entries(resources->begin(), resources->end());
    // The one wood asked for is held, so its line drops out; metal and nails keep the order of the
    // asset and their required amounts.
    EXPECT_EQ(entries, (std::vector<std::pair<ItemId, int>>{{ItemId::Metal, 4}, {ItemId::Nail, 3}}));
}

// ---- the scavenge's provider ----

class FakeItemSource : public Tundralis::ModelBase, public Tundralis::IItemSource {
public:
    std::vector<ItemId> obtainable;
    bool CheckCanBeObtained(ItemId item, const std::vector<Tundralis::IDestructibleObject*>&) const override {
        return std::find(obtainable.begin(), obtainable.end(), item) != obtainable.end();
    }
    bool TryShowItemSource(ItemId) override { return false; }
};

class FakeScavenge : public Tundralis::ModelBase, public Tundralis::IScavengeTaskObjects {
public:
    std::vector<Tundralis::IDestructibleObject*> objects;
    const std::vector<Tundralis::IDestructibleObject*>& TaskRelevantDestructibleObjects() const override {
        return objects;
    }
};

class FakeExit : public Engine::Component, public Tundralis::IScavengeExit {};

TEST_F(RequirementsTest, AScavengeTaskIsDoneWhenNothingItNeedsCanBeHad) {
    AddTask("Collect", "CollectItemsTaskSettings",
            R"("_resources": [{"_id": 10, "_amount": 5}, {"_id": 18, "_amount": 1}])");
    AddTask("End", "UnfinishableTaskSettings", "", 2);
    Load();
    // These fakes are handed to the provider as plain pointers and not added to models. They are
    // declared before the task and so outlive it.
    FakeItemSource source;
    FakeScavenge scavenge;
    FakeFlyingResources flying;
    Engine::AssetHandle handle = catalogue.LoadAsset("Tasks/Collect");
    CollectItemsTask task(0, &models, handle.ResultAs<TaskSettings>(),
                          std::make_unique<ScavengeTaskDataRelatedProvider>(&source, &scavenge, &flying, inventory));
    auto& provider = dynamic_cast<ScavengeTaskDataRelatedProvider&>(*task.TaskDataRelatedProvider());
    EXPECT_TRUE(provider.CanShowTarget());
    // Not started: no lines, nothing to progress.
    EXPECT_TRUE(task.CheckCompletion());
    task.Start();
    // Wood is short by 5 and can still be obtained, so the task goes on; metal alone being out of
    // reach does not end it.
    source.obtainable = {ItemId::Wood};
    EXPECT_FALSE(task.CheckCompletion());
    // With the list empty, nothing missing can be had and the task counts as done with no item
    // collected.
    source.obtainable = {};
    EXPECT_TRUE(task.CheckCompletion());
    // Icons still flying hold back only what the HUD shows.
    flying.pending[ItemId::Metal] = 1;
    EXPECT_TRUE(task.CheckCompletion());
    EXPECT_FALSE(task.CheckCompletionDisplayed());
    task.Dispose();

    Engine::AssetHandle end = catalogue.LoadAsset("Tasks/End");
    // All four collaborators may be null: completion is then reported and the target lookup still
    // works.
    UnfinishableTask plain(0, &models, end.ResultAs<TaskSettings>(),
                           std::make_unique<ScavengeTaskDataRelatedProvider>(nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(plain.CheckCompletion());
    EXPECT_EQ(*plain.TaskDataRelatedProvider()->GetTaskTarget(), std::vector<ICameraFocusable*>{nullptr});
    auto* exit = Spawn<FakeExit>("Exit");
    SceneObjectsRegistry::Include<Tundralis::IScavengeExit>(1, exit);
    // The exit is looked up again on this request, so one registered after the first answer is
    // found.
    EXPECT_EQ(*plain.TaskDataRelatedProvider()->GetTaskTarget(), std::vector<ICameraFocusable*>{exit});
    plain.Dispose();
    handle.Release();
    end.Release();
}

TEST_F(RequirementsTest, OpeningTasksNameTheTaskOfTheFirstPair) {
    AddTask("Open", "UnfinishableTaskSettings", "");
    // The last argument picks the number of the guid: 2 here, and 1 for the task above, which
    // leaves it out.
    AddTask("Later", "UnfinishableTaskSettings", "", 2);
    AddAsset("Settings/Opening", "Tundralis.Gameplay.Tasks.ResourceOpeningTasksSettings",
             R"({"_resourceTaskOpeningPairs": [{"_taskToOpen": "Tasks/Open", "_itemId": 13},
                                                {"_taskToOpen": "Tasks/Later", "_itemId": "Plywood"},
                                                {"_taskToOpen": "Tasks/Later", "_itemId": 40}]})");
    Load();
    Engine::AssetHandle handle = catalogue.LoadAsset("Settings/Opening");
    const auto* opening = handle.ResultAs<ResourceOpeningTasksSettings>();
    ASSERT_NE(opening, nullptr);
    ASSERT_NE(opening->GetOpeningTask(ItemId::Plywood), nullptr);
    // The number 13 and the name Plywood denote the same item, so two pairs match and the first
    // one, which opens the first task, wins.
    EXPECT_EQ(opening->GetOpeningTask(ItemId::Plywood)->Guid(), TasksTests::GuidText(1));
    ASSERT_NE(opening->GetOpeningTask(ItemId::Nail), nullptr);
    EXPECT_EQ(opening->GetOpeningTask(ItemId::Nail)->Guid(), TasksTests::GuidText(2));
    EXPECT_EQ(opening->GetOpeningTask(ItemId::Wood), nullptr);
    handle.Release();
}

}  // namespace RequirementTestsLocal
}  // namespace KindsTests
