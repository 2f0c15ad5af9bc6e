/*
 * Runs game states inside a freshly built root and checks how they load, report progress, update,
 * look up and dispose their models. MakeGame wakes the root and enters the first state listed;
 * Step then runs frames while the fakes append their calls to a shared journal. Where one frame is
 * measured, the journal is cleared just before it. Loading takes frames, so a state is stepped
 * until IsLoaded before its models are fetched.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "spine/models/FindModel.h"
#include "spine/models/ProviderCache.h"
#include "spine/scenes/ScenesModel.h"
#include "tests/spine/root_Fixtures.h"

namespace RootTests {
namespace GameStateBaseTestsLocal {

using Tundralis::CreatedModel;
using Tundralis::Game;
using Tundralis::GameStateType;
using Tundralis::PersistentModelStep;
using Tundralis::Scene;

using StateBase = RootFixture;

// Compares whole lines, so "P.Update" does not count "P.LateUpdate".
size_t CountOf(const Journal& journal, const std::string& line) {
    return static_cast<size_t>(std::count(journal.begin(), journal.end(), line));
}

// Gives a setUp function for State that lists one model under its own class T, so Get<T> can find
// it. The inner factory runs again whenever the state loads, so a second visit gets a new object.
// The journal is held by reference and has to outlive the state.
template <typename T>
std::function<void(FakeState&)> OwnModel(Journal& journal, std::string name, Scene scene = Scene::None) {
    return [&journal, name, scene](FakeState& state) {
        state.models.emplace_back(std::type_index(typeid(T)),
                                  [&journal, name, scene] { return std::make_unique<T>(name, journal, scene); });
    };
}

PersistentModelStep ScenesStep() {
    return PersistentModelStep::Sync("ScenesModel", [](Tundralis::PersistentModelsHolder&, Tundralis::IGameStatesSwitcher&) {
        return CreatedModel::Own(std::make_unique<Tundralis::ScenesModel>(nullptr));
    });
}

// The total is zero here, so a plain ratio would be 0 / 0; the state has to answer 1.0 both before
// it is entered and after.
TEST_F(StateBase, AStateWithoutModelsReportsFullProgressBeforeAndAfterEnabling) {
    MakeGame({}, {State<0>("Idle", GameStateType::Cinematic), State<1>("Empty", GameStateType::GameCompleted)});
    FakeState& empty = *states[1];
    EXPECT_EQ(empty.GetProgress(), 1.0f);
    game->SwitchState(GameStateType::GameCompleted);
    Step(2);
    EXPECT_TRUE(empty.IsLoaded());
    EXPECT_EQ(empty.GetProgress(), 1.0f);
}

// Both models are JournalModels, so the digit in the name picks a different key for each. They are
// loaded one after the other, and m1 holds the routine while its assets load: 1 registered of 2
// gives 0.5, and 2 of 2 gives 1.0 once m2 is registered.
TEST_F(StateBase, ProgressCountsRegisteredModelsBeforeTheyLoad) {
    auto slow = [this](FakeState& state) {
        for (const char* name : {"m1", "m2"})
            state.models.emplace_back(name[1] == '1' ? std::type_index(typeid(PersistentClass<1>))
                                                     : std::type_index(typeid(PersistentClass<2>)),
                                      [this, name] {
                                          auto model = std::make_unique<JournalModel>(name, journal);
                                          // AreAssetsLoaded compares before it counts down, so 5
                                          // gives five refusals and a yes on the sixth call.
                                          model->assetFrames = 5;
                                          return model;
                                      });
    };
    MakeGame({}, {State<0>("S", GameStateType::Cinematic, slow)});
    EXPECT_EQ(states[0]->GetProgress(), 0.5f);  // the first is registered and loading
    Step(6);
    EXPECT_EQ(states[0]->GetProgress(), 1.0f);
}

// Both models answer to Get<JournalModel>, one in the holder and one in the state. The state has
// to prefer its own, while the holder keeps giving the persistent one.
TEST_F(StateBase, AnOwnModelWinsOverAPersistentOneOfTheSameClass) {
    auto persistent = PersistentModelStep::Sync("P", [this](Tundralis::PersistentModelsHolder&, Tundralis::IGameStatesSwitcher&) {
        return CreatedModel::Own(std::make_unique<JournalModel>("persistent", journal));
    });
    MakeGame({persistent}, {State<0>("S", GameStateType::Cinematic, OwnModel<JournalModel>(journal, "own"))});
    Step(2);
    FakeState& state = *states[0];
    ASSERT_TRUE(state.IsLoaded());
    JournalModel* found = state.Get<JournalModel>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, state.Models().front());
    EXPECT_NE(found, holder->Get<JournalModel>());
    EXPECT_TRUE(state.HasModel<JournalModel>());
    // The enumeration lists the own models first, then the persistent ones.
    const auto all = state.EnumerateModels();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], holder->Get<JournalModel>());
}

TEST_F(StateBase, WhilePausedOnlyNotPausableListenersAreUpdated) {
    auto both = [this](FakeState& state) {
        OwnModel<JournalModel>(journal, "plain")(state);
        OwnModel<NotPausableModel>(journal, "always")(state);
    };
    MakeGame({}, {State<0>("S", GameStateType::Cinematic, both)});
    Step(2);
    ASSERT_TRUE(states[0]->IsLoaded());

    struct Row {
        bool paused;
        size_t plainUpdates, alwaysUpdates, plainLate, alwaysLate;
    };
    // After the flag come plain Update, always Update, plain LateUpdate and always LateUpdate. A
    // pause takes both calls from the plain model: 1, 1, 1, 1 becomes 0, 1, 0, 1.
    const Row rows[] = {{false, 1, 1, 1, 1}, {true, 0, 1, 0, 1}};
    for (const Row& row : rows) {
        Game::Pause(row.paused);
        journal.clear();
        Step();
        SCOPED_TRACE(row.paused ? "paused" : "running");
        EXPECT_EQ(CountOf(journal, "plain.Update"), row.plainUpdates);
        EXPECT_EQ(CountOf(journal, "always.Update"), row.alwaysUpdates);
        EXPECT_EQ(CountOf(journal, "plain.LateUpdate"), row.plainLate);
        EXPECT_EQ(CountOf(journal, "always.LateUpdate"), row.alwaysLate);
    }

    // Focus, pause and quit are served whatever the pause.
    journal.clear();
    host.GetRuntime().SendApplicationFocus(false);
    host.GetRuntime().SendApplicationPause(true);
    host.GetRuntime().SendApplicationQuit();
    // BeforeFocus goes round both models before the first Focus, and BeforeQuit before the first
    // Quit. The state's line precedes its models' because FakeState writes before calling the
    // base; focus has no S line, as FakeState notes it in focusSeen instead.
    const std::vector<std::string> expected = {
        "plain.BeforeFocus:0", "always.BeforeFocus:0", "plain.Focus:0", "always.Focus:0", "S.AppPause:1",
        "plain.Pause:1",       "always.Pause:1",       "S.AppQuit",     "plain.BeforeQuit", "always.BeforeQuit",
        "plain.Quit",          "always.Quit"};
    EXPECT_EQ(journal, expected);
}

// A listener that turns its updates off and on when told; its Update can
// turn another's on.
class NappingModel : public JournalModel {
public:
    using JournalModel::JournalModel;
    void Wants(bool wants) { SetWantsUpdates(wants); }
    void Update() override {
        JournalModel::Update();
        if (wakes != nullptr) wakes->Wants(true);
    }
    NappingModel* wakes = nullptr;
};

// One class per number, since a state's models are keyed and fetched by class and Get could not
// tell three plain NappingModels apart.
template <int N>
struct Napping : NappingModel {
    using NappingModel::NappingModel;
};

// A listener that wants no updates is passed by; once it wants them again it
// is called in its place among the others, in the same frame when one before
// it in the walk woke it.
TEST_F(StateBase, AListenerThatWantsNoUpdatesIsPassedByAndCalledInItsPlaceAgain) {
    auto three = [this](FakeState& state) {
        OwnModel<Napping<0>>(journal, "a")(state);
        OwnModel<Napping<1>>(journal, "b")(state);
        OwnModel<Napping<2>>(journal, "c")(state);
    };
    MakeGame({}, {State<0>("S", GameStateType::Cinematic, three)});
    Step(2);
    FakeState& state = *states[0];
    ASSERT_TRUE(state.IsLoaded());
    auto* a = state.Get<Napping<0>>();
    auto* b = state.Get<Napping<1>>();
    auto* c = state.Get<Napping<2>>();
    ASSERT_TRUE(a != nullptr && b != nullptr && c != nullptr);
    // Takes the lines whose last seven characters are ".Update": "a.LateUpdate" ends in "eUpdate"
    // and drops out, and the state's own "S.Update" is dropped by its first letter.
    const auto updates = [this] {
        std::vector<std::string> found;
        for (const std::string& line : journal)
            if (line.size() > 7 && line.compare(line.size() - 7, 7, ".Update") == 0 && line[0] != 'S') found.push_back(line);
        return found;
    };
    struct Row {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // The rows build on one another, so their order matters. The third leaves a and c off; in the
    // fourth b, walked before c, wakes c in time for the same frame. In the fifth c wakes a, but
    // the walk has already passed a, so a is first called again in the sixth.
    const Row rows[] = {
        {"b off", [&] { b->Wants(false); }, {"a.Update", "c.Update"}},
        {"b on", [&] { b->Wants(true); }, {"a.Update", "b.Update", "c.Update"}},
        {"a and c off", [&] { a->Wants(false), c->Wants(false); }, {"b.Update"}},
        {"woken by one before it", [&] { b->wakes = c; }, {"b.Update", "c.Update"}},
        {"woken by one after it", [&] { b->wakes = nullptr, c->wakes = a; }, {"b.Update", "c.Update"}},
        {"the frame after", [&] { c->wakes = nullptr; }, {"a.Update", "b.Update", "c.Update"}},
    };
    c->Wants(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.change();
        journal.clear();
        Step();
        EXPECT_EQ(updates(), row.expected);
    }
}

TEST_F(StateBase, APersistentModelSeenTwiceIsUpdatedOncePerFrame) {
    // Registered while loading: enumerated once and reported loaded once more.
    MakeGame({JournalStep<0>("P", journal, false, 3)}, {State<0>("S", GameStateType::Cinematic)});
    // Eight frames cover the three that P's assets take, so P has come in both ways before the
    // measured frame; a double entry would count 2.
    Step(8);
    ASSERT_TRUE(holder->IsLoaded());
    journal.clear();
    Step();
    EXPECT_EQ(CountOf(journal, "P.Update"), 1u);
}

TEST_F(StateBase, DisablingKeepsTheModelsForTheSaveAllAndDisposesThemNextFrame) {
    auto saved = [this](FakeState& state) {
        state.models.emplace_back(std::type_index(typeid(SavedModel)), [this] {
            return std::make_unique<SavedModel>("saved", journal, Brask::DataGroupKey::DebugModel);
        });
    };
    // The saving coordinator is a shared instance that the fixture destroys itself, so the holder
    // borrows it and must not own it.
    auto savingStep = PersistentModelStep::Sync("SavingModel", [](Tundralis::PersistentModelsHolder&, Tundralis::IGameStatesSwitcher&) {
        return CreatedModel::Borrow(Tundralis::SavingModel::Instance());
    });
    MakeGame({savingStep}, {State<0>("S", GameStateType::Cinematic, saved), State<1>("T", GameStateType::GameCompleted)});
    Step(3);
    FakeState& state = *states[0];
    ASSERT_TRUE(state.IsLoaded());
    auto* model = state.Get<SavedModel>();
    ASSERT_NE(model, nullptr);
    int gathered = 0;
    // Set after loading, so earlier gathering is not counted; the one expected comes from inside
    // SwitchState, before another frame runs.
    model->data.onProvide = [&] { ++gathered; };

    game->SwitchState(GameStateType::GameCompleted);
    EXPECT_EQ(gathered, 1);  // the switch's save-all saw the left state's group
    EXPECT_TRUE(state.IsDisposePending());
    // Leaving the state only marks the dispose and keeps the model listed. Disposing at once would
    // leave the save-all without this state's data.
    EXPECT_EQ(state.Models().size(), 1u);
    EXPECT_EQ(CountOf(journal, "saved.Dispose"), 0u);

    Step();
    EXPECT_FALSE(state.IsDisposePending());
    EXPECT_TRUE(state.Models().empty());
    EXPECT_FALSE(state.IsLoaded());
    EXPECT_EQ(CountOf(journal, "saved.Dispose"), 1u);
}

// Entering again has to carry out the pending dispose at once. Left pending, it would fall due a
// frame later and take the models just made, raising the dispose count to 2.
TEST_F(StateBase, EnablingWhileADisposeIsPendingKeepsTheNewModels) {
    MakeGame({JournalStep<0>("P", journal, true)},
             {State<0>("S", GameStateType::Cinematic, OwnModel<JournalModel>(journal, "own")),
              State<1>("T", GameStateType::GameCompleted)});
    Step(2);
    FakeState& state = *states[0];
    ASSERT_TRUE(state.IsLoaded());
    Tundralis::IModel* first = state.Models().front();

    // Left and entered again within one frame.
    game->SwitchState(GameStateType::GameCompleted);
    ASSERT_TRUE(state.IsDisposePending());
    game->SwitchState(GameStateType::Cinematic);
    EXPECT_EQ(CountOf(journal, "own.Dispose"), 1u);  // the old models went first
    Step(3);

    EXPECT_TRUE(state.IsEnabled());
    EXPECT_TRUE(state.IsLoaded());
    ASSERT_EQ(state.Models().size(), 1u);
    EXPECT_NE(state.Models().front(), first);
    EXPECT_EQ(CountOf(journal, "own.Dispose"), 1u);
    journal.clear();
    Step();
    EXPECT_EQ(CountOf(journal, "own.Update"), 1u);
}

// The models differ by scene: chain and P have none, road has E2_TheRoad and base has E3_TheBase.
// Activating E2_TheRoad stops base's updates, and activating E3_TheBase stops road's. As base is a
// second JournalModel, it is listed under PersistentClass<3> to leave chain its key.
TEST_F(StateBase, ASceneActivationKeepsModelsWithoutASceneAndThoseOfTheActivatedScene) {
    auto story = [this](FakeState& state) {
        state.requiredScene = Scene::E2_TheRoad;
        OwnModel<JournalModel>(journal, "chain")(state);
        OwnModel<NotPausableModel>(journal, "road", Scene::E2_TheRoad)(state);
        state.models.emplace_back(std::type_index(typeid(PersistentClass<3>)), [this] {
            return std::make_unique<JournalModel>("base", journal, Scene::E3_TheBase);
        });
    };
    MakeGame({ScenesStep(), JournalStep<0>("P", journal, true)}, {State<0>("S", GameStateType::E2_TheRoad, story)});
    Step(3);
    ASSERT_TRUE(states[0]->IsLoaded());
    auto* scenes = holder->Get<Tundralis::ScenesModel>();
    ASSERT_NE(scenes, nullptr);

    scenes->SceneActivated.Raise(Scene::E2_TheRoad);
    journal.clear();
    Step();
    EXPECT_EQ(CountOf(journal, "chain.Update"), 1u);  // no scene of its own: it keeps polling
    EXPECT_EQ(CountOf(journal, "road.Update"), 1u);
    EXPECT_EQ(CountOf(journal, "base.Update"), 0u);
    EXPECT_EQ(CountOf(journal, "P.Update"), 1u);
    EXPECT_EQ(CountOf(journal, "base.LateUpdate"), 1u);  // the after-frame set is left alone

    scenes->SceneActivated.Raise(Scene::E3_TheBase);
    journal.clear();
    Step();
    EXPECT_EQ(CountOf(journal, "chain.Update"), 1u);
    EXPECT_EQ(CountOf(journal, "road.Update"), 0u);
    EXPECT_EQ(CountOf(journal, "P.Update"), 1u);
}

// P refuses four times before its assets count as loaded, so after two frames the state is still
// loading although it has no models of its own. That also leaves time to subscribe to Loaded after
// MakeGame.
TEST_F(StateBase, LoadingWaitsForThePersistentHolderAndRaisesLoadedOnce) {
    MakeGame({JournalStep<0>("P", journal, false, 4)}, {State<0>("S", GameStateType::Cinematic)});
    int loaded = 0;
    states[0]->Loaded.Subscribe([&] { ++loaded; });
    Step(2);
    EXPECT_FALSE(states[0]->IsLoaded());
    Step(6);
    EXPECT_TRUE(holder->IsLoaded());
    EXPECT_TRUE(states[0]->IsLoaded());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(CountOf(journal, "S.OnModelsLoaded"), 1u);
}

// What the provider look-ups are asked for; only ProbeModel implements it.
class IProbe {
public:
    virtual ~IProbe() = default;
};

class ProbeModel : public JournalModel, public IProbe {
public:
    using JournalModel::JournalModel;
};

// The registered type is replaced by PersistentClass<9>, so a look-up for IProbe has to go by what
// the model implements and not by its key.
PersistentModelStep PersistentProbeStep(Journal& journal, bool sync) {
    auto make = [&journal](Tundralis::PersistentModelsHolder&, Tundralis::IGameStatesSwitcher&) {
        CreatedModel created = CreatedModel::Own(std::make_unique<ProbeModel>("persistentProbe", journal));
        created.type = std::type_index(typeid(PersistentClass<9>));
        return created;
    };
    return sync ? PersistentModelStep::Sync("probe", make) : PersistentModelStep::Routine("probe", make);
}

// Asks about the state's own models alone, so the result is null while just the persistent probe
// exists. The query and the cast have to name the same interface.
IProbe* OwnProbe(const FakeState& state) {
    return static_cast<IProbe*>(state.FindOwnImplementer(Tundralis::ProviderQueryOf<IProbe>()));
}

TEST_F(StateBase, APersistentModelRegisteredAfterALookUpIsFound) {
    MakeGame({JournalStep<0>("P", journal, false, 4), PersistentProbeStep(journal, false)},
             {State<0>("S", GameStateType::Cinematic)});
    FakeState& state = *states[0];
    // These misses matter to what follows: if a null answer were remembered past the probe's
    // registration, the same look-ups after Step(8) would still return null.
    EXPECT_EQ(Tundralis::FindModel<IProbe>(*holder), nullptr);
    EXPECT_EQ(Tundralis::FindModel<const IProbe>(*holder), nullptr);
    EXPECT_EQ(Tundralis::FindModel<IProbe>(state), nullptr);

    Step(8);
    ASSERT_TRUE(holder->IsLoaded());
    IProbe* probe = Tundralis::FindModel<IProbe>(holder->EnumerateModels());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(Tundralis::FindModel<IProbe>(*holder), probe);
    EXPECT_EQ(Tundralis::FindModel<const IProbe>(*holder), probe);
    EXPECT_EQ(Tundralis::FindModel<IProbe>(state), probe);
    EXPECT_EQ(Tundralis::FindModel<JournalModel>(*holder),
              Tundralis::FindModel<JournalModel>(holder->EnumerateModels()));
}

TEST_F(StateBase, AnOwnProviderIsFoundWhileItIsThereAndThePersistentOneOtherwise) {
    auto probe = [this](FakeState& state) {
        // Two waiting frames open a gap in which the state is entered but has made no model, so
        // the look-up can be tried before the own probe exists.
        state.framesBeforeModels = 2;
        OwnModel<ProbeModel>(journal, "own")(state);
    };
    MakeGame({PersistentProbeStep(journal, true)},
             {State<0>("Idle", GameStateType::Cinematic), State<1>("S", GameStateType::GameCompleted, probe)});
    Step(2);
    FakeState& state = *states[1];
    IProbe* persistent = Tundralis::FindModel<IProbe>(*holder);
    ASSERT_NE(persistent, nullptr);
    EXPECT_EQ(Tundralis::FindModel<IProbe>(state), persistent);

    // The second visit repeats the checks after an own probe was found and disposed; an answer
    // kept from the first visit would point at a model that is gone.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        game->SwitchState(GameStateType::GameCompleted);
        Step();
        ASSERT_TRUE(state.Models().empty());  // looked up before the own model is made
        EXPECT_EQ(Tundralis::FindModel<IProbe>(state), persistent);
        EXPECT_EQ(OwnProbe(state), nullptr);

        Step(4);
        ASSERT_TRUE(state.IsLoaded());
        IProbe* own = dynamic_cast<IProbe*>(state.Models().front());
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(Tundralis::FindModel<IProbe>(state), own);
        EXPECT_EQ(Tundralis::FindModel<IProbe>(state.EnumerateModels()), own);
        EXPECT_EQ(OwnProbe(state), own);
        EXPECT_EQ(Tundralis::FindModel<IProbe>(*holder), persistent);

        game->SwitchState(GameStateType::Cinematic);
        Step();
        ASSERT_TRUE(state.Models().empty());  // disposed: the persistent one answers again
        EXPECT_EQ(Tundralis::FindModel<IProbe>(state), persistent);
        EXPECT_EQ(OwnProbe(state), nullptr);
    }
}

}  // namespace GameStateBaseTestsLocal
}  // namespace RootTests
