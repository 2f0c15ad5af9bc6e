/*
 * Exercises the enemy spawn resolver with a real pool and templates loaded from JSON, driven frame
 * by frame through the test host. Spawn requests mark their point at once, wait until the pool is
 * warmed up, and are then served one per frame in request order. The fixture passes pool, avatar
 * and settings through a static slot, because the spawn model creates the resolver itself via the
 * type registry. A test adds templates and points first, then calls Model(), sends requests and
 * steps frames; subscriptions collect the spawn model's events as text so their order can be
 * compared. The last test drives a resolver directly, without a pool or a spawn model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/EnemiesPool.h"
#include "combat/enemies/EnemiesSettings.h"
#include "combat/enemies/EnemySettingOverrides.h"
#include "combat/enemies/EnemyTypes.h"
#include "combat/spawn/EnemiesSpawnResolver.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "combat/spawn/EntitySpawnParams.h"
#include "framework/BraskLogCapture.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "player/RegisterPlayerTypes.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemiesSpawnResolverTestsLocal {

using Tundralis::Scene;
using Tundralis::EntitiesSpawnSystem::EnemiesSpawnResolver;
using Tundralis::EntitiesSpawnSystem::EnemyTheme_Military_Param;
using Tundralis::EntitiesSpawnSystem::WolfEnemyNormal;
using Tundralis::EntitiesSpawnSystem::WolfEnemyStupid;

// The behaviour tree path has to match the file the fixture writes. Maximum health 100 equals the
// base health in the fixture's settings, and the theme and death tests count on that number.
const char* const WolfTemplate = R"({"name": "TestWolf", "components": [
    {"$type": "Tundralis.Gameplay.Health", "fields": {"_maxHealth": 100}},
    {"$type": "Engine.BehaviourTree", "fields": {"asset": "bt/TestTree.json"}},
    {"$type": "Tests.RecordingMover"}, {"$type": "Tundralis.Gameplay.Enemies.BlockableNavmeshMover"},
    {"$type": "Tundralis.Gameplay.Enemies.EnemyPathfindingBehaviour", "fields": {"_activeAtStartup": true}},
    {"$type": "Tundralis.Gameplay.Enemies.EnemyInteraction", "fields": {"_activeAtStartup": true}},
    {"$type": "Tundralis.Gameplay.Enemies.EnemyViewHandler", "fields": {"_activeAtStartup": true}},
    {"$type": "Tundralis.Gameplay.Enemies.Enemy", "fields": {
        "_enemyType": "Tundralis.EntitiesSpawnSystem.WolfEnemyNormal", "_health": ".", "_behaviorTree": "."}}]})";
// A wolf whose tree is missing its required movement: its warm-up fails.
const char* const BrokenTemplate = R"({"name": "BrokenWolf", "components": [
    {"$type": "Tundralis.Gameplay.Health"},
    {"$type": "Engine.BehaviourTree", "fields": {"asset": "bt/TestTree.json"}},
    {"$type": "Tundralis.Gameplay.Enemies.Enemy", "fields": {
        "_enemyType": "Tundralis.EntitiesSpawnSystem.WolfEnemyStupid", "_health": ".", "_behaviorTree": "."}}]})";

// What the scene would give the resolver; set before the model makes it.
EnemiesSpawnResolver::SceneParts& CurrentParts() {
    // The registered constructor takes nothing but the model holder, so the scene parts have to
    // travel through this static. The fixture fills it before Model() and empties it at the end,
    // or it would keep pointers to objects of a finished test.
    static EnemiesSpawnResolver::SceneParts parts;
    return parts;
}
// Gives the real resolver a constructor the registry can call, reading the scene parts at the
// moment the spawn model creates it.
class SceneEnemiesResolver : public EnemiesSpawnResolver {
public:
    explicit SceneEnemiesResolver(Tundralis::IModelsHolder* models) : EnemiesSpawnResolver(models, CurrentParts()) {}
};

// A spawn model whose enemy resolver takes the pool, avatar and settings made here.
class EnemiesResolverTest : public SpineTests::SpineFixture {
protected:
    EnemiesResolverTest() {
        RegisterSpawnTestTypes();
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterPlayerTypes(Engine::TypeRegistry::Global());
        RegisterRecordingMover();
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        // The type registry is global and outlives a single test, so the type is registered once
        // per process, not once per fixture.
        if (!types.Contains("Tests.SceneEnemiesResolver")) {
            types.Register<SceneEnemiesResolver, IEntitySpawnResolver>("Tests.SceneEnemiesResolver");
            types.RegisterConstructor<SceneEnemiesResolver, IEntitySpawnResolver>(
                std::type_identity<std::tuple<Tundralis::IModelsHolder*>>{});
        }
        Tundralis::SceneObjectsRegistry::Clear();
        ReadySaving();
        // Written before any test loads a template, since LoadTemplate looks the files up by name
        // and the templates name the tree file.
        host.WriteContent("bt/TestTree.json", ContractTree);
        host.WriteContent("templates/TestWolf.json", WolfTemplate);
        host.WriteContent("templates/BrokenWolf.json", BrokenTemplate);
        auto wolf = std::make_unique<WolfSettings>();
        wolf->Edit()._baseHp = 100.0f;
        // Taken before the move: enemiesSettings owns the object from the next line on, and this
        // plain pointer lets a test still edit the themes.
        themes = wolf.get();
        enemiesSettings.Add(typeid(WolfEnemyNormal), std::move(wolf));
        auto broken = std::make_unique<WolfSettings>();
        broken->Edit()._baseHp = 100.0f;
        enemiesSettings.Add(typeid(WolfEnemyStupid), std::move(broken));
        pool = Engine::GameObject::Create("EnemiesPool")->AddComponent<EnemiesPool>();
        // Far from the spawn points, which the tests put 10 away from the origin, so the avatar is
        // not standing next to a fresh enemy.
        player = MakePlayer(glm::vec3(50.0f, 0.0f, 0.0f));
        CurrentParts() = {pool, player, &enemiesSettings};
        factory.Add(typeid(Enemy), std::type_index(typeid(SceneEnemiesResolver)), "Tests.SceneEnemiesResolver");
    }
    ~EnemiesResolverTest() override {
        // The model and the resolver it made go away before the scene parts they use are cleared.
        if (model) model->Dispose();
        model.reset();
        CurrentParts() = {};
        Tundralis::SceneObjectsRegistry::Clear();
    }

    // Call it before Model(), which hands over the list of points. Give each point its own
    // position, because Where tells points apart by position.
    EntitySpawnPoint* Point(const std::string& name, int guid, glm::vec3 at) {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        object->GetTransform().SetPosition(at);
        auto* point = object->AddComponent<EntitySpawnPoint>();
        char text[40];
        // Pads the number to eight digits, so 3 gives 00000003-0000-4000-8000-000000000000, the
        // form the saved text is compared with. The 36 characters and the closing zero fit into
        // the 40 bytes.
        std::snprintf(text, sizeof text, "%08d-0000-4000-8000-000000000000", guid);
        point->Setup(SerializableGuid(text), std::type_index(typeid(Enemy)));
        object->SetActive(true);
        points.push_back(point);
        return point;
    }
    // The model over the points, its pool warmed up.
    EntitiesSpawnModel& Model(bool warm = true) {
        model = std::make_unique<EntitiesSpawnModel>(models, factory, Scene::E1_TheBeginning, points);
        model->LoadSync();
        // Null when the factory made no resolver of this class; Saved, Live and several tests use
        // the pointer directly.
        resolver = dynamic_cast<EnemiesSpawnResolver*>(model->FindResolver(typeid(Enemy)));
        // The journal keeps the subscriptions alive. Each handler appends one line to events, so a
        // test sees the order across all four events, and Spawned also names the point.
        journal.emplace_back(model->EntitySpawned, [this](ISpawnableEntity& e) { events.push_back("Spawned " + Where(e)); });
        journal.emplace_back(model->BeforeReleased, [this](ISpawnableEntity&) { events.push_back("BeforeReleased"); });
        journal.emplace_back(model->EntityReleased, [this](ISpawnableEntity&) { events.push_back("Released"); });
        journal.emplace_back(model->EntityDataUpdated, [this](ISpawnableEntity&) { events.push_back("DataUpdated"); });
        // One template takes 6 frames to warm up, one before and one for each of its 5 pooled
        // enemies, so 8 leave a margin. A test with more templates has to step further itself.
        if (warm) Frames(8);
        return *model;
    }
    std::string Where(ISpawnableEntity& entity) {
        const glm::vec3 at = entity.transform().GetPosition();
        // Compares positions exactly, so it works only while the enemy still stands where it was
        // placed, as during the spawn event.
        for (EntitySpawnPoint* point : points)
            if (point->GetGameObject()->GetTransform().GetPosition() == at) return point->GetName();
        return "nowhere";
    }
    void Frames(int count) { host.StepFrames(count); }
    // Queues a spawn on the named point; the enemy appears in a later frame. A name that matches
    // no point requests nothing, without a failure.
    void Request(const std::string& pointName, std::type_index subType = typeid(WolfEnemyNormal), SpawnParams params = {}) {
        for (EntitySpawnPoint* point : points)
            if (point->GetName() == pointName)
                model->ForceEntitySpawn(typeid(Enemy), subType, params, point->SpawnPointId(), false, false);
    }
    std::string Saved() const { return resolver->GetResolverSaveData()->ToSaveText(); }
    Enemy* Live(std::size_t index) const {
        // Gives null past the end of the live list, so a test can assert on a missing enemy
        // instead of reading beyond the list.
        return index < resolver->SpawnedEntities().size() ? dynamic_cast<Enemy*>(resolver->SpawnedEntities()[index])
                                                          : nullptr;
    }

    Tests::TestHost host;
    Brask::BraskLogCapture braskLog;
    EnemiesSettings enemiesSettings;
    WolfSettings* themes = nullptr;
    EnemiesPool* pool = nullptr;
    Character* player = nullptr;
    FakeModels models;
    EntitiesSpawnResolversFactorySettings factory;
    std::vector<EntitySpawnPoint*> points;
    std::unique_ptr<EntitiesSpawnModel> model;
    EnemiesSpawnResolver* resolver = nullptr;
    std::vector<Engine::Subscription> journal;
    std::vector<std::string> events;
};

TEST_F(EnemiesResolverTest, WarmUpTakesAFramePerPooledEnemyAndSpawnsWaitForIt) {
    pool->AddTemplate(typeid(WolfEnemyNormal), host.GetRuntime().LoadTemplate("TestWolf"));
    Point("Den", 1, {10.0f, 0.0f, 0.0f});
    Model(false);
    Request("Den");
    EXPECT_TRUE(points[0]->EntityAlreadySpawned()) << "marked at request";
    std::vector<Enemy*> cold;
    // Collects the pooled enemies that are not in use. All 5 are still there, so the request has
    // not taken one.
    pool->GetInactiveEnemies(&cold);
    ASSERT_EQ(cold.size(), 5u) << "the request waits for the warm-up";
    EXPECT_EQ(pool->SpareCount(typeid(WolfEnemyNormal)), 1) << "made with the pool, not warmed";
    int frames = 0;
    // The limit of 20 turns a warm-up that never ends into a failed count instead of a hanging
    // test.
    while (!resolver->IsWarmedUp() && frames < 20) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 6) << "one frame before, then one per pooled enemy";
    // The waiting request is served after the warm-up, not in its last frame, so no event has come
    // yet.
    EXPECT_TRUE(events.empty());
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"DataUpdated", "Spawned Den"}));
    ASSERT_NE(Live(0), nullptr);
    EXPECT_TRUE(Live(0)->IsWarmedUp());
}

// The factory remembers its last answer: it must follow the class asked for
// and be gone with the resolvers.
TEST_F(EnemiesResolverTest, TheResolverFoundForAClassFollowsTheClassAskedAndGoesWithTheResolvers) {
    EntitiesSpawnModel& spawn = Model(false);
    ASSERT_NE(resolver, nullptr);
    EXPECT_EQ(spawn.FindResolver(typeid(Enemy)), resolver);
    EXPECT_EQ(spawn.FindResolver(typeid(int)), nullptr) << "no resolver takes an unrelated class";
    // Asked again after the miss, so a remembered null for the unrelated class would show up here.
    EXPECT_EQ(spawn.FindResolver(typeid(Enemy)), resolver);
    spawn.Dispose();
    EXPECT_EQ(spawn.FindResolver(typeid(Enemy)), nullptr) << "a disposed model has no resolvers";
}

TEST_F(EnemiesResolverTest, ThreeRequestsInOneFrameAppearOnThreeFramesInRequestOrder) {
    pool->AddTemplate(typeid(WolfEnemyNormal), host.GetRuntime().LoadTemplate("TestWolf"));
    Point("A", 1, {10.0f, 0.0f, 0.0f});
    Point("B", 2, {0.0f, 0.0f, 10.0f});
    Point("C", 3, {-10.0f, 0.0f, 0.0f});
    Model();
    // The request order C, A, B differs from the order in which the points were made, so serving
    // the points in list order would fail the test.
    Request("C");
    Request("A");
    Request("B");
    for (EntitySpawnPoint* point : points) EXPECT_TRUE(point->EntityAlreadySpawned()) << point->GetName();
    std::vector<std::size_t> spawnedPerFrame;
    // The fourth frame has nothing left to serve and shows the count staying at 3.
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        spawnedPerFrame.push_back(resolver->EntityPerPointId().size());
    }
    EXPECT_EQ(spawnedPerFrame, (std::vector<std::size_t>{1, 2, 3, 3}));
    EXPECT_EQ(events, (std::vector<std::string>{"DataUpdated", "Spawned C", "DataUpdated", "Spawned A", "DataUpdated",
                                                "Spawned B"}));
    EXPECT_FALSE(resolver->IsProcessingSpawnQueue());
    // Saved in spawn order, none released.
    EXPECT_EQ(Saved(), "00000003-0000-4000-8000-000000000000:False|00000001-0000-4000-8000-000000000000:False|"
                       "00000002-0000-4000-8000-000000000000:False|");
}

TEST_F(EnemiesResolverTest, DeathSavesThePointAsReleasedAndTheEndOfTheDeathReturnsTheEnemy) {
    pool->AddTemplate(typeid(WolfEnemyNormal), host.GetRuntime().LoadTemplate("TestWolf"));
    Point("Den", 1, {10.0f, 0.0f, 0.0f});
    Model();
    Request("Den");
    Frames(2);
    Enemy* wolf = Live(0);
    ASSERT_NE(wolf, nullptr);
    // Removes the events of the spawn, leaving those of the death.
    events.clear();
    // 500 damage against 100 health kills at once. The point is saved as released right here,
    // before the body is gone, so a save made during the death doesn't bring the enemy back.
    wolf->ApplyDamage(CombatDamage(500.0f, false, 0.0f, nullptr, player->GetTransform(), 0.0f), false, false, false);
    EXPECT_EQ(events, (std::vector<std::string>{"DataUpdated", "BeforeReleased"}));
    EXPECT_EQ(Saved(), "00000001-0000-4000-8000-000000000000:True|");
    EXPECT_EQ(resolver->SpawnedEntities().size(), 1u) << "the body is still in the scene";
    EXPECT_EQ(pool->ActiveCount(typeid(WolfEnemyNormal)), 1);

    // Raised by hand in place of the end of the death behaviour. Only now does the enemy leave the
    // live list and return to the pool, inactive; the saved state was settled earlier and stays
    // the same.
    wolf->Events().EnemyDeathCompleted();
    EXPECT_EQ(events, (std::vector<std::string>{"DataUpdated", "BeforeReleased", "Released"}));
    EXPECT_TRUE(resolver->SpawnedEntities().empty());
    EXPECT_EQ(pool->ActiveCount(typeid(WolfEnemyNormal)), 0);
    EXPECT_FALSE(wolf->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(Saved(), "00000001-0000-4000-8000-000000000000:True|");
}

TEST_F(EnemiesResolverTest, TheDefaultThemeComesUnlessAThemeParameterIsGiven) {
    EnemySettings::ThemeOverrides overrides(2);
    overrides[0].Theme = EnemiesTheme::Default;
    // From base health 100, the default theme gives 100 * 0.5 = 50 and the military one 100 * 2 =
    // 200. Applying both in turn would give 100, so the expected values tell replacing from
    // stacking.
    overrides[0]._overrides = {std::make_shared<EnemyHealthOverride>(0.5f)};
    overrides[1].Theme = EnemiesTheme::Military;
    overrides[1]._overrides = {std::make_shared<EnemyHealthOverride>(2.0f)};
    // Set before the pool and model are built, so the overrides are in place when the enemies get
    // their settings.
    themes->SetOverridesPerTheme(overrides);
    pool->AddTemplate(typeid(WolfEnemyNormal), host.GetRuntime().LoadTemplate("TestWolf"));
    Point("Plain", 1, {10.0f, 0.0f, 0.0f});
    Point("Barracks", 2, {-10.0f, 0.0f, 0.0f});
    Model();
    Request("Plain");
    Request("Barracks", typeid(WolfEnemyNormal), {typeid(EnemyTheme_Military_Param)});
    // Two requests need two frames, one each; the third is a margin.
    Frames(3);
    ASSERT_EQ(resolver->SpawnedEntities().size(), 2u);
    EXPECT_FLOAT_EQ(Live(0)->HealthComponent()->Max(), 50.0f);
    EXPECT_FLOAT_EQ(Live(1)->HealthComponent()->Max(), 200.0f) << "military only, not halved first";
}

TEST_F(EnemiesResolverTest, AFailingRequestIsLoggedFreesItsPointAndTheQueueGoesOn) {
    pool->AddTemplate(typeid(WolfEnemyNormal), host.GetRuntime().LoadTemplate("TestWolf"));
    Point("Nothing", 1, {10.0f, 0.0f, 0.0f});
    Point("Den", 2, {-10.0f, 0.0f, 0.0f});
    Model();
    // The request is accepted and marks its point; it fails only when its turn comes and the pool
    // is asked for an enemy.
    Request("Nothing", typeid(WolfEnemyCorrupted));  // no template for it
    Request("Den");
    Frames(3);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                       "Error spawning enemy: The enemy pool EnemiesPool has no template for "
                                       "WolfEnemyCorrupted"));
    // The failed request must clear the mark, or the point would count as occupied with no enemy
    // on it. The event list below shows that it raised no events either.
    EXPECT_FALSE(points[0]->EntityAlreadySpawned());
    EXPECT_EQ(events, (std::vector<std::string>{"DataUpdated", "Spawned Den"}));
}

TEST_F(EnemiesResolverTest, AnEnemyWhoseWarmUpFailsIsSkippedAndLaterSpawnsStillHappen) {
    // Added next to the good template, so the test shows that a failure in one sub-type leaves the
    // other usable.
    pool->AddTemplate(typeid(WolfEnemyStupid), host.GetRuntime().LoadTemplate("BrokenWolf"));
    pool->AddTemplate(typeid(WolfEnemyNormal), host.GetRuntime().LoadTemplate("TestWolf"));
    Point("Den", 1, {10.0f, 0.0f, 0.0f});
    Model(false);
    // Two templates of 5 enemies each need up to 1 + 10 = 11 frames, more than the 8 that Model()
    // would step, so the warm-up is run here.
    Frames(12);
    EXPECT_TRUE(resolver->IsWarmedUp());
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                       "The pooled enemy BrokenWolf could not be warmed up: Enemy BrokenWolf has no "
                                       "EnemyPathfindingBehaviour."));
    Request("Den");
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"DataUpdated", "Spawned Den"}));
}

TEST(EnemiesResolverWithoutPool, EverySpawnFailsWithTheSameMessageAndNothingElseBreaks) {
    Tests::TestHost host;
    RegisterSpawnTestTypes();
    FakeModels models;
    // Empty scene parts mean no pool, no avatar and no settings.
    EnemiesSpawnResolver resolver(&models, {});
    auto* object = Engine::GameObject::Create("Den");
    auto* point = object->AddComponent<EntitySpawnPoint>();
    point->Setup(SerializableGuid("00000001-0000-4000-8000-000000000000"), std::type_index(typeid(Enemy)));
    // Marked by hand, because here no spawn model does it at the request; otherwise the check that
    // the point ends up free would prove nothing.
    point->MarkSpawned();
    // Two requests for the same point: the second shows that the first failure neither stops the
    // queue nor changes the message.
    resolver.PerformSpawn(*point, std::type_index(typeid(WolfEnemyNormal)), {});
    resolver.PerformSpawn(*point, std::type_index(typeid(WolfEnemyNormal)), {});
    // One frame per request and one to spare.
    host.StepFrames(3);
    int failures = 0;
    for (const auto& entry : host.GetLog().Entries())
        if (entry.message == "Error spawning enemy: the scene has no enemy pool") ++failures;
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(resolver.SpawnedEntities().empty());
    EXPECT_FALSE(point->EntityAlreadySpawned());
    // Disposed by hand, since no spawn model owns this resolver, and while the holder and the host
    // still exist.
    resolver.Dispose();
}

}  // namespace EnemiesSpawnResolverTestsLocal
}  // namespace CombatTests
