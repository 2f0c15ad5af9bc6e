/*
 * Checks a trigger volume that multiplies the aggro ranges of enemies spawned on its chosen points
 * when the avatar enters. The fixture puts one point in the trigger's list and one outside it,
 * builds the spawn model and the combat model over them, and hands both to the trigger through the
 * shared model holder. Tests spawn on a point by index, call the trigger's enter handler directly,
 * then raise target, follower, death or release changes and read the ranges back from the enemy's
 * config. The spawn model has to exist before the combat model, and both before the trigger is
 * given the holder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/population/EnemiesAutoAgroTrigger.h"
#include "combat/population/EnemiesCombatModel.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemiesAutoAgroTriggerTestsLocal {

const char* const Ambush = "00000001-0000-4000-8000-000000000000";
const char* const Elsewhere = "00000002-0000-4000-8000-000000000000";

// Wolves of aggro range 10 and focus range 6 on an ambush point and on another one.
class AutoAggroTest : public SpineTests::SpineFixture {
protected:
    AutoAggroTest() {
        RegisterSpawnTestTypes();
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::SceneObjectsRegistry::Clear();
        ReadySaving();
        settings.Edit()._baseHp = 50.0f;
        settings.Edit()._aggro.range = 10.0f;
        settings.Edit()._aggro.EnemyFocusRange = 6.0f;
        player = MakePlayer(glm::vec3(0.0f));
        // Enter passes this collider to the trigger, so the avatar needs one before the first test
        // step.
        player->GetGameObject()->AddComponent<Engine::SphereCollider>();
        // The factory callback is static and captures this fixture, which is why the destructor
        // sets it back to null. It also appends to enemies, and SpawnOn relies on that to find the
        // newest one.
        RecordingResolver::MakeEntity() = [this] {
            Enemy* enemy = MakeEnemy<Enemy>("Wolf" + std::to_string(enemies.size()), ContractTree);
            enemy->Init(player, &settings);
            enemies.push_back(enemy);
            return enemy;
        };
        factory.Add(typeid(Enemy), std::type_index(typeid(RecordingResolver)), "Tests.RecordingResolver");
        for (const char* id : {Ambush, Elsewhere}) {
            // Comparing the pointers is enough here, because the loop walks over the same two
            // constants.
            auto* object = Engine::GameObject::Create(id == Ambush ? "Ambush" : "Elsewhere");
            // The object stays inactive until Setup has given the point its id and class, so
            // activation happens on a complete point. The volume below is built the same way.
            object->SetActive(false);
            auto* point = object->AddComponent<EntitySpawnPoint>();
            point->Setup(SerializableGuid(id), std::type_index(typeid(Enemy)));
            object->SetActive(true);
            points.push_back(point);
        }
        spawn = std::make_unique<EntitiesSpawnModel>(models, factory, Tundralis::Scene::E1_TheBeginning, points);
        spawn->LoadSync();
        models.Add(*spawn);
        EnemiesCombatModel::Collaborators c;
        c.spawnModel = spawn.get();
        c.character = player;
        combat = std::make_unique<EnemiesCombatModel>(c);
        models.Add(*combat);
        auto* volume = Engine::GameObject::Create("AmbushVolume");
        volume->SetActive(false);
        volume->AddComponent<Engine::BoxCollider>();
        trigger = volume->AddComponent<EnemiesAutoAgroTrigger>();
        // Factor 2 turns range 10 into 20 and focus range 6 into 12, for enemies of the Ambush
        // point alone.
        trigger->Setup(2.0f, {Ambush});
        volume->SetActive(true);
        host.StepFrames(1);  // Start joins the bridge; the holder below answers after it
        trigger->AddRetriveModels([this] { return static_cast<Tundralis::IModelsHolder*>(&models); });
    }
    ~AutoAggroTest() override {
        // The combat model was given a raw pointer to the spawn model, so it is disposed first.
        combat->Dispose();
        spawn->Dispose();
        RecordingResolver::MakeEntity() = nullptr;
        Tundralis::SceneObjectsRegistry::Clear();
    }
    // Index 0 is the ambush point and 1 the other, in the order the constructor made them. The
    // spawn must finish within the call, since the result is read from the back of enemies.
    Enemy& SpawnOn(std::size_t point) {
        spawn->ForceEntitySpawn(typeid(Enemy), std::nullopt, {}, EntitiesSpawnModel::Points{points[point]}, true);
        return *enemies.back();
    }
    // Calls the handler without a physics step, so neither positions nor the volume's size decide
    // whether the avatar has entered.
    void Enter() { trigger->OnTriggerEnter(*player->GetGameObject()->GetComponent<Engine::SphereCollider>()); }
    static std::pair<float, float> RangesOf(Enemy& enemy) {
        return {enemy.Config()->Aggro().range, enemy.Config()->Aggro().EnemyFocusRange};
    }

    Tests::TestHost host;
    FakeModels models;
    EntitiesSpawnResolversFactorySettings factory;
    std::vector<EntitySpawnPoint*> points;
    std::unique_ptr<EntitiesSpawnModel> spawn;
    std::unique_ptr<EnemiesCombatModel> combat;
    WolfSettings settings;
    Character* player = nullptr;
    std::vector<Enemy*> enemies;
    EnemiesAutoAgroTrigger* trigger = nullptr;
};

using Range = std::pair<float, float>;

TEST_F(AutoAggroTest, TheAvatarEnteringDoublesTheAmbushEnemysRangesUntilItLosesItsTarget) {
    Enemy& ambusher = SpawnOn(0);
    Enemy& bystander = SpawnOn(1);
    Enter();
    EXPECT_TRUE(trigger->IsTriggered());
    EXPECT_EQ(RangesOf(ambusher), Range(20.0f, 12.0f));
    EXPECT_EQ(RangesOf(bystander), Range(10.0f, 6.0f));
    Enter();
    EXPECT_EQ(RangesOf(ambusher), Range(20.0f, 12.0f)) << "entering again while fired does nothing";

    ambusher.LoseTarget(true);
    EXPECT_EQ(RangesOf(ambusher), Range(10.0f, 6.0f));
    EXPECT_FALSE(trigger->IsTriggered());
}

TEST_F(AutoAggroTest, NobodyOnTheAmbushPointOrOnlyAFollowerLeavesTheTriggerIdle) {
    SpawnOn(1);
    Enter();
    EXPECT_FALSE(trigger->IsTriggered());
    // This enemy stands on the right point, so being a follower is the one thing that keeps the
    // trigger idle; once it stops following, the same entry fires.
    Enemy& follower = SpawnOn(0);
    follower.AggroChanged(true);
    Enter();
    EXPECT_FALSE(trigger->IsTriggered());
    EXPECT_EQ(RangesOf(follower), Range(10.0f, 6.0f));
    follower.AggroChanged(false);
    Enter();
    EXPECT_TRUE(trigger->IsTriggered()) << "a later entry can still fire it";
}

TEST_F(AutoAggroTest, AnEnemyBoostedAgainWhileTheTriggerIsIdleIsRestoredOnItsNextLoss) {
    Enemy& ambusher = SpawnOn(0);
    Enter();
    ambusher.LoseTarget(true);
    ASSERT_FALSE(trigger->IsTriggered());
    // No second Enter happens here: gaining a target is enough to boost the enemy again, while the
    // trigger itself stays idle.
    ambusher.GainTarget(player);
    EXPECT_EQ(RangesOf(ambusher), Range(20.0f, 12.0f)) << "its subscriptions stayed";
    ambusher.LoseTarget(true);
    EXPECT_EQ(RangesOf(ambusher), Range(10.0f, 6.0f));
}

TEST_F(AutoAggroTest, TheAvatarsDeathRestoresEveryBoostedEnemyAndDetachesTheTrigger) {
    // Both enemies share the ambush point, so the death has to restore more than one boost.
    Enemy& first = SpawnOn(0);
    Enemy& second = SpawnOn(0);
    Enter();
    player->ApplyDamage(1000.0f);
    EXPECT_FALSE(trigger->IsTriggered());
    EXPECT_EQ(RangesOf(first), Range(10.0f, 6.0f));
    EXPECT_EQ(RangesOf(second), Range(10.0f, 6.0f));
    first.GainTarget(player);
    EXPECT_EQ(RangesOf(first), Range(10.0f, 6.0f)) << "detached: a new target boosts nothing";
}

TEST_F(AutoAggroTest, AReleasedEnemyIsLetGoOf) {
    Enemy& ambusher = SpawnOn(0);
    Enter();
    spawn->ReleaseEntity(ambusher);
    EXPECT_FALSE(trigger->IsBoosted(ambusher));
    EXPECT_FALSE(trigger->IsTriggered());
    // The released enemy's object still exists, so raising a target on it shows that the trigger
    // no longer reacts to it.
    ambusher.GainTarget(player);
    EXPECT_EQ(RangesOf(ambusher), Range(10.0f, 6.0f));
}

}  // namespace EnemiesAutoAgroTriggerTestsLocal
}  // namespace CombatTests
