/*
 * Checks what the task view models report for real task objects whose surroundings are fakes. The
 * fixture adds the fake session, camera, scavenge, held-tool and object models, then MakeTask
 * builds a task from JSON settings and View wraps it in a view model and completes its set-up.
 * Tests then change a fake, the inventory or the task, raise an event by hand where the fake does
 * not, and read the view's properties. Views are kept by the fixture and disposed in its
 * destructor, while the tasks and models they refer to still exist.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/BraskLogCapture.h"
#include "tasks/kinds/CollectItemsTask.h"
#include "tasks/kinds/DestructibleObjectGroupTask.h"
#include "tasks/kinds/UnfinishableTask.h"
#include "tasks/kinds/UpgradeGatheringToolTask.h"
#include "tasks/kinds/UpgradeObjectTask.h"
#include "tasks/view_models/CollectTaskViewModel.h"
#include "tasks/view_models/DestructibleObjectGroupTaskViewModel.h"
#include "tasks/view_models/IToolLevelRequirementViewModel.h"
#include "tasks/view_models/TaskViewModelFactories.h"
#include "tasks/view_models/UnfinishableTaskViewModel.h"
#include "tasks/view_models/UpgradeObjectTaskViewModel.h"
#include "tasks/view_models/UpgradeToolTaskViewModel.h"
#include "tests/tasks/KindsTestSupport.h"

namespace KindsTests {
namespace TaskViewModelsTestsLocal {

using Tundralis::GatheringToolType;
using Tundralis::UI::ITaskViewModel;
using namespace Tundralis::UI::Tasks;

// Holds what the tests share: a small catalogue with three resources and three levels of the Main
// gathering tool, plus raw pointers to fakes that are added to models, which the view models are
// constructed with.
class TaskViewModelTest : public KindsFixture {
protected:
    TaskViewModelTest() {
        // Only GatheringTool2 has an icon here, and the tool requirement test relies on it: a
        // requirement of level 2 must resolve to Sprites/Axe2.
        catalogueJson = R"({
            "_resources": [
                {"_id": "Wood", "_namePlural": "Wood", "_icon": "Sprites/Wood"},
                {"_id": "Metal", "_namePlural": "Metal", "_icon": "Sprites/Metal"},
                {"_id": "Plywood", "_namePlural": "Plywood", "_icon": "Sprites/Plywood"}],
            "_gatheringTools": [
                {"_id": "GatheringTool1", "_category": "GatheringTool", "_type": "Main", "_level": 1},
                {"_id": "GatheringTool2", "_category": "GatheringTool", "_type": "Main", "_level": 2,
                 "_icon": "Sprites/Axe2"},
                {"_id": "GatheringTool3", "_category": "GatheringTool", "_type": "Main", "_level": 3}]
        })";
        session = &models.Add<FakeSessionTasks>();
        camera = &models.Add<TasksTests::FakeCamera>();
        scavenges = &models.Add<FakeScavengeActivity>();
        held = &models.Add<FakeHeldTools>();
        objects = &models.Add<FakeUpgradableObjectsModel>();
    }

    template <typename T>
    T& MakeTask(const std::string& name) {
        T& task = Make<T>(name);
        // The held-tools fake gets its item settings after Make has run and before any view is
        // built, so tests that need tool levels should create tasks through this helper and not
        // through Make directly.
        held->items = settings->Local().Items<Tundralis::ItemsSettings>();
        return task;
    }
    template <typename VM, typename T>
    VM& View(T& task) {
        // ViewModelCreated is a separate step after construction, so a view made without this
        // helper has to call it too. The vector holds pointers, so references returned earlier
        // stay valid when it grows.
        _views.push_back(std::make_unique<VM>(task, models));
        auto& view = static_cast<VM&>(*_views.back());
        view.ViewModelCreated();
        return view;
    }
    // Runs before the members and the base fixture are destroyed, so views can still detach from
    // their sources. Some tests dispose a view themselves, which means Dispose must accept a
    // second call.
    ~TaskViewModelTest() override {
        for (auto& view : _views) view->Dispose();
    }

    FakeSessionTasks* session = nullptr;
    TasksTests::FakeCamera* camera = nullptr;
    FakeScavengeActivity* scavenges = nullptr;
    FakeHeldTools* held = nullptr;
    FakeUpgradableObjectsModel* objects = nullptr;

private:
    std::vector<std::unique_ptr<TaskViewModelBase>> _views;
};

TEST_F(TaskViewModelTest, EveryKindNamesAViewModelTheFactoriesBuildAndAnotherKindIsRefused) {
    AddTask("Unfinishable", "UnfinishableTaskSettings", "", 1);
    AddTask("Collect", "CollectItemsTaskSettings", R"("_resources": [{"_id": "Wood", "_amount": 5}])", 2);
    auto& unfinishable = MakeTask<UnfinishableTask>("Unfinishable");
    auto& collect = MakeTask<CollectItemsTask>("Collect");
    // The lookup goes from the task's own view model type to a factory, so a kind whose type is
    // not in the table would give null here.
    const TaskViewModelFactories::Factory* factory = TaskViewModelFactories::Find(collect.ViewModelType());
    ASSERT_NE(factory, nullptr);
    std::shared_ptr<ITaskViewModel> built = (*factory)(collect, models);
    ASSERT_NE(dynamic_cast<CollectTaskViewModel*>(built.get()), nullptr);
    // This view was not made through View, so the fixture will not dispose it and the test has to.
    dynamic_cast<Brask::IDisposable&>(*built).Dispose();

    Brask::BraskLogCapture log;
    // A factory given a task of another kind returns null and logs an error naming both the view
    // model and the task kind, rather than throwing.
    EXPECT_EQ((*factory)(unfinishable, models), nullptr);
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "CollectTaskViewModel shows no task of kind UnfinishableTask"));
    // An entry left with the void type would name no view model; the lookup of void below must
    // therefore find nothing.
    for (const auto& entry : TaskViewModelFactories::All()) EXPECT_NE(entry.type, std::type_index(typeid(void)));
    EXPECT_EQ(TaskViewModelFactories::Find(typeid(void)), nullptr);
}

TEST_F(TaskViewModelTest, TheCompletedStateTurnsOnOnceAnotherTaskIsCurrentAndStays) {
    AddTask("A", "UnfinishableTaskSettings", R"("_description": "Wait here", "_mainIcon": "Sprites/Wait")", 1);
    AddTask("B", "UnfinishableTaskSettings", "", 2);
    auto& a = MakeTask<UnfinishableTask>("A");
    auto& b = MakeTask<UnfinishableTask>("B");
    auto& view = View<UnfinishableTaskViewModel>(a);
    EXPECT_EQ(view.TaskDescription(), "Wait here");
    EXPECT_EQ(view.MainIcon(), "Sprites/Wait");
    EXPECT_FALSE(view.HasRequirements());
    // Becoming current does not complete the task. The state turns on when the session moves on to
    // b, and going back to a must not turn it off again.
    session->Change(&a);
    EXPECT_FALSE(view.ShowCompletedState().Value());
    session->Change(&b);
    EXPECT_TRUE(view.ShowCompletedState().Value());
    session->Change(&a);
    EXPECT_TRUE(view.ShowCompletedState().Value());
    // Disposed, it no longer follows the session.
    auto& later = View<UnfinishableTaskViewModel>(a);
    // Task a is current at this point, so the move to b would have switched this view on had it
    // still been listening.
    later.Dispose();
    session->Change(&b);
    EXPECT_FALSE(later.ShowCompletedState().Value());
}

// One row of the progress bar table: extra JSON for the task asset, whether a scavenge is running,
// and the expected visibility. The name becomes the test's suffix, so it must be unique and made
// of letters, digits or underscores.
struct BarCase {
    const char* name;
    const char* fields;
    bool scavenge;
    bool barVisible;
};

class TaskViewModelBarTest : public TaskViewModelTest, public testing::WithParamInterface<BarCase> {};

TEST_P(TaskViewModelBarTest, TheBarFollowsTheAssetAndTheScavenge) {
    AddTask("Task", "UnfinishableTaskSettings", GetParam().fields, 1);
    auto& task = MakeTask<UnfinishableTask>("Task");
    // Set before the view is built, so these cases cover the value the view starts with and not a
    // later change.
    scavenges->active = GetParam().scavenge;
    auto& view = View<UnfinishableTaskViewModel>(task);
    EXPECT_EQ(view.IsProgressBarVisible().Value(), GetParam().barVisible);
    // Text and progress are filled in even when the bar is hidden; visibility does not affect
    // them.
    EXPECT_EQ(view.ProgressText().Value(), "0/1");
    EXPECT_EQ(view.Progress().Value(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Bars, TaskViewModelBarTest,
                         testing::Values(BarCase{"Shown", "", false, true},
                                         BarCase{"DisabledByTheAsset", R"("_disableProgressBar": true)", false, false},
                                         BarCase{"HiddenDuringAScavenge", "", true, false}),
                         [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST_F(TaskViewModelTest, ARequiredToolLevelShowsItsIconAndTextAndChecksOnceHeld) {
    AddTask("Level2", "UnfinishableTaskSettings", R"("_requiredTool": "Main", "_minRequiredToolLevel": 2)", 1);
    AddTask("Level0", "UnfinishableTaskSettings", R"("_requiredTool": "Main", "_minRequiredToolLevel": 0)", 2);
    auto& withTool = MakeTask<UnfinishableTask>("Level2");
    auto& withoutTool = MakeTask<UnfinishableTask>("Level0");
    // A minimum level of 0 means no requirement even though the asset names a tool: the view
    // reports it as not visible and gives a null sub-view model.
    EXPECT_FALSE(View<UnfinishableTaskViewModel>(withoutTool).IsToolLevelRequirementVisible());
    EXPECT_EQ(View<UnfinishableTaskViewModel>(withoutTool).ToolRequirementViewModel(), nullptr);

    auto& view = View<UnfinishableTaskViewModel>(withTool);
    ASSERT_TRUE(view.IsToolLevelRequirementVisible());
    IToolLevelRequirementViewModel* tool = view.ToolRequirementViewModel();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->ToolIcon(), "Sprites/Axe2");
    EXPECT_EQ(tool->RequirementText(), "lvl 2");
    EXPECT_FALSE(tool->IsCheckmarkVisible().Value());
    // Level 3 satisfies a minimum of 2, so a higher tool counts as well. The level is written
    // first so that it is in place when listeners to the event run.
    held->levels[GatheringToolType::Main] = 3;
    held->changed.Raise(nullptr);
    EXPECT_TRUE(tool->IsCheckmarkVisible().Value());
}

TEST_F(TaskViewModelTest, RowsFollowTheLinesAndTheGoalButtonFocusesTheTarget) {
    AddTask("Collect", "CollectItemsTaskSettings",
            R"("_resources": [{"_id": "Wood", "_amount": 5}, {"_id": "Metal", "_amount": 2}], "_checkTotalAmountEverCollected": false)",
            1);
    auto& task = MakeTask<CollectItemsTask>("Collect");
    // The task is started before its view is built, so the rows are read from a task that is
    // already running.
    task.Start();
    auto& view = View<CollectTaskViewModel>(task);
    ASSERT_TRUE(view.HasRequirements());
    ITaskViewModel::Rows& rows = view.TaskItemRequirementViewModels();
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows[0]->Icon().Value(), "Sprites/Wood");
    EXPECT_EQ(rows[0]->Description().Value(), "5");
    EXPECT_FALSE(view.IsProgressBarVisible().Value());
    // The description counts down what is still missing: 5 wood needed, 3 added leaves "2", and 2
    // more complete the row. The metal row has received nothing and must stay open.
    inventory->Add(ItemId::Wood, 3, "Test");
    EXPECT_EQ(rows[0]->Description().Value(), "2");
    inventory->Add(ItemId::Wood, 2, "Test");
    EXPECT_TRUE(rows[0]->IsCompleted().Value());
    EXPECT_FALSE(rows[1]->IsCompleted().Value());
    view.HandleShowGoalButtonClick();
    // Exactly one call also shows that neither building the view nor completing the wood row moved
    // the camera.
    EXPECT_EQ(camera->calls.size(), 1u);
}

// One row of the tool upgrade table, where the target is always GatheringTool3 at level 3. Level 2
// is one short and reads "0/1", level 3 reads "1/1", and level 1 or no tool is too far away for a
// bar.
struct ToolGapCase {
    const char* name;
    int heldLevel;
    bool barVisible;
    const char* text;
    float progress;
};

class UpgradeToolBarTest : public TaskViewModelTest, public testing::WithParamInterface<ToolGapCase> {};

TEST_P(UpgradeToolBarTest, TheBarShowsOnlyTheLastLevelBeforeTheTarget) {
    const ToolGapCase& c = GetParam();
    AddTask("Tool", "UpgradeGatheringToolTaskSettings", R"("_tool": "GatheringTool3")", 1);
    auto& task = MakeTask<UpgradeGatheringToolTask>("Tool");
    // Level 0 leaves the fake without an entry for the tool, which tests the "holds no tool" path
    // and not a stored zero.
    if (c.heldLevel > 0) held->levels[GatheringToolType::Main] = c.heldLevel;
    task.Start();
    auto& view = View<UpgradeToolTaskViewModel>(task);
    EXPECT_EQ(view.IsProgressBarVisible().Value(), c.barVisible);
    // Text and progress of a hidden bar are not checked, so their values in the hidden cases of
    // the table are only fillers.
    if (!c.barVisible) return;
    EXPECT_EQ(view.ProgressText().Value(), c.text);
    EXPECT_EQ(view.Progress().Value(), c.progress);
}

INSTANTIATE_TEST_SUITE_P(Gaps, UpgradeToolBarTest,
                         testing::Values(ToolGapCase{"TwoLevelsBelowHidesTheBar", 1, false, "", 0.0f},
                                         ToolGapCase{"OneLevelBelowReadsZeroOfOne", 2, true, "0/1", 0.0f},
                                         ToolGapCase{"AtTheTargetReadsOneOfOne", 3, true, "1/1", 1.0f},
                                         ToolGapCase{"NoToolCountsAsLevelZero", 0, false, "", 0.0f}),
                         [](const testing::TestParamInfo<ToolGapCase>& info) { return std::string(info.param.name); });

class UpgradeObjectBarTest : public TaskViewModelTest {
protected:
    // Sets up a container at the given level with a task to bring it to level 3. The object, asset
    // and table are all filled in before the task is made, and the caller still has to call Start
    // before building a view.
    UpgradeObjectTask& Task(int objectLevel) {
        auto& object = objects->objects[Tundralis::UpgradableObjectId::MetalContainer];
        object.level = objectLevel;
        // Wood and metal match the level 2 price in full, while plywood is left out, so one line
        // of three stays open.
        object.applied = {{ItemId::Wood, 4}, {ItemId::Metal, 1}};
        AddAsset("Settings/Upgrades", "KindsTests.UpgradeTable", "{}");
        AddTask("Upgrade", "UpgradeObjectTaskSettings", R"("_objectId": "MetalContainer", "_level": 3)", 1);
        Load(R"("UpgradableObjects": "Settings/Upgrades")");
        auto* table = settings->Local().UpgradableObjects<FakeUpgradeTable>();
        // Prices are keyed by the level the object has now: the entry for 2 is what it costs to go
        // from 2 to 3.
        table->levels[{Tundralis::UpgradableObjectId::MetalContainer, 1}] = {{ItemId::Wood, 1}};
        table->levels[{Tundralis::UpgradableObjectId::MetalContainer, 2}] = {
            {ItemId::Wood, 4}, {ItemId::Metal, 1}, {ItemId::Plywood, 2}};
        return MakeTask<UpgradeObjectTask>("Upgrade");
    }
};

TEST_F(UpgradeObjectBarTest, OneLevelBelowTheBarCountsTheItemsAppliedInFull) {
    auto& task = Task(2);
    task.Start();
    auto& view = View<UpgradeObjectTaskViewModel>(task);
    EXPECT_TRUE(view.IsProgressBarVisible().Value());
    // Counts finished lines, not single items: wood 4 of 4 and metal 1 of 1 are done, plywood 0 of
    // 2 is not, hence 2/3 and not 5/7.
    EXPECT_EQ(view.ProgressText().Value(), "2/3");
    EXPECT_FLOAT_EQ(view.Progress().Value(), 2.0f / 3.0f);
}

TEST_F(UpgradeObjectBarTest, TheGoalIsFocusedOnceWhenTheLastLineIsMet) {
    auto& task = Task(2);
    task.Start();
    auto& view = View<UpgradeObjectTaskViewModel>(task);
    EXPECT_TRUE(camera->calls.empty());
    // Plywood is the only open line, so having 2 in the inventory meets the last one even though
    // nothing more was applied to the object.
    inventory->Add(ItemId::Plywood, 2, "Test");
    EXPECT_EQ(camera->calls.size(), 1u);
    EXPECT_TRUE(view.IsGoalShown);
    // Unmet and met again: the automatic focus does not come back.
    inventory->Remove(ItemId::Plywood, 2, "Test");
    inventory->Add(ItemId::Plywood, 2, "Test");
    EXPECT_EQ(camera->calls.size(), 1u);
}

TEST_F(UpgradeObjectBarTest, TwoLevelsBelowTheBarIsHidden) {
    auto& task = Task(1);
    task.Start();
    auto& view = View<UpgradeObjectTaskViewModel>(task);
    EXPECT_FALSE(view.IsProgressBarVisible().Value());
}

TEST_F(TaskViewModelTest, AnEmptyGroupReadsZeroOfZeroOnAnEmptyBarAndADisposedViewStopsFollowing) {
    auto* group = Spawn<FakeGroup>("Group");
    // The group is registered under id 9, the same number as _objectId in the settings below,
    // which is how the task finds it.
    SceneObjectsRegistry::IncludeTaskObject<Tundralis::IDestructibleObjectGroup>(static_cast<TaskObjectId>(9), group);
    AddTask("Group", "DestructibleObjectGroupTaskSettings", R"("_objectId": 9)", 1);
    auto& task = MakeTask<DestructibleObjectGroupTask>("Group");
    task.Start();
    auto& view = View<DestructibleObjectGroupTaskViewModel>(task);
    EXPECT_EQ(view.ProgressText().Value(), "0/0");
    // With a total of 0 the ratio would be 0 divided by 0, which is NaN in floating point; the
    // view must give a plain 0 instead.
    EXPECT_EQ(view.Progress().Value(), 0.0f);
    group->total = 4;
    group->cleared = 1;
    // Changing the fake's fields notifies nobody, so the event is raised by hand; 1 cleared of 4
    // then reads as 0.25.
    task.OnProgressChanged.Raise();
    EXPECT_EQ(view.ProgressText().Value(), "1/4");
    EXPECT_FLOAT_EQ(view.Progress().Value(), 0.25f);
    view.Dispose();
    group->cleared = 3;
    // A view still subscribed would now read "3/4"; the old text shows that Dispose ended the
    // subscription.
    task.OnProgressChanged.Raise();
    EXPECT_EQ(view.ProgressText().Value(), "1/4");
}

}  // namespace TaskViewModelsTestsLocal
}  // namespace KindsTests
