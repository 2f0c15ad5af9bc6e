/*
 * Tests the goal of leaving an expedition area, first alone and then under the handler that turns
 * goal events into scene events. The goal is given a UI event bridge, picks up the HUD's indicator
 * list when a gameplay window is raised on it, and points at the vehicle's back point once
 * activated. The handler keeps the goals of its own kind and answers their start and completion
 * with the entries whose settings carry the same goal id. Recording fakes and counters let the
 * tests check how often each thing happened.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expeditions/goals/ChunkGoalHandlerData.h"
#include "expeditions/goals/LeaveChunkGoal.h"
#include "expeditions/goals/LeaveGoalHandler.h"
#include "expeditions/goals/LeaveGoalSettings.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"
#include "tests/expeditions/NoModels.h"
#include "tests/support/RecordingIndicators.h"
#include "tests/support/TestHost.h"
#include "ui_framework/entity/UICallbacksBridge.h"
#include "ui_framework/entity/Window.h"

namespace ExpeditionsTests {
namespace LeaveGoalTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::UI::IOffScreenTargetIndicatorsViewModel;

// The HUD's window as the UI shows it.
class HudWindow : public Brask::UICore::Window, public Tundralis::UI::IGameplayWindow {
public:
    // Stays null until ShowHud fills it in, so a bare window offers no indicators.
    IOffScreenTargetIndicatorsViewModel* OffScreenTargetIndicators() override { return indicators; }
    IOffScreenTargetIndicatorsViewModel* indicators = nullptr;
};

// Holds all that a goal borrows: settings, models, bridge and indicators are fixture members, so
// they outlive the goals made in a test body.
class LeaveGoalTest : public ::testing::Test {
protected:
    LeaveGoalTest() {
        // Creating objects needs the engine host, which is a member and therefore already running
        // when the constructor body starts.
        backPoint = &Engine::GameObject::Create("BackPoint")->GetTransform();
        settings.SetGoalID(SerializableGuid("leave-1"));
    }

    // The context carries no indicator list. A goal can learn of the HUD only from the bridge, so
    // a test has to call Make before ShowHud for the goal to hear of it.
    std::unique_ptr<LeaveAreaChunkGoal> Make() {
        LeaveGoalContext context;
        context.uiEvents = &bridge;
        context.vehicleBackPoint = backPoint;
        context.snowMobileIcon = "Icons/SnowMobile";
        return std::make_unique<LeaveAreaChunkGoal>(settings, models, context);
    }
    void ShowHud() {
        auto* window = Engine::GameObject::Create("GameplayWindow")->AddComponent<HudWindow>();
        // Set before the event is raised, so a listener that asks for the indicators at once gets
        // the recorder and not null.
        window->indicators = &indicators;
        bridge.UIEntityShowingCompleted.Raise(window);
    }

    Tests::TestHost host;
    NoModels models;
    LeaveAreaGoalSettings settings;
    Brask::UICore::UICallbacksBridge bridge;
    Tests::RecordingIndicators indicators;
    Engine::Transform* backPoint = nullptr;
};

TEST_F(LeaveGoalTest, ForcedTwiceCompletesOnceAndTakesTheIndicatorAway) {
    auto goal = Make();
    ShowHud();
    int completed = 0;
    Engine::Subscription counting(goal->Completed, [&completed](const SerializableGuid&) { ++completed; });
    goal->Activate();
    ASSERT_EQ(indicators.added.size(), 1u);
    EXPECT_EQ(indicators.added[0].target, backPoint);
    EXPECT_EQ(indicators.added[0].icon, "Icons/SnowMobile");
    EXPECT_EQ(indicators.added[0].type, IOffScreenTargetIndicatorsViewModel::IndicatorType::Defaultindicator);
    EXPECT_FLOAT_EQ(indicators.added[0].scale, 1.0f);
    EXPECT_FALSE(goal->IsBlockingProgress());
    goal->ForceComplete();
    // The repeat has to change nothing: the counter stays at 1 and the removed list holds the back
    // point once, not twice.
    goal->ForceComplete();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(indicators.removed, (std::vector<Engine::Transform*>{backPoint}));
    EXPECT_EQ(goal->GetProgress(), std::make_pair(1, 1));
}

TEST_F(LeaveGoalTest, ASavedOneRestoresNothing) {
    auto goal = Make();
    // A saved 1 would mean a finished goal, yet leaving has to be done again in each run, so the
    // progress stays at 0 of 1.
    goal->LoadProgress(1);
    EXPECT_FALSE(goal->CheckCompletion());
    EXPECT_EQ(goal->GetProgress(), std::make_pair(0, 1));
}

TEST_F(LeaveGoalTest, BeforeTheHudShowsAnActivationPointsNowhereAfterItDoes) {
    auto goal = Make();
    goal->Activate();
    EXPECT_TRUE(indicators.added.empty());
    // A plain window does not implement the gameplay window interface, so raising it must leave
    // the goal without indicators.
    auto* other = Engine::GameObject::Create("Shop")->AddComponent<Brask::UICore::Window>();
    bridge.UIEntityShowingCompleted.Raise(other);
    EXPECT_EQ(goal->IndicatorViewModel(), nullptr);
    ShowHud();
    EXPECT_EQ(goal->IndicatorViewModel(), &indicators);
    // The early activation is not made up for when the HUD appears. Had it been replayed on top of
    // this one, the list would hold 2 entries.
    goal->Activate();
    EXPECT_EQ(indicators.added.size(), 1u);
    goal->Dispose();
}

// Adds nothing to the fixture; it just gives the handler tests a suite name of their own.
class LeaveHandlerTest : public LeaveGoalTest {};

TEST_F(LeaveHandlerTest, KeepsItsKindHandsSavedValuesByIdAndFiresEventsByGoal) {
    auto area = Make();
    LeaveExpeditionGoalSettings homeSettings;
    homeSettings.SetGoalID(SerializableGuid("home-1"));
    // A goal of another class with an empty context. It is passed to Init only to show that the
    // handler leaves it out, which is why one goal remains of two.
    LeaveExpeditionChunkGoal home(homeSettings, models, LeaveGoalContext{});
    auto* handler = Engine::GameObject::Create("Chunk")->AddComponent<LeaveAreaGoalHandler>();
    int started = 0;
    int completed = 0;
    auto& startedEvent = handler->GoalsStartedEvents().emplace_back();
    startedEvent._goalSettings = &settings;
    Engine::Subscription onStart(startedEvent.Event(), [&started] { ++started; });
    auto& completedEvent = handler->GoalsCompletedEvents().emplace_back();
    completedEvent._goalSettings = &settings;
    Engine::Subscription onComplete(completedEvent.Event(), [&completed] { ++completed; });
    // Completion is held back by 1.0. The 45 frames stepped first fall short of that, and the 105
    // frames in total go past it.
    handler->SetCompletedDelay(true, 1.0f);

    handler->Init(models, {area.get(), &home});
    ASSERT_EQ(handler->Goals().size(), 1u);
    EXPECT_EQ(handler->ChunkGoalType(), std::type_index(typeid(LeaveAreaChunkGoal)));
    area->Activate();
    EXPECT_EQ(started, 1);
    area->ForceComplete();
    host.StepFrames(45);
    EXPECT_EQ(completed, 0) << "half of the delay";
    host.StepFrames(60);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(handler->ProvideCameraTargets(area->GetGoalID()).empty()) << "no vehicle in this scene";
    handler->Dispose();
    EXPECT_TRUE(handler->Goals().empty());
    // The test owns the goal, so the goal outlives the handler's disposal and can still raise its
    // events.
    area->Activate();
    EXPECT_EQ(started, 1) << "a disposed handler listens no more";
}

TEST_F(LeaveHandlerTest, AGoalsStartFiresTheFirstEntryWithItsGoalIdAlone) {
    // Replaces the fixture's id before Make, so the goal and the entries that point at these
    // settings agree on "area-1".
    settings.SetGoalID(SerializableGuid("area-1"));
    LeaveAreaGoalSettings otherSettings;
    otherSettings.SetGoalID(SerializableGuid("other-1"));
    auto area = Make();
    auto* handler = Engine::GameObject::Create("Chunk")->AddComponent<LeaveAreaGoalHandler>();
    auto& events = handler->GoalsStartedEvents();
    // Four entries: one without settings, one for another goal, and two for the goal under test.
    events.emplace_back();
    events.emplace_back()._goalSettings = &otherSettings;
    events.emplace_back()._goalSettings = &settings;
    events.emplace_back()._goalSettings = &settings;
    EXPECT_EQ(events[0].GoalId(), SerializableGuid()) << "an entry without settings names no goal";
    EXPECT_EQ(events[2].GoalId(), SerializableGuid("area-1"));
    std::vector<int> fired(events.size(), 0);
    std::vector<Engine::Subscription> counting;
    // Subscribed once all four entries exist, so the list no longer grows beneath the
    // subscriptions. The index is captured by value, giving each callback its own slot.
    for (size_t i = 0; i < events.size(); ++i) counting.emplace_back(events[i].Event(), [&fired, i] { ++fired[i]; });
    handler->Init(models, {area.get()});
    area->Activate();
    // Entries 0 and 1 do not match, entry 2 is the first with "area-1" and fires, and entry 3 is
    // skipped although its id matches too.
    EXPECT_EQ(fired, (std::vector<int>{0, 0, 1, 0}));
    handler->Dispose();
}

}  // namespace LeaveGoalTestsLocal
}  // namespace ExpeditionsTests
