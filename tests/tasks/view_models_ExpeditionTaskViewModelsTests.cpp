// The task panel's view models of the expedition, loot-delivery and huntress
// tasks, and the rows their providers make.
#include <gtest/gtest.h>

#include "crafting/IMultiCrafter.h"
#include "tasks/IItemSource.h"
#include "tasks/IProgressableWorkshop.h"
#include "tasks/expedition_tasks/ApplyExpeditionResourceTask.h"
#include "tasks/expedition_tasks/ProgressableUpdateRequirementsTaskListener.h"
#include "tasks/expedition_tasks/RequirementProviders.h"
#include "tasks/expedition_tasks/ResourceRelatedRequirementsTaskListener.h"
#include "tasks/expedition_tasks/StartExpeditionStageTask.h"
#include "tasks/expedition_tasks/StartHuntressScavengeTask.h"
#include "tasks/view_models/ApplyExpeditionResourceTaskViewModel.h"
#include "tasks/view_models/StartExpeditionStageTaskViewModel.h"
#include "tasks/view_models/StartHuntressScavengeTaskViewModel.h"
#include "tasks/view_models/TaskViewModelFactories.h"
#include "tests/tasks/ExpeditionTasksTestSupport.h"

namespace ExpeditionTaskViewModelsTestsLocal {

using namespace ExpeditionTasksTests;
using namespace Tundralis::UI::Tasks;
using Tundralis::ProgressableId;

// Records every item a row asks to show and reports success, so tests can tell this path from
// opening the expedition window.
class FakeItemSource : public Tundralis::ModelBase, public Tundralis::IItemSource {
public:
    std::vector<ItemId> shown;
    bool CheckCanBeObtained(ItemId, const std::vector<Tundralis::IDestructibleObject*>&) const override { return false; }
    bool TryShowItemSource(ItemId item) override {
        shown.push_back(item);
        return true;
    }
};

// ICameraFocusable is a base so that the camera fake can record the crafter as a target, which the
// tests compare with this object.
class FakeCrafter : public Engine::Component, public Tundralis::IMultiCrafter, public ICameraFocusable {
public:
    const Tundralis::IObjectLockableByTask* LockableObject() const override { return nullptr; }
};

class FakeStation : public Engine::Component, public Tundralis::IProgressableWorkshop {};

// A line of no data requirement among the expedition lines.
class PlainLine : public TaskRequirement {
public:
    // Reports itself as unfinished at every check, so it adds one to the total of a bar and
    // nothing to the done part.
    PlainLine() : TaskRequirement(nullptr) {}
    bool HasSubRequirements() const override { return false; }
    const std::string& Icon() const override { return _icon; }
    std::string Description() const override { return {}; }
    bool CheckCompletion() const override { return false; }

private:
    // Icon returns a reference, so it needs a string that lives as long as the line.
    std::string _icon;
};

class ExpeditionViewModelsTest : public ExpeditionTasksFixture {
protected:
    // Segment data counts as loaded from the start. A test of late data has to switch this off
    // before it calls StartTask.
    ExpeditionViewModelsTest() {
        focus = &models.Add<FakeFocusCamera>();
        scavenges = &models.Add<KindsTests::FakeScavengeActivity>();
        sources = &models.Add<FakeItemSource>();
        progressables = &models.Add<FakeProgressables>();
        controller->loaded = true;
    }
    // Runs before the base fixture is torn down, so the views are disposed while the tasks and
    // models they were made from still exist. The cast picks out the view models that can be
    // disposed.
    ~ExpeditionViewModelsTest() override {
        for (auto& view : _views)
            if (auto* disposable = dynamic_cast<Brask::IDisposable*>(view.get())) disposable->Dispose();
    }

    // Segment requirements are added before this call, unless a test wants them to arrive late or
    // not at all. The order inside matters too: each requirement class gets its provider before
    // the task is made and started, since the task's lines come from those providers. The combat
    // stat is registered without a listener.
    StartExpeditionStageTask& StartTask() {
        AddTask("Start", "StartExpeditionTaskSettings", StageFields(false));
        LoadWithTypes();
        expeditionTypes->Set<FakeResourceRequirement, ExpeditionResourceAppliedRequirementProvider,
                             ResourceRelatedRequirementsTaskListener>();
        expeditionTypes->Set<FakeProgressableRequirement, ExpeditionProgressableUpdateTaskRequirementProvider,
                             ProgressableUpdateRequirementsTaskListener>();
        expeditionTypes->Set<FakeCombatStatRequirement, ExpeditionCombatStatTaskRequirementProvider>();
        auto& task = Make<StartExpeditionStageTask>("Start");
        task.Start();
        return task;
    }
    // Goes through the factory registered for the task's own view model type, so a wrong
    // registration shows up here as well. The view is kept in _views, which keeps the returned
    // reference valid until the fixture is destroyed.
    template <typename VM, typename T>
    VM& View(T& task) {
        const auto* factory = TaskViewModelFactories::Find(task.ViewModelType());
        EXPECT_NE(factory, nullptr);
        std::shared_ptr<Tundralis::UI::ITaskViewModel> made = (*factory)(task, models);
        auto* view = dynamic_cast<VM*>(made.get());
        EXPECT_NE(view, nullptr);
        _views.push_back(std::move(made));
        view->ViewModelCreated();
        return *view;
    }
    // Rows follow the order of the requirements; the index must be below the row count.
    ITaskItemRequirementViewModel& Row(Tundralis::UI::ITaskViewModel& view, int index) {
        return *view.TaskItemRequirementViewModels()[index];
    }

    FakeFocusCamera* focus = nullptr;
    KindsTests::FakeScavengeActivity* scavenges = nullptr;
    FakeItemSource* sources = nullptr;
    FakeProgressables* progressables = nullptr;

private:
    std::vector<std::shared_ptr<Tundralis::UI::ITaskViewModel>> _views;
};

// ---- task view models ----

TEST_F(ExpeditionViewModelsTest, TheStartTaskShowsItsMetRequirementsAndItsBarEvenDuringAScavenge) {
    // Set before the panel is made, so the bar has to be visible although a scavenge is already
    // running.
    scavenges->active = true;
    // The engine line is met from the start while the wood and body lines are not, which gives
    // 1/3. Reserving the 2 wood later makes it 2/3.
    controller->segment.Add<FakeResourceRequirement>(1, ItemId::Wood, 2);
    controller->segment.Add<FakeProgressableRequirement>(2, ProgressableId::SnowmobileEngine, 1);
    controller->segment.Add<FakeProgressableRequirement>(3, ProgressableId::SnowmobileBody, 3);
    auto& task = StartTask();
    auto& view = View<StartExpeditionStageTaskViewModel>(task);
    EXPECT_TRUE(view.HasRequirements());
    EXPECT_EQ(view.TaskItemRequirementViewModels().Count(), 3);
    EXPECT_EQ(view.ProgressText().Value(), "1/3");
    EXPECT_FLOAT_EQ(view.Progress().Value(), 1.0f / 3.0f);
    EXPECT_TRUE(view.IsProgressBarVisible().Value());
    cargo->Reserve(expedition, segment, ItemId::Wood, 2);
    task.UpdateAllRequirements();
    EXPECT_EQ(view.ProgressText().Value(), "2/3");
}

TEST_F(ExpeditionViewModelsTest, APanelMadeBeforeTheSegmentDataGetsItsRowsOnceTheLinesAreReady) {
    // Undoes the fixture's default before the task starts, so the panel is made while there are no
    // lines to build rows from.
    controller->loaded = false;
    controller->segment.Add<FakeResourceRequirement>(1, ItemId::Wood, 2);
    controller->segment.Add<FakeProgressableRequirement>(2, ProgressableId::SnowmobileEngine, 1);
    auto& task = StartTask();
    auto& view = View<StartExpeditionStageTaskViewModel>(task);
    EXPECT_EQ(view.TaskItemRequirementViewModels().Count(), 0);
    EXPECT_EQ(view.ProgressText().Value(), "0/0");
    controller->loaded = true;
    // Stepping frames is enough for the task to pick up the data and for the open panel to fill;
    // the test calls no update itself.
    host.StepFrames(2);
    EXPECT_EQ(view.TaskItemRequirementViewModels().Count(), 2);
    EXPECT_EQ(view.ProgressText().Value(), "1/2");
    // Built once: later updates keep the same rows.
    ITaskItemRequirementViewModel* first = &Row(view, 0);
    task.UpdateAllRequirements();
    EXPECT_EQ(view.TaskItemRequirementViewModels().Count(), 2);
    // Comparing addresses catches a rebuild that would give the same number of rows.
    EXPECT_EQ(&Row(view, 0), first);
}

TEST_F(ExpeditionViewModelsTest, ALineOfNoDataRequirementGetsNoRowButCountsInTheBar) {
    controller->segment.Add<FakeProgressableRequirement>(1, ProgressableId::SnowmobileEngine, 1);
    auto& task = StartTask();
    // The line is slipped in before the view is made, because rows are built once. The bar then
    // counts two lines, the met engine and this unmet one, while just the engine line has a row.
    const_cast<ITaskRequirement::List&>(*task.TaskRequirements()).push_back(std::make_unique<PlainLine>());
    auto& view = View<StartExpeditionStageTaskViewModel>(task);
    EXPECT_EQ(view.TaskItemRequirementViewModels().Count(), 1);
    EXPECT_EQ(view.ProgressText().Value(), "1/2");
}

TEST_F(ExpeditionViewModelsTest, AnEmptyListShowsAnEmptyBar) {
    auto& task = StartTask();
    auto& view = View<StartExpeditionStageTaskViewModel>(task);
    EXPECT_EQ(view.ProgressText().Value(), "0/0");
    // With no lines the share must be a plain zero: dividing 0 by 0 would give NaN, which never
    // equals 0.
    EXPECT_EQ(view.Progress().Value(), 0.0f);
}

TEST_F(ExpeditionViewModelsTest, TheApplyTaskShowsZeroOfOneUntilItIsDone) {
    controller->segment.Add<FakeResourceRequirement>(5, ItemId::Metal, 4);
    // The tracked id has to match the number passed to Add above, as GuidText(5) names the
    // requirement the task follows.
    AddTask("Apply", "ApplyExpeditionResourcesTaskSettings",
            StageFields(false, "\"_resourceRequirementIdToTrack\": \"" + TasksTests::GuidText(5) + "\""));
    LoadWithTypes();
    auto& task = Make<ApplyExpeditionResourceTask>("Apply");
    task.Start();
    auto& view = View<ApplyExpeditionResourceTaskViewModel>(task);
    EXPECT_EQ(view.TaskItemRequirementViewModels().Count(), 1);
    EXPECT_NE(dynamic_cast<ExpeditionResourceAppliedTaskRequirementViewModel*>(&Row(view, 0)), nullptr);
    EXPECT_EQ(view.ProgressText().Value(), "0/1");
    // The bar counts finished lines and not items, so 3 of the 4 metal still read 0/1 and it jumps
    // straight to 1/1 once 4 are reserved.
    cargo->Reserve(expedition, segment, ItemId::Metal, 3);
    task.UpdateAllRequirements();
    EXPECT_EQ(view.ProgressText().Value(), "0/1");
    cargo->Reserve(expedition, segment, ItemId::Metal, 4);
    task.UpdateAllRequirements();
    EXPECT_EQ(view.ProgressText().Value(), "1/1");
    EXPECT_EQ(view.Progress().Value(), 1.0f);
}

TEST_F(ExpeditionViewModelsTest, TheHuntressTaskCountsItsEventsRequirements) {
    AddAsset("Events/Hunt", "ExpeditionTasksTests.HuntressEvent", R"({"Id": ")" + TasksTests::GuidText(30) + "\"}");
    AddTask("Hunt", "StartHuntressScavengeTaskSettings",
            R"("_lootDeliverableId": ")" + TasksTests::GuidText(20) + R"(", "_scavengeEvent": "Events/Hunt")");
    LoadWithTypes();
    // The event is the asset that the task settings name by path. Its requirements are filled in
    // before the task is made, so the task finds them when it starts.
    Engine::AssetHandle handle = catalogue.LoadAsset("Events/Hunt");
    auto* event = handle.ResultAs<FakeHuntressEvent>();
    event->requirements.Add<FakeResourceRequirement>(1, ItemId::Wood, 2);
    event->requirements.Add<FakeProgressableRequirement>(2, ProgressableId::SnowmobileEngine, 1);
    // Huntress requirements have providers of their own in a separate registry, set here without
    // listeners.
    huntressTypes->Set<FakeResourceRequirement, HuntressScavengeResourceAppliedRequirementProvider>();
    huntressTypes->Set<FakeProgressableRequirement, HuntressScavengeProgressableUpdateTaskRequirementProvider>();
    auto& task = Make<StartHuntressScavengeTask>("Hunt");
    task.Start();
    auto& view = View<StartHuntressScavengeTaskViewModel>(task);
    EXPECT_EQ(view.TaskItemRequirementViewModels().Count(), 2);
    EXPECT_EQ(view.ProgressText().Value(), "1/2");
    // A huntress applied row never opens the expedition window: it shows the item's source.
    inventory->Add(ItemId::Wood, 5, "Test");
    // With 5 wood at hand for a need of 2, an expedition row would open the start window, so the
    // zero count below shows that the huntress row really behaves differently.
    Row(view, 0).HandleShowSourceButtonClick();
    EXPECT_EQ(controller->windowsShown, 0);
    EXPECT_EQ(sources->shown, (std::vector<ItemId>{ItemId::Wood}));
}

// ---- rows ----

TEST_F(ExpeditionViewModelsTest, AnAppliedRowOpensTheStartWindowWhenTheItemsAreAtHand) {
    controller->segment.Add<FakeResourceRequirement>(1, ItemId::Wood, 3);
    auto& task = StartTask();
    auto& view = View<StartExpeditionStageTaskViewModel>(task);
    auto& row = Row(view, 0);
    // Nothing is held yet, so the tap leads to the source of the wood. Once the needed 3 are in
    // the inventory, the same row opens the window instead.
    row.HandleShowSourceButtonClick();
    EXPECT_EQ(controller->windowsShown, 0);
    EXPECT_EQ(sources->shown, (std::vector<ItemId>{ItemId::Wood}));
    inventory->Add(ItemId::Wood, 3, "Test");
    row.HandleShowSourceButtonClick();
    EXPECT_EQ(controller->windowsShown, 1);
    // A running scavenge rules out the window even with the items at hand, so the third tap falls
    // back to the item source and the window count stays at 1.
    scavenges->active = true;
    row.HandleShowSourceButtonClick();
    EXPECT_EQ(controller->windowsShown, 1);
    EXPECT_EQ(sources->shown, (std::vector<ItemId>{ItemId::Wood, ItemId::Wood}));
}

TEST_F(ExpeditionViewModelsTest, ARowTapFramesItsCrafterOrTheScavengeExitDuringAScavenge) {
    auto* crafter = Spawn<FakeCrafter>("Crafter");
    // The key must be the crafter id that the requirement below carries, since that is how the row
    // finds its crafter. The cast matters because the object has several bases and the registry is
    // given the interface pointer.
    Tundralis::SceneObjectsRegistry::Include<Tundralis::IMultiCrafter>(static_cast<int>(Tundralis::CrafterId::GunShop),
                                                                       static_cast<Tundralis::IMultiCrafter*>(crafter));
    auto* exit = Spawn<FakeScavengeExit>("Exit");
    Tundralis::SceneObjectsRegistry::Include<Tundralis::IScavengeExit>(1, static_cast<Tundralis::IScavengeExit*>(exit));
    controller->segment.Add<FakeCombatStatRequirement>(1, Tundralis::CombatStat{}, 5, Tundralis::CrafterId::GunShop);
    auto& task = StartTask();
    auto& view = View<StartExpeditionStageTaskViewModel>(task);
    auto& row = Row(view, 0);
    EXPECT_EQ(row.Description().Value(), "5");
    row.HandleShowSourceButtonClick();
    // The same row now leads to the exit instead of the crafter, because the scavenge state is
    // read at each tap and not when the row is made.
    scavenges->active = true;
    row.HandleShowSourceButtonClick();
    // Both objects are cast to ICameraFocusable, the type the camera fake records, as the address
    // of an object can differ between its bases.
    EXPECT_EQ(focus->focuses, (std::vector<std::vector<ICameraFocusable*>>{
                                  {static_cast<ICameraFocusable*>(crafter)}, {static_cast<ICameraFocusable*>(exit)}}));
}

TEST_F(ExpeditionViewModelsTest, AMissingStationIsLoggedByTheRegistryAndAMetRowDoesNothing) {
    auto* station = Spawn<FakeStation>("Station");
    Tundralis::SceneObjectsRegistry::Include<Tundralis::IProgressableWorkshop>(
        static_cast<int>(ProgressableId::SnowmobileEngine), static_cast<Tundralis::IProgressableWorkshop*>(station));
    // The three lines cover the three outcomes: the body is unmet and has no station, engine level
    // 2 is unmet and has one, and engine level 1 is already met.
    controller->segment.Add<FakeProgressableRequirement>(1, ProgressableId::SnowmobileBody, 2);
    controller->segment.Add<FakeProgressableRequirement>(2, ProgressableId::SnowmobileEngine, 2);
    controller->segment.Add<FakeProgressableRequirement>(3, ProgressableId::SnowmobileEngine, 1);
    auto& task = StartTask();
    auto& view = View<StartExpeditionStageTaskViewModel>(task);
    Row(view, 0).HandleShowSourceButtonClick();
    Row(view, 1).HandleShowSourceButtonClick();
    Row(view, 2).HandleShowSourceButtonClick();
    // Three taps give two requests. The missing station still sends one with a null target, while
    // the met row sends none.
    EXPECT_EQ(focus->focuses,
              (std::vector<std::vector<ICameraFocusable*>>{{nullptr}, {static_cast<ICameraFocusable*>(station)}}));
    // Exactly one message means that the found station and the met row log nothing.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_NE(messages.front().find("is not found in the registry."), std::string::npos);
}

}  // namespace ExpeditionTaskViewModelsTestsLocal
