/*
 * Drives scene switches through the test game world and checks what the UI is told, which scenes
 * are loaded and where the game ends up. The fixture loads the first episode before it listens to
 * the switching model, so its lists and its completion count cover only what a test does
 * afterwards. On the usual path a test starts a switch, reports the loading window's show as
 * finished, which lets the game enter the scene-switching state, and steps until the completion
 * count is reached.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/services/GarbageCollector.h"
#include "platform/services/UnusedAssets.h"
#include "spine/switching/ISceneObjectsRegistry.h"
#include "tests/spine/loading_TestWorld.h"

namespace SpineTests {
namespace SceneSwitchingTestsLocal {

// Notes each call by name in one list, so that a single comparison also catches a call made twice
// or out of order.
class FakeRegistry : public Tundralis::ISceneObjectsRegistry {
public:
    void Clear() override { calls.push_back("Clear"); }
    void PauseRemovals() override { calls.push_back("PauseRemovals"); }
    void ResumeRemovals() override { calls.push_back("ResumeRemovals"); }
    std::vector<std::string> calls;
};

class SceneSwitchingTest : public GameWorld {
protected:
    // Both counts are static and would carry over from one test to the next; the tests compare
    // them with exactly 1, so they start from a reset.
    SceneSwitchingTest() {
        Engine::UnusedAssets::Reset();
        Engine::GarbageCollector::Reset();
    }

    // Loaded into the first episode, listening to the switching model.
    void LoadIntoFirstEpisode() {
        // ASSERT_EQ returns from the function it stands in, which is why this helper is void and
        // is not part of the constructor.
        StartAndLoad();
        ASSERT_EQ(CurrentType(), GameStateType::E1_TheBeginning);
        host.GetLog().Clear();
        Switching()->ProgressChanged.Subscribe([this](float progress) { shown.push_back(progress); });
        Switching()->SwitchingCompleted.Subscribe([this] { ++completions; });
        Switching()->LoadingTextChanged.Subscribe([this] { hintTimes.push_back(Engine::Time::UnscaledTime()); });
    }

    // The count runs over the whole test and is not reset between switches, so after a second
    // switch the caller has to pass 2. The limit of 600 keeps a switch that never ends from
    // hanging the test.
    bool StepUntilCompleted(int expected = 1) {
        return StepUntil([this, expected] { return completions >= expected; }, 600);
    }

    std::vector<float> shown;
    std::vector<float> hintTimes;
    int completions = 0;
};

TEST_F(SceneSwitchingTest, ANormalSwitchShowsTheWindowHandsOverAndCompletesWhenTheTargetHasLoaded) {
    LoadIntoFirstEpisode();
    FakeRegistry registry;
    SwitchingState()->SetSceneObjectsRegistry(&registry);

    EXPECT_FALSE(Switching()->WantsUpdates()) << "no switch under way";
    Switching()->SwitchScene(Scene::E2_TheRoad, GameStateType::E2_TheRoad, true);
    EXPECT_TRUE(Switching()->IsSwitchingInProgress());
    EXPECT_TRUE(Switching()->WantsUpdates());
    const std::vector<std::string> facade = {"ShowSceneLoadingWindow(smooth)", "HideAllPanels", "ReleaseAllWorldWindows",
                                             "ReleaseAllTooltips", "ReleaseAllHints"};
    EXPECT_EQ(Ui().calls, facade);
    EXPECT_EQ(Ui().sceneLoadingWindow.pictures, std::vector<std::string>{"Sprites/Road"});

    // Nothing happens before the window is up; another view's show is no sign of it.
    host.StepFrames(3);
    Ui().FinishOtherViewShow();
    EXPECT_EQ(CurrentType(), GameStateType::E1_TheBeginning);
    EXPECT_TRUE(shown.empty());

    Ui().FinishSceneLoadingWindowShow();
    EXPECT_EQ(CurrentType(), GameStateType::ScenesSwitching);
    EXPECT_EQ(Ui().sceneLoadingWindow.boundTo, Switching());
    EXPECT_EQ(Ui().sceneLoadingWindow.pictures, (std::vector<std::string>{"Sprites/Road", "Sprites/Road"}));
    EXPECT_EQ(registry.calls, (std::vector<std::string>{"Clear", "PauseRemovals"}));

    // Read after the state has heard each step (it subscribed first).
    std::vector<float> sceneProgress = {SwitchingState()->GetSceneLoadProgress()};
    auto record = [&](Scene) { sceneProgress.push_back(SwitchingState()->GetSceneLoadProgress()); };
    // These listeners are added once the game is already in the scene-switching state, so
    // StateSwitched records only the step out of it to the target.
    Engine::Subscription activated(Scenes()->SceneActivated, record);
    Engine::Subscription unloaded(Scenes()->SceneUnloaded, record);
    Engine::Subscription switched(game->StateSwitched, [&](GameStateType, GameStateType) { record(Scene::None); });
    ASSERT_TRUE(StepUntilCompleted());
    // Vector equality compares floats exactly, so the expected values are written as running sums
    // and round the way repeated adding does. They are the starting 0 and one record for each of
    // three events, so an event raised twice would fail here too.
    EXPECT_EQ(sceneProgress, (std::vector<float>{0.0f, 0.33f, 0.33f + 0.33f, 0.33f + 0.33f + 0.34f}));
    EXPECT_EQ(registry.calls, (std::vector<std::string>{"Clear", "PauseRemovals", "ResumeRemovals"}));

    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Switching()->IsSwitchingInProgress());
    EXPECT_FALSE(Switching()->WantsUpdates());
    EXPECT_EQ(CurrentType(), GameStateType::E2_TheRoad);
    EXPECT_TRUE(Story(GameStateType::E2_TheRoad)->IsLoaded());
    EXPECT_TRUE(Scenes()->IsSceneLoaded(Scene::E2_TheRoad));
    EXPECT_FALSE(Scenes()->IsSceneLoaded(Scene::E1_TheBeginning));
    EXPECT_EQ(Engine::UnusedAssets::StartedCount(), 1);
    EXPECT_EQ(Engine::GarbageCollector::CollectionCount(), 1);
    EXPECT_FALSE(SwitchingState()->IsEnabled());

    ASSERT_FALSE(shown.empty());
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]) << "at report " << i;
    // The loop above lets equal reports pass, so a progress that never moved is caught here.
    EXPECT_GT(shown.back(), shown.front());
    const size_t reports = shown.size();
    host.StepFrames(5);
    EXPECT_EQ(shown.size(), reports);  // no reports between switches
}

TEST_F(SceneSwitchingTest, ASecondSwitchDuringASwitchIsRefusedWithItsMessage) {
    LoadIntoFirstEpisode();
    Switching()->SwitchScene(Scene::E2_TheRoad, GameStateType::E2_TheRoad, false);
    Ui().FinishSceneLoadingWindowShow();
    host.GetLog().Clear();

    Switching()->SwitchScene(Scene::E3_TheBase, GameStateType::E3_TheBase, true);
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"SceneSwitchingModel.SwitchScene() error: an attempt to switch scene from "
                                       "E1_TheBeginning to E3_TheBase while switching from E1_TheBeginning to "
                                       "E2_TheRoad is already in progress"});
    EXPECT_EQ(Ui().calls.size(), 5u);  // no second window

    ASSERT_TRUE(StepUntilCompleted());
    EXPECT_EQ(CurrentType(), GameStateType::E2_TheRoad);
    EXPECT_FALSE(Scenes()->IsSceneLoaded(Scene::E3_TheBase));
}

TEST_F(SceneSwitchingTest, ASwitchStartedFromSwitchingCompletedIsNotRefused) {
    // The target has no models: it is loaded the moment it becomes current,
    // so the switch completes within the state switch.
    LoadIntoFirstEpisode();
    bool targetLoadedWhenCurrent = false;
    Engine::Subscription switched(game->StateSwitched, [&](GameStateType, GameStateType current) {
        if (current == GameStateType::E3_TheBase) targetLoadedWhenCurrent = Story(GameStateType::E3_TheBase)->IsLoaded();
    });
    bool chainedInProgress = false;
    Engine::Subscription chain(Switching()->SwitchingCompleted, [&] {
        // The fixture's listener was added first and has already counted this completion, so 1
        // means the first switch. When the chained switch completes, the count is 2 and the
        // handler returns, which keeps it from starting switches without end.
        if (completions != 1) return;
        // This is accepted only if the model has ended the first switch before raising
        // SwitchingCompleted; otherwise it would be refused with an error, and the test expects
        // none.
        Switching()->SwitchScene(Scene::E2_TheRoad, GameStateType::E2_TheRoad, false);
        chainedInProgress = Switching()->IsSwitchingInProgress();
    });

    Switching()->SwitchScene(Scene::E3_TheBase, GameStateType::E3_TheBase, false);
    Ui().FinishSceneLoadingWindowShow();
    ASSERT_TRUE(StepUntilCompleted(1));
    EXPECT_TRUE(targetLoadedWhenCurrent);
    EXPECT_TRUE(chainedInProgress);
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);

    // The window is still up: the chained switch went on into the scene-switching state at once.
    ASSERT_TRUE(StepUntilCompleted(2));
    EXPECT_EQ(CurrentType(), GameStateType::E2_TheRoad);
    EXPECT_TRUE(Scenes()->IsSceneLoaded(Scene::E2_TheRoad));
    EXPECT_FALSE(Scenes()->IsSceneLoaded(Scene::E3_TheBase));
    EXPECT_FALSE(Switching()->IsSwitchingInProgress());
}

TEST_F(SceneSwitchingTest, AWindowAlreadyOnTopIsHandedOverWithinTheCall) {
    LoadIntoFirstEpisode();
    Ui().onTop = &Ui().sceneLoadingWindow;

    Switching()->SwitchScene(Scene::E2_TheRoad, GameStateType::E2_TheRoad, false);
    EXPECT_EQ(CurrentType(), GameStateType::ScenesSwitching);
    EXPECT_EQ(Ui().calls.front(), "ShowSceneLoadingWindow");

    // Its own show ending later binds the window again but enters the state once.
    Ui().FinishSceneLoadingWindowShow();
    // One binding came from the call itself, the second from the show that ended later.
    EXPECT_EQ(Ui().sceneLoadingWindow.inits, 2);
    ASSERT_TRUE(StepUntilCompleted());
    EXPECT_EQ(CurrentType(), GameStateType::E2_TheRoad);
    EXPECT_EQ(Engine::UnusedAssets::StartedCount(), 1);
}

TEST_F(SceneSwitchingTest, StandingStillTheMadeUpShareStopsAtItsCapAndHintsChangeEveryInterval) {
    LoadIntoFirstEpisode();
    // A first switch makes the scene-switching state known to the model.
    Switching()->SwitchScene(Scene::E2_TheRoad, GameStateType::E2_TheRoad, false);
    Ui().FinishSceneLoadingWindowShow();
    ASSERT_TRUE(StepUntilCompleted());
    shown.clear();
    hintTimes.clear();

    // The next window never finishes showing: the real progress stays 0.
    Ui().onTop = nullptr;
    const float start = Engine::Time::UnscaledTime();
    Switching()->SwitchScene(Scene::E3_TheBase, GameStateType::E3_TheBase, false);
    // The frames run at 90 a second, so 270 of them are 3 seconds, in which the made-up share
    // grows by 0.05 a second to 0.15.
    host.StepFrames(90 * 3);
    EXPECT_NEAR(Switching()->CurrentProgress(), 0.05f * 3.0f, 1e-3f);
    host.StepFrames(90 * 4);
    // After 7 seconds the same rate would give 0.35; the share has to stand at the cap instead.
    EXPECT_FLOAT_EQ(Switching()->CurrentProgress(), Tundralis::SceneSwitchingModel::FakeProgressFraction);
    ASSERT_EQ(hintTimes.size(), 2u);
    EXPECT_NEAR(hintTimes[0] - start, 3.0f, 1.5f / 90.0f);
    // Each interval can end a little late and the delays add up, so the second hint gets a wider
    // margin than the first. A third would be due at 9 seconds, after the last frame.
    EXPECT_NEAR(hintTimes[1] - start, 6.0f, 2.5f / 90.0f);

    // At time scale 0 the share holds while the hints go on.
    Switching()->Dispose();
    // The switch before is still unfinished; without the Dispose call this one would be refused as
    // already in progress.
    Switching()->SwitchScene(Scene::E3_TheBase, GameStateType::E3_TheBase, false);
    hintTimes.clear();
    Engine::Time::SetTimeScale(0.0f);
    host.StepFrames(90 * 4);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(Switching()->CurrentProgress(), 0.0f);
    EXPECT_EQ(hintTimes.size(), 1u);
}

TEST_F(SceneSwitchingTest, ATargetOfTheSwitchingStateItselfLeavesTheGameThere) {
    LoadIntoFirstEpisode();
    Switching()->SwitchScene(Scene::E2_TheRoad, GameStateType::ScenesSwitching, false);
    Ui().FinishSceneLoadingWindowShow();
    // Completion is not awaited, since the game stays in the switching state; the scene progress
    // reaching 1 shows that the scene work is over.
    ASSERT_TRUE(StepUntil([this] { return SwitchingState()->GetSceneLoadProgress() >= 1.0f; }, 300));
    host.StepFrames(30);
    EXPECT_EQ(CurrentType(), GameStateType::ScenesSwitching);
    EXPECT_TRUE(SwitchingState()->IsEnabled());
    EXPECT_TRUE(Scenes()->IsSceneLoaded(Scene::E2_TheRoad));
}

}  // namespace SceneSwitchingTestsLocal
}  // namespace SpineTests
