#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "tests/spine/loading_TestWorld.h"

namespace SpineTests {
namespace GameLoadingTestsLocal {

class GameLoadingTest : public GameWorld {
protected:
    // Frames until the loading model has started; then listens to it.
    void StartAndWatch() {
        Start();
        ASSERT_TRUE(StepUntil([this] { return Loading() != nullptr && Loading()->IsLoadingStarted(); }));
        startTime = Engine::Time::ScaledTime();
        Loading()->ProgressChanged.Subscribe([this](float progress) {
            shown.push_back(progress);
            if (fullTime < 0.0f && progress >= 1.0f) fullTime = Engine::Time::ScaledTime();
        });
        Loading()->LoadingCompleted.Subscribe([this] {
            ++completions;
            completionTime = Engine::Time::ScaledTime();
        });
    }

    float startTime = 0.0f;
    float fullTime = -1.0f;
    float completionTime = -1.0f;
    int completions = 0;
    std::vector<float> shown;
};

TEST_F(GameLoadingTest, ANewGameLoadsTheFirstStorySceneBehindTheLoadingWindow) {
    StartAndWatch();
    ASSERT_TRUE(StepUntil([this] { return completions > 0; }));

    EXPECT_EQ(Ui().loadingWindowShows, 1);
    EXPECT_EQ(Ui().loadingWindow.inits, 1);
    EXPECT_EQ(Ui().loadingWindow.boundTo, Loading());
    EXPECT_EQ(CurrentType(), GameStateType::E1_TheBeginning);
    EXPECT_EQ(Loading()->GameStateAfterLoading(), Story(GameStateType::E1_TheBeginning));
    EXPECT_TRUE(Story(GameStateType::E1_TheBeginning)->IsLoaded());
    EXPECT_TRUE(Scenes()->IsSceneLoaded(Scene::E1_TheBeginning));
    EXPECT_FALSE(Scenes()->IsSceneLoaded(Scene::GameLoadingScene));  // unloaded when the state was left
    EXPECT_FLOAT_EQ(Loading()->CurrentProgress(), 1.0f);
    EXPECT_FALSE(Loading()->WantsUpdates()) << "nothing to do once finished";

    // Finished once: later frames neither raise nor report progress.
    const size_t reports = shown.size();
    host.StepFrames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shown.size(), reports);

    Loading()->ShowSupportPage();
    EXPECT_EQ(Ui().supportPageOpens, 1);
}

TEST_F(GameLoadingTest, CompletesNoEarlierThanTheMinimumTimeEvenWithTheBarFullBefore) {
    // Everything is registered when loading starts and the next state has no
    // models, so the bar fills in 0.6 s.
    loadingModelLast = true;
    sequence = {Scene::None};
    StartAndWatch();
    ASSERT_TRUE(StepUntil([this] { return completions > 0; }));

    ASSERT_GE(fullTime, 0.0f);
    EXPECT_LT(fullTime - startTime, Tundralis::GameLoadingModel::MinLoadingTime);
    EXPECT_GE(completionTime - startTime, Tundralis::GameLoadingModel::MinLoadingTime - 1e-5f);
    EXPECT_LE(completionTime - startTime, Tundralis::GameLoadingModel::MinLoadingTime + 2.0f / 90.0f);
    // A story scene of None counts as loaded: the game is completed.
    EXPECT_EQ(CurrentType(), GameStateType::GameCompleted);
}

TEST_F(GameLoadingTest, RealProgressStuckAtHalfForTwoSecondsShowsPointFourFive) {
    loadingModelLast = true;
    sequence = {Scene::None};
    Start();
    // With every persistent model registered, the next state's share gives 0.5.
    Story(GameStateType::GameCompleted)->progressOverride = (0.5f - 0.27f) / 0.73f;
    ASSERT_TRUE(StepUntil([this] { return Loading() != nullptr && Loading()->GameStateAfterLoading() != nullptr; }));
    // The next state has already given the model its update of the switch frame: real 0.5, nothing made up yet.
    ASSERT_NEAR(Loading()->CurrentProgress(), 0.35f, 1e-5f);

    host.StepFrames(180);
    EXPECT_NEAR(Loading()->CurrentProgress(), 0.7f * 0.5f + 0.1f, 1e-4f);
    EXPECT_FALSE(Loading()->IsLoadingFinished());

    // The made-up share stops at 0.3.
    host.StepFrames(900);
    EXPECT_NEAR(Loading()->CurrentProgress(), 0.65f, 1e-4f);
}

TEST_F(GameLoadingTest, WaitsForTheNextStateToLoadEvenWithTheBarFull) {
    loadingModelLast = true;
    stories[1].modelsCount = 1;  // registered at once: the bar fills while the model loads
    Start();
    StoryState* next = Story(GameStateType::E1_TheBeginning);
    next->assetsReady = false;
    ASSERT_TRUE(StepUntil([this] { return Loading() != nullptr && Loading()->IsLoadingStarted(); }));
    Loading()->LoadingCompleted.Subscribe([this] { ++completions; });

    host.StepFrames(270);
    EXPECT_FLOAT_EQ(Loading()->CurrentProgress(), 1.0f);
    EXPECT_EQ(CurrentType(), GameStateType::E1_TheBeginning);
    EXPECT_FALSE(next->IsLoaded());
    EXPECT_EQ(completions, 0);

    next->assetsReady = true;
    ASSERT_TRUE(StepUntil([this] { return completions > 0; }, 5));
    EXPECT_TRUE(next->IsLoaded());
}

TEST_F(GameLoadingTest, ABarThatLandsAHairUnderFullStillCompletes) {
    loadingModelLast = true;
    sequence = {Scene::None};
    Start();
    // Never quite 1: the real progress stays a few units in the last place short.
    Story(GameStateType::GameCompleted)->progressOverride = 0.9999998f;
    ASSERT_TRUE(StepUntil([this] { return Loading() != nullptr && Loading()->IsLoadingFinished(); }, 90 * 10));
    EXPECT_LT(Loading()->CurrentProgress(), 1.0f);
    EXPECT_GT(Loading()->CurrentProgress(), 1.0f - Tundralis::GameLoadingModel::FullProgressTolerance);
}

TEST_F(GameLoadingTest, AStorySceneThatNeverBecomesActiveKeepsTheGameLoading) {
    sequence = {Scene::E4_TheCure};  // the build has no such scene
    Start();
    host.StepFrames(90 * 8);
    ASSERT_NE(Loading(), nullptr);
    EXPECT_TRUE(Loading()->IsLoadingStarted());
    EXPECT_FALSE(Loading()->IsLoadingFinished());
    EXPECT_EQ(CurrentType(), GameStateType::GameLoading);
    EXPECT_EQ(Loading()->GameStateAfterLoading(), nullptr);
}

struct SavedStoryCase {
    int savedIndex;
    GameStateType state;
    Scene scene;
};

class SavedStoryTest : public GameWorld, public ::testing::WithParamInterface<SavedStoryCase> {};

TEST_P(SavedStoryTest, SwitchesToTheStateOfTheSavedStoryScene) {
    sequence = {Scene::E1_TheBeginning, Scene::E2_TheRoad};
    savedSceneIndex = GetParam().savedIndex;
    StartAndLoad();
    EXPECT_EQ(CurrentType(), GetParam().state);
    EXPECT_EQ(Progress()->CurrentScene(), GetParam().scene);
    EXPECT_TRUE(Scenes()->IsSceneLoaded(GetParam().scene));
}

INSTANTIATE_TEST_SUITE_P(
    Indexes, SavedStoryTest,
    ::testing::Values(SavedStoryCase{0, GameStateType::E1_TheBeginning, Scene::E1_TheBeginning},
                      SavedStoryCase{1, GameStateType::E2_TheRoad, Scene::E2_TheRoad},
                      SavedStoryCase{2, GameStateType::GameCompleted, Scene::GameCompletedScene},
                      SavedStoryCase{7, GameStateType::GameCompleted, Scene::GameCompletedScene}),
    [](const auto& info) { return "SavedIndex" + std::to_string(info.param.savedIndex); });

}  // namespace GameLoadingTestsLocal
}  // namespace SpineTests
