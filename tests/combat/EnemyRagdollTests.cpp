/*
 * Follows a killed enemy from the death blow through the physical fall and the sinking to its
 * release. The killing hit stores a blow and makes the bones physical; the ragdoll then checks at
 * intervals whether they have come to rest, and hands the body back to the animation once they
 * have or at the tenth check. The animation sinks the body and the enemy raises Release, which the
 * fixture answers by counting it and disposing of the enemy. Helpers step frames until a stage is
 * reached or a limit runs out. The last test covers just the baseline text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/EnemyDamagablePart.h"
#include "combat/enemies/EnemyRagdoll.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemyRagdollTestsLocal {

// Twenty frames make a second; the frame counts in these tests are times divided by this length.
constexpr float Frame = 0.05f;

// A wolf at the origin with two bones (a hip and a leg jointed to it) over a
// floor, its animation off and its mover off while it falls; the avatar, with
// its controller collider, 10 m along +x.
class RagdollTest : public ::testing::Test {
protected:
    RagdollTest() {
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        settings.Edit()._baseHp = 100.0f;
        // The melee and ranged factors differ so that a case shows which one was used: a hit force
        // of 0.02 gives 100 x 0.02 = 2 or 40 x 0.02 = 0.8.
        settings.Edit()._meleeDeathBlowForceMult = 100.0f;
        settings.Edit()._rangedDeathBlowForceMult = 40.0f;
        settings.Edit()._deathBlowForceMode = Engine::ForceMode::VelocityChange;

        auto* floor = Engine::GameObject::Create("Floor");
        // The box is 1 high and centred half a unit down, so its top lies at y = 0.
        floor->GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
        floor->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(200.0f, 1.0f, 200.0f));

        auto* playerObject = Engine::GameObject::Create("Player");
        playerObject->GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
        // Kept because the ragdoll must ignore collisions between this collider and the bones.
        controller = playerObject->AddComponent<Engine::CharacterController>();
        playerObject->AddComponent<Tundralis::Gameplay::Health>()->Init(100.0f);
        player = playerObject->AddComponent<Character>();

        EnemyParts parts;
        parts.ragdoll = true;
        enemy = MakeEnemy<Enemy>("Wolf", ContractTree, parts);
        ragdoll = enemy->GetGameObject()->GetComponent<EnemyRagdoll>();
        animation = enemy->GetGameObject()->GetComponent<EnemyAnimation>();
        mover = enemy->GetGameObject()->GetComponent<EnemyPathfindingBehaviour>();
        mainCollider = enemy->GetGameObject()->AddComponent<Engine::CapsuleCollider>();
        mainBody = enemy->GetGameObject()->AddComponent<Engine::Rigidbody>();
        // Kinematic, so that gravity does not move the enemy's root; the falling is left to the
        // bones.
        mainBody->SetIsKinematic(true);

        hip = MakeBone("Hip", glm::vec3(0.0f, 0.6f, 0.0f));
        leg = MakeBone("Leg", glm::vec3(0.0f, 0.3f, 0.4f));
        joint = leg->GetGameObject()->AddComponent<Engine::CharacterJoint>();
        joint->SetConnectedBody(hip);
        part = hip->GetGameObject()->AddComponent<EnemyTorsoDamagable>();
        // The part links a hit to the enemy and to the hip's body, which is how the blow later
        // finds the body to push.
        part->SetEnemy(enemy);
        part->SetRigidbody(hip);

        std::vector<EnemyRagdoll::EnemyRagdollPart> bones(2);
        bones[0]._body = hip;
        bones[0]._collider = hip->GetGameObject()->GetComponent<Engine::SphereCollider>();
        bones[1]._body = leg;
        bones[1]._collider = leg->GetGameObject()->GetComponent<Engine::SphereCollider>();
        // The leg alone carries a joint entry: it hangs from the hip, and the hip hangs from
        // nothing.
        bones[1]._includeJoint = true;
        bones[1]._joint = joint;
        // Both lists name components that are switched off while the body falls, the animation in
        // the first and the mover in the second.
        ragdoll->SetUp(std::move(bones), {Engine::Ref<Engine::Component>(animation)},
                       {Engine::Ref<Engine::Component>(mover)});

        Enemy::Parts refs;
        refs.health = enemy->HealthComponent();
        refs.behaviorTree = enemy->BehaviorTree();
        refs.mainDamagablePart = part;
        refs.collider = mainCollider;
        refs.rigidbody = mainBody;
        // The parts are replaced before Init, so the death can switch off the main collider and
        // body that were added after MakeEnemy.
        enemy->SetParts(refs);
        // The settings model is left null, which makes the global blow factor 1 in all the
        // expected forces.
        enemy->InjectModels(nullptr, &drops, nullptr);
        enemy->Init(player, &settings);
        // Stands in for the enemy's owner: a release is counted and then answered with Dispose, as
        // a reused enemy needs before its next Init.
        releases.emplace_back(enemy->Events().Release, [this](Enemy&) {
            ++released;
            enemy->Dispose();
        });
    }

    // The radius of 0.05 means that a bone resting on the floor has its centre near y = 0.05,
    // which the settling test relies on with its limit of 0.1.
    Engine::Rigidbody* MakeBone(const std::string& name, const glm::vec3& position) {
        auto* bone = Engine::GameObject::Create(name, &enemy->GetGameObject()->GetTransform());
        bone->GetTransform().SetPosition(position);
        bone->AddComponent<Engine::SphereCollider>()->SetRadius(0.05f);
        return bone->AddComponent<Engine::Rigidbody>();
    }

    // 500 damage against 100 health always kills, and the hit names the hip's part. A deathBlow of
    // 0 gives a death without a push.
    void Kill(Engine::Transform* dealer, bool ranged = false, float deathBlow = 0.02f) {
        enemy->ApplyDamage(CombatDamage(500.0f, false, 0.0f, part, dealer, deathBlow), ranged, false, false);
    }

    // Frames of `Frame` seconds until the enemy is released or `frames` have run; the frames run.
    int RunUntilReleased(int frames) {
        int run = 0;
        // The Release handler raises the count while a frame is being stepped, which ends the
        // loop. Callers check the state afterwards, because a result equal to the limit does not
        // tell whether the release came.
        for (; released == 0 && run < frames; ++run) host.StepFrames(1, Frame);
        return run;
    }
    // The same until the fall hands over to the sinking.
    int RunUntilHandedOver(int frames) {
        int run = 0;
        for (; !HandedOver() && run < frames; ++run) host.StepFrames(1, Frame);
        return run;
    }
    // The sinking flag falls again at the release, so a released enemy counts as handed over too;
    // otherwise a loop that missed the sinking would run to its limit.
    bool HandedOver() const { return animation->IsSinking() || released > 0; }

    // An animated bone is kinematic, a trigger and uses discrete collision detection, all three
    // together; the fall turns each of them round.
    bool BoneIsAnimated(Engine::Rigidbody* body) {
        return body->IsKinematic() && body->GetGameObject()->GetComponent<Engine::SphereCollider>()->IsTrigger() &&
               body->GetCollisionDetectionMode() == Engine::CollisionDetectionMode::Discrete;
    }

    Tests::TestHost host;
    WolfSettings settings;
    RecordingDrops drops;
    Engine::CharacterController* controller = nullptr;
    Character* player = nullptr;
    Enemy* enemy = nullptr;
    EnemyRagdoll* ragdoll = nullptr;
    EnemyAnimation* animation = nullptr;
    EnemyPathfindingBehaviour* mover = nullptr;
    Engine::CapsuleCollider* mainCollider = nullptr;
    Engine::Rigidbody* mainBody = nullptr;
    Engine::Rigidbody* hip = nullptr;
    Engine::Rigidbody* leg = nullptr;
    Engine::CharacterJoint* joint = nullptr;
    EnemyTorsoDamagable* part = nullptr;
    int released = 0;
    // Held as a member so that the handler lasts for the whole test. As the last member it is
    // destroyed first, before the counter it changes and the host.
    std::vector<Engine::Subscription> releases;
};

// ---- the death blow ----

struct DeathBlowCase {
    std::string name;
    glm::vec3 dealerPosition;
    glm::vec3 dealerForward;  // a yaw of the dealer, given as where it faces
    bool ranged;
    glm::vec3 expectedForce;  // with a hit death-blow force of 0.02 and the global factor 1
};

void PrintTo(const DeathBlowCase& c, std::ostream* os) { *os << c.name; }

class DeathBlow : public RagdollTest, public ::testing::WithParamInterface<DeathBlowCase> {};

TEST_P(DeathBlow, TheKillingHitStoresTheBlowOnTheStruckBody) {
    const DeathBlowCase& c = GetParam();
    auto* dealer = Engine::GameObject::Create("Dealer");
    dealer->GetTransform().SetPosition(c.dealerPosition);
    // LookAt takes a point, not a direction, so the facing is added to the dealer's position.
    dealer->GetTransform().LookAt(c.dealerPosition + c.dealerForward);
    Kill(&dealer->GetTransform(), c.ranged);
    const EnemyRagdoll::DeathBlowHandler* blow = ragdoll->DeathBlow();
    ASSERT_NE(blow, nullptr);
    EXPECT_EQ(blow->_hitBody.Get(), hip);
    EXPECT_EQ(blow->_forceMode, Engine::ForceMode::VelocityChange);
    EXPECT_NEAR(blow->_force.x, c.expectedForce.x, 1e-4f);
    EXPECT_NEAR(blow->_force.y, c.expectedForce.y, 1e-4f);
    EXPECT_NEAR(blow->_force.z, c.expectedForce.z, 1e-4f);
}

// In the first case the dealer is 5 away, so the direction (-0.6, 0, -0.8) times 2 gives (-1.2, 0,
// -1.6). The y stays 0 although the hip is 0.6 up, as the line runs to the enemy's root. The last
// two cases lie on either side of 0.1, below which the line is too short to give a direction and
// the dealer's forward is used.
INSTANTIATE_TEST_SUITE_P(
    Ragdoll, DeathBlow,
    ::testing::Values(
        // Melee: 100 x 0.02 = 2 along the dealer-to-enemy line.
        DeathBlowCase{"MeleeDealerPushesAwayFromItself", {3.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 1.0f}, false, {-1.2f, 0.0f, -1.6f}},
        DeathBlowCase{"RangedHitUsesTheRangedFactor", {0.0f, 0.0f, -8.0f}, {1.0f, 0.0f, 0.0f}, true, {0.0f, 0.0f, 0.8f}},
        DeathBlowCase{"DealerWithinATenthPushesAlongItsForward", {0.05f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, false,
                      {0.0f, 0.0f, 2.0f}},
        DeathBlowCase{"DealerJustBeyondATenthPushesAway", {0.12f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, false,
                      {-2.0f, 0.0f, 0.0f}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RagdollTest, WithoutASettingsModelTheGlobalFactorIsOneAndWarnedAbout) {
    Kill(player->GetTransform());
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning, "[Enemy] settings model is null."));
    ASSERT_NE(ragdoll->DeathBlow(), nullptr);
    // 100 x 0.02 x 1: the missing model must neither cancel the blow nor change its size.
    EXPECT_NEAR(glm::length(ragdoll->DeathBlow()->_force), 2.0f, 1e-4f);
}

// ---- the fall ----

TEST_F(RagdollTest, TheDeathSwitchesThePhysicsBodyOnAndTheAnimatedBodyOff) {
    ASSERT_TRUE(BoneIsAnimated(hip));
    ASSERT_TRUE(BoneIsAnimated(leg));
    EXPECT_TRUE(animation->IsEnabled());
    Kill(player->GetTransform());
    EXPECT_TRUE(ragdoll->IsRagdollOn());
    // The switch has already happened when the killing call returns, with no frame in between.
    for (Engine::Rigidbody* bone : {hip, leg}) {
        EXPECT_FALSE(bone->IsKinematic());
        EXPECT_FALSE(bone->GetGameObject()->GetComponent<Engine::SphereCollider>()->IsTrigger());
        EXPECT_EQ(bone->GetCollisionDetectionMode(), Engine::CollisionDetectionMode::ContinuousDynamic);
    }
    EXPECT_FALSE(animation->IsEnabled());
    EXPECT_FALSE(mover->IsEnabled());
    EXPECT_FALSE(mainCollider->IsEnabled());
    EXPECT_FALSE(mainBody->DetectCollisions());
    // The joint still holds the leg to the hip during the fall; it is let go at the hand-over.
    EXPECT_EQ(joint->GetConnectedBody(), hip);
    EXPECT_EQ(released, 0);
}

// The mover falls with no gravity of its own while the bones fall, and with
// the scene's (all NaN) once the animated body is back.
TEST_F(RagdollTest, TheMoversGravityIsOffDuringTheFallAndTheScenesAfterIt) {
    auto* navigation = enemy->GetGameObject()->GetComponent<RecordingMover>();
    ASSERT_NE(navigation, nullptr);
    // NaN compares unequal even to itself, so these components are tested with isnan and not
    // against an expected vector.
    EXPECT_TRUE(std::isnan(navigation->Gravity().x) && std::isnan(navigation->Gravity().y) &&
                std::isnan(navigation->Gravity().z));
    Kill(player->GetTransform());
    EXPECT_EQ(navigation->Gravity(), glm::vec3(0.0f));
    // Up to 20 s, far more than the fall and the sinking need, so the check below sees the state
    // after them.
    RunUntilReleased(400);
    EXPECT_TRUE(std::isnan(navigation->Gravity().y));
}

TEST_F(RagdollTest, TheBlowLandsAFrameLaterAndTheSettledBodyHandsOverFrozenWithTheAnimatorOff) {
    Kill(player->GetTransform());
    // The blow is stored but not yet applied when the killing call returns.
    EXPECT_EQ(hip->GetVelocity(), glm::vec3(0.0f));
    host.StepFrames(1, Frame);
    // Pushed away from the avatar at +x (with gravity already pulling).
    EXPECT_LT(hip->GetVelocity().x, -1.0f);
    // The limit of 120 frames is 6 s, so a body that misses the 3 s bound checked below still gets
    // the time to hand over.
    const int took = RunUntilHandedOver(120);
    EXPECT_TRUE(animation->IsSinking());
    // The bones lie on the floor well before the cap (3 s).
    EXPECT_LT(took, 60);
    EXPECT_TRUE(BoneIsAnimated(hip));
    EXPECT_TRUE(BoneIsAnimated(leg));
    EXPECT_LT(hip->GetTransform()->GetPosition().y, 0.1f);
    // With the leg kinematic again and following the animation, the joint no longer ties it to the
    // hip.
    EXPECT_EQ(joint->GetConnectedBody(), nullptr);
    EXPECT_FALSE(ragdoll->IsRagdollOn());
}

TEST_F(RagdollTest, ABodyAlreadyAtRestIsHandedOverAfterOneCheck) {
    // With no gravity and no blow nothing sets the bones moving, so the first check already finds
    // them at rest.
    hip->SetUseGravity(false);
    leg->SetUseGravity(false);
    Kill(player->GetTransform(), false, 0.0f);
    RunUntilHandedOver(9);  // 0.45 s
    EXPECT_FALSE(HandedOver());
    RunUntilHandedOver(4);  // by 0.65 s: one check at 0.55 s
    EXPECT_TRUE(HandedOver());
}

TEST_F(RagdollTest, ABodyThatNeverSettlesIsHandedOverAfterTenChecks) {
    // No floor under a bone that falls from far away: it moves at every check.
    hip->GetTransform()->SetPosition(glm::vec3(0.0f, 5000.0f, 0.0f));
    Kill(player->GetTransform());
    // The ten checks end a little after 5 s. In that time ordinary gravity covers about 125 of the
    // 5000 units, so the hip is still falling at the last one.
    RunUntilHandedOver(98);  // 4.9 s
    EXPECT_FALSE(HandedOver()) << "handed over before the tenth check";
    RunUntilHandedOver(8);  // by 5.3 s
    EXPECT_TRUE(HandedOver()) << "not handed over at the tenth check";
    EXPECT_TRUE(BoneIsAnimated(hip));
}

TEST_F(RagdollTest, TheBodySinksTwoDownAfterHalfASecondAndIsThenReleased) {
    // The bones stay at rest, which makes the hand-over come early and leaves the sinking as the
    // one thing being timed.
    hip->SetUseGravity(false);
    leg->SetUseGravity(false);
    Kill(player->GetTransform(), false, 0.0f);
    RunUntilHandedOver(40);
    ASSERT_TRUE(animation->IsSinking());
    const float startY = enemy->GetTransform()->GetPosition().y;
    // 9 frames are 0.45 s. With the 21 that follow it is 1.5 s since the hand-over, or 1 s into
    // the sinking: half the time squared is 0.25, and 0.25 of 2 units is 0.5.
    host.StepFrames(9, Frame);  // within the 0.5 s pause
    EXPECT_NEAR(enemy->GetTransform()->GetPosition().y, startY, 1e-4f);
    host.StepFrames(21, Frame);  // 1 s into the 2 s sinking: in-quad is a quarter down
    EXPECT_NEAR(enemy->GetTransform()->GetPosition().y, startY - 0.5f, 0.1f);
    EXPECT_EQ(released, 0);
    // About 1 s of sinking is left, some 20 frames, so the limit of 30 leaves room.
    RunUntilReleased(30);
    EXPECT_EQ(released, 1);
    EXPECT_NEAR(enemy->GetTransform()->GetPosition().y, startY - 2.0f, 1e-4f);
    EXPECT_FALSE(animation->IsSinking());
}

TEST_F(RagdollTest, ASecondDeathRestartsTheFallAndOnlyItsCallbackRuns) {
    std::vector<std::string> done;
    // OnDeath is called directly, so the callback given here takes the place of the one a real
    // death would pass.
    ragdoll->OnDeath([&] { done.push_back("first"); });
    // 0.2 s, well before the first check, so the first fall is still running when the second
    // begins.
    host.StepFrames(4, Frame);
    ragdoll->OnDeath([&] { done.push_back("second"); });
    EXPECT_TRUE(ragdoll->IsRagdollOn());
    host.StepFrames(120, Frame);
    EXPECT_EQ(done, std::vector<std::string>{"second"});
    EXPECT_FALSE(ragdoll->IsDeathRunning());
}

TEST_F(RagdollTest, AReleaseDuringTheFallEndsItWithTheBonesAnimatedAgain) {
    int done = 0;
    ragdoll->OnDeath([&] { ++done; });
    host.StepFrames(3, Frame);
    // The release restores the bones at once and drops the callback; the 6 s stepped afterwards
    // would reveal a fall that went on.
    enemy->Dispose();
    EXPECT_FALSE(ragdoll->IsDeathRunning());
    EXPECT_TRUE(BoneIsAnimated(hip));
    host.StepFrames(120, Frame);
    EXPECT_EQ(done, 0);
}

TEST_F(RagdollTest, TheAvatarAndDroppedItemsDoNotCollideWithTheBones) {
    auto* item = Engine::GameObject::Create("Drop")->AddComponent<Engine::SphereCollider>();
    ragdoll->IgnoreCollisionWithCollider(*item);
    for (Engine::Rigidbody* bone : {hip, leg}) {
        const auto& collider = *bone->GetGameObject()->GetComponent<Engine::SphereCollider>();
        // The test never asks for this pair, so the avatar's collider was already set to be
        // ignored during the set-up.
        EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(collider, *controller));
        EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(*item, collider));
    }
    // The rule covers pairs with a bone; the item and the avatar still meet each other.
    EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(*item, *controller));
}

TEST_F(RagdollTest, ANewSpawnAnimatesTheBodyAgain) {
    Kill(player->GetTransform());
    RunUntilReleased(120);
    ASSERT_EQ(released, 1);
    // The release leaves the animation off. It is the next Init that brings back the animation,
    // the mover, the main collider and the body's collisions, which a reused enemy depends on.
    EXPECT_FALSE(animation->IsEnabled());
    enemy->Init(player, &settings);
    EXPECT_TRUE(animation->IsEnabled());
    EXPECT_TRUE(mover->IsEnabled());
    EXPECT_TRUE(mainCollider->IsEnabled());
    EXPECT_TRUE(mainBody->DetectCollisions());
}

// The baseline text is read from its resource when first asked for; a
// template without one, or one naming a missing resource, gives no text.
TEST(RagdollBaselines, AreTheAuthoredResourcesTextReadWhenAskedFor) {
    Tests::TestHost host;
    Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
    // A template names the resource without its folder and extension: Baselines/Wolf stands for
    // resources/Baselines/Wolf.json.
    host.WriteContent("resources/Baselines/Wolf.json", R"({"bones": [1, 2]})");
    // Three ragdolls on one object cover the three cases in this order: a resource that exists, no
    // name at all, and a name without a resource.
    host.WriteContent("templates/Bones.json", R"({"name": "Bones", "components": [
        {"$type": "Tundralis.Gameplay.Enemies.EnemyRagdoll", "fields": {"_hasBaseLineSetup": true, "_baselinesJson": "Baselines/Wolf"}},
        {"$type": "Tundralis.Gameplay.Enemies.EnemyRagdoll", "fields": {}},
        {"$type": "Tundralis.Gameplay.Enemies.EnemyRagdoll", "fields": {"_baselinesJson": "Baselines/Bear"}}]})");
    auto* object = Engine::Instantiate(host.GetRuntime().LoadTemplate("Bones"));
    std::vector<EnemyRagdoll*> ragdolls;
    object->GetComponents(ragdolls);
    ASSERT_EQ(ragdolls.size(), 3u);
    const IBaselineProvider& authored = *ragdolls[0];
    EXPECT_TRUE(ragdolls[0]->HasBaseLineSetup());
    EXPECT_EQ(authored.JsonBaselineData(), R"({"bones": [1, 2]})");
    EXPECT_FALSE(ragdolls[1]->HasBaseLineSetup());
    EXPECT_EQ(ragdolls[1]->JsonBaselineData(), "");
    // Having no name is a valid setting, so it gives no text without logging an error.
    EXPECT_TRUE(host.GetLog().Messages(Engine::LogLevel::Error).empty());
    EXPECT_EQ(ragdolls[2]->JsonBaselineData(), "");
    // The second read shows that the failed lookup is remembered: it gives no text again but adds
    // no second error.
    EXPECT_EQ(ragdolls[2]->JsonBaselineData(), "");
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Error).size(), 1u) << "the missing resource, once";
}

}  // namespace EnemyRagdollTestsLocal
}  // namespace CombatTests
