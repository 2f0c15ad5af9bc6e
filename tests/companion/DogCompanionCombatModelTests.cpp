/*
 * Tests the model that turns the dog's animation hit events into damage on its combat target. The
 * fixture spawns a dog, makes the combat model over it and hands the dog a recording target. A
 * test then places the target, raises a bite or lunge event directly, and reads what the target
 * recorded or what the model announced. Real enemies replace the recording target where a kill or
 * the enemy's class matters. No attack clip has to play, so distance, health and upgrades can be
 * set exactly for each hit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyTypes.h"
#include "companion/CompanionAnimation.h"
#include "companion/combat/DogCompanionCombatModel.h"
#include "companion/states/AttackStateDataContainer.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/character/IHealth.h"
#include "scavenges/content/IFriendshipUpgrades.h"
#include "scavenges/defence/ICombatTarget.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/companion/CompanionSpawnFixture.h"
#include "upgrades/ProgressableAbilitySettings.h"
#include "upgrades/ProgressableSettings.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/ProgressablesSettings.h"

namespace DogCompanionCombatModelTestsLocal {

using namespace CompanionSpawnTests;
using Tundralis::Gameplay::Enemies::CombatDamage;
using Tundralis::Gameplay::Enemies::ICombatTarget;

// A target that records the hits it takes; it dies at zero health.
class Dummy : public Engine::Component, public ICombatTarget {
public:
    // The target's transform gives the model its position, and IsAlive below follows the health
    // field, so a test can kill or revive the target by writing that field. The parts answered
    // with null or None are not needed for a hit to land.
    Engine::Transform* Transform() const override { return GetTransform(); }
    bool IsAlive() const override { return health > 0.0f; }
    Tundralis::Gameplay::Enemies::IDamageablePart* MainDamageablePart() const override { return nullptr; }
    Tundralis::UI::IWorldSpaceUIOwner* WorldSpaceUIOwner() const override { return nullptr; }
    Tundralis::Gameplay::VisualEffectType DamageReceivedEffect() const override {
        return Tundralis::Gameplay::VisualEffectType::None;
    }
    Tundralis::Gameplay::IHealth* Health() const override { return nullptr; }
    Engine::CapsuleCollider* Collider() const override { return nullptr; }
    // Takes the hit without asking whether the target is still alive, and health may drop below
    // zero. A hit on a dead target would therefore be counted, which is what lets the tests see
    // that the model held it back.
    void ApplyDamage(const CombatDamage& damage, bool ranged, bool force, bool drop) override {
        health -= damage.Value;
        lastDamage = damage.Value;
        lastDealer = damage.DamageDealer;
        lastRanged = ranged;
        lastForced = force;
        lastDrops = drop;
        ++hits;
    }
    void ReactToSniperHit() override {}
    void Flash() override { ++flashes; }

    float health = 100.0f;
    float lastDamage = 0.0f;
    Engine::Transform* lastDealer = nullptr;
    // Each flag starts at the opposite of what a bite is expected to pass, so the checks cannot
    // succeed on values that no hit has written.
    bool lastRanged = true, lastForced = true, lastDrops = false;
    int hits = 0, flashes = 0;
};

class FriendshipUpgrade : public Tundralis::IFriendshipUpgrades {
public:
    float GetUpgradeMultiplier(Tundralis::FriendshipableObjectId, Tundralis::FriendshipUpgradeType type) const override {
        // Just the attack modifier can be set; other upgrade types answer 1, so a model that asked
        // for the wrong type would not follow a change of the attack field.
        return type == Tundralis::FriendshipUpgradeType::AttackDamageModifier ? attack : 1.0f;
    }
    float attack = 1.0f;
};

class DogCombatTest : public ::testing::Test, public SpawnFixture {
protected:
    DogCombatTest() {
        // Makes the dog spawn while the spawn model is made, so it can be fetched in the next
        // step.
        session.dogTaskDone = true;
        spawnModel = MakeSpawnModel();
        dog = spawnModel->GetCompanion(FriendshipableObjectId::DogCompanion);
        // With the dog at the origin and the target moved along one axis, the metres given to
        // PlaceTarget are the distance between the two.
        dog->GetTransform()->SetPosition(glm::vec3(0.0f));
        target = Engine::GameObject::Create("Wolf")->AddComponent<Dummy>();
        // The progressables are left unset here; biting and lunging work without them.
        DogCompanionCombatModel::Collaborators c;
        c.spawn = spawnModel.get();
        c.friendship = &friendship;
        combat = std::make_unique<DogCompanionCombatModel>(c);
        dog->SetCombatTarget(target);
    }
    void PlaceTarget(float metres) { target->GetTransform()->SetPosition(glm::vec3(metres, 0.0f, 0.0f)); }

    // The combat model is given plain pointers to this object and to the spawn model. Both are
    // declared before it, so it is destroyed first.
    FriendshipUpgrade friendship;
    std::unique_ptr<CompanionsSpawnModel> spawnModel;
    Companion* dog = nullptr;
    Dummy* target = nullptr;
    std::unique_ptr<DogCompanionCombatModel> combat;
};

// One hit at one distance: lunge chooses which animation event is raised, and lands says whether
// the target should record it.
struct ReachCase {
    std::string name;
    bool lunge;
    float metres;
    bool lands;
};

// Uses WithParamInterface because the fixture already derives from the test base; TestWithParam
// would bring in that base a second time.
class DogHitReach : public DogCombatTest, public ::testing::WithParamInterface<ReachCase> {};

// With the built-in tuning a bite reaches 1.2 m and a lunge 1.7 m, both measured from the melee range.
TEST_P(DogHitReach, AHitLandsOnlyWithinReachTheBoundaryIncluded) {
    PlaceTarget(GetParam().metres);
    CompanionAnimation* animation = dog->Animation();
    ASSERT_NE(animation, nullptr);
    if (GetParam().lunge) animation->RangeHitAnimationEventHappened.Raise();
    else animation->MeleeHitAnimationEventHappened.Raise();
    EXPECT_EQ(target->hits, GetParam().lands ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DogHitReach,
                         ::testing::Values(ReachCase{"BiteAtOneMetre", false, 1.0f, true},
                                           ReachCase{"BiteAtOnePointTwo", false, 1.2f, true},
                                           ReachCase{"BiteAtOnePointTwoOne", false, 1.21f, false},
                                           ReachCase{"LungeAtOnePointSeven", true, 1.7f, true},
                                           ReachCase{"LungeAtOnePointSevenOne", true, 1.71f, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DogCombatTest, ABiteDealsItsDamageScaledByTheFriendshipAttackUpgrade) {
    PlaceTarget(0.5f);
    dog->Animation()->MeleeHitAnimationEventHappened.Raise();
    // Without an upgrade the friendship model answers 1: one percent more.
    EXPECT_FLOAT_EQ(target->lastDamage, 5.05f);
    EXPECT_EQ(target->lastDealer, dog->GetTransform());
    EXPECT_FALSE(target->lastRanged);
    EXPECT_FALSE(target->lastForced);
    EXPECT_TRUE(target->lastDrops);
    EXPECT_EQ(target->flashes, 1);
    // The upgrade counts as percent on top of a base damage of 5: 1 gives 5 x 1.01 = 5.05, and 20
    // gives 5 x 1.20 = 6. Changing it between two bites also shows that it is read at each hit and
    // not stored when the model is made.
    friendship.attack = 20.0f;
    dog->Animation()->MeleeHitAnimationEventHappened.Raise();
    EXPECT_FLOAT_EQ(target->lastDamage, 6.0f);
}

// The host's report hears each hit that landed, bite or lunge, with its damage; a miss is not heard.
TEST_F(DogCombatTest, EachLandedHitIsRaisedWithItsKindAndDamage) {
    std::vector<std::tuple<ICombatTarget*, bool, float>> heard;
    Engine::Subscription hits(combat->TargetHit, [&](ICombatTarget& hit, bool lunge, float damage) {
        heard.emplace_back(&hit, lunge, damage);
    });
    // Lies between the two reaches, 1.2 and 1.7, so the same place is a miss for the bite and a
    // hit for the lunge.
    PlaceTarget(1.5f);
    dog->Animation()->MeleeHitAnimationEventHappened.Raise();
    ASSERT_TRUE(heard.empty()) << "a bite out of reach";
    dog->Animation()->RangeHitAnimationEventHappened.Raise();
    PlaceTarget(0.5f);
    dog->Animation()->MeleeHitAnimationEventHappened.Raise();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(std::get<0>(heard[0]), target);
    EXPECT_TRUE(std::get<1>(heard[0]));
    EXPECT_FLOAT_EQ(std::get<2>(heard[0]), 5.05f);
    EXPECT_FALSE(std::get<1>(heard[1]));
    EXPECT_FLOAT_EQ(std::get<2>(heard[1]), 5.05f);
    // The target stays within reach, so its health alone keeps the next bite from landing.
    target->health = 0.0f;
    dog->Animation()->MeleeHitAnimationEventHappened.Raise();
    EXPECT_EQ(heard.size(), 2u) << "a dead target takes no hit";
}

// The host names the killed enemy after the hit it heard last: the kill comes right after that hit, once.
TEST_F(DogCombatTest, AKillingHitIsRaisedBeforeTheKillWhichIsRaisedOnce) {
    CombatTests::EnemyParts parts;
    parts.pathfinding = parts.interaction = parts.view = parts.animation = false;
    auto* wolf = CombatTests::MakeEnemy<Tundralis::Gameplay::Enemies::Enemy>("Wolf", CombatTests::ContractTree, parts);
    // With 5.05 a bite, the first leaves 2.95, the second kills, and the third meets a dead wolf
    // and must raise nothing.
    wolf->HealthComponent()->Init(8.0f);
    wolf->GetTransform()->SetPosition(glm::vec3(0.5f, 0.0f, 0.0f));
    dog->SetCombatTarget(wolf);
    std::vector<std::string> heard;
    // Both listeners write into one list, which makes the order between the two events visible.
    Engine::Subscription hits(combat->TargetHit, [&](ICombatTarget&, bool, float) { heard.push_back("hit"); });
    Engine::Subscription kills(combat->OnEnemyKilled(), [&] { heard.push_back("killed"); });
    for (int bite = 0; bite < 3; ++bite) dog->Animation()->MeleeHitAnimationEventHappened.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"hit", "hit", "killed"}));
}

TEST_F(DogCombatTest, HitsOnADeadOrClearedTargetDoNothing) {
    PlaceTarget(0.5f);
    target->health = 0.0f;
    dog->Animation()->MeleeHitAnimationEventHappened.Raise();
    EXPECT_EQ(target->hits, 0);
    // Alive again and still within reach, so the cleared target is the one thing left that can
    // stop the lunge.
    target->health = 10.0f;
    dog->SetCombatTarget(nullptr);
    dog->Animation()->RangeHitAnimationEventHappened.Raise();
    EXPECT_EQ(target->hits, 0);
}

TEST_F(DogCombatTest, TheAttackStateSeesTheModelAndNonEnemiesAreNeverAllowed) {
    const auto& attack = dog->GetStateMachine()->GetData<AttackStateDataContainer>();
    // The spawned dog's state data points at this very model, so the attack state asks the same
    // object that the tests raise hits on.
    EXPECT_EQ(attack.CompanionCombatModel, combat.get());
    EXPECT_FLOAT_EQ(attack.CooldownReduceInPercent, 0.0f);
    EXPECT_FALSE(combat->IsAllowedToAttackTarget(target));
    // A null target is a valid question and gets a plain no.
    EXPECT_FALSE(combat->IsAllowedToAttackTarget(nullptr));
}

// The dog bed unlocks normal wolves at its first level and stupid ones at its second; it stands at level 1.
TEST_F(DogCombatTest, OnlyEnemiesOfAClassTheBedsLevelsSoFarUnlockAreAllowed) {
    using namespace Tundralis;
    auto bed = std::make_unique<ProgressableSettingsWithAbilities>();
    bed->_id = ProgressableId::DogBedLevel;
    bed->_category = ProgressableCategory::Companion;
    // Both lists have one entry per level, and index 0 belongs to level 1.
    bed->_upgrades.resize(2);
    bed->_abilities.resize(2);
    // The unlock names the enemy class as text, while the wolves below carry a type index. The
    // text has to name the same class for the two to match.
    bed->_abilities[0]._unlocks.push_back(
        std::make_unique<UnlockSpecificEnemyAttack>("Tundralis.EntitiesSpawnSystem.WolfEnemyNormal"));
    bed->_abilities[1]._unlocks.push_back(
        std::make_unique<UnlockSpecificEnemyAttack>("Tundralis.EntitiesSpawnSystem.WolfEnemyStupid"));
    ProgressablesSettings settings;
    std::vector<std::unique_ptr<ProgressableSettings>> list;
    list.push_back(std::move(bed));
    settings.SetProgressables(std::move(list));
    ProgressablesModel progressables(settings, {});
    // The level is read after this load. Settings, progressables and the second combat model are
    // declared in the order they depend on each other, so they are destroyed in reverse.
    progressables.LoadSync();
    DogCompanionCombatModel::Collaborators c;
    c.spawn = spawnModel.get();
    c.progressables = &progressables;
    DogCompanionCombatModel withBed(c);

    // Makes a wolf that carries nothing but its class. It stays inactive, since the question is
    // about its type and not about anything it does in the scene.
    auto makeWolf = [](const char* name, std::type_index type) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        auto* wolf = object->AddComponent<Gameplay::Enemies::Enemy>();
        Gameplay::Enemies::Enemy::Parts parts;
        parts.enemyType = type;
        wolf->SetParts(parts);
        return wolf;
    };
    auto* normal = makeWolf("Normal", typeid(EntitiesSpawnSystem::WolfEnemyNormal));
    auto* stupid = makeWolf("Stupid", typeid(EntitiesSpawnSystem::WolfEnemyStupid));
    // The checks below rest on this level: at level 2 the stupid wolf would be unlocked as well.
    ASSERT_EQ(progressables.GetCurrentLevel(ProgressableId::DogBedLevel), 1);
    EXPECT_TRUE(withBed.IsAllowedToAttackTarget(normal));
    EXPECT_FALSE(withBed.IsAllowedToAttackTarget(stupid));
    EXPECT_FALSE(withBed.IsAllowedToAttackTarget(target)) << "a target that is no enemy";
}

}  // namespace DogCompanionCombatModelTestsLocal
