/*
 * Runs the story progress inside a started game world and checks which scene and game state each
 * position of the scene sequence gives, how that position is saved and restored, and when moving
 * on switches scenes or shows the end-of-game window. A test sets the sequence and the saved index
 * before it calls Load(), because starting the world reads them. The last tests check fixed delays
 * and the reading of scene lists from settings assets.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/save/ModelDataUpdates.h"
#include "spine/progress/GlobalConstants.h"
#include "spine/progress/GlobalProgressSettings.h"
#include "tests/spine/loading_TestWorld.h"

namespace SpineTests {
namespace GlobalProgressTestsLocal {

class GlobalProgressTest : public GameWorld {
protected:
    int sceneCompletions = 0;

    void Load() {
        StartAndLoad();
        // Progress() is used only once the world has loaded, so completions raised during the
        // start itself are not counted.
        Progress()->SceneCompleted.Subscribe([this] { ++sceneCompletions; });
    }

    // Gathers anew on each call, so it shows what a save would hold at that moment.
    Brask::ModelDataUpdates Gathered() { return Progress()->SaveableData().GatherUpdates(); }
};

TEST_F(GlobalProgressTest, EachSceneOfTheSequenceGivesTheStateThatRequiresIt) {
    sequence = {Scene::E1_TheBeginning,  Scene::E2_TheRoad, Scene::GameLoadingScene,
                Scene::E1_cinematic_Intro, Scene::None,     Scene::GameCompletedScene};
    Load();
    // One row more than the sequence has entries: the seventh asks for index 6, past the last
    // scene.
    const std::vector<std::pair<Scene, GameStateType>> expected = {
        {Scene::E1_TheBeginning, GameStateType::E1_TheBeginning},
        {Scene::E2_TheRoad, GameStateType::E2_TheRoad},
        {Scene::GameLoadingScene, GameStateType::GameLoading},
        {Scene::E1_cinematic_Intro, GameStateType::GameCompleted},  // no state of this game requires it
        {Scene::None, GameStateType::GameCompleted},
        {Scene::GameCompletedScene, GameStateType::GameCompleted},
        {Scene::GameCompletedScene, GameStateType::GameCompleted},  // past the end
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Progress()->CurrentScene(), expected[i].first) << "at index " << i;
        EXPECT_EQ(Progress()->GetCurrentGameState(), expected[i].second) << "at index " << i;
        Progress()->CompleteScene();
    }
    // All seven completions raise the event, including the one made when the sequence was already
    // used up.
    EXPECT_EQ(sceneCompletions, static_cast<int>(expected.size()));
    EXPECT_EQ(Progress()->CurrentScene(), Scene::GameCompletedScene);
}

TEST_F(GlobalProgressTest, TheSavedIndexPicksTheSceneAndTheNextSaveHoldsTheAdvance) {
    // E1_TheBeginning stands at both index 0 and index 3, so the saved number has to be the
    // position and cannot be worked out from the scene.
    sequence = {Scene::E1_TheBeginning, Scene::E2_TheRoad, Scene::E3_TheBase, Scene::E1_TheBeginning};
    savedSceneIndex = 2;
    Load();
    EXPECT_EQ(Progress()->CurrentScene(), Scene::E3_TheBase);
    EXPECT_EQ(Gathered().GetInt(Brask::SimpleDataKey::CurrentSceneIndex, -1), 2);

    Progress()->CompleteScene();
    EXPECT_EQ(Progress()->CurrentScene(), Scene::E1_TheBeginning);
    // The fallback of -1 would show that the key was not gathered at all.
    EXPECT_EQ(Gathered().GetInt(Brask::SimpleDataKey::CurrentSceneIndex, -1), 3);
}

TEST_F(GlobalProgressTest, ANegativeSavedIndexStartsTheStoryFromItsFirstScene) {
    sequence = {Scene::E2_TheRoad, Scene::E1_TheBeginning};
    // Saving is made ready by hand here, because the bad index must be in the file before Load()
    // starts the world.
    Saving().InjectDependencies(controller);
    Brask::ModelDataUpdates corrupted(Brask::DataGroupKey::GlobalProgressModel, Brask::Version(1, 0, 3));
    corrupted.Add(Brask::SimpleDataKey::CurrentSceneIndex, -3);
    ASSERT_TRUE(Saving().Save(corrupted));
    Load();
    EXPECT_EQ(Progress()->CurrentScene(), Scene::E2_TheRoad);
    EXPECT_EQ(CurrentType(), GameStateType::E2_TheRoad);
}

TEST_F(GlobalProgressTest, LoadNextSceneSwitchesToTheCurrentSceneWithoutSmoothTransition) {
    Load();
    // Completing a scene only advances the index; the switch begins with LoadNextScene.
    Progress()->CompleteScene();
    Progress()->LoadNextScene();
    EXPECT_TRUE(Switching()->IsSwitchingInProgress());
    ASSERT_FALSE(Ui().calls.empty());
    EXPECT_EQ(Ui().calls.front(), "ShowSceneLoadingWindow");
    EXPECT_EQ(Ui().gameEndWindowShows, 0);

    // The test ends the window's showing itself, then steps until the new state is reached and the
    // switch is over. The limit makes a stuck switch fail instead of running forever.
    Ui().FinishSceneLoadingWindowShow();
    ASSERT_TRUE(StepUntil([this] { return CurrentType() == GameStateType::E2_TheRoad && !Switching()->IsSwitchingInProgress(); }, 600));
}

TEST_F(GlobalProgressTest, PastTheEndLoadNextSceneShowsTheEndOfGameWindowAndSwitchesNothing) {
    sequence = {Scene::E1_TheBeginning, Scene::None};
    Load();
    // The first round stands on the None entry at index 1, the second beyond the end of the list.
    // Both show the window again and leave the current state alone.
    for (int completed = 1; completed <= 2; ++completed) {
        Progress()->CompleteScene();
        Progress()->LoadNextScene();
        EXPECT_EQ(Ui().gameEndWindowShows, completed);
        EXPECT_FALSE(Switching()->IsSwitchingInProgress());
        EXPECT_TRUE(Ui().calls.empty());
    }
    EXPECT_EQ(CurrentType(), GameStateType::E1_TheBeginning);
}

TEST(GlobalConstantsTest, TaskViewsWaitTheAnimationDelayAndTheShowDuration) {
    EXPECT_FLOAT_EQ(Tundralis::GlobalConstants::TaskViewUpdateDelay(), 2.5f);
    EXPECT_FLOAT_EQ(Tundralis::GlobalConstants::ExpeditionResultsWindowAppearanceDelay, 3.0f);
}

class GlobalProgressSettingsTest : public GameWorld {};

TEST_F(GlobalProgressSettingsTest, ReadsScenesByNameOrNumberAndRefusesOthers) {
    // Names and numbers may be mixed in one list: 12 is read as E2_TheRoad and 4 as DevTesting.
    // "None" is a valid name too.
    SettingsTests::WriteSettingsContent(
        host, {{"Good", "Tundralis.GlobalProgressSettings",
                R"({"_scenesSequence": ["E1_TheBeginning", 12, "None"], "_scenesOutOfSequence": [4]})"},
               {"Bad", "Tundralis.GlobalProgressSettings", R"({"_scenesSequence": ["E1_TheBeginning", "E9_Nowhere"]})"}});
    Engine::AssetCatalogue catalogue(host.GetRuntime());
    Engine::AssetHandle good = catalogue.LoadAsset<Tundralis::GlobalProgressSettings>("Good");
    auto* settings = good.ResultAs<Tundralis::GlobalProgressSettings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->ScenesSequence(), (std::vector<Scene>{Scene::E1_TheBeginning, Scene::E2_TheRoad, Scene::None}));
    EXPECT_EQ(settings->ScenesOutOfSequence(), std::vector<Scene>{Scene::DevTesting});

    Engine::AssetHandle bad = catalogue.LoadAsset("Bad");
    EXPECT_FALSE(bad.IsValid());
    // The position in the message counts from 0, so [1] is "E9_Nowhere". One unknown name refuses
    // the whole asset, although the entry before it is valid.
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "_scenesSequence[1]"));
}

}  // namespace GlobalProgressTestsLocal
}  // namespace SpineTests
