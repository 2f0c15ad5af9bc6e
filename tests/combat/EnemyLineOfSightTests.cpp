#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include <glm/geometric.hpp>

#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/EnemyLineOfSightComponent.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemyLineOfSightTestsLocal {

// A sight pivot looking along +z with a 90 degree cone.
class LineOfSightTest : public ::testing::Test {
protected:
    LineOfSightTest() {
        auto* object = Engine::GameObject::Create("Enemy");
        forward = &Engine::GameObject::Create("Forward", &object->GetTransform())->GetTransform();
        pivot = &Engine::GameObject::Create("Pivot", &object->GetTransform())->GetTransform();
        pivot->SetLocalPosition({0.0f, 1.0f, 0.0f});
        sight = object->AddComponent<EnemyLineOfSightComponent>();
        sight->ActivateComponent();
        sight->SetSight(pivot, forward, 90.0f);
        head = &Engine::GameObject::Create("Looker")->GetTransform();
    }

    Tests::TestHost host;
    Engine::Transform* forward = nullptr;
    Engine::Transform* pivot = nullptr;
    Engine::Transform* head = nullptr;
    EnemyLineOfSightComponent* sight = nullptr;
};

struct ConeCase {
    std::string name;
    float yaw;    // degrees, right positive
    float pitch;  // degrees, down positive
    bool outside;
    float clampedYaw;  // of the returned direction
    float yawTolerance = 0.05f;
};

void PrintTo(const ConeCase& c, std::ostream* out) { *out << c.name; }

class SightCone : public LineOfSightTest, public ::testing::WithParamInterface<ConeCase> {};

TEST_P(SightCone, ClampsAFlatForwardOutsideTheConeToItsEdgeKeepingPitch) {
    const ConeCase& c = GetParam();
    head->SetEulerAngles({c.pitch, c.yaw, 0.0f});
    glm::vec3 clamped;
    EXPECT_EQ(sight->IsTransformForwardNotInSightOfLineCone(*head, clamped), c.outside);
    if (!c.outside) {
        EXPECT_NEAR(glm::distance(clamped, head->Forward()), 0.0f, 1e-5f);
        return;
    }
    EXPECT_NEAR(glm::length(clamped), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::degrees(std::atan2(clamped.x, clamped.z)), c.clampedYaw, c.yawTolerance);
    // The height is the transform's own pitch: level stays level, looking down stays down.
    const float fy = head->Forward().y;
    if (c.pitch == 0.0f) {
        EXPECT_NEAR(clamped.y, 0.0f, 1e-6f);
    } else {
        EXPECT_GE(clamped.y, fy - 1e-5f);
        EXPECT_LE(clamped.y, fy / std::sqrt(1.0f + fy * fy) + 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Angles, SightCone,
    ::testing::Values(ConeCase{"SixtyRightClampsToFortyFive", 60.0f, 0.0f, true, 45.0f},
                      ConeCase{"SixtyLeftClampsToMinusFortyFive", -60.0f, 0.0f, true, -45.0f},
                      ConeCase{"PitchedDownKeepsItsPitch", 80.0f, 30.0f, true, 45.0f, 5.0f},
                      ConeCase{"ThirtyRightIsInside", 30.0f, 0.0f, false, 0.0f},
                      ConeCase{"JustInsideTheEdge", 44.9f, 0.0f, false, 0.0f},
                      ConeCase{"JustOutsideTheEdge", 45.1f, 0.0f, true, 45.0f},
                      ConeCase{"StraightUpHasNoFlatForwardAndIsInside", 0.0f, -90.0f, false, 0.0f}),
    [](const ::testing::TestParamInfo<ConeCase>& info) { return info.param.name; });

TEST_F(LineOfSightTest, ThePivotCopiesTheForwardObjectEachFrameAndTheRayFollowsIt) {
    forward->SetEulerAngles({0.0f, 90.0f, 0.0f});
    host.StepFrames(1);
    const Engine::Ray ray = sight->LineOfSightRay();
    EXPECT_NEAR(glm::distance(ray.direction, glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(ray.origin, glm::vec3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);
    glm::vec3 clamped;
    head->SetEulerAngles({0.0f, 0.0f, 0.0f});  // 90 degrees left of the cone now
    EXPECT_TRUE(sight->IsTransformForwardNotInSightOfLineCone(*head, clamped));
    EXPECT_NEAR(glm::degrees(std::atan2(clamped.x, clamped.z)), 45.0f, 0.05f);
}

// Frames in which nothing turns leave the pivot as it is; whatever turns it
// away, the forward object or the enemy's root (the pivot's parent), the next
// frame aims it along the forward object again.
TEST_F(LineOfSightTest, ThePivotIsAimedAgainWheneverItOrWhatItFollowsTurns) {
    const auto rayYaw = [this] {
        const glm::vec3 direction = sight->LineOfSightRay().direction;
        return glm::degrees(std::atan2(direction.x, direction.z));
    };
    forward->SetEulerAngles({0.0f, 30.0f, 0.0f});
    host.StepFrames(2);
    EXPECT_NEAR(rayYaw(), 30.0f, 1e-3f);
    pivot->SetEulerAngles({0.0f, -60.0f, 0.0f});
    host.StepFrames(1);
    EXPECT_NEAR(rayYaw(), 30.0f, 1e-3f) << "turned by something else";
    forward->SetEulerAngles({0.0f, 50.0f, 0.0f});
    host.StepFrames(1);
    EXPECT_NEAR(rayYaw(), 50.0f, 1e-3f) << "the forward object turned";
    // The root turns the pivot and the forward object alike.
    pivot->GetParent()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    host.StepFrames(1);
    EXPECT_NEAR(rayYaw(), 140.0f, 1e-3f) << "the root turned";
    forward->SetParent(nullptr, false);
    host.StepFrames(1);
    EXPECT_NEAR(rayYaw(), 50.0f, 1e-3f) << "the forward object left the root, keeping its local turn";
}

// The pivot is aimed again after a still frame when only one of the two
// it follows moves: the forward object standing apart, or the root alone.
TEST_F(LineOfSightTest, AfterStillFramesEitherTheRootOrTheForwardObjectAloneTurningReAimsThePivot) {
    const auto rayYaw = [this] {
        const glm::vec3 direction = sight->LineOfSightRay().direction;
        return glm::degrees(std::atan2(direction.x, direction.z));
    };
    forward->SetParent(nullptr, false);
    forward->SetEulerAngles({0.0f, 20.0f, 0.0f});
    host.StepFrames(3);
    ASSERT_NEAR(rayYaw(), 20.0f, 1e-3f);
    pivot->GetParent()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    host.StepFrames(1);
    EXPECT_NEAR(rayYaw(), 20.0f, 1e-3f) << "the root turned, the forward object did not";
    host.StepFrames(2);
    forward->SetEulerAngles({0.0f, -40.0f, 0.0f});
    host.StepFrames(1);
    EXPECT_NEAR(rayYaw(), -40.0f, 1e-3f) << "the forward object turned, the root did not";
}

TEST_F(LineOfSightTest, HeadLookDirectionIsTheNegatedAxisAndZeroWithoutOne) {
    auto* bone = &Engine::GameObject::Create("HeadBone")->GetTransform();
    bone->SetEulerAngles({0.0f, 90.0f, 0.0f});
    sight->SetHead(bone, EnemyLineOfSightComponent::Axis::Z);
    EXPECT_NEAR(glm::distance(sight->HeadLookDirection(), -bone->Forward()), 0.0f, 1e-6f);
    sight->SetHead(bone, EnemyLineOfSightComponent::Axis::X);
    EXPECT_NEAR(glm::distance(sight->HeadLookDirection(), -bone->Right()), 0.0f, 1e-6f);
    sight->SetHead(bone, EnemyLineOfSightComponent::Axis::None);
    EXPECT_EQ(sight->HeadLookDirection(), glm::vec3(0.0f));
}

// An enemy whose head looks along +z at a player 6 m ahead: seen until a wall
// stands between them; a trigger between them never blocks the view.
class EnemySightTest : public ::testing::Test {
protected:
    EnemySightTest() {
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        settings.Edit()._baseHp = 50.0f;
        settings.Edit()._aggro.LineOfSightMask = Engine::Physics::AllLayers;
        player = MakePlayer({0.0f, 0.0f, 6.0f});
        player->GetGameObject()->SetActive(true);  // placed, as the spawn model does
        auto* collider = player->GetGameObject()->AddComponent<Engine::CapsuleCollider>();
        collider->SetCenter({0.0f, 1.0f, 0.0f});
        chest = &Engine::GameObject::Create("Chest", player->GetTransform())->GetTransform();
        chest->SetLocalPosition({0.0f, 1.0f, 0.0f});
        EnemyParts parts;
        parts.lineOfSight = true;
        enemy = MakeEnemy<Enemy>("Wolf", ContractTree, parts);
        enemy->Init(player, &settings);
    }
    Engine::BoxCollider* Wall(bool trigger) {
        auto* wall = Engine::GameObject::Create("Wall");
        wall->GetTransform().SetPosition({0.0f, 1.0f, 3.0f});
        auto* box = wall->AddComponent<Engine::BoxCollider>();
        box->SetSize({4.0f, 2.0f, 0.2f});
        box->SetIsTrigger(trigger);
        return box;
    }

    Tests::TestHost host;
    EnemySettings settings;
    Character* player = nullptr;
    Engine::Transform* chest = nullptr;
    Enemy* enemy = nullptr;
};

TEST_F(EnemySightTest, SeesThePlayerUntilAWallStandsBetween) {
    EXPECT_TRUE(enemy->IsInLineOfSight(chest, false));
    EXPECT_TRUE(enemy->IsInLineOfSight(chest, true));
    Wall(true);
    EXPECT_TRUE(enemy->IsInLineOfSight(chest, false));
    Wall(false);
    EXPECT_FALSE(enemy->IsInLineOfSight(chest, false));
}

// The cone's ray looks ahead, not at the target: a player to the side is seen
// only by the ray straight at it.
TEST_F(EnemySightTest, TheConeRayLooksAheadWhileThePlainRayAimsAtTheTarget) {
    player->GetTransform()->SetPosition({6.0f, 0.0f, 0.0f});
    EXPECT_TRUE(enemy->IsInLineOfSight(chest, false));
    EXPECT_FALSE(enemy->IsInLineOfSight(chest, true));
}

// The sight is found once and kept: once it is destroyed the enemy looks
// through the next one it has, not through the one it kept.
TEST_F(EnemySightTest, ADestroyedSightGivesWayToTheNextOne) {
    EnemyParts parts;
    parts.lineOfSight = true;
    EnemyLineOfSightComponent* second = nullptr;
    Enemy* twoSights = MakeEnemy<Enemy>("Wolf", ContractTree, parts, [&second](Engine::GameObject& object) {
        // 5 m to the side, past the wall's end.
        auto* pivot = Engine::GameObject::Create("SidePivot", &object.GetTransform());
        pivot->GetTransform().SetLocalPosition(glm::vec3(5.0f, 1.0f, 0.0f));
        second = object.AddComponent<EnemyLineOfSightComponent>();
        second->SetActiveAtStartup(true);
        second->SetSight(&pivot->GetTransform(), &object.GetTransform(), 90.0f);
    });
    twoSights->Init(player, &settings);
    Wall(false);
    EXPECT_FALSE(twoSights->IsInLineOfSight(chest, false));
    auto* first = twoSights->GetEnemyComponentOfType<EnemyLineOfSightComponent>();
    ASSERT_NE(first, second);
    Engine::Destroy(first);
    host.StepFrames(1);
    EXPECT_TRUE(twoSights->IsInLineOfSight(chest, false));
}

}  // namespace EnemyLineOfSightTestsLocal
}  // namespace CombatTests
