/*
 * Checks two object pools that hand out copies of templates. The enemy pool gives the instance
 * that has been free longest, then a spare, then a new copy, while the simple pool gives the one
 * returned last and copies when it is empty. The base fixture registers the component types,
 * writes the templates as content files and captures the log, since misuse is mostly reported
 * there as an exact message. Templates have to be added or configured before a pool is filled from
 * them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/EnemiesPool.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyTypes.h"
#include "combat/spawn/SimpleMultipleTypePool.h"
#include "combat/spawn/SimpleMultipleTypePoolSettings.h"
#include "spine/spawn/LootCache.h"
#include "spine/spawn/SimpleObjectType.h"
#include "framework/BraskLogCapture.h"
#include "platform/async/Task.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "player/RegisterPlayerTypes.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace SpawnPoolsTestsLocal {

using namespace Tundralis::EntitiesSpawnSystem;
using namespace Tundralis::Gameplay::Enemies;

const char* const EnemyTemplate = R"({"name": "PoolWolf", "components": [
    {"$type": "Tundralis.Gameplay.Health"},
    {"$type": "Tundralis.Gameplay.Enemies.Enemy", "fields": {"_enemyType": "Tundralis.EntitiesSpawnSystem.WolfEnemyNormal"}}]})";
// Has no Enemy component, so a copy of it cannot serve the enemy pool.
const char* const NoEnemyTemplate = R"({"name": "Rock", "components": []})";

class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        // Comes before any template is loaded, because the JSON names its components by registered
        // type.
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterPlayerTypes(Engine::TypeRegistry::Global());
        host.WriteContent("templates/PoolWolf.json", EnemyTemplate);
        host.WriteContent("templates/Rock.json", NoEnemyTemplate);
    }
    // The name is the file name under templates without its extension, so the constructor must
    // have written that file.
    const Engine::Template& Template(const char* name) { return host.GetRuntime().LoadTemplate(name); }

    Tests::TestHost host;
    // Captures from the start of the test, so a check that it is empty covers everything the pool
    // did.
    Brask::BraskLogCapture braskLog;
};

class EnemiesPoolTest : public PoolTest {
protected:
    EnemiesPoolTest() {
        pool = Engine::GameObject::Create("EnemiesPool")->AddComponent<EnemiesPool>();
        // Templates are keyed by enemy sub type, and the requests below use the same key.
        pool->AddTemplate(typeid(WolfEnemyNormal), Template("PoolWolf"));
    }
    EnemiesPool* pool = nullptr;
};

TEST_F(EnemiesPoolTest, InitMakesDeactivatedCopiesNamedLikeTheTemplateOnceOnly) {
    pool->Init(5);
    // Repeating Init changes nothing: the count below is 5 and not 10.
    pool->Init(5);
    std::vector<Enemy*> inactive;
    pool->GetInactiveEnemies(&inactive);
    ASSERT_EQ(inactive.size(), 5u);
    for (Enemy* enemy : inactive) {
        EXPECT_EQ(enemy->GetGameObject()->GetName(), "PoolWolf");
        EXPECT_FALSE(enemy->GetGameObject()->IsActiveSelf());
        EXPECT_EQ(enemy->GetGameObject()->GetParent(), pool->GetGameObject());
    }
    // A null list is answered with an exception, not ignored.
    EXPECT_THROW(pool->GetInactiveEnemies(nullptr), std::exception);
}

TEST_F(EnemiesPoolTest, HandsOutTheLongestFreeInstanceAndGrowsWhenDry) {
    // Asked before Init, the pool returns null and logs an error instead of filling itself.
    EXPECT_EQ(pool->TryGet<Enemy>(typeid(WolfEnemyNormal)), nullptr);
    EXPECT_EQ(braskLog.Messages(Engine::LogLevel::Error), std::vector<std::string>{
                                     "An attempt to use pool EnemiesPool before initialization completed."});
    pool->Init(5);
    std::vector<Enemy*> prewarmed;
    pool->GetInactiveEnemies(&prewarmed);
    std::vector<Enemy*> taken;
    // Seven requests against five instances: the first five come in the order they were listed,
    // the last two are new copies.
    for (int i = 0; i < 7; ++i) taken.push_back(pool->TryGet<Enemy>(typeid(WolfEnemyNormal)));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(taken[i], prewarmed[i]) << i;
    ASSERT_NE(taken[5], nullptr);
    ASSERT_NE(taken[6], nullptr);
    EXPECT_NE(taken[5], taken[6]);
    EXPECT_EQ(pool->ActiveCount(typeid(WolfEnemyNormal)), 7);
    // Instances are handed out inactive, so switching them on is left to the caller.
    EXPECT_FALSE(taken[6]->GetGameObject()->IsActiveSelf());

    // Released ones queue behind those free longer.
    pool->Release(taken[3]);
    pool->Release(taken[1]);
    EXPECT_EQ(pool->TryGet<Enemy>(typeid(WolfEnemyNormal)), taken[3]);
    EXPECT_EQ(pool->TryGet<Enemy>(typeid(WolfEnemyNormal)), taken[1]);
}

TEST_F(EnemiesPoolTest, SparesAreMadeWithThePoolAndHandedOutOnlyWhenNoInstanceIsFree) {
    // Two regular instances and one spare. The spare is counted separately and is missing from the
    // inactive list.
    pool->Init(2, 1);
    EXPECT_EQ(pool->InactiveCount(typeid(WolfEnemyNormal)), 2);
    EXPECT_EQ(pool->SpareCount(typeid(WolfEnemyNormal)), 1);
    std::vector<Enemy*> inactive;
    pool->GetInactiveEnemies(&inactive);
    ASSERT_EQ(inactive.size(), 2u);
    // A reference to the live list, so the size checks further down see children added later.
    const auto& children = pool->GetGameObject()->Children();
    ASSERT_EQ(children.size(), 3u);
    // The regular copies are made first, which puts the spare third.
    Enemy* spare = children[2]->GetComponent<Enemy>();
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(children[2]->GetName(), "PoolWolf");
    EXPECT_FALSE(children[2]->IsActiveSelf());

    Enemy* first = pool->TryGet<Enemy>(typeid(WolfEnemyNormal));
    Enemy* second = pool->TryGet<Enemy>(typeid(WolfEnemyNormal));
    EXPECT_EQ(first, inactive[0]);
    EXPECT_EQ(second, inactive[1]);
    // A released instance goes out before the spare.
    pool->Release(first);
    EXPECT_EQ(pool->TryGet<Enemy>(typeid(WolfEnemyNormal)), first);
    EXPECT_EQ(pool->SpareCount(typeid(WolfEnemyNormal)), 1);
    // Dry: the spare, and no new copy for it.
    EXPECT_EQ(pool->TryGet<Enemy>(typeid(WolfEnemyNormal)), spare);
    // Still three children: the spare was used and no copy was made. It now counts as active along
    // with the two regular instances.
    EXPECT_EQ(children.size(), 3u);
    EXPECT_EQ(pool->SpareCount(typeid(WolfEnemyNormal)), 0);
    EXPECT_EQ(pool->ActiveCount(typeid(WolfEnemyNormal)), 3);
    // Spares used up: copies made as asked.
    Enemy* made = pool->TryGet<Enemy>(typeid(WolfEnemyNormal));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, spare);
    // With no free instance and no spare left, this request added a fourth child.
    EXPECT_EQ(children.size(), 4u);
    EXPECT_TRUE(braskLog.Messages(Engine::LogLevel::Error).empty());
}

TEST_F(EnemiesPoolTest, ASpareDestroyedFromOutsideIsNotHandedOut) {
    // No regular instance at all, so the request below would turn to the spare at once.
    pool->Init(0, 1);
    Engine::GameObject* spare = pool->GetGameObject()->Children().at(0).get();
    Engine::Destroy(spare);
    // Destruction takes effect with the frame, so one is run before the pool is asked.
    host.StepFrames(1);
    Enemy* made = pool->TryGet<Enemy>(typeid(WolfEnemyNormal));
    ASSERT_NE(made, nullptr);
    // The destroyed spare no longer counts, and the instance received is a fresh copy, the only
    // active one.
    EXPECT_EQ(pool->SpareCount(typeid(WolfEnemyNormal)), 0);
    EXPECT_EQ(pool->ActiveCount(typeid(WolfEnemyNormal)), 1);
}

TEST_F(EnemiesPoolTest, ReleaseResetsTheInstanceAndASecondReleaseIsRefused) {
    pool->Init(1);
    Enemy* enemy = pool->TryGet<Enemy>(typeid(WolfEnemyNormal));
    Engine::GameObject* elsewhere = Engine::GameObject::Create("Elsewhere");
    // Parent, active flag, position and scale are all changed here, so that each one has something
    // to be reset on release.
    enemy->GetGameObject()->GetTransform().SetParent(&elsewhere->GetTransform());
    enemy->GetGameObject()->SetActive(true);
    enemy->GetGameObject()->GetTransform().SetPosition(glm::vec3(4.0f, 0.0f, 2.0f));
    enemy->GetGameObject()->GetTransform().SetLocalScale(glm::vec3(3.0f));

    pool->Release(enemy);
    Engine::Transform& node = enemy->GetGameObject()->GetTransform();
    EXPECT_FALSE(enemy->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(enemy->GetGameObject()->GetParent(), pool->GetGameObject());
    EXPECT_EQ(node.GetPosition(), glm::vec3(0.0f));
    EXPECT_EQ(node.GetLocalScale(), glm::vec3(1.0f));
    // The instance is free again and can be handed out.
    EXPECT_EQ(pool->InactiveCount(typeid(WolfEnemyNormal)), 1);

    // The second release is refused with a logged error. The counts stay at one free and none
    // active, so the instance is not queued twice.
    pool->Release(enemy);
    EXPECT_EQ(braskLog.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"An attempt to release object PoolWolf to pool, which is already released or "
                                       "is not under control of pool EnemiesPool"});
    EXPECT_EQ(pool->InactiveCount(typeid(WolfEnemyNormal)), 1);
    EXPECT_EQ(pool->ActiveCount(typeid(WolfEnemyNormal)), 0);
}

TEST_F(EnemiesPoolTest, ASubTypeWithoutTemplateOrATemplateWithoutEnemyGivesNothing) {
    pool->AddTemplate(typeid(WolfEnemyStupid), Template("Rock"));
    pool->Init(2, 1);
    // Three copies were asked for, two regular and one spare, but none could be an Enemy and none
    // was kept.
    EXPECT_EQ(pool->InactiveCount(typeid(WolfEnemyStupid)), 0);
    EXPECT_EQ(pool->SpareCount(typeid(WolfEnemyStupid)), 0);
    EXPECT_EQ(pool->TryGet<Enemy>(typeid(WolfEnemyStupid)), nullptr);
    // One message in all, although Init and the request above both concern this template.
    EXPECT_EQ(braskLog.Messages(Engine::LogLevel::Error), std::vector<std::string>{"Casting Rock to Enemy is not possible."});
    // A sub type that was never given a template throws, unlike a template without an enemy, which
    // gives null.
    EXPECT_THROW(pool->TryGet<Enemy>(typeid(WolfEnemyCorrupted)), std::invalid_argument);
    // A wolf template asked for as a Wolf: its enemy is a plain Enemy.
    EXPECT_EQ(pool->TryGet<Wolf>(typeid(WolfEnemyNormal)), nullptr);
}

// ---- the simple pool ----

class SimplePoolTest : public PoolTest {
protected:
    SimplePoolTest() {
        host.WriteContent("templates/Cache.json", R"({"name": "Cache", "components": []})");
        host.WriteContent("templates/Crate.json", R"({"name": "Crate", "components": []})");
        // Three caches and two crates, five copies in total; the tests below rely on these
        // numbers. The settings hold the addresses of the templates, which therefore have to
        // outlive them.
        settings.SetPoolItems({{typeid(LootCache), &Template("Cache"), 3}, {typeid(LootCrate), &Template("Crate"), 2}});
        pool = Engine::GameObject::Create("SimplePool")->AddComponent<SimpleMultipleTypePool>();
        pool->SetSettings(&settings);
    }
    SimpleMultipleTypePoolSettings settings;
    SimpleMultipleTypePool* pool = nullptr;
};

TEST_F(SimplePoolTest, PrewarmWaitsAFrameAfterEachCopyAndASecondCallWaitsForTheFirst) {
    Engine::SharedTask<void> first = pool->PrewarmAsync(1).Share();
    Engine::SharedTask<void> second = pool->PrewarmAsync(1).Share();
    // Filling the pool directly is refused while an asynchronous fill is still running.
    EXPECT_THROW(pool->Init(), std::logic_error);
    int frames = 0;
    // The limit of 20 ends the loop if the task never completes, so the test fails on the frame
    // count instead of hanging.
    while (!first.IsCompleted() && frames < 20) {
        host.StepFrames(1);
        ++frames;
    }
    // One copy per frame: three caches and two crates take five frames.
    EXPECT_EQ(frames, 5);
    EXPECT_TRUE(pool->IsInitialized());
    EXPECT_EQ(pool->FreeCount(typeid(LootCache)), 3);
    EXPECT_EQ(pool->FreeCount(typeid(LootCrate)), 2);
    // Gives the waiting second call time to notice that the first is done. The free counts above
    // show that the first fill alone made the copies.
    host.StepFrames(2);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.IsFaulted());
}

TEST_F(SimplePoolTest, GetHandsOutTheNewestReturnedAndAReturnIsListedOnce) {
    // The test makes no Init call, yet the free count below comes back to three, so the pool has
    // been filled with its configured copies by then.
    Engine::GameObject* a = pool->Get(typeid(LootCache));
    Engine::GameObject* b = pool->Get(typeid(LootCache));
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->IsActiveSelf());
    pool->Release(typeid(LootCache), a);
    pool->Release(typeid(LootCache), b);
    // Returned twice but listed once, or the count would be 4.
    pool->Release(typeid(LootCache), b);
    EXPECT_EQ(pool->FreeCount(typeid(LootCache)), 3);
    // Last in, first out: b was returned after a and so comes back first.
    EXPECT_EQ(pool->Get(typeid(LootCache)), b);
    EXPECT_EQ(pool->Get(typeid(LootCache)), a);

    // Dry: a fresh copy, in no list.
    pool->Get(typeid(LootCrate));
    pool->Get(typeid(LootCrate));
    // Only two crates are configured, so the third request is served with an extra copy and the
    // free count stays at zero.
    Engine::GameObject* extra = pool->Get(typeid(LootCrate));
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(pool->FreeCount(typeid(LootCrate)), 0);

    EXPECT_EQ(pool->Get(typeid(SimpleObjectType)), nullptr);
    // Releasing under a type without settings logs an error but still deactivates the object.
    pool->Release(typeid(SimpleObjectType), extra);
    EXPECT_FALSE(extra->IsActiveSelf());
    // Two identical messages, one from the request and one from the release.
    EXPECT_EQ(braskLog.Messages(Engine::LogLevel::Error), (std::vector<std::string>{"Pool item of type SimpleObjectType not defined.",
                                                           "Pool item of type SimpleObjectType not defined."}));
}

}  // namespace SpawnPoolsTestsLocal
}  // namespace CombatTests
