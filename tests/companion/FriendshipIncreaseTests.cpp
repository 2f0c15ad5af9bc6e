/*
 * Tests the animated progress bar and, on top of it, the view model of the friendship increase
 * window together with a real friendship model. Time moves only when a test steps frames of a
 * tenth of a second, so fills and waits can be worked out by hand. Callbacks append words to one
 * shared list, which shows both their order and that each came once. The window's fixture extends
 * the bar's and uses the same host, runner and bar settings.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "companion/friendship/FriendshipableObjectsSettings.h"
#include "companion/friendship/FriendshipModel.h"
#include "companion/windows/CompanionFriendshipIncreaseViewModel.h"
#include "items/catalogue/IVisualEffects.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/TestHost.h"
#include "ui_framework/hints/IRoutineRunner.h"
#include "upgrades/windows/ProgressBarAnimatedSettings.h"
#include "upgrades/windows/ProgressBarAnimatedViewModel.h"
#include "upgrades/windows/ProgressBarViewAnimated.h"

namespace FriendshipIncreaseTestsLocal {

using namespace Tundralis;
using Gameplay::VisualEffectType;

constexpr FriendshipableObjectId Dog = FriendshipableObjectId::DogCompanion;
constexpr float Frame = 1.0f / 10.0f;

class Runner : public Engine::Component, public Brask::UICore::IRoutineRunner {
public:
    // Ties the routine to this component, so it advances with the host's frames. The qualified
    // name calls the engine's free function and not this method again.
    Engine::RoutineHandle StartRoutine(Engine::Routine routine) override {
        return Engine::StartRoutine(*this, std::move(routine));
    }
};

// Records the effects played by type; the overload for destructibles leaves no trace.
struct RecordingEffects : Gameplay::IVisualEffects {
    void Play(const Gameplay::VisualEffectInfo& info) override { played.push_back(info.Type); }
    void Play(const Gameplay::DestructibleVfxInfo&) override {}
    std::vector<VisualEffectType> played;
};

// A bar over thresholds 3, 8 and 16 filling at 20 points a second (2 times the bar's 10), on frames of 0.1 s.
class ProgressBarTest : public ::testing::Test {
protected:
    ProgressBarTest() {
        runner = Engine::GameObject::Create("Runner")->AddComponent<Runner>();
        settings.PointsPerSecond = 2.0f;
    }
    // The time scale is shared by the whole process. A test that stops while the game is paused
    // would otherwise leave the next one standing still.
    ~ProgressBarTest() override { Engine::Time::SetTimeScale(1.0f); }

    // Each call replaces the level subscription, so the newest bar is the one heard, while the
    // levels in seen keep adding up. The listener takes the raw pointer because ownership of the
    // bar goes to the caller; its address does not change with that.
    std::unique_ptr<ProgressBarAnimatedViewModel> Bar(int points, int level) {
        auto bar = std::make_unique<ProgressBarAnimatedViewModel>(std::vector<int>{3, 8, 16}, points, level, 3, &settings);
        levels = Engine::Subscription(bar->Level().Changed, [this, raw = bar.get()] { seen.push_back(raw->Level().Value()); });
        return bar;
    }

    static float Fill(ProgressBarAnimatedViewModel& bar) {
        return ProgressBarViewAnimated::FillAmount(bar.Min().Value(), bar.Max().Value(), bar.Current().Value());
    }

    Tests::TestHost host;
    Runner* runner = nullptr;
    ProgressBarAnimatedSettings settings;
    Engine::Subscription levels;
    std::vector<int> seen;
    std::vector<std::string> calls;
};

TEST_F(ProgressBarTest, AnAdditionFillsOverTimePassingEachThresholdAndEndsOnce) {
    auto bar = Bar(2, 0);
    bar->AnimatePointsAdd(7, [&] { calls.push_back("started"); }, [&] { calls.push_back("ended"); });
    // The start is reported inside the call itself, before any frame has passed.
    EXPECT_EQ(calls, (std::vector<std::string>{"started"}));
    EXPECT_TRUE(bar->AnimationInProgress());
    // Two frames cover 0.2 s, about 4 of the 7 points, so the bar must be somewhere between 2 and
    // 9.
    host.StepFrames(2, Frame);
    EXPECT_GT(bar->Current().Value(), 2.0f);
    EXPECT_LT(bar->Current().Value(), 9.0f);

    host.StepFrames(5, Frame);  // 7 points at 20 a second: 0.35 s

    EXPECT_EQ(calls, (std::vector<std::string>{"started", "ended"}));
    EXPECT_FALSE(bar->AnimationInProgress());
    // Going from 2 to 9 passes the thresholds 3 and 8, and each level is reported by itself
    // instead of one jump to 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(bar->Current().Value(), 9.0f);
    // The fill is the share of the current level's span: (9 - 8) / (16 - 8).
    EXPECT_FLOAT_EQ(Fill(*bar), 1.0f / 8.0f);
}

TEST_F(ProgressBarTest, TheTotalStaysWithinTheThresholdsAndNoMovementEndsAtOnce) {
    struct Row {
        const char* name;
        int points;
        int add;
        float shown;
        int level;
        float fill;
        bool started;
    };
    // 10 + 50 is held at the last threshold, 16, and 4 - 9 at zero. With nothing to add, 4 points
    // fill (4 - 3) / (8 - 3) = 0.2 of the bar. A full bar cannot move either, so those last two
    // rows report an end without a start.
    const Row rows[] = {{"PastTheLast", 10, 50, 16.0f, 3, 1.0f, true},
                        {"BelowZero", 4, -9, 0.0f, 0, 0.0f, true},
                        {"Nothing", 4, 0, 4.0f, 1, 0.2f, false},
                        {"AlreadyFull", 16, 5, 16.0f, 3, 1.0f, false}};
    for (const Row& row : rows) {
        calls.clear();
        auto bar = Bar(row.points, row.level);
        bar->AnimatePointsAdd(row.add, [&] { calls.push_back("started"); }, [&] { calls.push_back("ended"); });
        // One second is enough for 20 points, and the longest way here is the 6 points from 10 to
        // 16.
        host.StepFrames(10, Frame);
        EXPECT_FLOAT_EQ(bar->Current().Value(), row.shown) << row.name;
        EXPECT_EQ(bar->Level().Value(), row.level) << row.name;
        EXPECT_FLOAT_EQ(Fill(*bar), row.fill) << row.name;
        EXPECT_EQ(calls, row.started ? (std::vector<std::string>{"started", "ended"}) : (std::vector<std::string>{"ended"}))
            << row.name;
    }
}

// The increase window's view model over a dog with 2 of the 3 points of level 1.
class FriendshipIncreaseTest : public ProgressBarTest {
protected:
    FriendshipIncreaseTest() {
        // The registry is static, so entries left by an earlier test would still be in it.
        SceneObjectsRegistry::Clear();
        FriendshipableObjectSettings dog;
        dog.PointsNeededToGetLevel = {{3}, {5}};
        std::vector<FriendshipableObjectSettings> objects;
        objects.push_back(dog);
        friendshipSettings.SetObjects(std::move(objects));
        friendship = std::make_unique<FriendshipModel>(&friendshipSettings, nullptr);
        friendship->SaveableData().RegisterFriendshipableObject(Dog);
        // Leaves the dog one point short of level one, so the first petting of a single point
        // reaches it.
        friendship->AddFriendshipPoints(Dog, 2);
        context.friendship = friendship.get();
        context.barSettings = &settings;
        context.runner = runner;
        context.effects = &effects;
        context.hideWindow = [this] { calls.push_back("hidden"); };
    }

    // The level question and the view model both come before the points are added. In the other
    // order the bar would start at the new total and the answer would be about the petting after
    // this one.
    std::unique_ptr<CompanionFriendshipIncreaseViewModel> Petting(int points) {
        auto increase = std::make_unique<CompanionFriendshipIncreaseViewModel>(
            Dog, friendship->WillReachNewLevel(Dog, points), context, [this] { calls.push_back("done"); });
        friendship->AddFriendshipPoints(Dog, points);
        return increase;
    }

    FriendshipableObjectsSettings friendshipSettings;
    std::unique_ptr<FriendshipModel> friendship;
    RecordingEffects effects;
    CompanionFriendshipIncreaseViewModel::Context context;
};

TEST_F(FriendshipIncreaseTest, TheBarStartsBeforeThePettingAndTheEffectTellsWhetherALevelWasReached) {
    struct Row {
        const char* name;
        int points;
        VisualEffectType effect;
    };
    // The rows share one friendship model and depend on their order: the first goes from 2 to 3
    // points and reaches the level, the second from 3 to 4 and does not.
    const Row rows[] = {{"ReachesLevelOne", 1, VisualEffectType::CompanionDog_IncreaseFriendshipLevel},
                        {"StaysAtLevelOne", 1, VisualEffectType::CompanionDog_IncreaseFriendshipPoints}};
    for (const Row& row : rows) {
        calls.clear();
        effects.played.clear();
        const float before = static_cast<float>(friendship->GetCurrentPoints(Dog));
        auto increase = Petting(row.points);
        EXPECT_FLOAT_EQ(increase->ProgressBar().Current().Value(), before) << row.name;
        increase->IncreasePoints(row.points, [&] { calls.push_back("started"); }, [&] { calls.push_back("completed"); });
        // One point takes 0.05 s to fill, so the bar is done within these frames, but the wait
        // that follows it is not.
        host.StepFrames(2, Frame);
        EXPECT_EQ(calls, (std::vector<std::string>{"started", "completed"})) << row.name << ": waiting";
        host.StepFrames(3, Frame);  // the 0.2 s after the bar
        EXPECT_EQ(calls, (std::vector<std::string>{"started", "completed", "hidden", "done"})) << row.name;
        EXPECT_EQ(effects.played, (std::vector<VisualEffectType>{row.effect})) << row.name;
    }
}

TEST_F(FriendshipIncreaseTest, APausedGameWaitsAndADisposedWindowNeitherClosesNorPlays) {
    auto paused = Petting(1);
    // Called directly, without filling the bar, so what is left is the wait before the window
    // closes.
    paused->IncreaseDone();
    Engine::Time::SetTimeScale(0.0f);
    // At normal speed these ten frames would last a full second, far beyond the 0.2 s wait. That
    // nothing happens shows that the wait follows the scaled time.
    host.StepFrames(10, Frame);
    EXPECT_TRUE(calls.empty());
    Engine::Time::SetTimeScale(1.0f);
    host.StepFrames(3, Frame);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden", "done"}));

    calls.clear();
    effects.played.clear();
    auto released = Petting(1);
    released->IncreaseDone();
    // Stops halfway through the wait, so the disposal meets a routine that is still running. The
    // five frames after it would be more than enough to finish it.
    host.StepFrames(1, Frame);
    released->Dispose();
    host.StepFrames(5, Frame);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(effects.played.empty());
}

}  // namespace FriendshipIncreaseTestsLocal
