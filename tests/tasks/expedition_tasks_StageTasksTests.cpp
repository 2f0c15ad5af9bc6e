// The story's expedition stage tasks: inspect the entrance, reserve a
// resource, start and complete a segment.
#include <gtest/gtest.h>

#include "tasks/expedition_tasks/ApplyExpeditionResourceTask.h"
#include "tasks/expedition_tasks/CompleteExpeditionStageTask.h"
#include "tasks/expedition_tasks/InspectExpeditionEntranceTask.h"
#include "tasks/expedition_tasks/ProgressableUpdateRequirementsTaskListener.h"
#include "tasks/expedition_tasks/RequirementProviders.h"
#include "tasks/expedition_tasks/ResourceRelatedRequirementsTaskListener.h"
#include "tasks/expedition_tasks/StartExpeditionStageTask.h"
#include "tests/tasks/ExpeditionTasksTestSupport.h"

namespace StageTasksTestsLocal {

using namespace ExpeditionTasksTests;
using Tundralis::ProgressableId;

// It needs no members of its own, because the camera test only compares its pointer. Both bases
// matter: one lets it be spawned in the scene, the other lets it be registered under
// IExpeditionEntrance.
class FakeEntrance : public Engine::Component, public Exp::IExpeditionEntrance {};

// The tests share one order of work: describe the segment on the controller, add the task assets,
// load them, make the task, then start it. The controller, cargo and inventory come from the base
// fixture, and the tests change them directly to drive the tasks.
class StageTasksTest : public ExpeditionTasksFixture {
protected:
    StageTasksTest() {
        // The window test names this same path in its task settings, so the two strings must stay
        // equal.
        AddAsset("Channels/WindowClosed", "Tundralis.VoidEventChannelSO", "{}");
    }
    template <typename T>
    T& Stage(const std::string& kind, bool preload, const std::string& extra = "") {
        // The asset name passed here is the one Make looks up below, and loading has to come
        // between the two. The helper serves one task per test; tests with two tasks add them by
        // hand with different names and ids.
        AddTask("Stage", kind, StageFields(preload, extra));
        LoadWithTypes();
        return Make<T>("Stage");
    }
    // Ties each requirement class to the provider that builds its lines and the listener that
    // refreshes them. Tests call it after Stage and before the lines are built.
    // FakeGlobalStatRequirement has no row here, and the test about a class without a provider
    // depends on that gap.
    void Rows() {
        expeditionTypes->Set<FakeResourceRequirement, ExpeditionGatherResourceTaskRequirementProvider,
                             ResourceRelatedRequirementsTaskListener>();
        expeditionTypes->Set<FakeProgressableRequirement, ExpeditionProgressableUpdateTaskRequirementProvider,
                             ProgressableUpdateRequirementsTaskListener>();
    }
    void Started(const SerializableGuid& expeditionId, const SerializableGuid& segmentId) {
        controller->started.Raise(expeditionId, segmentId, "Expedition");
    }
};

// ---- the start routine ----

TEST_F(StageTasksTest, WithPreloadTheSegmentIsChosenAndItsLinesFollowTheLoad) {
    controller->segment.Add<FakeResourceRequirement>(1, ItemId::Wood, 3);
    auto& task = Stage<StartExpeditionStageTask>("StartExpeditionTaskSettings", true);
    Rows();
    // The counter is attached before the start so that a raise made while the lines are being
    // built is counted too.
    KindsTests::RaiseCounter updates(task.RequirementsUpdated());
    task.Start();
    // The reload is asked for inside Start itself, while the lines and the started flag have to
    // wait for later frames.
    EXPECT_EQ(controller->reloads, 1);
    EXPECT_EQ(task.TaskRequirements(), nullptr);
    EXPECT_FALSE(task.IsStageStarted());
    host.StepFrames(2);
    EXPECT_EQ(controller->chosen.first, expedition);
    EXPECT_EQ(controller->chosen.second, segment);
    EXPECT_TRUE(task.IsStageStarted());
    EXPECT_EQ(controller->availabilityRefreshes, 1);
    ASSERT_NE(task.TaskRequirements(), nullptr);
    EXPECT_EQ(KindsTests::RequiredLines<ExpeditionGatheredResourceTaskRequirement>(task), (std::vector<std::pair<ItemId, int>>{{ItemId::Wood, 3}}));
    // Any raise is enough here; the exact number is left open.
    EXPECT_GT(updates.count, 0);
}

TEST_F(StageTasksTest, WithoutPreloadItWaitsForSegmentDataWithNoLimit) {
    auto& task = Stage<StartExpeditionStageTask>("StartExpeditionTaskSettings", false);
    Rows();
    task.Start();
    // No frame count ends the wait: after thirty frames the task is neither started nor completed,
    // and it has asked for no reload.
    host.StepFrames(30);
    EXPECT_EQ(controller->reloads, 0);
    EXPECT_FALSE(task.IsStageStarted());
    EXPECT_EQ(task.TaskRequirements(), nullptr);
    EXPECT_FALSE(task.IsCompleted());
    // The absent list is handled by every aggregate.
    EXPECT_FALSE(task.AreAllRequirementsCompleted());
    // The result is an engaged optional holding nothing, so a caller can read it even while the
    // list of lines is still null.
    EXPECT_TRUE(task.GetRequiredResources()->empty());
    // This flag is all that changes. The routine is still alive and notices the data within the
    // next two frames.
    controller->loaded = true;
    host.StepFrames(2);
    EXPECT_TRUE(task.IsStageStarted());
    EXPECT_EQ(controller->availabilityRefreshes, 1);
}

// Start has already asked for the reload when the task is disposed. The frames that follow must
// not carry the routine past its wait, which would show as an availability refresh or a started
// stage.
TEST_F(StageTasksTest, ATaskDisposedWhileItsRoutineWaitsIsNotTouchedAfterwards) {
    auto& task = Stage<StartExpeditionStageTask>("StartExpeditionTaskSettings", true);
    task.Start();
    task.Dispose();
    host.StepFrames(3);
    EXPECT_EQ(controller->reloads, 1);
    EXPECT_EQ(controller->availabilityRefreshes, 0);
    EXPECT_FALSE(task.IsStageStarted());
}

// ---- completion ----

struct StartedCase {
    const char* name;
    // Plain numbers that the test turns into guids with Id. The fixture's own pair is 7 for the
    // expedition and 8 for the segment.
    int expedition;
    int segment;
    // One flag serves both tasks, since the start and inspect tasks must answer the same event
    // alike.
    bool completes;
};

class StartedEventTest : public StageTasksTest, public ::testing::WithParamInterface<StartedCase> {};

TEST_P(StartedEventTest, OnlyItsOwnSegmentsStartCompletesTheStartAndInspectTasks) {
    // With the data already there, neither task has to wait, so the test needs no frames before it
    // raises the event.
    controller->loaded = true;
    AddTask("Start", "StartExpeditionTaskSettings", StageFields(false), 1);
    AddTask("Inspect", "InspectExpeditionEntranceTaskSettings", StageFields(false), 2);
    LoadWithTypes();
    auto& start = Make<StartExpeditionStageTask>("Start");
    auto& inspect = Make<InspectExpeditionEntranceTask>("Inspect");
    start.Start();
    inspect.Start();
    EXPECT_FALSE(start.IsCompleted());
    EXPECT_FALSE(inspect.IsCompleted());
    Started(Id(GetParam().expedition), Id(GetParam().segment));
    EXPECT_EQ(start.IsCompleted(), GetParam().completes);
    EXPECT_EQ(inspect.IsCompleted(), GetParam().completes);
}

// Each failing case changes just one of the two ids: 7 with 9, then 6 with 8. A task that compared
// only the expedition or only the segment would wrongly complete in one of them.
INSTANTIATE_TEST_SUITE_P(Segments, StartedEventTest,
                         ::testing::Values(StartedCase{"Own", 7, 8, true}, StartedCase{"OtherSegment", 7, 9, false},
                                           StartedCase{"OtherExpedition", 6, 8, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageTasksTest, ASegmentAlreadyDoneCompletesStartAndInspectOnceTheRoutineRan) {
    // The segment is done before either task exists, so no started event will arrive and the tasks
    // must find out from the controller's state.
    controller->Complete(expedition, segment);
    AddTask("Start", "StartExpeditionTaskSettings", StageFields(true), 1);
    AddTask("Inspect", "InspectExpeditionEntranceTaskSettings", StageFields(true), 2);
    LoadWithTypes();
    auto& start = Make<StartExpeditionStageTask>("Start");
    auto& inspect = Make<InspectExpeditionEntranceTask>("Inspect");
    start.Start();
    inspect.Start();
    // With preload the routine still has frames to run, so the finished segment does not count
    // yet.
    EXPECT_FALSE(start.IsCompleted());
    host.StepFrames(2);
    EXPECT_TRUE(start.IsCompleted());
    EXPECT_TRUE(inspect.IsCompleted());
}

TEST_F(StageTasksTest, ClosingTheExpeditionWindowInspectsTheEntrance) {
    controller->loaded = true;
    auto& task = Stage<InspectExpeditionEntranceTask>(
        "InspectExpeditionEntranceTaskSettings", false, R"("_expeditionWindowCloseChannel": "Channels/WindowClosed")");
    // The settings hand out the channel as const, and raising its event needs a mutable pointer.
    auto* channel = const_cast<Tundralis::VoidEventChannelSO*>(
        dynamic_cast<const InspectExpeditionEntranceTaskSettings&>(task.Settings()).EventChannel());
    ASSERT_NE(channel, nullptr);
    // Before the task starts the window's close means nothing to it.
    channel->InvokeEvent();
    // The earlier close must not be remembered: the task is still open after its start, and only a
    // close that comes later completes it.
    task.Start();
    EXPECT_FALSE(task.IsCompleted());
    channel->InvokeEvent();
    EXPECT_TRUE(task.IsCompleted());
    task.Dispose();
    // The channel is an asset that outlives the task, so a listener left behind would call into a
    // disposed object.
    EXPECT_EQ(channel->OnEvent.ListenerCount(), 0u);
}

TEST_F(StageTasksTest, TheApplyTaskCompletesWhenTheReservedCargoReachesTheAmount) {
    controller->loaded = true;
    // The id 5 ties this requirement to the tracked id in the settings below, and its amount of 4
    // is the target for the reservations.
    controller->segment.Add<FakeResourceRequirement>(5, ItemId::Metal, 4);
    auto& task = Stage<ApplyExpeditionResourceTask>(
        "ApplyExpeditionResourcesTaskSettings", false, "\"_resourceRequirementIdToTrack\": \"" + TasksTests::GuidText(5) + "\"");
    // Rows is not called in this test, yet the task gets its line and a provider for it.
    task.Start();
    ASSERT_NE(task.TaskRequirements(), nullptr);
    EXPECT_EQ(KindsTests::RequiredLines<ExpeditionAppliedResourceTaskRequirement>(task),
              (std::vector<std::pair<ItemId, int>>{{ItemId::Metal, 4}}));
    // Its one line has a provider for the view model.
    EXPECT_NE(task.GetProviderForType(Id(5).ToGuid()), nullptr);
    // The amount is right but the segment is not, so it must not count.
    cargo->Reserve(expedition, Id(99), ItemId::Metal, 4);
    EXPECT_FALSE(task.IsCompleted());
    // Three of four is one short. The next call reaches four and completes the task, and six keeps
    // it completed, so the target is a minimum and not an exact match.
    cargo->Reserve(expedition, segment, ItemId::Metal, 3);
    EXPECT_FALSE(task.IsCompleted());
    cargo->Reserve(expedition, segment, ItemId::Metal, 4);
    EXPECT_TRUE(task.IsCompleted());
    cargo->Reserve(expedition, segment, ItemId::Metal, 6);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetLogString(), "Apply resource Metal from expedition with id " + segment.ToString() +
                                       " of expedition " + expedition.ToString());
}

struct TrackedCase {
    const char* name;
    // Compared with the segment's single requirement, which has id 6 and is not a resource.
    int trackedId;
    // Whether the miss is reported as an error. An id that matches nothing is reported; an id that
    // matches another kind of requirement is passed over silently.
    bool logged;
};

class ApplyTrackedTest : public StageTasksTest, public ::testing::WithParamInterface<TrackedCase> {};

TEST_P(ApplyTrackedTest, ATrackedIdThatNamesNoResourceLeavesTheTaskWithoutALineForever) {
    controller->loaded = true;
    controller->segment.Add<FakeProgressableRequirement>(6, ProgressableId::SnowmobileEngine, 2);
    auto& task = Stage<ApplyExpeditionResourceTask>(
        "ApplyExpeditionResourcesTaskSettings", false,
        "\"_resourceRequirementIdToTrack\": \"" + TasksTests::GuidText(GetParam().trackedId) + "\"");
    task.Start();
    // The list exists but is empty, unlike the null list of a start task still waiting for its
    // data. An empty list must not count as "all lines done", or the task would complete at once.
    ASSERT_NE(task.TaskRequirements(), nullptr);
    EXPECT_TRUE(task.TaskRequirements()->empty());
    for (int poll = 0; poll < 3; ++poll) EXPECT_FALSE(task.IsCompleted());
    // The miss is told once, not at every poll.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), GetParam().logged ? 1u : 0u);
    EXPECT_EQ(log.ContainsSubstring(Engine::LogLevel::Error, "There is no requirement for id"), GetParam().logged);
}

// Id 40 matches nothing in the segment, while id 6 finds the progressable requirement, which gives
// no resource line. Both leave the task open.
INSTANTIATE_TEST_SUITE_P(Ids, ApplyTrackedTest,
                         ::testing::Values(TrackedCase{"Unknown", 40, true}, TrackedCase{"OtherKind", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The loaded flag stays false here. Missing data is not the same as a wrong tracked id, so no
// error may be logged while the segment is still unknown.
TEST_F(StageTasksTest, TheApplyTaskWithoutSegmentDataIsNotCompleted) {
    auto& task = Stage<ApplyExpeditionResourceTask>("ApplyExpeditionResourcesTaskSettings", false,
                                                    "\"_resourceRequirementIdToTrack\": \"" + TasksTests::GuidText(5) + "\"");
    task.Start();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(StageTasksTest, TheCompleteTaskRefreshesAvailabilityAfterItsInventoryChanges) {
    // Item id 10 is Wood, which the last check of the test confirms by finding 2 of it in the
    // inventory.
    AddAsset("Tasks/Stage", "Tundralis.Gameplay.Tasks.CompleteExpeditionStageTaskSettings",
             R"({"_id": ")" + TasksTests::GuidText(1) + "\", " + StageFields(false) +
                 R"(, "_completionInventoryChanges": {"_itemsToAdd": [{"_id": 10, "_amount": 2}]}})");
    LoadWithTypes();
    auto& task = Make<CompleteExpeditionStageTask>("Stage");
    // A refresh count cannot be negative, so -1 still shows if the inventory callback never ran.
    int woodWhenRefreshed = -1;
    task.Start();
    EXPECT_FALSE(task.IsCompleted());
    controller->Complete(expedition, segment);
    EXPECT_TRUE(task.IsCompleted());
    // Read after the segment is completed, so that refreshes made up to this point do not blur the
    // count.
    const int before = controller->availabilityRefreshes;
    // Despite its name, the variable stores the number of refreshes seen at the moment the item
    // arrives. If the task refreshed first, the callback would read before + 1 and the check below
    // would fail.
    Engine::Subscription watch(inventory->ItemChanged, [&](ItemId, int, const std::string&) {
        woodWhenRefreshed = controller->availabilityRefreshes;
    });
    task.Complete();
    EXPECT_EQ(woodWhenRefreshed, before);
    // Exactly one refresh follows, and it comes after the wood is in the inventory.
    EXPECT_EQ(controller->availabilityRefreshes, before + 1);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 2);
}

// ---- lines, providers and listeners ----

TEST_F(StageTasksTest, ARequirementClassWithoutAProviderIsLoggedAndTheOthersAreBuilt) {
    controller->loaded = true;
    // The class without a row is placed between two resource requirements, so the Metal line
    // proves that building goes on after the failure and keeps the segment's order.
    controller->segment.Add<FakeResourceRequirement>(1, ItemId::Wood, 3);
    controller->segment.Add<FakeGlobalStatRequirement>(2, Tundralis::GlobalStat{}, 1, Tundralis::CrafterId::Unassigned);
    controller->segment.Add<FakeResourceRequirement>(3, ItemId::Metal, 1);
    auto& task = Stage<StartExpeditionStageTask>("StartExpeditionTaskSettings", false);
    Rows();
    task.Start();
    EXPECT_EQ(KindsTests::RequiredLines<ExpeditionGatheredResourceTaskRequirement>(task),
              (std::vector<std::pair<ItemId, int>>{{ItemId::Wood, 3}, {ItemId::Metal, 1}}));
    // One unmapped requirement leads to two messages: one for the type lookup and one for the
    // requirement that is left out.
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error,
                                      "Cannot get provider type for requirement FakeGlobalStatRequirement"));
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "No provider for requirement FakeGlobalStatRequirement"));
}

TEST_F(StageTasksTest, OneListenerPerRequirementClassRefreshesItsLinesAndNotifies) {
    controller->loaded = true;
    controller->segment.Add<FakeResourceRequirement>(1, ItemId::Wood, 3);
    controller->segment.Add<FakeResourceRequirement>(2, ItemId::Metal, 2);
    controller->segment.Add<FakeProgressableRequirement>(3, ProgressableId::SnowmobileEngine, 2);
    auto& progressables = models.Add<FakeProgressables>();
    auto& task = Stage<StartExpeditionStageTask>("StartExpeditionTaskSettings", false);
    Rows();
    task.Start();
    auto* resources = task.GetListenerForType(typeid(FakeResourceRequirement));
    ASSERT_NE(resources, nullptr);
    // The Wood and Metal requirements share a class, so a single listener watches both lines.
    EXPECT_EQ(dynamic_cast<ResourceRelatedRequirementsTaskListener&>(*resources).WatchedLines().size(), 2u);
    EXPECT_NE(task.GetListenerForType(typeid(FakeProgressableRequirement)), nullptr);
    KindsTests::RaiseCounter updates(task.RequirementsUpdated());
    // The lines follow the order of the segment: 0 is Wood, 1 is Metal and 2 is the engine.
    const auto& lines = *task.TaskRequirements();
    // Two Metal meet the second line exactly, while Wood stays at 0 of 3. The listener watches
    // both lines but the task raises only one update.
    inventory->Add(ItemId::Metal, 2, "Test");
    EXPECT_TRUE(lines[1]->IsCompleted().Value());
    EXPECT_FALSE(lines[0]->IsCompleted().Value());
    EXPECT_EQ(updates.count, 1);
    // The event carries just the id, so the new level has to be in the model before it is raised.
    progressables.levels[ProgressableId::SnowmobileEngine] = 2;
    progressables.claimed.Raise(ProgressableId::SnowmobileEngine);
    EXPECT_TRUE(lines[2]->IsCompleted().Value());
    EXPECT_EQ(updates.count, 2);
    // The start task is done by its segment's start, not by its lines.
    inventory->Add(ItemId::Wood, 3, "Test");
    EXPECT_TRUE(task.AreAllRequirementsCompleted());
    EXPECT_FALSE(task.IsCompleted());
    task.Dispose();
    EXPECT_EQ(task.GetListenerForType(typeid(FakeResourceRequirement)), nullptr);
    inventory->Add(ItemId::Wood, 1, "Test");
    // The third raise came from the Wood that closed the last line. The Wood added after Dispose
    // brings no fourth.
    EXPECT_EQ(updates.count, 3);
}

// Four requirements shrink to one entry. The second Wood line, for 9, is dropped because the first
// one, for 3, is still open; Metal is already held in full; the engine is not a resource.
TEST_F(StageTasksTest, RequiredResourcesListTheFirstOpenLineOfEachItem) {
    controller->loaded = true;
    controller->segment.Add<FakeResourceRequirement>(1, ItemId::Wood, 3);
    controller->segment.Add<FakeResourceRequirement>(2, ItemId::Wood, 9);
    controller->segment.Add<FakeResourceRequirement>(3, ItemId::Metal, 1);
    controller->segment.Add<FakeProgressableRequirement>(4, ProgressableId::SnowmobileEngine, 1);
    auto& task = Stage<StartExpeditionStageTask>("StartExpeditionTaskSettings", false);
    Rows();
    task.Start();
    inventory->Add(ItemId::Metal, 1, "Test");
    const auto resources = task.GetRequiredResources();
    ASSERT_TRUE(resources.has_value());
    std::vector<std::pair<ItemId, int>> listed(resources->begin(), resources->end());
    EXPECT_EQ(listed, (std::vector<std::pair<ItemId, int>>{{ItemId::Wood, 3}}));
}

TEST_F(StageTasksTest, TheCameraFramesTheEntranceOrOneEmptyEntry) {
    controller->loaded = true;
    AddTask("Without", "CompleteExpeditionStageTaskSettings", StageFields(false), 1);
    AddTask("With", "CompleteExpeditionStageTaskSettings", StageFields(false), 2);
    LoadWithTypes();
    auto& without = Make<CompleteExpeditionStageTask>("Without");
    auto* entrance = Spawn<FakeEntrance>("Entrance");
    Tundralis::SceneObjectsRegistry::IncludeGuidOwner<Exp::IExpeditionEntrance>(TasksTests::GuidText(50), entrance);
    // Made after the entrance is registered, whereas the other task was made before. Both are
    // asked for their target afterwards and still differ, so the entrance is looked up when a task
    // is made and not when the camera asks.
    auto& with = Make<CompleteExpeditionStageTask>("With");
    EXPECT_EQ(without.ProvideCameraTarget(), (std::vector<ICameraFocusable*>{nullptr}));
    EXPECT_EQ(with.ProvideCameraTarget(), (std::vector<ICameraFocusable*>{entrance}));
}

struct LogCase {
    const char* name;
    const char* kind;
    // In each pattern {0} receives the segment id and {1} the expedition id.
    const char* line;
};

class StageLogTest : public StageTasksTest, public ::testing::WithParamInterface<LogCase> {};

// The apply task has no case here because its text also names the item; its own test checks that.
TEST_P(StageLogTest, EachKindDescribesItsSegment) {
    AddTask("Stage", GetParam().kind, StageFields(false));
    LoadWithTypes();
    Engine::AssetHandle handle = catalogue.LoadAsset("Tasks/Stage");
    const auto* asset = handle.ResultAs<TaskSettings>();
    ASSERT_NE(asset, nullptr);
    // The concrete class is known only from the settings asset, so the task is created through the
    // type registry instead of Make.
    auto task = Engine::TypeRegistry::Global().CreateAs<Task>(*Engine::TypeRegistry::Global().FindByType(asset->TaskType()), 0,
                                                              static_cast<Tundralis::IModelsHolder*>(&models), asset,
                                                              std::unique_ptr<IGameStateTaskDataRelatedProvider>(
                                                                  std::make_unique<DefaultTaskDataRelatedProvider>()));
    EXPECT_EQ(task->GetLogString(), Brask::TextFormat::Format(GetParam().line, segment.ToString(), expedition.ToString()));
    // The task was never started, so Dispose must also work in that state.
    task->Dispose();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StageLogTest,
    ::testing::Values(
        LogCase{"Inspect", "InspectExpeditionEntranceTaskSettings", "Inspect expedition entrance id {0} of expedition {1}"},
        LogCase{"Start", "StartExpeditionTaskSettings", "Start expedition segment id {0} of expedition with id {1}"},
        LogCase{"Complete", "CompleteExpeditionStageTaskSettings", "Complete segment with id {0} of expedition {1}"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace StageTasksTestsLocal
