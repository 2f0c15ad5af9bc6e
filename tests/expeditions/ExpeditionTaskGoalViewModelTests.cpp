/*
 * Checks how a goal's view model turns the goal's events into a progress bar, a done state and a
 * single showing of its target, and how a goal handler delays its completion events. The first
 * fixture owns one goal and the inputs around it; Make builds a view model over them, and a test
 * then changes a field or raises an event and reads the view model or the counters. View models
 * made in one test share the goal, so the tests dispose one before they make the next.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "combat/ISniperModeEvents.h"
#include "crafting/ICameraFocusable.h"
#include "expeditions/goals/ChunkGoalHandlerBase.h"
#include "expeditions/goals/ExpeditionTaskGoalViewModel.h"
#include "platform/core/GameObject.h"
#include "player/ISniperModeState.h"
#include "tests/expeditions/ChunkGoalModelFixture.h"
#include "tests/expeditions/NoModels.h"
#include "tests/support/TestHost.h"

namespace ExpeditionsTests {
namespace ExpeditionTaskGoalViewModelTestsLocal {

using namespace Tundralis::Gameplay;

// A goal whose progress the test sets.
class CountedGoal : public ChunkGoalT<TestGoalSettings> {
public:
    using ChunkGoalT::ChunkGoalT;
    // Independent of progress: a test decides completion through done alone, whatever the counts
    // say.
    bool CheckCompletionInternal() const override { return done; }
    const std::string& GetIcon() const override { return _settings.Icon(); }
    std::pair<std::int32_t, std::int32_t> GetProgress() const override { return progress; }
    void LoadProgress(std::int32_t) override {}
    std::pair<std::int32_t, std::int32_t> progress{0, 1};
    bool done = false;
};

class Sniper : public Tundralis::ISniperModeState, public Tundralis::ISniperModeEvents {
public:
    bool IsSniperModeActive() const override { return active; }
    Engine::Event<bool>& ActiveStateChanged() override { return changed; }
    // Sets the state before raising, so a listener that reads IsSniperModeActive sees the new
    // value. Writing active directly changes the state without telling anyone.
    void Set(bool value) {
        active = value;
        changed.Raise(value);
    }
    bool active = false;
    Engine::Event<bool> changed;
};

// Counts what the camera would frame.
class Targets : public TestHandlerBase {
public:
    std::vector<ICameraFocusable*> ProvideCameraTargets(const SerializableGuid&) override {
        ++asked;
        return {};
    }
    int asked = 0;
};

class GoalViewModelTest : public ::testing::Test {
protected:
    GoalViewModelTest() {
        settings.SetGoalID(SerializableGuid("g"));
        settings.SetDescription("Find the radio");
        targets = Engine::GameObject::Create("Handler")->AddComponent<Targets>();
        shownCount = Engine::Subscription(goal.TargetShown, [this] { ++shown; });
    }
    std::unique_ptr<ExpeditionTaskGoalViewModel> Make(bool cached = false) {
        ExpeditionTaskGoalViewModel::Collaborators c;
        c.sniperState = &sniper;
        c.sniperEvents = &sniper;
        // Reads hudVisible when it is called, so a test can flip the field after the view model is
        // made.
        c.isHudFullyVisible = [this] { return hudVisible; };
        c.playGoalDone = [this] { ++sounds; };
        return std::make_unique<ExpeditionTaskGoalViewModel>(goal, targets, c, cached);
    }

    Tests::TestHost host;
    NoModels models;
    TestGoalSettings settings;
    CountedGoal goal{settings, models};
    Sniper sniper;
    Targets* targets = nullptr;
    bool hudVisible = true;
    int sounds = 0;
    int shown = 0;
    // Declared last and so destroyed first, which ends the subscription before the goal and the
    // counter it uses go away.
    Engine::Subscription shownCount;
};

struct Fill {
    const char* name;
    int current;
    int total;
    const char* text;
    float fill;
};

class GoalViewModelFill : public GoalViewModelTest, public ::testing::WithParamInterface<Fill> {};

// The fraction is cut, not rounded: 2 of 3 is 66.6 percent and gives 0.66, where rounding would
// give 0.67. A total of 0 gives an empty bar, while the text still reads 3/0.
TEST_P(GoalViewModelFill, FillsInWholePercentAndNothingForNoTotal) {
    // Set before Make with no event raised, so the values have to be read while the view model is
    // built.
    goal.progress = {GetParam().current, GetParam().total};
    auto viewModel = Make();
    EXPECT_EQ(viewModel->ProgressText().Value(), GetParam().text);
    EXPECT_FLOAT_EQ(viewModel->Progress().Value(), GetParam().fill);
}

INSTANTIATE_TEST_SUITE_P(Expeditions, GoalViewModelFill,
                         ::testing::Values(Fill{"OneOfThree", 1, 3, "1/3", 0.33f}, Fill{"TwoOfThree", 2, 3, "2/3", 0.66f},
                                           Fill{"ThreeOfNone", 3, 0, "3/0", 0.0f}),
                         [](const ::testing::TestParamInfo<Fill>& info) { return std::string(info.param.name); });

TEST_F(GoalViewModelTest, ProgressChangesUpdateTheBarAndCompletionShowsTheDoneStateOnce) {
    auto viewModel = Make();
    goal.progress = {1, 2};
    goal.OnProgressChanged();
    EXPECT_EQ(viewModel->ProgressText().Value(), "1/2");
    EXPECT_FALSE(viewModel->ShowCompletedState().Value());
    // Raised by hand while done is still false: the event by itself brings the done state and the
    // sound.
    goal.Completed.Raise(goal.GetGoalID());
    EXPECT_TRUE(viewModel->ShowCompletedState().Value());
    EXPECT_EQ(sounds, 1);
    viewModel->Dispose();
    goal.Completed.Raise(goal.GetGoalID());
    EXPECT_EQ(sounds, 1) << "a disposed view model replays nothing";
}

TEST_F(GoalViewModelTest, StartingShowsTheTargetOnceAndNotInSniperModeUntilItEnds) {
    auto viewModel = Make();
    // Writes the field without raising the event, so the view model meets sniper mode as a state
    // that already holds.
    sniper.active = true;
    goal.Activate();
    EXPECT_EQ(shown, 0);
    sniper.Set(true);
    EXPECT_EQ(shown, 0) << "entering sniper mode moves nothing";
    sniper.Set(false);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(viewModel->WasTargetShown());
    sniper.Set(false);
    EXPECT_EQ(shown, 1) << "the target is shown at most once by itself";
    viewModel->HandleShowGoalButtonClick();
    EXPECT_EQ(shown, 2) << "the button shows it again";
}

TEST_F(GoalViewModelTest, ACachedFlagACompleteGoalOrAHiddenHudShowNothing) {
    auto cached = Make(true);
    goal.Activate();
    EXPECT_EQ(shown, 0);
    cached->Dispose();
    hudVisible = false;
    auto hidden = Make();
    goal.Activate();
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(hidden->WasTargetShown()) << "tried again when the HUD shows";
    hidden->Dispose();
    hudVisible = true;
    // Set before the view model exists; neither the start event nor the button shows the target of
    // a complete goal.
    goal.done = true;
    auto complete = Make();
    goal.Started.Raise(goal.GetGoalID());
    complete->HandleShowGoalButtonClick();
    EXPECT_EQ(shown, 0);
}

// The handler base's delayed completion events.
class DelayedHandlerTest : public ChunkGoalModelFixture {};

TEST_F(DelayedHandlerTest, PendingCompletionEventsAllFireAfterTheirDelayAndDisposeCancelsThemAll) {
    TestGoal first(Settings("a"), models);
    TestGoal second(Settings("b"), models);
    handler->SetCompletedDelay(true, 1.0f);
    int fired = 0;
    handler->GoalsCompletedEvents().emplace_back()._goalSettings = owned[0].get();
    handler->GoalsCompletedEvents().emplace_back()._goalSettings = owned[1].get();
    Engine::Subscription a(handler->GoalsCompletedEvents()[0].Event(), [&] { ++fired; });
    Engine::Subscription b(handler->GoalsCompletedEvents()[1].Event(), [&] { ++fired; });
    handler->Init(models, {&first, &second});
    first.Finish();
    second.Finish();
    // Just past the 1 second delay. Both goals finish with no frame between them, so a handler
    // that kept a single pending timer would fire once and fail here.
    Wait(1.1f);
    EXPECT_EQ(fired, 2);

    TestGoal third(Settings("a"), models);
    TestGoal fourth(Settings("b"), models);
    handler->Init(models, {&third, &fourth});
    third.Finish();
    fourth.Finish();
    // Comes while both delays are still running; the count stays at the 2 of the first round.
    handler->Dispose();
    Wait(1.1f);
    EXPECT_EQ(fired, 2) << "disposing cancels every pending completion, not only the latest";
}

}  // namespace ExpeditionTaskGoalViewModelTestsLocal
}  // namespace ExpeditionsTests
