/*
 * Checks a task that asks for the enemies on given spawn points to be killed: its progress, the
 * enemies it spawns at Start, its tracking and screen indicators, its camera target and its
 * progress bar. A fake spawn model stands at the centre. It answers what the save and the scene
 * hold, raises the spawn and death events that the task listens to, and records the spawns the
 * task requests. Fake windows and a recording indicator list show what reaches the screen. The
 * fixture registers the enemy classes by name first, because the task settings refer to them by
 * those names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Transform.h"
#include "sdk/IGameplayWindowSource.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/spawn/ISpawnableEntity.h"
#include "tasks/IEntitiesSpawnTracking.h"
#include "tasks/kinds/IEnemy.h"
#include "tasks/kinds/IEnemyIcons.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"
#include "tasks/kinds/KillEnemiesTask.h"
#include "tasks/view_models/KillEnemiesTaskViewModel.h"
#include "tests/support/RecordingIndicators.h"
#include "tests/tasks/KindsTestSupport.h"
#include "ui_framework/entity/Window.h"

namespace KindsTests {
namespace KillEnemiesTestsLocal {

using Tundralis::EntitiesSpawnSystem::ISpawnableEntity;
using Tundralis::UI::IOffScreenTargetIndicatorsViewModel;

const std::string PointA = "0b0e0000-0000-0000-0000-0000000000a1";
const std::string PointB = "0b0e0000-0000-0000-0000-0000000000b2";
const std::string PointC = "0b0e0000-0000-0000-0000-0000000000c3";
// A point that the tasks here do not list, used for enemies and deaths that must not count for
// them.
const std::string Elsewhere = "0b0e0000-0000-0000-0000-0000000000ff";

// The enemy classes as combat registers them, and one spawn parameter class.
class FakeEnemy : public Engine::Component,
                  public ISpawnableEntity,
                  public Tundralis::Gameplay::Enemies::IEnemy,
                  public ICameraFocusable {
public:
    ENGINE_CLASS(FakeEnemy, Component)
    bool readyToRelease = false;
    // False stands for a live enemy. The camera test sets it to true to make an enemy pass for one
    // that is about to go.
    bool IsReadyToRelease() const override { return readyToRelease; }
    void SetIsReadyToRelease(bool ready) override { readyToRelease = ready; }
    Engine::Transform& transform() override { return *GetTransform(); }
    void OnEntitySpawned() override {}
    void OnEntityReleased() override {}
    // typeid of the object itself gives its real class, so a FakeWolf reports FakeWolf although
    // the method is written once in the base. The icon lookup depends on that.
    std::optional<std::type_index> EnemyType() const override { return std::type_index(typeid(*this)); }
};
class FakeWolf : public FakeEnemy {
public:
    ENGINE_CLASS(FakeWolf, FakeEnemy)
};
class FakeAlphaParam {};
// A spawned entity that is no enemy (a loot cache).
class FakeCache : public Engine::Component, public ISpawnableEntity {
public:
    bool IsReadyToRelease() const override { return false; }
    void SetIsReadyToRelease(bool) override {}
    Engine::Transform& transform() override { return *GetTransform(); }
    void OnEntitySpawned() override {}
    void OnEntityReleased() override {}
};

class FakeEnemyIcons : public Engine::ScriptableObject, public Tundralis::Gameplay::Enemies::IEnemyIcons {
public:
    ENGINE_CLASS(FakeEnemyIcons, ScriptableObject)
    std::string GetEnemyIcon(std::type_index type) const override {
        // Just the wolf has an icon, so finding this path on an indicator proves that the lookup
        // used the enemy's real class.
        return type == typeid(FakeWolf) ? "Icons/Wolf" : "";
    }
};

// The arguments of one ForceEntitySpawn call, kept in call order so that tests can check both the
// order and each value.
struct ForcedSpawn {
    std::type_index type;
    std::optional<std::type_index> subType;
    std::vector<std::type_index> params;
    std::string point;
    bool ignoreAlreadySpawned;
    bool exactOnly;
};

// The spawn model: a list of enemy points (or none), the saved state of the
// enemy resolver, and the points whose enemy died.
class FakeSpawnModel : public Tundralis::ModelBase, public Tundralis::IEntitiesSpawnTracking {
public:
    // Without a value the spawn model has no list for enemies and its query fails. An empty list
    // is different: the query succeeds with no points.
    std::optional<std::vector<std::string>> points;
    // Maps a point to whether its enemy was killed. Without a value there is no saved state to ask
    // for, whereas an empty map means that nothing is recorded yet.
    std::optional<PopulatedPoints> saved;
    std::set<std::string> released;
    std::vector<ForcedSpawn> forced;

    void SpawnOn(ISpawnableEntity& entity, const std::string& point) { spawned.Raise(entity, SerializableGuid(point)); }
    // Dies on its point: saved as released first, then reported.
    void Kill(ISpawnableEntity& entity, const std::string& point) {
        // The point has to be recorded before the event is raised, so that a handler recounting
        // during the event already includes this death.
        released.insert(point);
        beforeReleased.Raise(entity);
    }

    Engine::Event<ISpawnableEntity&, const SerializableGuid&>& EntityOnPointSpawnedWithId() override { return spawned; }
    Engine::Event<ISpawnableEntity&>& BeforeReleasedEvent() override { return beforeReleased; }
    void ForceEntitySpawn(std::type_index type, std::optional<std::type_index> subType, const SpawnParams& params,
                          const SerializableGuid& point, bool ignoreAlreadySpawned, bool exactOnly) override {
        forced.push_back({type, subType, params, point.Value.value_or(""), ignoreAlreadySpawned, exactOnly});
    }
    bool GetSpawnPointIdsByType(std::type_index type, bool, std::vector<SerializableGuid>& ids) const override {
        // Cleared even when the query then fails, so the caller never sees ids left over from an
        // earlier call.
        ids.clear();
        // Answers for the enemy base class alone. A query for FakeWolf fails, so the task has to
        // ask for enemies in general.
        if (!points || type != typeid(FakeEnemy)) return false;
        for (const std::string& point : *points) ids.emplace_back(point);
        return true;
    }
    bool TryGetPopulatedSpawnPointsWithState(std::type_index type, PopulatedPoints& out) const override {
        if (!saved || type != typeid(FakeEnemy)) return false;
        out = *saved;
        return true;
    }
    bool WasEntityReleasedOnPoint(std::type_index, const SerializableGuid& point) const override {
        // The type is not looked at, so a release on a point counts whatever entity it was.
        return released.count(point.Value.value_or("")) > 0;
    }

    Engine::Event<ISpawnableEntity&, const SerializableGuid&> spawned;
    Engine::Event<ISpawnableEntity&> beforeReleased;
};

class HudWindow : public Brask::UICore::Window, public Tundralis::UI::IGameplayWindow {
public:
    IOffScreenTargetIndicatorsViewModel* indicators = nullptr;
    IOffScreenTargetIndicatorsViewModel* OffScreenTargetIndicators() override { return indicators; }
};

// The UI: the gameplay window once it is on the stack, and the showing event.
class FakeWindows : public Tundralis::ModelBase, public Tundralis::UI::IGameplayWindowSource {
public:
    HudWindow* window = nullptr;
    // Null until a test shows the HUD, which is how a task started before the gameplay window
    // exists is reproduced.
    Tundralis::UI::IGameplayWindow* FindGameplayWindow() const override { return window; }
    Engine::Event<Brask::UICore::UIEntity*>* UIEntityShowingCompletedEvent() override { return &shown; }
    Engine::Event<Brask::UICore::UIEntity*> shown;
};

class KillEnemiesTest : public KindsFixture {
protected:
    // The enemy base class is registered before the wolf that names it as its parent. The models
    // are added here so that they exist before a task is made, since the task listens to spawns
    // from its construction on.
    KillEnemiesTest() {
        auto& types = Engine::TypeRegistry::Global();
        types.Register<FakeEnemy, ISpawnableEntity>(Tundralis::Gameplay::Enemies::IEnemy::EnemyClassName);
        types.Register<FakeWolf, FakeEnemy>("Tundralis.Gameplay.Enemies.Wolf");
        types.Register<FakeAlphaParam>("KindsTests.AlphaParam");
        types.Register<FakeEnemyIcons>("KindsTests.EnemyIcons");
        spawn = &models.Add<FakeSpawnModel>();
        session = &models.Add<FakeSessionTasks>();
        windows = &models.Add<FakeWindows>();
        // Member initializers run before this body, so the window already exists when it is given
        // its indicators.
        hud.indicators = &indicators;
        AddAsset("Settings/Enemies", "KindsTests.EnemyIcons", "{}");
    }

    // A kill task over the points, each for a wolf; with the HUD's icons.
    KillEnemiesTask& MakeKill(const std::vector<std::string>& points, bool spawnOnStart = false) {
        std::string list;
        // Builds one JSON entry for each point, in the order given, with a comma before each entry
        // but the first. An empty list of points gives an empty array.
        for (const std::string& point : points)
            list += std::string(list.empty() ? "" : ", ") + R"({"EnemyType": "Tundralis.Gameplay.Enemies.Wolf", )" +
                    R"("_spawnParams": ["KindsTests.AlphaParam"], "SpawnPointId": ")" + point + "\"}";
        AddTask("Kill", "KillEnemiesTaskSettings",
                std::string(R"("_spawnOnTaskStart": )") + (spawnOnStart ? "true" : "false") +
                    R"(, "_enemiesToKillData": [)" + list + "]");
        // Task settings have to be added before this call; the camera test therefore declares its
        // second task ahead of MakeKill.
        Load(R"("Enemies": "Settings/Enemies")");
        return Make<KillEnemiesTask>("Kill");
    }
    // The session names the task as current before Start runs, so that Start can already mark the
    // enemies tracked until then.
    void MakeCurrent(Task& task) {
        session->current = &task;
        task.Start();
    }
    FakeWolf* Wolf(const std::string& name, glm::vec3 at = glm::vec3(0.0f)) {
        auto* wolf = Spawn<FakeWolf>(name);
        wolf->GetTransform()->SetLocalPosition(at);
        return wolf;
    }
    void ShowHud() {
        // The window is set before the event, because a handler of the event may look the window
        // up at once.
        windows->window = &hud;
        windows->shown.Raise(&hud);
    }

    FakeSpawnModel* spawn = nullptr;
    FakeSessionTasks* session = nullptr;
    FakeWindows* windows = nullptr;
    Tests::RecordingIndicators indicators;
    HudWindow& hud = *Engine::GameObject::Create("GameplayWindow")->AddComponent<HudWindow>();
};

// ---- progress and completion -------------------------------------------------

struct ProgressCase {
    // One progress case: the points in the scene, the points whose enemy was killed, and the
    // expected pair of kills and total.
    const char* name;
    std::optional<std::vector<std::string>> spawnPoints;  // none: no list for enemies
    std::vector<std::string> released;
    std::pair<int, int> progress;
    bool completed;
};

class KillProgressTest : public KillEnemiesTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(KillProgressTest, CountsReleasedEnemiesOverTheListedPointsTheSpawnSystemHolds) {
    const ProgressCase& test = GetParam();
    KillEnemiesTask& task = MakeKill({PointA, PointB});
    // Points and kills are set after the task is made, so the progress has to come from the spawn
    // model when asked and not from a copy taken at construction.
    spawn->points = test.spawnPoints;
    spawn->released.insert(test.released.begin(), test.released.end());
    EXPECT_EQ(task.GetProgress(), test.progress);
    EXPECT_EQ(task.IsCompleted(), test.completed);
}

// The task lists points A and B, and the total counts those of them that the scene has. With A, B
// and another point in the scene and A killed, progress is 1 of 2. With B alone in the scene and
// killed, it is 1 of 1 and complete. No listed point in the scene gives 0 of 0, which is complete,
// while no list at all gives -1 and 0, which is not.
INSTANTIATE_TEST_SUITE_P(
    Kill, KillProgressTest,
    ::testing::Values(
        ProgressCase{"NoPointListForEnemies", std::nullopt, {}, {-1, 0}, false},
        ProgressCase{"NoListedPointInTheScene", std::vector<std::string>{Elsewhere}, {Elsewhere}, {0, 0}, true},
        ProgressCase{"OneOfTwoKilled", std::vector<std::string>{PointA, PointB, Elsewhere}, {PointA}, {1, 2}, false},
        ProgressCase{"UnlistedKillsDoNotCount", std::vector<std::string>{PointA, Elsewhere}, {Elsewhere}, {0, 1},
                     false},
        ProgressCase{"AListedPointMissingFromTheSceneIsIgnored", std::vector<std::string>{PointB}, {PointB}, {1, 1},
                     true},
        ProgressCase{"AllKilled", std::vector<std::string>{PointA, PointB}, {PointA, PointB}, {2, 2}, true}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

// ---- spawning on start ---------------------------------------------------------

struct SpawnCase {
    // One spawning case: whether the task spawns at Start, what the save records, and the points
    // expected to be requested, in order.
    const char* name;
    bool spawnOnStart;
    std::optional<Tundralis::IEntitiesSpawnTracking::PopulatedPoints> saved;  // none: no enemy resolver
    std::vector<std::string> spawnedPoints;
};

class KillSpawnTest : public KillEnemiesTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(KillSpawnTest, SpawnsTheEnemiesTheSaveDoesNotRecordAsKilled) {
    const SpawnCase& test = GetParam();
    KillEnemiesTask& task = MakeKill({PointA, PointB, PointC}, test.spawnOnStart);
    // Must be set before MakeCurrent, since Start is what reads the saved state and requests the
    // spawns.
    spawn->saved = test.saved;
    MakeCurrent(task);
    std::vector<std::string> points;
    for (const ForcedSpawn& call : spawn->forced) {
        points.push_back(call.point);
        EXPECT_EQ(call.type, std::type_index(typeid(FakeWolf)));
        // The settings entry names no subtype, so none may be passed on.
        EXPECT_FALSE(call.subType.has_value());
        EXPECT_EQ(call.params, (std::vector<std::type_index>{typeid(FakeAlphaParam)}));
        EXPECT_FALSE(call.ignoreAlreadySpawned);
        EXPECT_FALSE(call.exactOnly);
    }
    EXPECT_EQ(points, test.spawnedPoints);
}

// True in the map means killed. With A true and B false, A is skipped, B is spawned again, and C,
// which the save does not mention, is spawned as well. A missing saved state spawns nothing,
// unlike an empty one, which spawns all three.
INSTANTIATE_TEST_SUITE_P(
    Kill, KillSpawnTest,
    ::testing::Values(
        SpawnCase{"NothingRecordedSpawnsEveryEntryInOrder", true, Tundralis::IEntitiesSpawnTracking::PopulatedPoints{},
                  {PointA, PointB, PointC}},
        SpawnCase{"AKilledOneIsSkippedALiveOneSpawnedAgain", true,
                  Tundralis::IEntitiesSpawnTracking::PopulatedPoints{{PointA, true}, {PointB, false}},
                  {PointB, PointC}},
        SpawnCase{"AllKilledSpawnsNothing", true,
                  Tundralis::IEntitiesSpawnTracking::PopulatedPoints{{PointA, true}, {PointB, true}, {PointC, true}},
                  {}},
        SpawnCase{"NoEnemyResolverSpawnsNothing", true, std::nullopt, {}},
        SpawnCase{"NotAskedToSpawn", false, Tundralis::IEntitiesSpawnTracking::PopulatedPoints{}, {}}),
    [](const ::testing::TestParamInfo<SpawnCase>& info) { return std::string(info.param.name); });

TEST_F(KillEnemiesTest, SavedKillsOfEveryPointSpawnNothingAndCompleteAtTheNextPoll) {
    KillEnemiesTask& task = MakeKill({PointA, PointB}, true);
    spawn->points = std::vector<std::string>{PointA, PointB};
    // Two sources are set here: the saved map decides what Start spawns, while the points and the
    // released set decide the progress that completion is read from.
    spawn->saved = Tundralis::IEntitiesSpawnTracking::PopulatedPoints{{PointA, true}, {PointB, true}};
    spawn->released = {PointA, PointB};
    MakeCurrent(task);
    EXPECT_TRUE(spawn->forced.empty());
    EXPECT_TRUE(task.CheckCompletion());
}

// ---- tracking and indicators ---------------------------------------------------------

TEST_F(KillEnemiesTest, TracksEnemiesOnItsPointsFromConstructionAndMarksThemOnlyWhileCurrent) {
    ShowHud();
    KillEnemiesTask& task = MakeKill({PointA, PointB});
    FakeWolf* early = Wolf("Early");
    FakeWolf* stray = Wolf("Stray");
    auto* cache = Spawn<FakeCache>("Cache");
    spawn->SpawnOn(*early, PointA);  // another task is current
    spawn->SpawnOn(*stray, Elsewhere);
    spawn->SpawnOn(*cache, PointB);
    // Of the three spawned entities just one counts. The stray is an enemy on a point that is not
    // listed, and the cache is on a listed point but is no enemy.
    EXPECT_EQ(task.TrackedEnemiesCount(), 1u);
    EXPECT_TRUE(indicators.added.empty());

    MakeCurrent(task);
    FakeWolf* late = Wolf("Late");
    spawn->SpawnOn(*late, PointB);
    // The first marker comes from Start, for the enemy tracked before the task was current; the
    // second comes straight from the spawn event.
    ASSERT_EQ(indicators.added.size(), 2u);
    EXPECT_EQ(indicators.added[0].target, early->GetTransform());
    EXPECT_EQ(indicators.added[0].icon, "Icons/Wolf");
    EXPECT_EQ(indicators.added[0].type, IOffScreenTargetIndicatorsViewModel::IndicatorType::Defaultindicator);
    EXPECT_FLOAT_EQ(indicators.added[0].scale, 1.0f);
    EXPECT_EQ(indicators.added[1].target, late->GetTransform());

    // The stray was never tracked, so its death must not remove a marker. The death of the early
    // wolf removes its own and leaves the late one as the single tracked enemy.
    spawn->Kill(*stray, Elsewhere);
    EXPECT_TRUE(indicators.removed.empty());
    spawn->Kill(*early, PointA);
    EXPECT_EQ(indicators.removed, (std::vector<Engine::Transform*>{early->GetTransform()}));
    EXPECT_EQ(task.TrackedEnemiesCount(), 1u);
}

TEST_F(KillEnemiesTest, StartedBeforeTheHudItsIndicatorsComeWithTheGameplayWindowEachTimeItShows) {
    KillEnemiesTask& task = MakeKill({PointA});
    FakeWolf* wolf = Wolf("Wolf");
    spawn->SpawnOn(*wolf, PointA);
    MakeCurrent(task);
    EXPECT_TRUE(indicators.added.empty());
    auto* shop = Engine::GameObject::Create("Shop")->AddComponent<Brask::UICore::Window>();
    // The event is raised for other windows too, and the task must ignore those that are not the
    // gameplay window.
    windows->shown.Raise(shop);
    EXPECT_TRUE(indicators.added.empty());
    ShowHud();
    ASSERT_EQ(indicators.added.size(), 1u);
    // The window showing again adds the wolf's indicator a second time, so the recorded list grows
    // to 2 with a single enemy tracked.
    windows->shown.Raise(&hud);
    EXPECT_EQ(indicators.added.size(), 2u);

    task.Dispose();
    // After Dispose neither a shown window nor a new spawn has an effect. The count stays at 1,
    // which is the wolf tracked before: disposal ends the listening but does not empty the list.
    windows->shown.Raise(&hud);
    spawn->SpawnOn(*Wolf("After"), PointA);
    EXPECT_EQ(indicators.added.size(), 2u);
    EXPECT_EQ(task.TrackedEnemiesCount(), 1u);
}

TEST_F(KillEnemiesTest, ADestroyedTaskNoLongerListensCurrentOrNot) {
    FakeWolf* wolf = Wolf("Wolf");
    {
        // The task gets a plain pointer to the settings, so they are declared first: locals are
        // destroyed in reverse order, and the settings then outlive the task.
        auto settings = std::make_unique<KillEnemiesTaskSettings>();
        settings->Setup(false, {{typeid(FakeWolf), std::nullopt, {}, SerializableGuid(PointA)}});
        // This task is neither started nor made current, and Dispose is not called on it, so its
        // destructor alone has to remove the handlers that the constructor added.
        KillEnemiesTask task(0, &models, settings.get(), std::make_unique<DefaultTaskDataRelatedProvider>());
        spawn->SpawnOn(*wolf, PointA);
        EXPECT_EQ(task.TrackedEnemiesCount(), 1u);
    }
    // Raising after the task is gone must reach nothing (the sanitizers see a stale handler).
    spawn->SpawnOn(*wolf, PointA);
    spawn->Kill(*wolf, PointA);
    EXPECT_EQ(spawn->spawned.ListenerCount(), 0u);
    EXPECT_EQ(spawn->beforeReleased.ListenerCount(), 0u);
}

// ---- camera target ---------------------------------------------------------------

TEST_F(KillEnemiesTest, TheCameraGoesToTheNearestLiveEnemyAfterTheOnlyOne) {
    AddTask("Kill2", "KillEnemiesTaskSettings",
            R"("_enemiesToKillData": [{"EnemyType": "Tundralis.Gameplay.Enemies.Wolf", "SpawnPointId": ")" + PointA +
                "\"}]",
            2);
    KillEnemiesTask& task = MakeKill({PointA, PointB, PointC});
    // The task reads the scene when it is made: the first one has none.
    auto* scenes = &models.Add<Tundralis::ScenesModel>(nullptr);
    auto* context = Spawn<Tundralis::Gameplay::GameplaySceneContext>("SceneContext");
    auto* character = Spawn<FakeFocusable>("Player");
    character->GetTransform()->SetLocalPosition({10.0f, 0.0f, 0.0f});
    context->SetCharacter(character);
    // The character and the active context are in place before the second task is made, because
    // that is when the task reads them.
    scenes->SetActiveSceneContext(context);
    KillEnemiesTask& inScene = Make<KillEnemiesTask>("Kill2");

    EXPECT_EQ(task.ProvideCameraTarget(), std::vector<ICameraFocusable*>{});

    FakeWolf* far = Wolf("Far", {0.0f, 0.0f, 0.0f});
    spawn->SpawnOn(*far, PointA);
    // A task that has tracked just one enemy puts it first, followed by the nearest live one. Here
    // both are the same wolf, so it appears twice.
    EXPECT_EQ(inScene.ProvideCameraTarget(), (std::vector<ICameraFocusable*>{far, far}));
    far->readyToRelease = true;
    // The only enemy stays in first place when it is about to go, but no live one is left, which
    // gives a null in second place.
    EXPECT_EQ(inScene.ProvideCameraTarget(), (std::vector<ICameraFocusable*>{far, nullptr}));
    far->readyToRelease = false;

    // In the task without the scene, distances are from the origin.
    FakeWolf* tieFirst = Wolf("TieFirst", {12.0f, 0.0f, 0.0f});
    FakeWolf* tieSecond = Wolf("TieSecond", {8.0f, 0.0f, 0.0f});
    spawn->SpawnOn(*tieFirst, PointB);
    spawn->SpawnOn(*tieSecond, PointC);
    // This task has tracked three enemies, so there is no entry for an only one. From the origin
    // the distances are 0, 12 and 8, and the wolf at 0 wins.
    EXPECT_EQ(task.ProvideCameraTarget(), (std::vector<ICameraFocusable*>{far}));
    far->readyToRelease = true;
    // With the nearest one about to go, 8 beats 12.
    EXPECT_EQ(task.ProvideCameraTarget(), (std::vector<ICameraFocusable*>{tieSecond}));

    // From the character at x = 10 both are 2 away: the first tracked wins.
    spawn->SpawnOn(*tieFirst, PointA);
    spawn->SpawnOn(*tieSecond, PointA);
    EXPECT_EQ(inScene.ProvideCameraTarget(), (std::vector<ICameraFocusable*>{tieFirst}));
}

TEST_F(KillEnemiesTest, TheLogLinesNameEachEnemyTypeAndPoint) {
    KillEnemiesTask& task = MakeKill({PointA, PointB});
    // Each entry ends with its own line break, the last one included, and the prefix appears once,
    // before the first.
    EXPECT_EQ(task.GetLogString(), "Kill enemies: Enemy of type: Tundralis.Gameplay.Enemies.Wolf on spawn point with id " +
                                       PointA + "\nEnemy of type: Tundralis.Gameplay.Enemies.Wolf on spawn point with id " +
                                       PointB + "\n");
    EXPECT_EQ(task.ViewModelType(), std::type_index(typeid(Tundralis::UI::Tasks::KillEnemiesTaskViewModel)));
}

// ---- the view model ------------------------------------------------------------------

TEST_F(KillEnemiesTest, TheBarCountsKillsOnEveryDeathAndIsFullWithoutPoints) {
    KillEnemiesTask& task = MakeKill({PointA, PointB});
    // Set before the view model is made, because its first values, 0 of 2, are checked without any
    // event in between.
    spawn->points = std::vector<std::string>{PointA, PointB};
    auto view = std::make_unique<Tundralis::UI::Tasks::KillEnemiesTaskViewModel>(task, models);
    EXPECT_FALSE(view->HasRequirements());
    EXPECT_FLOAT_EQ(view->Progress().Value(), 0.0f);
    EXPECT_EQ(view->ProgressText().Value(), "0/2");
    FakeWolf* wolf = Wolf("Wolf");
    spawn->Kill(*wolf, PointA);
    // One kill of two points gives 1 / 2 = 0.5, updated by the death event alone.
    EXPECT_FLOAT_EQ(view->Progress().Value(), 0.5f);
    EXPECT_EQ(view->ProgressText().Value(), "1/2");
    // Any death refreshes, whoever died.
    spawn->released.insert(PointB);
    spawn->Kill(*Spawn<FakeCache>("Cache"), Elsewhere);
    EXPECT_EQ(view->ProgressText().Value(), "2/2");
    view->Dispose();
    EXPECT_EQ(spawn->beforeReleased.ListenerCount(), 1u);  // the task's own

    // No listed point is in the scene now, so the count is 0 of 0. The bar then shows full instead
    // of dividing by zero, in line with the task counting as complete.
    spawn->points = std::vector<std::string>{Elsewhere};
    auto empty = std::make_unique<Tundralis::UI::Tasks::KillEnemiesTaskViewModel>(task, models);
    EXPECT_FLOAT_EQ(empty->Progress().Value(), 1.0f);
    EXPECT_EQ(empty->ProgressText().Value(), "0/0");
    empty->Dispose();
}

}  // namespace KillEnemiesTestsLocal
}  // namespace KindsTests
