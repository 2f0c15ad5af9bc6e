/*
 * Checks that components placed beside a spawn point can adjust an entity when it spawns and undo
 * that when it is released. The constructor builds two points, hangs the overrides on one of them,
 * and creates the spawn model over both. The recording override and the model's own events write
 * to the same log, so one comparison proves their order. SpawnOn forces a spawn on the point with
 * the given guid and returns the new entity.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/EnemyWanderingBehaviour.h"
#include "combat/enemies/EnemySnowInteractionBehaviour.h"
#include "combat/spawn/EnemySpawnOverrides.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/Log.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/spine/saving_Fakes.h"
#include "world/snow/DestructibleManyMeshController.h"
#include "world/snow/MeshDestroyer.h"

namespace CombatTests {
namespace SpawnOverridesTestsLocal {

using Tundralis::EnemyWanderZone;

const char* const Den = "00000001-0000-4000-8000-00000000000a";
const char* const Plain = "00000002-0000-4000-8000-00000000000b";

// Records its calls beside the model's own events; can be made to throw.
class RecordingOverride : public Engine::Component, public ISpawnOverride {
public:
    ENGINE_CLASS(RecordingOverride, Component)
    void OnEntitySpawned(ISpawnableEntity&, EntitySpawnPoint& point) override {
        log->push_back("override spawned on " + point.GetName());
        // Thrown after the entry is written, so a failed call still shows in the log.
        if (fail) throw std::runtime_error("no spot");
    }
    void OnEntityReleased(ISpawnableEntity&, EntitySpawnPoint& point) override {
        log->push_back("override released on " + point.GetName());
    }
    // Must be set before the first spawn, as both methods use it without a check.
    std::vector<std::string>* log = nullptr;
    bool fail = false;
};

// Two enemy points: the den carries overrides (snow, a wander circle of 7, a
// recording one), the plain point none. Wolves come with a wandering
// behaviour and a snow interaction with one snow destroyer.
class SpawnOverridesTest : public SpineTests::SpineFixture {
protected:
    SpawnOverridesTest() {
        RegisterSpawnTestTypes();
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::SceneObjectsRegistry::Clear();
        ReadySaving();
        player = MakePlayer(glm::vec3(0.0f));
        // This factory is static and the lambda captures the fixture, so the destructor sets it
        // back to null; otherwise a later test could call into a destroyed fixture.
        RecordingResolver::MakeEntity() = [this] {
            // Read at each spawn, so a test can switch the kind of entity after the fixture is
            // built. The casts give both returns the same type, which the lambda's deduced return
            // type requires.
            if (plainCreature) return static_cast<ISpawnableEntity*>(
                Engine::GameObject::Create("Creature")->AddComponent<TestCreature>());
            Enemy* enemy = MakeEnemy<Enemy>("Wolf", ContractTree, {}, [](Engine::GameObject& object) {
                object.AddComponent<EnemyWanderingBehaviour>()->SetActiveAtStartup(true);
                // One destroyer per wolf, which is why the snow's count reads 1 while a wolf from
                // the den is out.
                auto* destroyer = Engine::GameObject::Create("Paws", &object.GetTransform())->AddComponent<MeshDestroyer>();
                object.AddComponent<EnemySnowInteractionBehaviour>()->SetSnowDestroyers({Engine::Ref<MeshDestroyer>(destroyer)});
            });
            // Called once the wandering and snow behaviours have been added, so they are there
            // when the enemy is initialised.
            enemy->Init(player, &settings);
            return static_cast<ISpawnableEntity*>(enemy);
        };
        factory.Add(typeid(Enemy), std::type_index(typeid(RecordingResolver)), "Tests.RecordingResolver");
        // Away from the origin on purpose of the checks: the wander zone is expected to be centred
        // on this position.
        den = Point("Den", Den, glm::vec3(12.0f, 0.0f, 5.0f));
        Point("Plain", Plain, glm::vec3(-3.0f, 0.0f, 0.0f));

        auto* snowObject = Engine::GameObject::Create("SceneSnow");
        snowObject->SetActive(false);  // no snow file to read
        snow = snowObject->AddComponent<DestructibleManyMeshController>();
        // Overrides are components on the point's own object, so the other point is unaffected by
        // them.
        den->GetGameObject()->AddComponent<EnemySceneSnowInteractionOverride>()->SetSceneSnow(snow);
        // Returns a reference, so the two assignments below edit the override's zone in place.
        EnemyWanderZone& zone = den->GetGameObject()->AddComponent<EnemyWanderZoneSpawnOverride>()->WanderZone();
        zone.ZoneType = EnemyWanderZone::Type::Circle;
        zone.Radius = 7.0f;
        recorder = den->GetGameObject()->AddComponent<RecordingOverride>();
        recorder->log = &log;

        spawn = std::make_unique<EntitiesSpawnModel>(models, factory, Tundralis::Scene::E1_TheBeginning, points);
        spawn->LoadSync();
        // Subscribed after the load, so the log starts with what the test itself causes.
        spawned = Engine::Subscription(spawn->EntitySpawned, [this](ISpawnableEntity&) { log.push_back("spawned"); });
        released = Engine::Subscription(spawn->EntityReleased, [this](ISpawnableEntity&) { log.push_back("released"); });
    }
    ~SpawnOverridesTest() override {
        spawn->Dispose();
        RecordingResolver::MakeEntity() = nullptr;
        Tundralis::SceneObjectsRegistry::Clear();
    }

    // Sets position, guid and type while the object is inactive, then adds the point to the list
    // that the spawn model is built from; points must therefore be made before the model.
    EntitySpawnPoint* Point(const char* name, const char* id, const glm::vec3& position) {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        object->GetTransform().SetPosition(position);
        auto* point = object->AddComponent<EntitySpawnPoint>();
        point->Setup(SerializableGuid(id), std::type_index(typeid(Enemy)));
        object->SetActive(true);
        points.push_back(point);
        return point;
    }
    ISpawnableEntity& SpawnOn(const char* id) {
        spawn->ForceEntitySpawn(typeid(Enemy), std::nullopt, {}, SerializableGuid(id), true, false);
        // Takes the newest entry of the latest resolver, which presumes that the forced spawn
        // succeeded.
        return *RecordingResolver::Last()->SpawnedEntities().back();
    }

    Tests::ModelsByType models;
    EnemySettings settings;
    Character* player = nullptr;
    EntitiesSpawnResolversFactorySettings factory;
    std::vector<EntitySpawnPoint*> points;
    EntitySpawnPoint* den = nullptr;
    DestructibleManyMeshController* snow = nullptr;
    RecordingOverride* recorder = nullptr;
    bool plainCreature = false;
    std::unique_ptr<EntitiesSpawnModel> spawn;
    std::vector<std::string> log;
    // Declared after spawn and log, so both subscriptions end before the model and the log they
    // write to are destroyed.
    Engine::Subscription spawned;
    Engine::Subscription released;
};

TEST_F(SpawnOverridesTest, ADensOverridesActBeforeTheSpawnEventsAndAgainAtThatEnemysRelease) {
    // A reference cast, so an entity of the wrong class throws here instead of giving null.
    auto& wolf = dynamic_cast<Enemy&>(SpawnOn(Den));
    auto* wandering = wolf.GetGameObject()->GetComponent<EnemyWanderingBehaviour>();

    EXPECT_EQ(snow->DestroyerCount(), 1u);
    EXPECT_EQ(wandering->WanderConfig().ZoneType, EnemyWanderZone::Type::Circle);
    EXPECT_FLOAT_EQ(wandering->WanderConfig().Radius, 7.0f);
    EXPECT_EQ(wandering->WanderConfig().Origin, glm::vec3(12.0f, 0.0f, 5.0f));
    // The origin is held twice, in the behaviour's configuration and as a variable of the
    // behaviour tree, so both are compared with the den's position.
    EXPECT_EQ(BehaviorExtensions::GetVariableValue<glm::vec3>(wolf.BehaviorTree(), "l_Origin"), glm::vec3(12.0f, 0.0f, 5.0f));
    EXPECT_EQ(log, (std::vector<std::string>{"override spawned on Den", "spawned"}));

    spawn->ReleaseEntity(wolf);
    // The release took the wolf's destroyer off the snow again: the count went from 0 to 1 and
    // back.
    EXPECT_EQ(snow->DestroyerCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"override spawned on Den", "spawned", "override released on Den", "released"}));

    // A wolf on a point without overrides keeps its own zone and the snow alone.
    auto& other = dynamic_cast<Enemy&>(SpawnOn(Plain));
    // This wolf has a destroyer as well, but no override on its point to register it, so the count
    // stays at zero.
    EXPECT_EQ(snow->DestroyerCount(), 0u);
    EXPECT_EQ(other.GetGameObject()->GetComponent<EnemyWanderingBehaviour>()->WanderConfig().ZoneType,
              EnemyWanderZone::Type::Box);
    spawn->ReleaseEntity(other);
    EXPECT_EQ(log.back(), "released");
    // Four entries from the den's wolf and two from this one, spawned and released, with no
    // override line between them.
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(SpawnOverridesTest, AnEntityThatIsNoEnemyIsLeftAloneAndAFailingOverrideDoesNotStopTheSpawn) {
    Engine::LogCapture capture;
    plainCreature = true;
    // The recorder throws on the spawn below, yet "spawned" must still follow its entry in the
    // log.
    recorder->fail = true;
    ISpawnableEntity& creature = SpawnOn(Den);
    EXPECT_NE(dynamic_cast<TestCreature*>(&creature), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"override spawned on Den", "spawned"}));
    // A single error, from the recorder. The snow and wander overrides met an entity that is no
    // Enemy and reported nothing.
    EXPECT_EQ(capture.Messages(Engine::LogLevel::Error), std::vector<std::string>{"A spawn override on Den failed: no spot"});
}

}  // namespace SpawnOverridesTestsLocal
}  // namespace CombatTests
