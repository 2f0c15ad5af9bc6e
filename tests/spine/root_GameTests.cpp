/*
 * Checks the root that holds the game states: engine settings on waking, state switches, per-frame
 * updates, pause, focus and quit, hosted routines and reload. MakeGame wakes the root, which
 * enters the first state given; tests then drive it through SwitchState, Step or the runtime's
 * Send calls and read the outcome from the journal and the states. Pause, focus and the
 * pause-window block are static on Game, so the fixture puts them back after each test.
 */
#include <cctype>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/reload/GameReloader.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/spine/root_Fixtures.h"

namespace RootTests {
namespace GameTestsLocal {

using Tundralis::Game;
using Tundralis::GameStateType;

using GameRoot = RootFixture;
using Switch = std::pair<GameStateType, GameStateType>;

TEST_F(GameRoot, CreationConfiguresTheEngineAndEntersTheStartState) {
    // Both settings start at other values than the root sets, so the checks below show that waking
    // it changed them: true to false and 30 to 90.
    Engine::Time::SetMultiTouchEnabled(true);
    Engine::Time::SetTargetFrameRate(30);
    MakeGame({}, {State<0>("Loading", GameStateType::GameLoading), State<1>("Switching", GameStateType::ScenesSwitching)});

    EXPECT_GE(Engine::Tweens::TweenCapacity(), 1400);
    EXPECT_GE(Engine::Tweens::SequenceCapacity(), 125);
    EXPECT_FALSE(Engine::Time::MultiTouchEnabled());
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 90);
    ASSERT_NE(Game::AssetsTracker(), nullptr);
    ASSERT_EQ(game->GameStates().size(), 2u);
    EXPECT_EQ(game->GetState(), states[0]);
    EXPECT_TRUE(states[0]->IsEnabled());
    EXPECT_FALSE(states[1]->IsEnabled());
}

TEST_F(GameRoot, StateSwitchedCarriesThePreviousAndTheNewType) {
    std::vector<Switch> switches;
    MakeGame({}, {State<0>("Loading", GameStateType::GameLoading), State<1>("Switching", GameStateType::ScenesSwitching)},
             [&](Game& root) {
                 // Subscribed through beforeAwake, because the root enters its start state while
                 // MakeGame activates it; a later subscription would miss the first pair, None to
                 // GameLoading.
                 root.StateSwitched.Subscribe(
                     [&](GameStateType previous, GameStateType current) { switches.emplace_back(previous, current); });
             });
    game->SwitchState(GameStateType::ScenesSwitching);

    const std::vector<Switch> expected = {{GameStateType::None, GameStateType::GameLoading},
                                          {GameStateType::GameLoading, GameStateType::ScenesSwitching}};
    EXPECT_EQ(switches, expected);
    // Pins the numbers behind the names too: None is 255 and GameLoading is 0, so renumbering them
    // fails here.
    EXPECT_EQ(static_cast<int>(switches.front().first), 255);
    EXPECT_EQ(static_cast<int>(switches.front().second), 0);
}

TEST_F(GameRoot, SwitchingDisablesTheCurrentStateBeforeEnablingTheNext) {
    MakeGame({}, {State<0>("A", GameStateType::GameLoading), State<1>("B", GameStateType::ScenesSwitching)});
    journal.clear();
    game->SwitchState(GameStateType::ScenesSwitching);
    const std::vector<std::string> expected = {"A.OnDisabled", "B.OnEnabled"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(states[0]->IsEnabled());
    EXPECT_TRUE(states[1]->IsEnabled());
}

// E2a and E2b share one type, so the look-up by type stops at the earlier one, and E2b is reached
// by its registered class.
TEST_F(GameRoot, SwitchStateFindsTheFirstStateOfATypeOrTheClassAsked) {
    MakeGame({}, {State<0>("E1", GameStateType::E1_TheBeginning), State<1>("E2a", GameStateType::E2_TheRoad),
                  State<2>("E2b", GameStateType::E2_TheRoad)});

    EXPECT_EQ(game->SwitchState(GameStateType::E2_TheRoad), states[1]);
    EXPECT_EQ(game->SwitchStateByClass(typeid(StateClass<2>)), states[2]);
    EXPECT_EQ(game->GetState(), states[2]);
    // Goes by the class of the state object, whereas SwitchState<T> goes by the class a state is
    // registered under. The fakes are registered under StateClass<N>, so FakeState matches here
    // but not there; that call logs an error and returns the state already current.
    EXPECT_TRUE(game->IsCurrentState<FakeState>());
    // A class no state is registered under switches nothing.
    EXPECT_EQ(game->SwitchState<FakeState>(), states[2]);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "[GAME] No game state of class"));
}

TEST_F(GameRoot, TheCurrentStateAndOneFinishingItsDisposalAreUpdatedEachFrameInCreationOrder) {
    MakeGame({}, {State<0>("A", GameStateType::GameLoading,
                           [this](FakeState& state) {
                               state.models.emplace_back(std::type_index(typeid(JournalModel)), [this] {
                                   return std::make_unique<JournalModel>("a", journal);
                               });
                           }),
                  State<1>("B", GameStateType::ScenesSwitching), State<2>("C", GameStateType::Cinematic)});
    // The states' own calls and the model's disposal, in order.
    const auto frame = [&] {
        // Clearing first drops what SwitchState wrote between frames. The filter then keeps lines
        // starting with a capital, which are the states' own, and the model's disposal, so
        // "a.Update" falls out.
        journal.clear();
        Step();
        std::vector<std::string> calls;
        for (const std::string& line : journal)
            if (std::isupper(static_cast<unsigned char>(line[0])) != 0 || line == "a.Dispose") calls.push_back(line);
        return calls;
    };
    frame();  // A finishes loading
    EXPECT_EQ(frame(), (std::vector<std::string>{"A.Update", "A.LateUpdate"}));
    game->SwitchState(GameStateType::Cinematic);
    ASSERT_TRUE(states[0]->IsDisposePending());
    // A was created first, so it is updated first, and FakeState writes "A.Update" before the base
    // disposes the model. The left state gets no LateUpdate, and B, which was not entered, does
    // not appear.
    EXPECT_EQ(frame(), (std::vector<std::string>{"A.Update", "a.Dispose", "C.Update", "C.LateUpdate"}));
    EXPECT_EQ(frame(), (std::vector<std::string>{"A.Update", "C.Update", "C.LateUpdate"}))
        << "the disposed models are let go of a frame later";
    EXPECT_EQ(frame(), (std::vector<std::string>{"C.Update", "C.LateUpdate"}));
}

TEST_F(GameRoot, PauseChangesTimeScaleAndRaisesOnlyOnChange) {
    MakeGame({}, {State<0>("A", GameStateType::GameLoading)});
    std::vector<bool> raised;
    // Paused is static and the handler captures a local vector, so it has to be unsubscribed
    // before the test ends, or a later pause would write to a dead object.
    const Engine::SubscriptionId id = Game::Paused.Subscribe([&](bool paused) { raised.push_back(paused); });

    struct Row {
        bool pause;
        float timeScale;
        size_t raisedCount;
    };
    // Repeating a value raises nothing: true, true, false, false gives the counts 1, 1, 2, 2.
    const Row rows[] = {{true, 0.0f, 1}, {true, 0.0f, 1}, {false, 1.0f, 2}, {false, 1.0f, 2}};
    for (const Row& row : rows) {
        Game::Pause(row.pause);
        EXPECT_EQ(Game::IsPaused(), row.pause);
        EXPECT_EQ(Engine::Time::TimeScale(), row.timeScale);
        EXPECT_EQ(raised.size(), row.raisedCount);
    }
    Game::Paused.Unsubscribe(id);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(GameRoot, FocusReachesTheCurrentStateBeforeIsInFocusChanges) {
    MakeGame({}, {State<0>("A", GameStateType::GameLoading), State<1>("B", GameStateType::ScenesSwitching)});
    ASSERT_TRUE(Game::IsInFocus());

    host.GetRuntime().SendApplicationFocus(false);
    EXPECT_FALSE(Game::IsInFocus());
    host.GetRuntime().SendApplicationFocus(true);
    EXPECT_TRUE(Game::IsInFocus());

    // Each pair holds the new value and what IsInFocus said during the call. On losing focus the
    // state is told false while IsInFocus is still true, and the reverse on regaining it.
    const std::vector<std::pair<bool, bool>> expected = {{false, true}, {true, false}};
    EXPECT_EQ(states[0]->focusSeen, expected);
    EXPECT_TRUE(states[1]->focusSeen.empty());
}

TEST_F(GameRoot, ApplicationPauseAndQuitReachOnlyTheCurrentState) {
    MakeGame({}, {State<0>("A", GameStateType::GameLoading), State<1>("B", GameStateType::ScenesSwitching)});
    game->SwitchState(GameStateType::ScenesSwitching);
    journal.clear();
    host.GetRuntime().SendApplicationPause(true);
    host.GetRuntime().SendApplicationQuit();
    const std::vector<std::string> expected = {"B.AppPause:1", "B.AppQuit"};
    EXPECT_EQ(journal, expected);
}

TEST_F(GameRoot, WithoutACurrentStateFocusOnlyUpdatesIsInFocus) {
    // With no creators there is no start state to enter, so the three messages have to pass
    // without a current state.
    MakeGame({}, {});
    ASSERT_EQ(game->GetState(), nullptr);
    host.GetRuntime().SendApplicationFocus(false);
    host.GetRuntime().SendApplicationPause(true);
    host.GetRuntime().SendApplicationQuit();
    EXPECT_FALSE(Game::IsInFocus());
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameRoot, RoutineHostRefusesWhileDisabledAndReportsMissingRoutines) {
    MakeGame({}, {State<0>("A", GameStateType::GameLoading)});
    int steps = 0;
    // Takes the counter as a parameter and captures nothing: a coroutine copies its parameters
    // into its frame, but would reach captures through the lambda object, which may be gone when
    // it resumes.
    auto counting = [](int* counter) -> Engine::Routine {
        while (true) {
            ++*counter;
            co_yield nullptr;
        }
    };

    Engine::RoutineHandle running = Game::StartRoutine(counting(&steps));
    ASSERT_TRUE(static_cast<bool>(running));
    Step(2);
    Game::StopRoutine(running);
    Step(2);
    // One step at the start, one for each of the two frames before the stop and none for the two
    // after it: 1 + 2 + 0 = 3.
    EXPECT_EQ(steps, 3);

    game->SetEnabled(false);
    const Engine::RoutineHandle refused = Game::StartRoutine(counting(&steps));
    EXPECT_FALSE(static_cast<bool>(refused));
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "routine host is disabled"));

    Game::StopRoutine(refused);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "[GAME]"));
}

TEST_F(GameRoot, StoppingARoutineAfterTheRootWentDoesNothing) {
    MakeGame({}, {State<0>("A", GameStateType::GameLoading)});
    Engine::Destroy(game->GetGameObject());
    Step();
    // Cleared once the root is gone, so an error counted below can come from StopRoutine alone.
    // With a living root, stopping an empty handle does log one.
    host.GetLog().Clear();
    Game::StopRoutine(Engine::RoutineHandle());
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(GameRoot, ModelsListsEveryStatesOwnModelsThenThePersistentOnes) {
    auto withModel = [this](const std::string& name) {
        return [this, name](FakeState& state) {
            state.models.emplace_back(std::type_index(typeid(JournalModel)),
                                      [this, name] { return std::make_unique<JournalModel>(name, journal); });
        };
    };
    MakeGame({JournalStep<0>("P", journal, true)},
             {State<0>("A", GameStateType::GameLoading, withModel("a")),
              State<1>("B", GameStateType::ScenesSwitching, withModel("b"))});
    Step(3);
    ASSERT_TRUE(states[0]->IsLoaded());
    const std::vector<Tundralis::IModel*> models = game->Models();
    // Two and not three: B is listed but was not entered, so its factory has not run and it has no
    // model to add.
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0], states[0]->Models()[0]);
    EXPECT_EQ(models[1], holder->EnumerateModels()[0]);
}

TEST_F(GameRoot, ReloadRaisesGameReloadStartingFirstAndStopsEveryStatesLoading) {
    host.WriteContent("scenes/GameReloadingScene.json", R"({"objects": []})");
    host.WriteContent("scenes/PersistentScene.json", R"({"objects": []})");
    // A negative count makes CreateModelsAsync yield without end, so both loading routines are
    // still running when Reload is called and has to stop them.
    auto forever = [](FakeState& state) { state.framesBeforeModels = -1; };
    // A persistent per-frame model keeps the left state's dispose pending, and its loading running.
    MakeGame({JournalStep<0>("P", journal, true)},
             {State<0>("A", GameStateType::GameLoading, forever), State<1>("B", GameStateType::ScenesSwitching, forever)});
    Step(2);
    game->SwitchState(GameStateType::ScenesSwitching);
    ASSERT_TRUE(states[0]->IsDisposePending());
    ASSERT_TRUE(states[0]->IsLoadingRoutineRunning());
    ASSERT_TRUE(states[1]->IsLoadingRoutineRunning());

    std::vector<std::string> order;
    game->GameReloadStarting.Subscribe([&] { order.push_back("GameReloadStarting"); });
    const Engine::SubscriptionId id =
        Brask::GameReloader::ReloadingStarted.Subscribe([&] { order.push_back("ReloadingStarted"); });
    game->Reload();
    Brask::GameReloader::ReloadingStarted.Unsubscribe(id);

    EXPECT_EQ(order, (std::vector<std::string>{"GameReloadStarting", "ReloadingStarted"}));
    EXPECT_FALSE(states[0]->IsLoadingRoutineRunning());
    EXPECT_FALSE(states[1]->IsLoadingRoutineRunning());

    Step(4);
    game = nullptr;  // it went with the scene the reload unloaded
    ASSERT_EQ(host.GetRuntime().Scenes().size(), 1u);
    EXPECT_EQ(host.GetRuntime().Scenes().front()->GetName(), "PersistentScene");
}

TEST_F(GameRoot, PauseWindowBlockIsSetAndCleared) {
    // The flag is static, so this first check relies on the fixture clearing it after each test.
    EXPECT_FALSE(Game::PauseWindowBlocked());
    Game::BlockPauseWindow();
    EXPECT_TRUE(Game::PauseWindowBlocked());
    Game::UnblockPauseWindow();
    EXPECT_FALSE(Game::PauseWindowBlocked());
}

}  // namespace GameTestsLocal
}  // namespace RootTests
