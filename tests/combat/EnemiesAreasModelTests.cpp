/*
 * Runs the enemies areas model against a real spawn model whose events the tests raise by hand, so
 * no spawn points or resolvers take part. A test makes its areas, then the model, then spawns
 * enemies; the model decides membership when EntitySpawned is raised and ends it on
 * BeforeReleased, which the fixture raises when an enemy dies. Record turns the model's events
 * into a log of strings whose order the tests compare. The wolf pack tests add an area behaviour
 * that spreads one wolf's aggro to the others after a delay.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/enemies/WolfPackMember.h"
#include "combat/population/EnemiesAreasModel.h"
#include "combat/population/EnemiesWithOverridesAreaBehavior.h"
#include "combat/population/EnemyArea.h"
#include "combat/population/WolfPackAreaBehavior.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemiesAreasModelTestsLocal {

using namespace Tundralis::Gameplay::Enemies::Areas;
using Tundralis::EntitiesSpawnSystem::EntitiesSpawnModel;
using Tundralis::EntitiesSpawnSystem::EntitiesSpawnResolversFactorySettings;

// Enemies "spawned" by raising the spawn model's events; a death raises its
// BeforeReleased as the enemies' resolver does.
class EnemiesAreasTest : public ::testing::Test {
protected:
    EnemiesAreasTest() {
        // The registry is static, so areas left by an earlier test would otherwise be found by
        // this one; the destructor clears it again for the next.
        Tundralis::SceneObjectsRegistry::Clear();
        spawn = std::make_unique<EntitiesSpawnModel>(models, factory, Tundralis::Scene::E1_TheBeginning,
                                                     std::vector<Tundralis::EntitiesSpawnSystem::EntitySpawnPoint*>{});
    }
    ~EnemiesAreasTest() override {
        // The areas model works on the spawn model and so is disposed first. It is null if a test
        // never called MakeModel.
        if (areas) areas->Dispose();
        spawn->Dispose();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    EnemyArea* MakeArea(const std::string& name, glm::vec3 position, glm::vec3 size,
                        std::vector<Engine::GameObject*> behaviours = {}) {
        auto* object = Engine::GameObject::Create(name);
        // The area gets its id, size and behaviours while inactive, so that they are in place when
        // activation starts it.
        object->SetActive(false);
        object->GetTransform().SetPosition(position);
        auto* area = object->AddComponent<EnemyArea>();
        // The counter supplies the last digit of the id, which keeps the ids distinct and well
        // formed for up to nine areas in a test.
        area->Setup(SerializableGuid("00000000-0000-4000-8000-00000000000" + std::to_string(++_areas)), size,
                    {}, std::move(behaviours));
        object->SetActive(true);
        return area;
    }
    // The model is handed no areas and finds them itself, so a test makes its areas first. Record
    // needs the model and comes after this.
    void MakeModel() {
        areas = std::make_unique<EnemiesAreasModel>(models, spawn.get());
        areas->LoadSync();
    }

    // A live enemy with a capsule of radius 0.5 standing at `position`.
    Enemy* Spawn(const std::string& name, glm::vec3 position, bool packMember = false) {
        Enemy* enemy = MakeEnemy<Enemy>(name, ContractTree);
        Engine::GameObject* object = enemy->GetGameObject();
        object->GetTransform().SetPosition(position);
        auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(1.0f);
        Enemy::Parts refs;
        refs.health = object->GetComponent<Tundralis::Gameplay::Health>();
        refs.behaviorTree = object->GetComponent<Engine::BehaviourTreeOwner>();
        refs.collider = capsule;
        // Sets the parts again to add the capsule, taking over the health and behaviour tree that
        // the enemy already has.
        enemy->SetParts(refs);
        // The marker must be switched on before the spawn event, since pack membership is judged
        // then.
        if (packMember) object->AddComponent<WolfPackMember>()->ActivateComponent();
        // The subscription is kept in the fixture so that it outlives this call. Autokill thus
        // runs through Died and BeforeReleased into the areas model before it returns.
        _deaths.emplace_back(enemy->Events().Died, [this](Enemy& dead) { spawn->BeforeReleased.Raise(dead); });
        // Raised last: the position, collider and marker all have to be in place when the model
        // looks at the enemy.
        spawn->EntitySpawned.Raise(*enemy);
        return enemy;
    }
    // Only events raised after this call reach the log, so a test that cares just about departures
    // calls it after spawning.
    void Record() {
        areas->AreaCleared.Subscribe([this](EnemyArea& area) { log.push_back("cleared " + area.GetName()); });
        areas->EnemyRegisteredInArea.Subscribe(
            [this](Enemy& enemy, EnemyArea& area) { log.push_back(enemy.GetName() + " in " + area.GetName()); });
        areas->EnemyUnRegisteredInArea.Subscribe(
            [this](Enemy& enemy, EnemyArea& area) { log.push_back(enemy.GetName() + " out of " + area.GetName()); });
    }

    Tests::TestHost host;
    Tests::ModelsByType models;
    EntitiesSpawnResolversFactorySettings factory;
    std::unique_ptr<EntitiesSpawnModel> spawn;
    std::unique_ptr<EnemiesAreasModel> areas;
    std::vector<std::string> log;

private:
    int _areas = 0;
    // Declared last and so destroyed first, while the spawn model its handlers use still exists.
    std::vector<Engine::Subscription> _deaths;
};

TEST_F(EnemiesAreasTest, EnemiesJoinTheAreasTheyTouchAtSpawnAndOverlapsHoldThemInBoth) {
    // Sizes are full extents around the position: the den spans x from -2 to 2 and the gate from 2
    // to 4.
    EnemyArea* den = MakeArea("Den", {0, 0, 0}, {4, 4, 4});
    EnemyArea* gate = MakeArea("Gate", {3, 0, 0}, {2, 4, 2});
    MakeModel();
    Record();
    // Its capsule's face touches the den's side at x = 2.
    Enemy* edge = Spawn("Edge", {-2.5f, 0, 0});
    // With radius 0.5 its capsule spans x from 1.5 to 2.5, across the border of den and gate, so
    // it belongs to both.
    Enemy* middle = Spawn("Middle", {2.0f, 0, 0});
    Enemy* outside = Spawn("Outside", {20, 0, 0});
    EXPECT_TRUE(areas->IsEnemyInArea(*den, *edge));
    EXPECT_TRUE(areas->IsEnemyInArea(*den, *middle));
    EXPECT_TRUE(areas->IsEnemyInArea(*gate, *middle));
    EXPECT_FALSE(areas->IsEnemyInArea(*den, *outside));
    EXPECT_EQ(log, (std::vector<std::string>{"Edge in Den", "Middle in Den", "Middle in Gate"}));

    // An enemy walking in later is not registered.
    outside->GetTransform()->SetPosition({0, 0, 0});
    EXPECT_FALSE(areas->IsEnemyInArea(*den, *outside));
}

TEST_F(EnemiesAreasTest, ADeathLeavesEveryAreaHoldingTheEnemyAndClearsEachOneItEmpties) {
    EnemyArea* den = MakeArea("Den", {0, 0, 0}, {4, 4, 4});
    EnemyArea* gate = MakeArea("Gate", {3, 0, 0}, {2, 4, 2});
    MakeModel();
    Enemy* middle = Spawn("Middle", {2.0f, 0, 0});
    // Stands only in the den, so the first death empties the gate but not the den.
    Enemy* other = Spawn("Other", {0, 0, 0});
    Record();
    middle->Autokill();
    EXPECT_EQ(log, (std::vector<std::string>{"Middle out of Den", "Middle out of Gate", "cleared Gate"}));
    EXPECT_FALSE(den->IsEnemyFromArea(*middle));
    EXPECT_FALSE(gate->IsEnemyFromArea(*middle));
    other->Autokill();
    EXPECT_EQ(log.back(), "cleared Den");
    EXPECT_FALSE(areas->AreAnyEnemiesInArea(*den));
}

TEST_F(EnemiesAreasTest, DisposingAnAreaAutoKillsEachEnemyOnceAndClearsItOnce) {
    EnemyArea* den = MakeArea("Den", {0, 0, 0}, {10, 4, 10});
    MakeModel();
    std::vector<Enemy*> wolves{Spawn("A", {0, 0, 0}), Spawn("B", {1, 0, 0}), Spawn("C", {2, 0, 0})};
    int deaths = 0;
    for (Enemy* wolf : wolves) wolf->Events().Died.Subscribe([&deaths](Enemy&) { ++deaths; });
    Record();
    // Each kill comes back into the model as a release while the area is still being disposed, so
    // the set of enemies shrinks during the work. Still each wolf must die once, and the area is
    // cleared only after the last.
    areas->DisposeEnemiesFromArea(*den);
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "cleared Den"), 1);
    EXPECT_EQ(log.back(), "cleared Den");
    // The area is empty by now, so a second disposal finds nobody to kill.
    areas->DisposeEnemiesFromArea(*den);
    EXPECT_EQ(deaths, 3);
}

TEST_F(EnemiesAreasTest, AnUnregisteredAreaKeepsItsEnemiesAndRaisesNothing) {
    EnemyArea* den = MakeArea("Den", {0, 0, 0}, {4, 4, 4});
    MakeModel();
    Enemy* wolf = Spawn("A", {0, 0, 0});
    Record();
    areas->UnregisterArea(*den);
    EXPECT_FALSE(areas->AreAnyEnemiesInArea(*den));
    EXPECT_TRUE(wolf->IsAlive());
    // The model has forgotten the wolf along with its area, so its death logs neither a departure
    // nor a clearing.
    wolf->Autokill();
    EXPECT_TRUE(log.empty());
    // A chunk's area joins through the areas interface.
    static_cast<Tundralis::Gameplay::IEnemiesAreas&>(*areas).RegisterArea(*den);
    // The first wolf is dead, so only this new spawn can fill the area that has joined again.
    Spawn("B", {0, 0, 0});
    EXPECT_TRUE(areas->AreAnyEnemiesInArea(*den));
}

TEST_F(EnemiesAreasTest, AnOverridesBehaviourWithoutOverridesAcceptsNoEnemy) {
    auto* behaviourObject = Engine::GameObject::Create("Overrides");
    behaviourObject->AddComponent<EnemiesWithOverridesAreaBehavior>();
    EnemyArea* den = MakeArea("Den", {0, 0, 0}, {4, 4, 4}, {behaviourObject});
    MakeModel();
    // Spawned in the middle of the area, so only the behaviour can keep it out.
    Spawn("A", {0, 0, 0});
    EXPECT_FALSE(areas->AreAnyEnemiesInArea(*den));
}

// Four pack members in one area.
class WolfPackTest : public EnemiesAreasTest {
protected:
    WolfPackTest() {
        auto* behaviourObject = Engine::GameObject::Create("Pack");
        pack = behaviourObject->AddComponent<WolfPackAreaBehavior>();
        den = MakeArea("Den", {0, 0, 0}, {20, 4, 20}, {behaviourObject});
        // The pack and its area refer to each other, so this link can be made only once the area
        // exists; it is in place before the model loads.
        pack->SetArea(den);
        MakeModel();
        for (int i = 0; i < 4; ++i) {
            Enemy* wolf = Spawn("W" + std::to_string(i), {static_cast<float>(i), 0, 0}, true);
            wolves.push_back(wolf);
            // Listens for the tree event that forces an encounter and notes which wolf got it and
            // when, so no real behaviour has to run.
            wolf->GetGameObject()->GetComponent<Engine::BehaviourTreeOwner>()->Tree().On(
                "ForceEnemyEncounter", [this, i] { forced.push_back({i, Engine::Time::RealtimeSinceStartup()}); });
        }
    }
    struct Forced {
        int wolf;
        double at;
    };

    WolfPackAreaBehavior* pack = nullptr;
    EnemyArea* den = nullptr;
    std::vector<Enemy*> wolves;
    std::vector<Forced> forced;
};

TEST_F(WolfPackTest, TheFirstAggroForcesTheOtherMembersWithinAQuarterToOneSecondOnceOnly) {
    // A fixed seed makes the random delays the same on every run.
    Engine::Random::InitState(7);
    ASSERT_TRUE(areas->AreAnyEnemiesInArea(*den));
    const double start = Engine::Time::RealtimeSinceStartup();
    wolves[1]->Events().AgroedTriggered.Raise(*wolves[1]);
    // A second aggro in the same pack must not start another round, which would push the count
    // above three.
    wolves[2]->Events().AgroedTriggered.Raise(*wolves[2]);
    // 120 steps of 0.01 s make 1.2 s, past the longest delay of 1 s.
    host.StepFrames(120, 0.01f);
    ASSERT_EQ(forced.size(), 3u);
    for (const Forced& entry : forced) {
        EXPECT_NE(entry.wolf, 1);
        // The margin of 0.011 is one frame of 0.01 s and a little for rounding, since a delay can
        // end only on a frame.
        EXPECT_GE(entry.at - start, 0.25 - 0.011);
        EXPECT_LE(entry.at - start, 1.0 + 0.011);
    }
}

TEST_F(WolfPackTest, AWolfReleasedBeforeItsEncounterIsNotForced) {
    wolves[0]->Events().AgroedTriggered.Raise(*wolves[0]);
    // Dies before any frame has run, so before even the shortest delay of 0.25 s can end.
    wolves[3]->Autokill();
    host.StepFrames(120, 0.01f);
    for (const Forced& entry : forced) EXPECT_NE(entry.wolf, 3);
    // Four wolves less the one that aggroed and the one that died.
    EXPECT_EQ(forced.size(), 2u);
}

TEST_F(WolfPackTest, AMemberWhoseMarkerIsOffDoesNotJoin) {
    Enemy* loner = MakeEnemy<Enemy>("Loner", ContractTree);
    // Added but not activated; the fixture's Spawn is bypassed because its pack flag would switch
    // the marker on.
    loner->GetGameObject()->AddComponent<WolfPackMember>();
    spawn->EntitySpawned.Raise(*loner);
    EXPECT_FALSE(areas->IsEnemyInArea(*den, *loner));
}

}  // namespace EnemiesAreasModelTestsLocal
}  // namespace CombatTests
