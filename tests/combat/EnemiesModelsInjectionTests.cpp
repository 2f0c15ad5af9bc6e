/*
 * Verifies that the spawn model passes the models of the current state on to enemies that are
 * already live. The first test spawns an enemy, injects a holder containing a drops model, kills
 * the enemy and expects the drop to be requested from that model. The second has no resolver for
 * enemies and expects the injection to pass silently.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/RegisterCombatTypes.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "spine/models/ModelBase.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/spine/saving_Fakes.h"

namespace CombatTests {
namespace EnemiesModelsInjectionTestsLocal {

// A drops model among the state's models.
struct DropsModel : Tundralis::ModelBase, RecordingDrops {};

class EnemiesModelsInjection : public SpineTests::SpineFixture {
protected:
    EnemiesModelsInjection() {
        RegisterSpawnTestTypes();
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::SceneObjectsRegistry::Clear();
        ReadySaving();
        // The enemy is made without Init, which the test calls itself once it has an avatar to
        // pass.
        RecordingResolver::MakeEntity() = [] { return MakeEnemy<Enemy>("Wolf", ContractTree); };
        settings.Edit()._baseHp = 50.0f;
    }
    ~EnemiesModelsInjection() override {
        RecordingResolver::MakeEntity() = nullptr;
        // A test that stops before building its model leaves this pointer null.
        if (model) model->Dispose();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    std::unique_ptr<EntitiesSpawnModel> model;
    EnemySettings settings;
};

TEST_F(EnemiesModelsInjection, EveryLiveEnemyGetsTheStatesDropModel) {
    EntitiesSpawnResolversFactorySettings factory;
    factory.Add(typeid(Enemy), std::type_index(typeid(RecordingResolver)), "Tests.RecordingResolver");
    // The point is declared for Wolf while the request below asks for Enemy; the size check that
    // follows makes sure an enemy was really spawned before anything is injected.
    auto* point = MakeDenPoint(typeid(Wolf));
    FakeModels models;
    DropsModel drops;
    // The holder must contain the drops model before the injection, which looks it up there.
    models.Add(drops);
    model = std::make_unique<EntitiesSpawnModel>(models, factory, Tundralis::Scene::E1_TheBeginning,
                                                 std::vector<EntitySpawnPoint*>{point});
    model->LoadSync();
    model->SpawnSingleEntity(typeid(Enemy), std::nullopt, {});
    const auto* live = model->GetEntitiesByType(typeid(Enemy));
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->size(), 1u);
    auto* enemy = dynamic_cast<Enemy*>(live->front());
    ASSERT_NE(enemy, nullptr);
    Character* player = MakePlayer(glm::vec3(5.0f, 0.0f, 0.0f));
    // Init applies the settings, which give the enemy 50 base health.
    enemy->Init(player, &settings);

    // The enemy was spawned before this call, so the drops model can reach it only through the
    // injection into live enemies.
    model->InjectModelsIntoLiveEnemies(models);
    // 80 damage exceeds the 50 health, so one hit kills; the recorded name shows that the injected
    // model was asked exactly once.
    enemy->ApplyDamage(CombatDamage(80.0f, false, 0.0f, nullptr, player->GetTransform(), 0.0f), false, false, true);
    EXPECT_EQ(drops.drops, std::vector<std::string>{"Wolf"});
}

TEST_F(EnemiesModelsInjection, WithoutAnEnemyResolverNothingIsAskedOrLogged) {
    EntitiesSpawnResolversFactorySettings factory;
    FakeModels models;
    model = std::make_unique<EntitiesSpawnModel>(models, factory, Tundralis::Scene::E1_TheBeginning,
                                                 std::vector<EntitySpawnPoint*>{});
    model->LoadSync();
    // Drops whatever construction and loading wrote, so that entries found afterwards can come
    // only from the injection.
    host.GetLog().Clear();
    model->InjectModelsIntoLiveEnemies(models);
    EXPECT_TRUE(host.GetLog().Entries().empty());
}

}  // namespace EnemiesModelsInjectionTestsLocal
}  // namespace CombatTests
