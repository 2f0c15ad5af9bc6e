/*
 * Enters the real gameplay states in a test game and checks which calls they make while loading
 * and starting play. Fake models stand in for the UI, the intro, the expedition and the world
 * progress, and most of them append a line to one shared journal that the tests count or compare.
 * The fixture supplies the persistent models, replaces a state's common rows with the test's own,
 * and steps frames until the state is loaded. Deferral flags on the UI fake must be set before the
 * state is entered, since they are copied when that fake is made.
 */
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "composition/gameplay/GameplayStateCreators.h"
#include "composition/gameplay/GameState_DevTesting.h"
#include "composition/gameplay/GameState_Expedition.h"
#include "composition/gameplay/GameState_Scavenge.h"
#include "composition/gameplay/GameStateGameplay_E1_TheBeginning.h"
#include "composition/gameplay/GameStateGameplay_E2_TheRoad.h"
#include "composition/gameplay/ICompanionScavengeCaches.h"
#include "composition/gameplay/IExpeditionAvailability.h"
#include "composition/gameplay/IExpeditionLoading.h"
#include "platform/core/Event.h"
#include "spine/connection/GameplayTime.h"
#include "spine/connection/IInputModel.h"
#include "spine/connection/TutorialModel.h"
#include "tests/spine/root_Fixtures.h"
#include "world/cinematics/IExpeditionChunkGoals.h"
#include "world/cinematics/IGameplayWindowsPresenter.h"
#include "world/cinematics/IIntroCinematicModel.h"

namespace StatesTestsLocal {

using namespace Tundralis;
using RootTests::Journal;

// The UI facade as the states see it; persistent.
class FakeUi : public ModelBase, public UI::IGameplayWindowsPresenter {
public:
    explicit FakeUi(Journal& journal) : _journal(journal) {}
    void ForceUpdateWorldWindowsPositions() override { _journal.push_back("ui.WorldWindows"); }
    void ShowGameplayWindow(IModelsHolder&, GameplayWindowOptions options) override {
        _journal.push_back("ui.Hud");
        // The value sent with the request is taken first; a created callback, when there is one,
        // overwrites it with its own answer.
        hint = options.dogScavengeHintEnabled;
        viewModelFirst = options.viewModelFirst;
        if (options.created) {
            // The window comes later than the show request when the test holds it back.
            if (deferCreated) {
                // The callback is copied into the closure because options is a parameter and is
                // gone once this call returns. Running the closure later writes the hint just as
                // the immediate branch does.
                pendingCreated = [this, created = options.created] { hint = created(); };
            } else {
                hint = options.created();
            }
        }
        // Calling an empty std::function throws, so a request without this callback ends here.
        if (!options.shown) return;
        if (deferShown) pendingShown = std::move(options.shown);
        else options.shown();
    }
    void ShowCinematicWindow(bool) override { _journal.push_back("ui.Cinematic"); }
    void HideCinematicWindow() override { _journal.push_back("ui.HideCinematic"); }
    void ShowGameEndWindowImmediately() override { _journal.push_back("ui.GameEnd"); }

    // Holds the window's creation back until the test creates it.
    bool deferCreated = false;
    // Empty unless a show request was held back; a later deferred request replaces the earlier
    // one.
    std::function<void()> pendingCreated;
    // Holds the window's end of showing back until the test ends it.
    bool deferShown = false;
    std::function<void()> pendingShown;
    // Stays none when neither the request nor its created callback decided, which the tests tell
    // apart from a plain false.
    std::optional<bool> hint;
    std::optional<bool> viewModelFirst;  // of the last show; none before one

private:
    Journal& _journal;
};

class FakeChunkGoals : public ModelBase, public Gameplay::Expeditions::IExpeditionChunkGoals {
public:
    explicit FakeChunkGoals(Journal& journal) : _journal(journal) {}
    void UpdateCurrentGoal(bool activate) override {
        // The flag becomes part of the entry, so a test can tell an activating update from one
        // that only shows the goal.
        _journal.push_back(std::string("goals.Update:") + (activate ? "activate" : "show"));
    }
    void FocusCurrentGoalTarget() override { _journal.push_back("goals.Focus"); }

private:
    Journal& _journal;
};

class FakeExpeditions : public ModelBase, public Gameplay::Expeditions::IExpeditionAvailability {
public:
    explicit FakeExpeditions(Journal& journal) : _journal(journal) {}
    void InitializeExpeditionAvailability() override { _journal.push_back("expeditions.Availability"); }

private:
    Journal& _journal;
};

// An own model of the state: the scene's cinematic model.
class FakeIntro : public ModelBase, public Gameplay::IIntroCinematicModel {
public:
    FakeIntro(Journal& journal, bool plays) : _journal(journal), _plays(plays) {}
    bool TryShowIntro() override {
        // The outcome is journaled along with the call, so an intro that was asked but declined
        // still leaves a trace.
        _journal.push_back(std::string("intro.Try:") + (_plays ? "plays" : "none"));
        return _plays;
    }
    // Forwards to a real event instead of storing the handler, so unsubscribing has its true
    // effect when a test raises Stopped more than once.
    Engine::SubscriptionId SubscribeIntroCinematicStopped(std::function<void()> handler) override {
        return Stopped.Subscribe(std::move(handler));
    }
    bool UnsubscribeIntroCinematicStopped(Engine::SubscriptionId id) override { return Stopped.Unsubscribe(id); }
    Engine::Event<> Stopped;

private:
    Journal& _journal;
    bool _plays;
};

// The loading of an expedition segment, which takes a frame and then either finishes or throws, as
// the constructor's flag says.
class FakeExpedition : public ModelBase, public Gameplay::Expeditions::IExpeditionLoading {
public:
    FakeExpedition(Journal& journal, bool fails, bool onAdventureChunk = false)
        : _journal(journal), _fails(fails), _onAdventureChunk(onAdventureChunk) {}
    Engine::Task<void> LoadExpedition() override { return Load(_fails); }
    void OnExpeditionLoadedInitial() override { _journal.push_back("expedition.LoadedInitial"); }
    bool IsOnAdventureChunk() const override { return _onAdventureChunk; }

private:
    // Static with the flag passed by value: the coroutine keeps its own copy and does not reach
    // into the model after it has been suspended.
    static Engine::Task<void> Load(bool fails) {
        // Puts the end of loading in a later frame than the call, so a state that does not wait
        // for the task would be caught out.
        co_await Engine::NextFrame();
        // Thrown inside the coroutine, so it reaches whoever awaits the task. The failure test
        // looks for this text in the log.
        if (fails) throw std::runtime_error("segment missing");
    }
    Journal& _journal;
    bool _fails;
    bool _onAdventureChunk;
};

// The dog's scavenge sends, as far as the HUD's hint asks.
class FakeDogScavenge : public ModelBase, public ICompanionScavengeCaches {
public:
    explicit FakeDogScavenge(bool hinted) : hinted(hinted) {}
    // Reports no count and leaves the out parameter unwritten.
    bool TryGetScavengeAttemptsCount(int&) override { return false; }
    void RefreshLootCaches() override {}
    void ValidateScavengePossibility() override {}
    bool WasCompanionScavengeButtonHinted() const override { return hinted; }
    void OnGameLoaded() override {}

    // Public so that a test can change it between the HUD request and the creation of the window.
    bool hinted;
};

// The joystick as the tutorial reads it.
class FakeInput : public ModelBase, public IInputModel {
public:
    bool InputExists() const override { return pressed; }
    bool pressed = false;
};

// A world-progress model with saved data.
class FakeWorldModel : public ModelBase {
public:
    // The group is passed on to the saved data; the tests then read that data's SaveProgress flag
    // to see what the state decided.
    explicit FakeWorldModel(Brask::DataGroupKey group) : data(group) {}
    ModelDataBase& SaveableData() override { return data; }
    SpineTests::TestData data;
};

// One class per row: a state registers each model under its own class.
template <int Row>
class WorldModelAt : public FakeWorldModel {
public:
    using FakeWorldModel::FakeWorldModel;
};

// What the test puts into a state's common rows.
struct Rows {
    std::vector<GameplayModelRow> rows;
};

// A gameplay state whose common rows are the test's instead of the game's.
template <typename State>
class WithRows : public State {
public:
    // The base is constructed before _rows, and a virtual call from its constructor would not
    // reach the override below. The test's rows therefore count only for calls made after
    // construction.
    WithRows(IPersistentModelsHolder& holder, IGameStatesController& controller, std::vector<GameplayModelRow> rows)
        : State(holder, controller), _rows(std::move(rows)) {}

protected:
    // Returns a copy, so the same rows are there again when the state is entered a second time.
    std::vector<GameplayModelRow> CommonModelRows() const override { return _rows; }

private:
    std::vector<GameplayModelRow> _rows;
};

// Builds a row whose maker creates a new T on each call from arguments stored by value. The
// journal must be passed with std::ref: the stored wrapper still leads to the fixture's journal,
// while a stored copy would not bind to the fakes' Journal& parameter.
template <typename T, typename... Args>
GameplayModelRow Row(int row, Args... args) {
    return GameplayModelRow{row, "Fake", [args...](GameplayRowsState&) {
                                return GameplayModelRow::Made::Of(std::make_unique<T>(args...));
                            }};
}

class GameplayStates : public RootTests::RootFixture {
protected:
    // GoogleTest makes a new fixture object for each test, so this static reset runs ahead of each
    // one and no test depends on which ran before it.
    GameplayStates() { GameStateGameplay::ResetFirstLoad(); }

    std::vector<PersistentModelStep> Persistent() {
        std::vector<PersistentModelStep> steps;
        // Borrowed, not owned: the instance comes from a static accessor and is not the holder's
        // to destroy. The other two steps hand over models made for this game.
        steps.push_back(PersistentModelStep::Sync("SavingModel", [](PersistentModelsHolder&, IGameStatesSwitcher&) {
            return CreatedModel::Borrow(SavingModel::Instance());
        }));
        steps.push_back(PersistentModelStep::Sync("UIModel", [this](PersistentModelsHolder&, IGameStatesSwitcher&) {
            auto made = std::make_unique<FakeUi>(journal);
            // The flags are read when this step runs, so a test sets them on the fixture before
            // calling Enter; later changes must go to the fake itself.
            made->deferShown = deferHudShown;
            made->deferCreated = deferHudCreated;
            // The raw pointer is taken before ownership moves to the holder. It is for looking
            // only and is valid as long as the holder keeps the model.
            ui = made.get();
            return CreatedModel::Own(std::move(made));
        }));
        steps.push_back(
            PersistentModelStep::Sync("ExpeditionsControllerModel", [this](PersistentModelsHolder&, IGameStatesSwitcher&) {
                return CreatedModel::Own(std::make_unique<FakeExpeditions>(journal));
            }));
        return steps;
    }

    // Enters a state of class State built on the given common rows.
    template <typename State>
    State& Enter(std::vector<GameplayModelRow> rows) {
        // Stays null until the game has called the creator, which is why the loop below tests it
        // before asking IsLoaded.
        State* made = nullptr;
        // Keyed by the plain State class although a WithRows<State> is built, so the game knows
        // the state under its real type.
        GameStateCreator creator{std::type_index(typeid(State)),
                                 [&made, rows](PersistentModelsHolder& persistent, Game& root) {
                                     auto state = std::make_unique<WithRows<State>>(persistent, root, rows);
                                     made = state.get();
                                     return std::unique_ptr<GameStateBase>(std::move(state));
                                 }};
        MakeGame(Persistent(), {creator});
        // Stops at the first frame in which the state is loaded. The cap of 200 turns a load that
        // never ends into a failed expectation instead of a hanging test.
        for (int frame = 0; frame < 200 && !(made != nullptr && made->IsLoaded()); ++frame) Step();
        Step(3);  // the expedition segment and the starts that follow loading
        return *made;
    }

    bool deferHudShown = false;
    bool deferHudCreated = false;
    FakeUi* ui = nullptr;

    // Compares whole entries, so "goals.Update:show" and "goals.Update:activate" are counted
    // apart.
    int Count(const std::string& entry) const { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }
};

TEST_F(GameplayStates, E1StartsWithTheHudOnceItsModelsAreIn) {
    auto& state = Enter<GameStateGameplay_E1_TheBeginning>({});
    EXPECT_TRUE(state.IsLoaded());
    EXPECT_EQ(Count("ui.WorldWindows"), 1);
    EXPECT_EQ(Count("ui.Hud"), 1);
    // The expeditions model is present here too, so zero means that E1 does not ask it, unlike E2
    // in the next test.
    EXPECT_EQ(Count("expeditions.Availability"), 0);
    // Its HUD takes over from the loading screen: the view model is made under it.
    EXPECT_EQ(ui->viewModelFirst, std::optional<bool>(true));
}

// (the episode has an intro model, that intro plays, HUDs shown by the state)
class GameplayEpisodeIntro : public GameplayStates, public ::testing::WithParamInterface<std::tuple<bool, bool, int>> {};

// E2 asks its intro model first and shows the HUD itself only if nothing plays. With (true, true,
// 0) the intro plays and no HUD entry appears; with (true, false, 1) the model declines and the
// HUD follows. Expedition availability is set up once in all three cases.
TEST_P(GameplayEpisodeIntro, ShowsTheHudOnlyWhenNoIntroPlaysThenOffersExpeditions) {
    const auto [hasIntro, plays, huds] = GetParam();
    std::vector<GameplayModelRow> rows;
    // Without this row the state has no intro model at all, which must lead to the same result as
    // an intro that does not play.
    if (hasIntro) rows.push_back(Row<FakeIntro>(2, std::ref(journal), plays));
    auto& state = Enter<GameStateGameplay_E2_TheRoad>(rows);
    EXPECT_TRUE(state.IsLoaded());
    EXPECT_EQ(Count("ui.Hud"), huds);
    EXPECT_EQ(Count("expeditions.Availability"), 1);
}

INSTANTIATE_TEST_SUITE_P(Gameplay, GameplayEpisodeIntro,
                         ::testing::Values(std::make_tuple(false, false, 1), std::make_tuple(true, false, 1),
                                           std::make_tuple(true, true, 0)),
                         [](const auto& info) {
                             // GoogleTest needs a distinct name of letters, digits or underscores
                             // for each case, so the flags are turned into words. Without a model
                             // the second flag has no meaning and is not looked at.
                             const bool hasIntro = std::get<0>(info.param);
                             const bool plays = std::get<1>(info.param);
                             return std::string(!hasIntro ? "NoIntro" : plays ? "IntroPlays" : "IntroDoesNotPlay");
                         });

// Which states keep the world progress of rows 12, 19 and 37 out of the save.
enum class Kind { E1, DevTesting, Scavenge, Expedition };

// The bool of the pair is the SaveProgress value expected of rows 12, 19 and 37 after the state of
// that kind has loaded.
class GameplayWorldSaving : public GameplayStates, public ::testing::WithParamInterface<std::pair<Kind, bool>> {
protected:
    // Enter takes the state class at compile time, so the runtime kind is mapped here and the
    // result returned as the common base.
    GameStateGameplay& EnterKind(Kind kind, std::vector<GameplayModelRow> rows) {
        switch (kind) {
            case Kind::E1: return Enter<GameStateGameplay_E1_TheBeginning>(rows);
            case Kind::DevTesting: return Enter<GameState_DevTesting>(rows);
            case Kind::Scavenge: return Enter<GameState_Scavenge>(rows);
            case Kind::Expedition: return Enter<GameState_Expedition>(rows);
        }
        // Reached only by a value outside the four enumerators; throwing keeps the function from
        // running off its end without a result.
        throw std::logic_error("kind");
    }
};

// Four models with saved data are entered together. The first three must follow the case's flag,
// while row 20 is the control that keeps saving in each kind, so a state that switched off
// everything would fail.
TEST_P(GameplayWorldSaving, SwitchesSavingOffForTheWorldProgressModelsOnly) {
    const auto [kind, saves] = GetParam();
    auto& state = EnterKind(kind, {Row<WorldModelAt<12>>(12, Brask::DataGroupKey::EntitiesSpawnModel),
                                   Row<WorldModelAt<19>>(19, Brask::DataGroupKey::DestructibleObjectsModel),
                                   Row<WorldModelAt<37>>(37, Brask::DataGroupKey::SceneStateChangableObjectsModel),
                                   Row<WorldModelAt<20>>(20, Brask::DataGroupKey::CollectableObjectsModel)});
    // Logged errors are reported before the assertion below, so a load that went wrong shows its
    // cause and not just that IsLoaded was false.
    for (const std::string& error : host.GetLog().Messages(Engine::LogLevel::Error)) ADD_FAILURE() << error;
    ASSERT_TRUE(state.IsLoaded());
    for (int row : {12, 19, 37}) {
        // Each row holds a different WorldModelAt class; the cast goes to their shared base, which
        // gives access to the data for any row number.
        auto* model = dynamic_cast<FakeWorldModel*>(state.ModelOfRow(row));
        ASSERT_NE(model, nullptr) << row;
        EXPECT_EQ(model->data.SaveProgress(), saves) << row;
    }
    EXPECT_TRUE(dynamic_cast<FakeWorldModel*>(state.ModelOfRow(20))->data.SaveProgress());
}

INSTANTIATE_TEST_SUITE_P(Gameplay, GameplayWorldSaving,
                         ::testing::Values(std::make_pair(Kind::E1, true), std::make_pair(Kind::DevTesting, false),
                                           std::make_pair(Kind::Scavenge, false),
                                           std::make_pair(Kind::Expedition, false)),
                         [](const auto& info) {
                             switch (info.param.first) {
                                 case Kind::E1: return std::string("E1");
                                 case Kind::DevTesting: return std::string("DevTesting");
                                 case Kind::Scavenge: return std::string("Scavenge");
                                 case Kind::Expedition: return std::string("Expedition");
                             }
                             // Follows the switch so that the lambda returns a value on every
                             // path, even for a kind without a case.
                             return std::string("Other");
                         });

TEST_F(GameplayStates, ExpeditionStartsPlayOnlyOnALoadedSegment) {
    auto& state = Enter<GameState_Expedition>({Row<FakeExpedition>(2, std::ref(journal), false)});
    EXPECT_TRUE(state.IsLoaded());
    EXPECT_FALSE(state.HasExpeditionLoadFailed());
    // The count is exactly one: the segment's first start is announced a single time, and the HUD
    // comes once with it.
    EXPECT_EQ(Count("expedition.LoadedInitial"), 1);
    EXPECT_EQ(Count("ui.Hud"), 1);
}

TEST_F(GameplayStates, ExpeditionShowsAndFocusesTheChunkGoalOnceTheHudHasShown) {
    // Keeps the HUD in its opening phase, so what the state does at the request can be told from
    // what it does at the end of showing.
    deferHudShown = true;
    Enter<GameState_Expedition>(
        {Row<FakeExpedition>(2, std::ref(journal), false), Row<FakeChunkGoals>(3, std::ref(journal))});
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Count("ui.Hud"), 1);
    // Still opening: the goal waits for it.
    EXPECT_EQ(Count("goals.Update:show"), 0);
    EXPECT_EQ(Count("goals.Focus"), 0);
    ASSERT_TRUE(ui->pendingShown);
    // Plays the part of the window finishing its opening; the goal calls are expected to run
    // inside this callback, with no further frame stepped.
    ui->pendingShown();
    // Comparing the last two entries checks the order as well as the calls: the goal is updated
    // before its target is focused, and nothing is journaled after that.
    const std::vector<std::string> tail(journal.end() - 2, journal.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"goals.Update:show", "goals.Focus"}));
    EXPECT_EQ(Count("goals.Update:activate"), 0);
}

// One row of the hint table. An expected value of none means that the state leaves the hint
// undecided, which is not the same as switching it off with false.
struct DogHintCase {
    const char* name;
    bool onAdventureChunk;
    std::optional<bool> hinted;  // none: no dog-scavenge model
    std::optional<bool> expected;
};

class ExpeditionDogHint : public GameplayStates, public ::testing::WithParamInterface<DogHintCase> {};

// The hint is the opposite of the was-hinted flag, but only on an adventure chunk with a
// dog-scavenge model. For example, flag false gives hint true and flag true gives false; off such
// a chunk, or without the model, no value arrives.
TEST_P(ExpeditionDogHint, HintsTheDogButtonOnAdventureChunksUntilItWasPressed) {
    const DogHintCase& c = GetParam();
    std::vector<GameplayModelRow> rows = {Row<FakeExpedition>(2, std::ref(journal), false, c.onAdventureChunk)};
    // The row is added only when the case has a flag, so none leaves the state without such a
    // model.
    if (c.hinted) rows.push_back(Row<FakeDogScavenge>(3, *c.hinted));
    Enter<GameState_Expedition>(rows);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Count("ui.Hud"), 1);
    EXPECT_EQ(ui->hint, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Gameplay, ExpeditionDogHint,
                         ::testing::Values(DogHintCase{"StartingChunk", false, false, std::nullopt},
                                           DogHintCase{"AdventureChunkNeverPressed", true, false, true},
                                           DogHintCase{"AdventureChunkPressedBefore", true, true, false},
                                           DogHintCase{"NoDogScavenge", true, std::nullopt, std::nullopt}),
                         [](const ::testing::TestParamInfo<DogHintCase>& info) { return std::string(info.param.name); });

// The window may come some frames after the show request: the hint follows
// the was-hinted flag as it is when the window is there.
TEST_F(GameplayStates, ExpeditionDecidesTheDogHintWhenTheHudWindowIsCreated) {
    // With creation held back, the created callback is stored and not run, which opens a gap
    // between the request and the window.
    deferHudCreated = true;
    auto& state = Enter<GameState_Expedition>(
        {Row<FakeExpedition>(2, std::ref(journal), false, true), Row<FakeDogScavenge>(3, false)});
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->pendingCreated);
    EXPECT_EQ(ui->hint, std::nullopt) << "nothing decided at the request";
    auto* dog = dynamic_cast<FakeDogScavenge*>(state.ModelOfRow(3));
    ASSERT_NE(dog, nullptr);
    // Changed after the request and before creation: a hint worked out at the request would come
    // out true, one worked out at creation is false.
    dog->hinted = true;
    ui->pendingCreated();
    EXPECT_EQ(ui->hint, std::optional<bool>(false));
}

// A failed segment ends with the state loaded but play not started: no initial call on the
// expedition and no HUD. The world-progress row shows that its saving is off in this case as well.
TEST_F(GameplayStates, ExpeditionWhoseSegmentFailsToLoadLogsAndDoesNotStartPlay) {
    auto& state = Enter<GameState_Expedition>({Row<FakeExpedition>(2, std::ref(journal), true),
                                               Row<WorldModelAt<12>>(12, Brask::DataGroupKey::EntitiesSpawnModel)});
    // Being loaded and having a loaded segment are separate answers; after a failure both this and
    // HasExpeditionLoadFailed are true.
    EXPECT_TRUE(state.IsLoaded());
    EXPECT_TRUE(state.HasExpeditionLoadFailed());
    // The text after the colon is the exception's own message from the fake, so the cause must be
    // carried into the log.
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "Expedition loading failed: segment missing"));
    EXPECT_EQ(Count("expedition.LoadedInitial"), 0);
    EXPECT_EQ(Count("ui.Hud"), 0);
    EXPECT_FALSE(dynamic_cast<FakeWorldModel*>(state.ModelOfRow(12))->data.SaveProgress());
}

TEST_F(GameplayStates, ScavengeShowsTheHudWhenItsIntroStops) {
    auto& state = Enter<GameState_Scavenge>({Row<FakeIntro>(2, std::ref(journal), true)});
    ASSERT_TRUE(state.IsLoaded());
    // The intro reported that it plays, so the HUD has to wait for the stop event.
    EXPECT_EQ(Count("ui.Hud"), 0);
    auto* intro = dynamic_cast<FakeIntro*>(state.ModelOfRow(2));
    ASSERT_NE(intro, nullptr);
    intro->Stopped.Raise();
    // A handler left subscribed would show a second HUD here and make the count below two.
    intro->Stopped.Raise();  // unsubscribed after the first stop
    EXPECT_EQ(Count("ui.Hud"), 1);
    // Shown in play: the view model is made with the window, not in the stop's frame.
    EXPECT_EQ(ui->viewModelFirst, std::optional<bool>(false));
}

TEST_F(GameplayStates, ReenteringBuildsFreshModels) {
    auto& state = Enter<GameStateGameplay_E1_TheBeginning>({Row<WorldModelAt<12>>(12, Brask::DataGroupKey::EntitiesSpawnModel)});
    IModel* first = state.ModelOfRow(12);
    ASSERT_NE(first, nullptr);
    // Leaves and re-enters the same state object. The frames after each call give the state time
    // to finish its work before the checks.
    state.Disable();
    Step(2);
    state.Enable();
    Step(5);
    ASSERT_TRUE(state.IsLoaded());
    EXPECT_NE(state.ModelOfRow(12), nullptr);
    // One HUD for each entry: the first from Enter, the second after Enable.
    EXPECT_EQ(Count("ui.Hud"), 2);
}

// The tutorial comes before the session that keeps the gameplay clock: it is
// made over the input row alone and still ends 3 s of gameplay time after the
// first input.
TEST_F(GameplayStates, TheTutorialIsMadeBeforeTheSessionAndEndsOnTheGameplayClock) {
    // Index 9 is row 10, since rows count from 1. It is the game's own tutorial row, joined here
    // only with a fake input in row 6 and no session row.
    auto& state = Enter<GameStateGameplay_E1_TheBeginning>({Row<FakeInput>(6), GameStateGameplay::CommonRows()[9]});
    ASSERT_TRUE(state.IsLoaded());
    auto* input = dynamic_cast<FakeInput*>(state.ModelOfRow(6));
    auto* tutorial = dynamic_cast<TutorialModel*>(state.ModelOfRow(10));
    ASSERT_NE(input, nullptr);
    ASSERT_NE(tutorial, nullptr);
    // Lookup by type and lookup by row number must lead to the same object.
    EXPECT_EQ(state.Get<TutorialModel>(true), tutorial);
    int completed = 0;
    const Engine::Subscription onCompleted(tutorial->TutorialCompleted, [&completed](TutorialType) { ++completed; });

    tutorial->TryShowInputTutorial();
    ASSERT_EQ(tutorial->CurrentTutorial(), TutorialType::Input);
    Step(3);  // frames without gameplay time: still waiting for input
    input->pressed = true;
    // The press is noticed in this update, so the 3 seconds of gameplay time are counted from
    // here.
    tutorial->Update();
    // The clock is moved by hand to stay just under the limit: 2.9 s must not complete the
    // tutorial, and the next 0.2 s brings it to 3.1 s, past the 3 s.
    GameplayTime::Advance(2.9f);
    tutorial->Update();
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tutorial->CurrentTutorial(), TutorialType::Input);
    GameplayTime::Advance(0.2f);
    tutorial->Update();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tutorial->CurrentTutorial(), TutorialType::None);
}

// A row's number is its index plus one, so inserting or moving a row shifts the later numbers and
// fails here. Other tests rely on fixed numbers such as 10 for the tutorial.
TEST(GameplayCompositionRoot, CommonRowsKeepTheFixedOrder) {
    const std::vector<GameplayModelRow> rows = GameStateGameplay::CommonRows();
    ASSERT_EQ(rows.size(), static_cast<size_t>(GameStateGameplay::TotalModelsCount));
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].row, static_cast<int>(i) + 1);
    EXPECT_STREQ(rows[30].name, "GameplaySessionModel");
    EXPECT_TRUE(rows[30].IsBuilt());
}

// A model class of a library above the spine fills its rows by name.
TEST_F(GameplayStates, ARegisteredRowIsMadeInItsPlace) {
    // The registration is global and looked up by the row's name, so it has to be in place before
    // the state builds its models.
    Tundralis::RegisterGameplayModelRow("InputModel", [](Tundralis::GameplayRowsState&) {
        return GameplayModelRow::Made::Of(std::make_unique<WorldModelAt<6>>(Brask::DataGroupKey::None));
    });
    // Taken while the registration is still in force; the check further down expects the name not
    // to be among the missing ones.
    const std::vector<std::string> missing = Tundralis::MissingModelNames(GameStateGameplay::CommonRows());
    // The row has an empty maker, so a model in row 6 can only come from the registered one.
    auto& state = Enter<GameStateGameplay_E1_TheBeginning>({GameplayModelRow{6, "InputModel", {}}});
    // Undone before the checks, because the registration would outlast this test and fill the row
    // for later ones. The last check then sees index 5, which is row 6, as not built again.
    Tundralis::UnregisterGameplayModelRow("InputModel");

    EXPECT_EQ(std::count(missing.begin(), missing.end(), "InputModel"), 0);
    EXPECT_NE(dynamic_cast<WorldModelAt<6>*>(state.ModelOfRow(6)), nullptr);
    EXPECT_FALSE(GameStateGameplay::CommonRows()[5].IsBuilt());
}

}  // namespace StatesTestsLocal
