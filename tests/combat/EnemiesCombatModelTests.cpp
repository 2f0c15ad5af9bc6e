#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/SoundWaveSource.h"
#include "combat/enemies/SoundWavesDetectorModel.h"
#include "combat/population/EnemiesCombatModel.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "items/catalogue/IVisualEffects.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/physics/SphereCollider.h"
#include "player/IPerkStats.h"
#include "player/character/CharacterInteractionModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemiesCombatModelTestsLocal {

using Tundralis::Gameplay::SoundWaveDetection::SoundWaveSource;
using Tundralis::Gameplay::SoundWaveDetection::SoundWaveSourceType;
using Tundralis::Gameplay::SoundWaveDetection::SoundWavesDetectorModel;

// Answers for damage resistance alone and gives 0 for other stats. Tests can change the value
// after the model is built, because the model asks through the pointer when a hit lands.
struct FakePerks : Tundralis::IPerkStats {
    float GetStatValue(Tundralis::PerkStatType type) const override {
        return type == Tundralis::PerkStatType::DamageResistance ? resistance : 0.0f;
    }
    float resistance = 0.0f;
};

// Keeps the types of the enemy effects in play order; effects for destructibles are dropped, so
// they can't disturb the counts.
struct RecordingEffects : Tundralis::Gameplay::IVisualEffects {
    void Play(const Tundralis::Gameplay::VisualEffectInfo& info) override { played.push_back(info.Type); }
    void Play(const Tundralis::Gameplay::DestructibleVfxInfo&) override {}
    std::vector<VisualEffectType> played;
};

// Enemies placed by a recording resolver around an avatar at the origin, and the population over them.
class EnemiesCombatTest : public SpineTests::SpineFixture {
protected:
    EnemiesCombatTest() {
        RegisterSpawnTestTypes();
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::SceneObjectsRegistry::Clear();
        ReadySaving();
        settings.Edit()._baseHp = 50.0f;
        // Damage of 20 a hit and a reach of 2 are the numbers behind the expected health values
        // and the near and far positions in the tests.
        settings.Edit()._baseDps = 20.0f;
        settings.Edit()._meleeAttackRange = 2.0f;
        player = MakePlayer(glm::vec3(0.0f));
        interaction = std::make_unique<Tundralis::Gameplay::CharacterInteractionModel>(*player);
        RecordingResolver::MakeEntity() = [this] {
            Enemy* enemy = MakeEnemy<Enemy>("Wolf" + std::to_string(enemies.size()), ContractTree);
            // The gunshot test reports hits as colliders, and the model has to get from such a
            // collider back to its enemy.
            enemy->GetGameObject()->AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
            enemy->InjectModels(interaction.get(), nullptr, nullptr);
            enemy->Init(player, &settings);
            enemies.push_back(enemy);
            return enemy;
        };
        factory.Add(typeid(Enemy), std::type_index(typeid(RecordingResolver)), "Tests.RecordingResolver");
        point = MakeDenPoint(typeid(Enemy));
        spawn = std::make_unique<EntitiesSpawnModel>(models, factory, Tundralis::Scene::E1_TheBeginning,
                                                     std::vector<EntitySpawnPoint*>{point});
        spawn->LoadSync();
    }
    ~EnemiesCombatTest() override {
        // The population model goes before the spawn model it was built on. The check covers a
        // test that ends before calling Model().
        if (model) model->Dispose();
        spawn->Dispose();
        RecordingResolver::MakeEntity() = nullptr;
        Tundralis::SceneObjectsRegistry::Clear();
    }
    // Places the enemy after the spawn, overriding the point's position. The default is 1 away
    // from the avatar, inside the reach of 2.
    Enemy& Spawn(glm::vec3 at = glm::vec3(1.0f, 0.0f, 0.0f)) {
        spawn->ForceEntitySpawn(typeid(Enemy), std::nullopt, {}, EntitiesSpawnModel::Points{point}, true);
        enemies.back()->GetTransform()->SetPosition(at);
        return *enemies.back();
    }
    // Call it before Model() when the test is about listening to gunshots, as the tests here do:
    // they check the listening state right after construction.
    SoundWaveSource* GunSource(const std::string& id) {
        auto* source = Engine::GameObject::Create("GunSound")->AddComponent<SoundWaveSource>();
        source->Setup(SoundWaveSourceType::Gun, id, true, 0.0f);
        detector.RegisterSource(source);
        return source;
    }
    // Enemies already live are taken over at construction, and later ones arrive through the spawn
    // model. The collaborators are plain pointers into the fixture, which keeps ownership.
    EnemiesCombatModel& Model() {
        EnemiesCombatModel::Collaborators c;
        c.spawnModel = spawn.get();
        c.visualEffects = &effects;
        c.perks = &perks;
        c.soundWaves = &detector;
        c.character = player;
        model = std::make_unique<EnemiesCombatModel>(c);
        return *model;
    }

    Tests::TestHost host;
    FakeModels models;
    EntitiesSpawnResolversFactorySettings factory;
    EntitySpawnPoint* point = nullptr;
    std::unique_ptr<EntitiesSpawnModel> spawn;
    WolfSettings settings;
    Character* player = nullptr;
    std::unique_ptr<Tundralis::Gameplay::CharacterInteractionModel> interaction;
    std::vector<Enemy*> enemies;
    FakePerks perks;
    RecordingEffects effects;
    SoundWavesDetectorModel detector{nullptr};
    // Declared last, so it is destroyed first, while the detector, perks and effects it points to
    // still exist.
    std::unique_ptr<EnemiesCombatModel> model;
};

struct ResistanceCase {
    std::string name;
    float resistance;
    float expectedDamage;
};

// Lets GoogleTest print the case by name in failure messages instead of dumping its bytes.
void PrintTo(const ResistanceCase& c, std::ostream* os) { *os << c.name; }

class BiteDamage : public EnemiesCombatTest, public ::testing::WithParamInterface<ResistanceCase> {};

// The expected damage is 20 * (1 - r) with r clamped to 0..1. Resistance 0.25 gives 15 and leaves
// health at 85; 1.5 counts as 1 and gives 0, not healing; -0.5 counts as 0 and gives 20, not 30.
TEST_P(BiteDamage, IsTheEnemysDpsScaledByOneMinusTheClampedResistance) {
    Model();
    Enemy& wolf = Spawn();
    wolf.GainTarget(player);
    perks.resistance = GetParam().resistance;
    // Raising the event directly stands for the moment a bite lands, so no attack behaviour or
    // animation has to run.
    wolf.Events().DamageCharacter.Raise(wolf);
    EXPECT_FLOAT_EQ(player->GetHealth()->Current(), 100.0f - GetParam().expectedDamage);
}

INSTANTIATE_TEST_SUITE_P(EnemiesCombat, BiteDamage,
                         ::testing::Values(ResistanceCase{"NoResistance", 0.0f, 20.0f},
                                           ResistanceCase{"AQuarter", 0.25f, 15.0f},
                                           ResistanceCase{"Full", 1.0f, 0.0f},
                                           ResistanceCase{"AboveFull", 1.5f, 0.0f},
                                           ResistanceCase{"NegativeGivesNoBonus", -0.5f, 20.0f}),
                         [](const auto& info) { return Tests::CaseName(info.param.name); });

TEST_F(EnemiesCombatTest, ASwingOutOfReachHurtsNothingButShowsAndADeadAvatarIsLeftAlone) {
    Model();
    // At distance 6 the avatar is well beyond the melee reach of 2.
    Enemy& wolf = Spawn(glm::vec3(6.0f, 0.0f, 0.0f));
    wolf.GainTarget(player);
    wolf.Events().DamageCharacter.Raise(wolf);
    EXPECT_FLOAT_EQ(player->GetHealth()->Current(), 100.0f);
    EXPECT_EQ(effects.played.size(), 1u) << "the damage-dealt effect plays on a harmless swing too";

    player->ApplyDamage(1000.0f);
    // Moving the enemy into reach rules out distance as the reason nothing happens: the effect
    // count stays at 1 because the avatar is dead.
    wolf.GetTransform()->SetPosition(glm::vec3(1.0f, 0.0f, 0.0f));
    wolf.Events().DamageCharacter.Raise(wolf);
    EXPECT_EQ(effects.played.size(), 1u);
}

TEST_F(EnemiesCombatTest, AGunshotWaveForcesEncountersOnTheFirstFourEnemiesExceptFollowers) {
    GunSource("gun-1");
    Model();
    ASSERT_TRUE(model->ListensToGunshots());
    std::vector<Engine::Collider*> colliders;
    // One counter per enemy, by spawn index, so the result shows which enemies were forced and
    // also that none was forced twice.
    std::vector<int> forced(6, 0);
    for (int i = 0; i < 6; ++i) {
        Enemy& wolf = Spawn(glm::vec3(static_cast<float>(i), 0.0f, 3.0f));
        colliders.push_back(wolf.GetGameObject()->GetComponent<Engine::SphereCollider>());
        wolf.BehaviorTree()->Tree().On("ForceEnemyEncounter", [&forced, i] { ++forced[static_cast<std::size_t>(i)]; });
    }
    // Enemy 1 becomes a follower and will sit among the first four hits.
    enemies[1]->AggroChanged(true);
    ASSERT_TRUE(model->IsFollower(*enemies[1]));
    // A collider of something else in between takes no place.
    colliders.insert(colliders.begin() + 2, player->GetGameObject()->AddComponent<Engine::SphereCollider>());
    const SoundWavesDetectorModel::Sources* guns = nullptr;
    ASSERT_TRUE(detector.TryGetSourcesBytType(SoundWaveSourceType::Gun, guns));
    guns->front()->OnWaveHitAll.Raise(std::span<Engine::Collider* const>(colliders));
    // The hits arrive as enemy 0, enemy 1, avatar, enemy 2, 3, 4, 5. The avatar uses no place, so
    // the first four enemies are 0 to 3. The follower, enemy 1, does use its place but is not
    // forced, which is why enemy 4 doesn't move up.
    EXPECT_EQ(forced, (std::vector<int>{1, 0, 1, 1, 0, 0}));
}

TEST_F(EnemiesCombatTest, WithTwoGunSourcesGunshotsForceNothing) {
    GunSource("gun-1");
    GunSource("gun-2");
    Model();
    // The model listens with exactly one gun source in the first gunshot test, and with two it
    // doesn't listen at all rather than picking one.
    EXPECT_FALSE(model->ListensToGunshots());
}

TEST_F(EnemiesCombatTest, AFollowerThatDiesLeavesAtOnceWithoutACountEventAndSeekersEndWithTheRelease) {
    Model();
    Enemy& wolf = Spawn();
    // These lists are declared before the subscriptions that write to them, so they outlive the
    // subscriptions at the end of the test.
    std::vector<int> counts;
    std::vector<bool> seekerStates;
    std::vector<std::string> died;
    Engine::Subscription countSub(model->FollowersAmountAdjusted, [&counts](int n) { counts.push_back(n); });
    Engine::Subscription seekSub(model->OnSeekersStateChanged, [&seekerStates](bool any) { seekerStates.push_back(any); });
    // What stands when the death is published: out of the followers, no count event for it.
    Engine::Subscription diedSub(model->EnemyDied, [&](Enemy& e) {
        died.push_back(e.GetName() + " followers " + std::to_string(model->Followers().size()) + " counts " +
                       std::to_string(counts.size()));
    });
    wolf.AggroChanged(true);
    // Turning focus on makes the enemy a seeker, a state tracked apart from being a follower; the
    // death below ends one but not the other.
    wolf.Events().TurnFocusOn();
    EXPECT_EQ(counts, std::vector<int>{1});
    EXPECT_EQ(seekerStates, std::vector<bool>{true});

    // 500 damage against 50 base health is a sure kill. The recorded text is built inside the
    // death handler, so it proves the follower list was already empty at that moment, with the
    // count event from joining still the only one.
    wolf.ApplyDamage(CombatDamage(500.0f, false, 0.0f, nullptr, player->GetTransform(), 0.0f), false, false, false);
    EXPECT_TRUE(model->Followers().empty());
    EXPECT_EQ(died, std::vector<std::string>{"Wolf0 followers 0 counts 1"});
    // Raises the death event a second time in the same life to show that it isn't published again.
    wolf.Events().OnDied();
    EXPECT_EQ(died.size(), 1u) << "a death is published once a life";
    EXPECT_EQ(model->Seekers().size(), 1u) << "a seeker until released";

    spawn->ReleaseEntity(wolf);
    EXPECT_EQ(seekerStates, (std::vector<bool>{true, false}));
    EXPECT_TRUE(model->Seekers().empty());

    // A fresh spawn starts a new life, so its death is published; the new seeker also adds the
    // third state change, true.
    Enemy& other = Spawn();
    other.Events().TurnFocusOn();
    other.Events().OnDied();
    EXPECT_EQ(died.size(), 2u) << "another life's death is published again";
    model->Dispose();
    EXPECT_EQ(seekerStates, (std::vector<bool>{true, false, true})) << "disposal raises nothing";
}

TEST_F(EnemiesCombatTest, EnemiesLiveBeforeTheModelAreWatchedToo) {
    // Spawned before Model(), so the model can't have learned of it from a spawn event.
    Enemy& early = Spawn();
    Model();
    early.AggroChanged(true);
    EXPECT_TRUE(model->IsFollower(early));
}

}  // namespace EnemiesCombatModelTestsLocal
}  // namespace CombatTests
