/*
 * Feeds a goal model through the events around it and checks which goal is shown, when the ride is
 * blocked and what gets saved. A test hands goal settings to Initialise, raises events on the
 * path, the interactions or the loader, finishes goals by hand and moves time on with Wait.
 * Results are read from the model, from the driving and vehicle objects, and from two shared
 * records: journal, an ordered list of strings, and views, the view models displayed so far.
 * Goal(i) has meaning only after Initialise, because that is when the goals are made.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expeditions/goals/ChunkGoalsObjectLocker.h"
#include "expeditions/goals/ExpeditionChunkGoalModel.h"
#include "expeditions/goals/LeaveChunkGoal.h"
#include "expeditions/goals/LeaveGoalHandler.h"
#include "expeditions/goals/LeaveGoalSettings.h"
#include "composition/taskobjects/IndependentSceneObject.h"
#include "framework/TextFormat.h"
#include "tests/expeditions/ChunkGoalModelFixture.h"

namespace ExpeditionsTests {
namespace ExpeditionChunkGoalModelTestsLocal {

using namespace Tundralis::Gameplay;
using GoalModel = ExpeditionChunkGoalModel;

class ChunkGoalModelTest : public ChunkGoalModelFixture {};

TEST_F(ChunkGoalModelTest, GoalsFollowTheConfigAndBlockTheRideUntilDone) {
    Initialise({&Settings("a"), &Settings("b")});
    ASSERT_EQ(Model().AllChunkGoals().size(), 2u);
    EXPECT_EQ(Goal(0)->GetGoalID(), SerializableGuid("a"));
    EXPECT_EQ(Goal(1)->GetGoalID(), SerializableGuid("b"));
    EXPECT_TRUE(driving.IsBlockedByNotFinishedGoals());
    EXPECT_FALSE(Model().CurrentChunkGoalsCompleted());

    // The stop is what brings the first goal on screen. Before it no view model exists, which is
    // why exactly one view and one journal entry are expected afterwards.
    spline->OnStop.Raise();
    EXPECT_FALSE(vehicle->CanInteractWithVehicle) << "a stop hands the vehicle back only when nothing blocks";
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->TaskDescription(), "Goal a");
    EXPECT_EQ(journal, (std::vector<std::string>{"displayed a"}));

    // There is no Wait after these calls: completion, the unblocked ride and the vehicle flag
    // follow Finish at once and do not depend on the delayed step to the next displayed goal.
    Goal(0)->Finish();
    Goal(1)->Finish();
    EXPECT_TRUE(Model().CurrentChunkGoalsCompleted());
    EXPECT_FALSE(driving.IsBlockedByNotFinishedGoals());
    EXPECT_TRUE(vehicle->CanInteractWithVehicle);
}

TEST_F(ChunkGoalModelTest, TheDisplayedGoalIsOfferedAsATaskPanelToPanelsOutsideTheHud) {
    Initialise({&Settings("a"), &Settings("b")});
    Expeditions::IExpeditionGoalTaskPanel& panel = Model();
    std::vector<std::shared_ptr<Tundralis::UI::ITaskViewModel>> offered;
    // Subscribed before the stop, since the offer is made while the stop is being handled.
    panel.GoalTaskViewModelChanged().Subscribe(
        [&](const std::shared_ptr<Tundralis::UI::ITaskViewModel>& viewModel) { offered.push_back(viewModel); });
    spline->OnStop.Raise();
    ASSERT_EQ(offered.size(), 1u);
    ASSERT_EQ(views.size(), 1u);
    // Casting to the interface gives both sides the same pointer type, so this compares identity:
    // panels are offered the very object that is on display.
    EXPECT_EQ(offered[0].get(), static_cast<Tundralis::UI::ITaskViewModel*>(views[0].get()));
    // Asking directly yields a separate object, though both describe goal a. Code that holds the
    // offered view model must not expect this call to return it.
    const std::shared_ptr<Tundralis::UI::ITaskViewModel> fresh = panel.GoalTaskViewModel();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, offered[0]);
    EXPECT_EQ(fresh->TaskDescription(), "Goal a");
}

TEST_F(ChunkGoalModelTest, AChunkWithoutGoalsIsDoneAtOnceAndBlocksOnlyOnTheLastChunk) {
    // The flag is set before Initialise so that it already holds when the empty goal list is
    // evaluated.
    Model().SetIsLastChunk(true);
    Initialise({});
    EXPECT_TRUE(Model().CurrentChunkGoalsCompleted());
    // Completed and blocked are both true here, so the block cannot be derived by negating
    // CurrentChunkGoalsCompleted.
    EXPECT_TRUE(driving.IsBlockedByNotFinishedGoals()) << "the last chunk keeps the ride for the way home";
    interactions.started.Raise(*vehicle);
    EXPECT_EQ(journal, (std::vector<std::string>{"leave window"})) << "never the notice without goals";
}

TEST_F(ChunkGoalModelTest, TappingTheVehicleWithGoalsLeftShowsTheNoticeAndNothingWhileDriving) {
    Initialise({&Settings("a")});
    interactions.started.Raise(*vehicle);
    EXPECT_EQ(journal, (std::vector<std::string>{"notice"}));
    // Only the newest entry is compared, so the test does not fix what else may be logged when the
    // interaction ends.
    interactions.ended.Raise(*vehicle);
    EXPECT_EQ(journal.back(), "windows hidden");
}

TEST_F(ChunkGoalModelTest, TheShownGoalAdvancesTwoSecondsAfterItCompletes) {
    Initialise({&Settings("a"), &Settings("b")});
    spline->OnStop.Raise();
    Goal(0)->Finish();
    // The waits add up to 1.9 and then 2.1 seconds after Finish, a margin of 0.1 on both sides of
    // the limit, so the length of a frame does not decide the result.
    Wait(1.9f);
    EXPECT_EQ(Model().CurrentDisplayedGoalIndex(), 0);
    Wait(0.2f);
    EXPECT_EQ(Model().CurrentDisplayedGoalIndex(), 1);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[1]->TaskDescription(), "Goal b");
    EXPECT_EQ(views[0]->Goal(), nullptr) << "the previous view model is disposed once the next is raised";
}

// Goals are passed one at a time, in list order, even when a later one is already done. With b
// finished first, the index stays 0 until a finishes, is 1 after 2.1 seconds and 2 after another
// 2.1: b gets its own full delay instead of being skipped.
TEST_F(ChunkGoalModelTest, AGoalDoneBeforeItsTurnIsShownAndPassedAgain) {
    Initialise({&Settings("a"), &Settings("b"), &Settings("c")});
    spline->OnStop.Raise();
    Goal(1)->Finish();
    Wait(2.1f);
    EXPECT_EQ(Model().CurrentDisplayedGoalIndex(), 0) << "b's completion moves nothing while a is open";
    Goal(0)->Finish();
    Wait(2.1f);
    EXPECT_EQ(Model().CurrentDisplayedGoalIndex(), 1) << "b is shown and completes again on activation";
    Wait(2.1f);
    EXPECT_EQ(Model().CurrentDisplayedGoalIndex(), 2);
}

TEST_F(ChunkGoalModelTest, ASaveDuringTheWaitStoresTheNextGoalButNotPastTheLast) {
    Initialise({&Settings("a"), &Settings("b")});
    spline->OnStop.Raise();
    Goal(0)->Finish();
    // No time has passed since Finish, so a is still the displayed goal while the saved index is
    // already 1. A run restored from this data resumes on b instead of on a goal that is done.
    ChunkGoalModelData saved = Model().GetGoalsProgressData();
    EXPECT_EQ(saved.currentGoalIndex, 1);
    ASSERT_EQ(saved.currentChunkGoalHandlerDatas.size(), 2u);
    EXPECT_EQ(saved.currentChunkGoalHandlerDatas[0]->currentValue, 1);
    EXPECT_EQ(saved.currentChunkGoalHandlerDatas[1]->currentValue, 0);
    Wait(2.1f);
    Goal(1)->Finish();
    // The step ahead stops at the end of the list: with two goals, the one after index 1 would be
    // 2, which names no goal.
    EXPECT_EQ(Model().GetGoalsProgressData().currentGoalIndex, 1) << "the last goal is saved as itself";
}

// No stop is raised here, so the loaded data alone has to bring the goal on screen. The journal
// also fixes the order: both records reach their handlers before b is displayed.
TEST_F(ChunkGoalModelTest, ARestoreGivesEveryRecordToTheHandlersAndShowsTheSavedGoal) {
    Initialise({&Settings("a"), &Settings("b")});
    ChunkGoalModelData saved;
    // A value of 1 is enough for a to count as complete once loaded, as the CheckCompletion below
    // shows.
    saved.currentChunkGoalHandlerDatas = {std::make_shared<ChunkGoalHandlerData>(SerializableGuid("a"), 1),
                                          std::make_shared<ChunkGoalHandlerData>(SerializableGuid("b"), 0)};
    saved.currentGoalIndex = 1;
    loader.OnChunkDataLoaded.Raise(saved);
    EXPECT_TRUE(Goal(0)->CheckCompletion());
    EXPECT_EQ(Model().CurrentDisplayedGoalIndex(), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"record a=1", "record b=0", "displayed b"}));
}

// Goal a finishes 1.5 seconds before the unload and another 1.0 second passes in the new chunk,
// 2.5 in all. An advance left over from a would have come due at 2.0, inside that last wait.
TEST_F(ChunkGoalModelTest, ClearingTheChunkCancelsPendingAdvancesAndDisposesHandlers) {
    Initialise({&Settings("a"), &Settings("b")});
    spline->OnStop.Raise();
    Goal(0)->Finish();
    Wait(1.5f);
    loader.OnAdventureChunkUnloaded.Raise();
    // An index of -1 means that no goal is displayed.
    EXPECT_EQ(Model().CurrentDisplayedGoalIndex(), -1);
    EXPECT_TRUE(Model().AllChunkGoals().empty());
    Initialise({&Settings("c"), &Settings("d")});
    spline->OnStop.Raise();
    // The new first goal has to be complete for this check to mean anything: a stray advance would
    // leave an open goal where it is, as the earlier test with b finished first shows.
    Goal(0)->LoadProgress(1);  // complete, with no advance of its own
    Wait(1.0f);
    EXPECT_EQ(Model().CurrentDisplayedGoalIndex(), 0) << "the old chunk's advance never reaches the new chunk";
    // One entry covers both the unload and the second Initialise, so starting the next chunk does
    // not dispose the old handlers again.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "disposed"), 1);
    EXPECT_EQ(views.front()->Goal(), nullptr) << "view models of the old goals let go of them";
}

TEST_F(ChunkGoalModelTest, TheNextAdventureChunkReplacesTheGoalsOfTheOneLeftWithoutAnUnload) {
    Initialise({&Settings("a")});
    auto* next = Engine::GameObject::Create("Chunk B")->AddComponent<AdventureChunk>();
    AdventureChunkConfig nextConfig;
    nextConfig.SetGoalSettings({&Settings("b")});
    // Raised with a second chunk while the first is still active. The model has to drop the old
    // goals itself on this event, or a would remain in the list beside b.
    loader.OnAdventureChunkInitialized.Raise(*next, nextConfig);
    ASSERT_EQ(Model().AllChunkGoals().size(), 1u) << "adjacent adventure chunks: no unload comes between them";
    EXPECT_EQ(Goal(0)->GetGoalID(), SerializableGuid("b"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "disposed"), 1) << "the chunk left lets go of its handlers";
}

// Settings naming a goal class nobody registered.
class UnknownGoalSettings : public Tundralis::Gameplay::ChunkGoalSettings {
public:
    const char* GoalType() const override { return "Tests.Expeditions.NoSuchGoal"; }
};

TEST_F(ChunkGoalModelTest, SettingsListedTwiceMakeOneGoalAndAKindWithoutGoalClassMakesNone) {
    TestGoalSettings& a = Settings("a");
    UnknownGoalSettings unknown;
    // Three entries give one goal. The repeated entry is the same settings object, and the unknown
    // kind is dropped with a warning while the rest of the list is still processed.
    Initialise({&a, &unknown, &a});
    EXPECT_EQ(Model().AllChunkGoals().size(), 1u);
    EXPECT_TRUE(brask.ContainsSubstring(Engine::LogLevel::Warning, "are listed twice in chunk chunk-a"));
    EXPECT_TRUE(brask.ContainsSubstring(Engine::LogLevel::Warning, "Tests.Expeditions.NoSuchGoal"));
}

// Nothing adds a handler to the chunk here, unlike in the next test. The stop then logs an error
// and displays nothing.
TEST_F(ChunkGoalModelTest, AGoalWithoutAHandlerIsNotShown) {
    LeaveAreaGoalSettings leave;
    leave.SetGoalID(SerializableGuid("leave"));
    Initialise({&leave});
    spline->OnStop.Raise();
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(brask.ContainsSubstring(Engine::LogLevel::Error, "No handler for goal "));
}

TEST_F(ChunkGoalModelTest, StartingARideCompletesTheLeaveAreaGoalAndExitCompletesTheLeaveExpeditionGoal) {
    chunk->GetGameObject()->AddComponent<LeaveAreaGoalHandler>();
    chunk->GetGameObject()->AddComponent<LeaveExpeditionGoalHandler>();
    // Gathering comes after both components are added, because it collects the handlers present at
    // that moment.
    chunk->GatherHandlers();
    LeaveAreaGoalSettings leaveArea;
    leaveArea.SetGoalID(SerializableGuid("leave-area"));
    LeaveExpeditionGoalSettings leaveExpedition;
    leaveExpedition.SetGoalID(SerializableGuid("leave-expedition"));
    Initialise({&leaveArea, &leaveExpedition});
    // Both goals are still open at this point, as the checks below show by completing them one by
    // one.
    EXPECT_TRUE(Model().CurrentChunkGoalsCompleted()) << "leave goals never block";
    driving.OnDrivingActivated.Raise();
    EXPECT_TRUE(Model().AllChunkGoals()[0]->CheckCompletion());
    EXPECT_FALSE(Model().AllChunkGoals()[1]->CheckCompletion());
    Model().TryCompleteExpeditionExitGoal();
    EXPECT_TRUE(Model().AllChunkGoals()[1]->CheckCompletion());
}

TEST_F(ChunkGoalModelTest, EnteringTheLastChunkHandsItsLeaveExpeditionGoalToTheHud) {
    chunk->GetGameObject()->AddComponent<LeaveExpeditionGoalHandler>();
    chunk->GatherHandlers();
    LeaveExpeditionGoalSettings leaveExpedition;
    leaveExpedition.SetGoalID(SerializableGuid("leave-expedition"));
    Initialise({&leaveExpedition});
    std::vector<Tundralis::Gameplay::Expeditions::IExpeditionLeaveGoal*> handed;
    Model().LastChunkLeaveGoalLoaded().Subscribe(
        [&handed](Tundralis::Gameplay::Expeditions::IExpeditionLeaveGoal& goal) { handed.push_back(&goal); });
    // OnChunkLoaded goes by the flag as it stands when called, so the flag is set before each
    // call.
    Model().SetIsLastChunk(false);
    Model().OnChunkLoaded();
    EXPECT_TRUE(handed.empty()) << "not the last chunk";
    Model().SetIsLastChunk(true);
    Model().OnChunkLoaded();
    ASSERT_EQ(handed.size(), 1u);
    // The event hands over the leave goal interface, so the cast is needed to compare it with the
    // model's own goal. If the object were no ChunkGoal, the cast would give null and the check
    // would fail.
    EXPECT_EQ(dynamic_cast<Tundralis::Gameplay::ChunkGoal*>(handed[0]), Model().AllChunkGoals()[0]);
    int started = 0;
    handed[0]->StartedEvent().Subscribe([&started](const SerializableGuid&) { ++started; });
    Model().AllChunkGoals()[0]->Activate();
    EXPECT_EQ(started, 1);
}

TEST_F(ChunkGoalModelTest, ALockTiedToTheLastGoalAppliesAsSoonAsItCompletes) {
    Engine::GameObject* shelter = Engine::GameObject::Create("Shelter", chunk->GetTransform());
    auto* locker = shelter->AddComponent<ChunkGoalsObjectLocker>();
    auto* lockable = shelter->AddComponent<Tundralis::IndependentSceneObject>();
    lockable->SetLockerObject(shelter);
    locker->Setup(false, SerializableGuid("b"), SerializableGuid(), Tundralis::LockByTaskStrategy::Deactivate);
    Initialise({&Settings("a"), &Settings("b")});
    EXPECT_TRUE(shelter->IsActiveSelf());
    // Goal a stays open, so the lock depends on its own goal and not on the whole chunk being
    // done. It takes effect without a Wait.
    Goal(1)->Finish();
    EXPECT_FALSE(shelter->IsActiveSelf());
}

TEST_F(ChunkGoalModelTest, DisposingUnblocksTheRide) {
    Initialise({&Settings("a")});
    ASSERT_TRUE(driving.IsBlockedByNotFinishedGoals());
    Model().Dispose();
    EXPECT_FALSE(driving.IsBlockedByNotFinishedGoals());
    // Passes by returning normally: disposing twice has to be harmless.
    Model().Dispose();
}

}  // namespace ExpeditionChunkGoalModelTestsLocal
}  // namespace ExpeditionsTests
