/*
 * Checks how an enemy's timed scan for interactables reports what enters and leaves its reach, and
 * how a model passes those reports on for spawned enemies. The base fixture puts one enemy at the
 * origin, turns its scan on and records both events as strings, which the tests compare in order
 * after stepping the host in fixed frames. A parameterised fixture builds a scene, lets the scan
 * settle, changes one thing and checks that the next scan notices. The last fixture adds the
 * republishing model and raises the spawn events by hand, so the enemy's own record and the
 * republished one can be compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/enemies/EnemyInteraction.h"
#include "combat/enemies/EnemyInteractionModel.h"
#include "combat/RegisterCombatTypes.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "crafting/IInteractable.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemyInteractionTestsLocal {

// A scan waits a tenth of a second, so it takes two of these frames: one step is 0.05 s and too
// early, two make 0.1 s. The frame counts in the tests depend on this ratio.
constexpr float Frame = 0.05f;

// It is a component so it can sit on a game object, and it always accepts interaction, so whether
// it gets reported depends on the scan alone.
class TestDoor : public Engine::Component, public IInteractable {
public:
    ENGINE_CLASS(TestDoor, Component)
    bool IsInteractable() const override { return true; }
};

// An enemy at the origin with its interaction scan, and what it reports.
class InteractionTest : public ::testing::Test {
protected:
    InteractionTest() {
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        // Set before Init, which receives the address of these settings; they are a fixture member
        // so that they outlive the constructor.
        settings.Edit()._baseHp = 50.0f;
        player = MakePlayer({20.0f, 0.0f, 0.0f});
        enemy = MakeEnemy<Enemy>("Wolf", ContractTree);
        enemy->Init(player, &settings);
        enemy->ToggleAiComponents(true, false);
        interaction = enemy->GetEnemyComponentOfType<EnemyInteraction>();
        // IInteractable is cast to TestDoor to reach the game object's name. The reference form of
        // dynamic_cast throws std::bad_cast for another type, so every interactable placed in
        // these tests has to be a TestDoor.
        entered = Engine::Subscription(interaction->TriggerEntered, [this](Enemy&, IInteractable& what) {
            reports.push_back("entered " + dynamic_cast<TestDoor&>(what).GetGameObject()->GetName());
        });
        exited = Engine::Subscription(interaction->TriggerExited, [this](Enemy&, IInteractable& what) {
            reports.push_back("exited " + dynamic_cast<TestDoor&>(what).GetGameObject()->GetName());
        });
    }

    // All colliders go on one object with a single TestDoor, so a count above one gives several
    // colliders that lead to the same interactable.
    Engine::GameObject* Door(const std::string& name, glm::vec3 position, int colliders = 1) {
        auto* door = Engine::GameObject::Create(name);
        door->GetTransform().SetPosition(position);
        for (int i = 0; i < colliders; ++i) door->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(0.5f));
        door->AddComponent<TestDoor>();
        return door;
    }

    // Declared first, so it is built before the constructor body creates objects and destroyed
    // after the other members.
    Tests::TestHost host;
    EnemySettings settings;
    Character* player = nullptr;
    Enemy* enemy = nullptr;
    EnemyInteraction* interaction = nullptr;
    std::vector<std::string> reports;
    // The handlers write to reports, so the subscriptions are declared after it and are destroyed
    // before it.
    Engine::Subscription entered;
    Engine::Subscription exited;
};

// The 20 further frames last one second, enough for many scans, yet the door is reported once:
// only a change is reported. After the move, two frames are enough to reach the next scan.
TEST_F(InteractionTest, ADoorInReachIsReportedOnceAndItsLeavingAtTheNextScan) {
    auto* door = Door("Door", {1.5f, 0.0f, 0.0f});
    host.StepFrames(1, Frame);
    EXPECT_TRUE(reports.empty()) << "no scan before a tenth of a second";
    host.StepFrames(20, Frame);
    EXPECT_EQ(reports, std::vector<std::string>{"entered Door"});
    door->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    host.StepFrames(2, Frame);
    EXPECT_EQ(reports, (std::vector<std::string>{"entered Door", "exited Door"}));
    host.StepFrames(10, Frame);
    EXPECT_EQ(reports.size(), 2u);
}

// Reports and the active count go by collider, not by interactable, so one door with two colliders
// yields two of each. The rock has a collider but no interactable and adds to neither.
TEST_F(InteractionTest, TwoCollidersOfOneDoorAreTwoReportsAndThingsOutOfReachNone) {
    Door("Double", {0.0f, 0.0f, 1.0f}, 2);
    Door("Far", {0.0f, 0.0f, 3.5f});
    auto* plain = Engine::GameObject::Create("Rock");
    plain->AddComponent<Engine::BoxCollider>();
    host.StepFrames(3, Frame);
    EXPECT_EQ(reports, (std::vector<std::string>{"entered Double", "entered Double"}));
    EXPECT_EQ(interaction->ActiveCount(), 2u);
}

// Five frames are 0.25 s, long enough for a running scan to notice the door at 9. With the scan
// off no exit is raised, and the count stays at 1.
TEST_F(InteractionTest, ADisabledScanKeepsWhatItLastSaw) {
    auto* door = Door("Door", {1.0f, 0.0f, 0.0f});
    host.StepFrames(3, Frame);
    enemy->ToggleAiComponents(false, false);
    door->GetTransform().SetPosition({9.0f, 0.0f, 0.0f});
    host.StepFrames(5, Frame);
    EXPECT_EQ(reports, std::vector<std::string>{"entered Door"});
    EXPECT_EQ(interaction->ActiveCount(), 1u);
}

// A scan from where the last one was finds what it found while nothing near
// changed: after scans of the same answer, each change is met by the next scan.
class KeptScan;
// KeptScan is only declared at this point, which is enough because the functions take it by
// reference.
struct KeptScanCase {
    const char* name;
    std::function<void(KeptScan&)> setUp;
    std::function<void(KeptScan&)> change;
    std::vector<std::string> reportsAfter;  // of the scans after the change
    std::size_t activeAfter;
};

// The case lambdas stand outside the class, so what they need from the protected fixture is made
// public here.
class KeptScan : public InteractionTest, public ::testing::WithParamInterface<KeptScanCase> {
public:
    // The trigger setting is static and would carry over into later tests, so it is put back after
    // each case, including those that never touched it.
    ~KeptScan() override { Engine::Physics::SetQueriesHitTriggers(true); }
    using InteractionTest::Door;
    Engine::GameObject* Rock(glm::vec3 position) {
        auto* rock = Engine::GameObject::Create("Rock");
        rock->GetTransform().SetPosition(position);
        rock->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(0.5f));
        return rock;
    }
    Enemy* Wolf() const { return enemy; }
    void Frames(int count) { host.StepFrames(count, Frame); }
    // The object that setUp leaves for change to act on. It stays null after NothingInReach, so a
    // case using that must not read it.
    Engine::GameObject* thing = nullptr;
};

TEST_P(KeptScan, AChangeNearTheEnemyIsMetByTheNextScan) {
    GetParam().setUp(*this);
    Frames(7);
    // Drops the entry reported during set-up, so only reports caused by the change are compared.
    // The three frames that follow last 0.15 s, longer than one scan interval.
    reports.clear();
    GetParam().change(*this);
    Frames(3);
    EXPECT_EQ(reports, GetParam().reportsAfter);
    EXPECT_EQ(interaction->ActiveCount(), GetParam().activeAfter);
}

const auto DoorInReach = [](KeptScan& test) { test.thing = test.Door("Door", {1.0f, 0.0f, 0.0f}); };
const auto RockInReach = [](KeptScan& test) { test.thing = test.Rock({1.0f, 0.0f, 0.0f}); };
const auto NothingInReach = [](KeptScan&) {};
using Reports = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptScan,
    ::testing::Values(
        KeptScanCase{"ADoorJoins", NothingInReach,
                     [](KeptScan& test) { test.Door("Door", {1.0f, 0.0f, 0.0f}); }, Reports{"entered Door"}, 1},
        KeptScanCase{"TheDoorsColliderIsDisabled", DoorInReach,
                     [](KeptScan& test) { test.thing->GetComponent<Engine::BoxCollider>()->SetEnabled(false); },
                     Reports{"exited Door"}, 0},
        KeptScanCase{"TheDoorIsDestroyed", DoorInReach, [](KeptScan& test) { Engine::Destroy(test.thing); }, Reports{},
                     0},
        KeptScanCase{"TheDoorMovesAway", DoorInReach,
                     [](KeptScan& test) { test.thing->GetTransform().SetPosition({5.0f, 0.0f, 0.0f}); },
                     Reports{"exited Door"}, 0},
        KeptScanCase{"TheDoorTurnsTriggerWhileQueriesMissTriggers",
                     [](KeptScan& test) {
                         // Turned off while the door is still solid, so the first scans find it
                         // and only its becoming a trigger takes it out of the answer.
                         Engine::Physics::SetQueriesHitTriggers(false);
                         DoorInReach(test);
                     },
                     [](KeptScan& test) { test.thing->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true); },
                     Reports{"exited Door"}, 0},
        KeptScanCase{"QueriesStopHittingTheTriggerDoor",
                     [](KeptScan& test) {
                         DoorInReach(test);
                         test.thing->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
                     },
                     [](KeptScan&) { Engine::Physics::SetQueriesHitTriggers(false); }, Reports{"exited Door"}, 0},
        KeptScanCase{"ARockGetsAnInteractable", RockInReach,
                     [](KeptScan& test) { test.thing->AddComponent<TestDoor>(); }, Reports{"entered Rock"}, 1},
        KeptScanCase{"ARockGetsAnInteractableWhileSomethingElseChanges", RockInReach,
                     [](KeptScan& test) {
                         // This object has no collider, so it is never reported. The two frames
                         // after it let a scan run past that unrelated change before the rock gets
                         // its own interactable, which must still be noticed.
                         Engine::GameObject::Create("Elsewhere")->AddComponent<TestDoor>();
                         test.Frames(2);
                         test.thing->AddComponent<TestDoor>();
                     },
                     Reports{"entered Rock"}, 1},
        // The interactable going leaves the collider in reach, as before.
        KeptScanCase{"TheDoorsInteractableIsDestroyed", DoorInReach,
                     [](KeptScan& test) { Engine::Destroy(test.thing->GetComponent<TestDoor>()); }, Reports{}, 1},
        KeptScanCase{"TheEnemyWalksUpToADoor",
                     [](KeptScan& test) { test.thing = test.Door("Door", {4.0f, 0.0f, 0.0f}); },
                     [](KeptScan& test) { test.Wolf()->GetTransform()->SetPosition({3.0f, 0.0f, 0.0f}); },
                     Reports{"entered Door"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The model republishes every spawned enemy's reports with the enemy's
// transform, until the enemy is released or the model disposed.
class InteractionModelTest : public InteractionTest {
protected:
    // The spawn model gets no spawn points. The enemy comes from the base fixture, and the tests
    // announce it by raising EntitySpawned themselves.
    InteractionModelTest() {
        spawnModel = std::make_unique<Tundralis::EntitiesSpawnSystem::EntitiesSpawnModel>(
            models, factory, Tundralis::Scene::E1_TheBeginning, std::vector<Tundralis::EntitiesSpawnSystem::EntitySpawnPoint*>{});
        model = std::make_unique<EnemyInteractionModel>(*spawnModel);
        started = Engine::Subscription(model->InteractionStarted(), [this](IInteractable&, Engine::Transform& who) {
            republished.push_back("started " + who.GetName());
        });
        ended = Engine::Subscription(model->InteractionEnded(), [this](IInteractable&, Engine::Transform& who) {
            republished.push_back("ended " + who.GetName());
        });
    }
    // The republishing model was built on a reference to the spawn model, so it goes first, after
    // the subscriptions to its events.
    ~InteractionModelTest() override {
        started.Reset();
        ended.Reset();
        model.reset();
        if (spawnModel) spawnModel->Dispose();
    }

    Tests::ModelsByType models;
    Tundralis::EntitiesSpawnSystem::EntitiesSpawnResolversFactorySettings factory;
    std::unique_ptr<Tundralis::EntitiesSpawnSystem::EntitiesSpawnModel> spawnModel;
    std::unique_ptr<EnemyInteractionModel> model;
    std::vector<std::string> republished;
    Engine::Subscription started;
    Engine::Subscription ended;
};

// The door enters, leaves and, after the release, enters again. The enemy records all three, while
// the republished list stops at the first two.
TEST_F(InteractionModelTest, RepublishesASpawnedEnemysReportsUntilItIsReleased) {
    auto* door = Door("Door", {1.0f, 0.0f, 0.0f});
    spawnModel->EntitySpawned.Raise(*enemy);
    EXPECT_EQ(model->WatchedEnemies(), 1u);
    host.StepFrames(3, Frame);
    door->GetTransform().SetPosition({9.0f, 0.0f, 0.0f});
    host.StepFrames(3, Frame);
    EXPECT_EQ(republished, (std::vector<std::string>{"started Wolf", "ended Wolf"}));
    spawnModel->EntityReleased.Raise(*enemy);
    door->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    host.StepFrames(3, Frame);
    EXPECT_EQ(republished.size(), 2u);
    EXPECT_EQ(reports.size(), 3u) << "the enemy itself still scans";
}

// No EntityReleased is raised here, so Dispose alone has to drop the enemy. The door appears only
// afterwards, and the enemy's own report shows that the scan did find it.
TEST_F(InteractionModelTest, DisposeLetsGoOfLiveEnemiesToo) {
    spawnModel->EntitySpawned.Raise(*enemy);
    model->Dispose();
    EXPECT_EQ(model->WatchedEnemies(), 0u);
    Door("Door", {1.0f, 0.0f, 0.0f});
    host.StepFrames(3, Frame);
    EXPECT_TRUE(republished.empty());
    EXPECT_EQ(reports, std::vector<std::string>{"entered Door"});
}

}  // namespace EnemyInteractionTestsLocal
}  // namespace CombatTests
