/*
 * Checks how a shooter decides that a target lies in its sight cone, and how it turns and pitches
 * towards that target. LineOfSightHandler is tested first on bare directions, then on target
 * transforms. The aiming tests build a shooter whose BaseAimingBehavior joins the targeting, the
 * sight and the head, then register targets and step frames to let a turn run. FakeTarget stands
 * in for a combat target and does nothing when hit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "scavenges/defence/BaseAimingBehavior.h"
#include "scavenges/defence/ICombatTarget.h"
#include "scavenges/defence/IDamageablePart.h"
#include "scavenges/defence/LineOfSightHandler.h"
#include "scavenges/defence/TargetingBehavior.h"
#include "tests/support/TestHost.h"

namespace DefenceTests {
namespace DefenceAimingTestsLocal {

using Tundralis::Gameplay::BaseAimingBehavior;
using Tundralis::Gameplay::LineOfSightHandler;
using Tundralis::Gameplay::TargetingBehavior;
using Mode = LineOfSightHandler::LimitMode;

// Gives a unit vector where yaw 0 is +Z, yaw 90 is +X and a positive elevation points up to +Y.
// Direction(60, 0) is about (0.87, 0, 0.5).
glm::vec3 Direction(float yawDegrees, float elevationDegrees) {
    const float yaw = glm::radians(yawDegrees);
    const float elevation = glm::radians(elevationDegrees);
    return {std::sin(yaw) * std::cos(elevation), std::sin(elevation), std::cos(yaw) * std::cos(elevation)};
}

struct ConeCase {
    const char* name;
    Mode mode;
    glm::vec3 test;
    bool outside;
};

// TEST_P and TEST_F both use this fixture. GetParam may be called from TEST_P bodies only, since a
// TEST_F run has no parameter set.
class SightConeTest : public ::testing::TestWithParam<ConeCase> {
public:
    Tests::TestHost host;
};

TEST_P(SightConeTest, TellsWhetherADirectionLeavesANinetyDegreeCone) {
    const ConeCase& c = GetParam();
    auto* handler = Engine::GameObject::Create("Eye")->AddComponent<LineOfSightHandler>();
    // No pivot is needed here, because the cone's axis is passed with the call below.
    handler->Setup(c.mode, nullptr, 90.0f);
    glm::vec3 clamped(0.0f);
    EXPECT_EQ(handler->IsDirectionOutside3DLimits(c.test, {0.0f, 0.0f, 1.0f}, 90.0f, clamped), c.outside);
    // An inside direction comes back normalised, not as given: (0, 0, 5) becomes (0, 0, 1). The
    // comparison is exact, so the handler's result has to match Normalise bit for bit.
    if (!c.outside) {
        EXPECT_EQ(clamped, LineOfSightHandler::Normalise(c.test));
    }
}

// The angle is the full width of the cone, so the limit is 45 degrees to either side: 30 is
// inside, 60 and 80 are outside. HorizontalOnly ignores the elevation, which leaves a direction 80
// degrees up pointing straight ahead; VerticalOnly ignores the 60 degrees of yaw. A zero vector
// has no direction and counts as outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, SightConeTest,
    ::testing::Values(ConeCase{"AheadIsInside", Mode::Both, {0.0f, 0.0f, 5.0f}, false},
                      ConeCase{"EightyDegreesUpIsOutside", Mode::Both, Direction(0.0f, 80.0f), true},
                      ConeCase{"SixtyDegreesAsideIsOutside", Mode::Both, Direction(60.0f, 0.0f), true},
                      ConeCase{"ThirtyDegreesAsideIsInside", Mode::Both, Direction(30.0f, 0.0f), false},
                      ConeCase{"UpIsInsideForTheGroundPlaneOnly", Mode::HorizontalOnly, Direction(0.0f, 80.0f), false},
                      ConeCase{"AsideIsInsideForTheVerticalOnly", Mode::VerticalOnly, Direction(60.0f, 0.0f), false},
                      ConeCase{"AZeroDirectionIsOutside", Mode::Both, {0.0f, 0.0f, 0.0f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SightConeTest, AnOutsideDirectionIsClampedToTheNearestEdgeAndNoPivotSeesNothing) {
    auto* object = Engine::GameObject::Create("Eye");
    auto* handler = object->AddComponent<LineOfSightHandler>();
    handler->Setup(Mode::Both, nullptr, 90.0f);
    glm::vec3 clamped(0.0f);
    // The direction is three units long and the axis two, so the result must not depend on length.
    // The 60 degrees are brought back to the edge at 45, about (0.71, 0, 0.71), and the clamped
    // vector has unit length.
    ASSERT_TRUE(handler->IsDirectionOutside3DLimits(Direction(60.0f, 0.0f) * 3.0f, {0.0f, 0.0f, 2.0f}, 90.0f, clamped));
    const glm::vec3 edge = Direction(45.0f, 0.0f);
    EXPECT_NEAR(clamped.x, edge.x, 1e-5f);
    EXPECT_NEAR(clamped.y, edge.y, 1e-5f);
    EXPECT_NEAR(clamped.z, edge.z, 1e-5f);

    // Without a pivot the sight ray has no direction: every target is outside.
    auto* target = Engine::GameObject::Create("Target");
    target->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    EXPECT_EQ(handler->LineOfSightRay().direction, glm::vec3(0.0f));
    EXPECT_TRUE(handler->IsTargetOutside3DLimits(target->GetTransform()));
    // With a pivot the ray looks along +Z from the origin, so the target at z 5 is inside the
    // cone, and the same target moved to z -5 is directly behind and outside.
    handler->Setup(Mode::Both, &object->GetTransform(), 90.0f);
    handler->Init(&object->GetTransform());
    EXPECT_FALSE(handler->IsTargetOutside3DLimits(target->GetTransform()));
    target->GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    EXPECT_TRUE(handler->IsTargetOutside3DLimits(target->GetTransform()));
}

// A combat target standing at its object.
class FakeTarget : public Engine::Component,
                   public Tundralis::Gameplay::Enemies::ICombatTarget,
                   public Tundralis::Gameplay::Enemies::IDamageablePart {
public:
    Engine::Transform* Transform() const override { return GetTransform(); }
    bool IsAlive() const override { return true; }
    // One object is both the target and its own damageable part, so Owner and this method return
    // the same instance. The const_cast is valid because the component itself is not a const
    // object; only the interface method is const.
    IDamageablePart* MainDamageablePart() const override { return const_cast<FakeTarget*>(this); }
    Tundralis::UI::IWorldSpaceUIOwner* WorldSpaceUIOwner() const override { return nullptr; }
    Tundralis::Gameplay::VisualEffectType DamageReceivedEffect() const override {
        return Tundralis::Gameplay::VisualEffectType::None;
    }
    Tundralis::Gameplay::IHealth* Health() const override { return nullptr; }
    Engine::CapsuleCollider* Collider() const override { return nullptr; }
    void ApplyDamage(const Tundralis::Gameplay::Enemies::CombatDamage&, bool, bool, bool) override {}
    void ReactToSniperHit() override {}
    void Flash() override {}
    Engine::Rigidbody* Rigidbody() const override { return nullptr; }
    ICombatTarget* Owner() const override { return const_cast<FakeTarget*>(this); }
    float GetDamageForPart(float damage) const override { return damage; }
    void ResolveAdditionalEvents(Tundralis::IModelsHolder&, const glm::vec3&) override {}
};

// A shooter at the origin facing +Z with its head 1 m up, a 90 degree cone on the body.
class AimingTest : public ::testing::Test {
public:
    AimingTest() {
        Engine::RegisterPlatformAnimationTypes(Engine::TypeRegistry::Global());
        // The clip and controller have to be written before LoadAnyController reads them below.
        // AimVertical starts at 0.5, the middle of its range.
        host.WriteContent("animation/Aim.json", R"({"name": "Aim", "length": 1, "loop": true})");
        host.WriteContent("animation/Shooter.controller.json", R"({"name": "Shooter",
            "parameters": [{"name": "AimVertical", "type": "Float", "default": 0.5}],
            "layers": [{"name": "Base", "defaultState": "Aim", "states": [{"name": "Aim", "clip": "animation/Aim.json"}]}]})");
        shooter = Engine::GameObject::Create("Shooter");
        head = Engine::GameObject::Create("Head");
        // False keeps the local values instead of the world pose, and the next line then places
        // the head one metre above the shooter's origin.
        head->GetTransform().SetParent(&shooter->GetTransform(), false);
        head->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        animator = shooter->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(
            Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Shooter.controller.json"));
        targeting = shooter->AddComponent<TargetingBehavior>();
        targeting->Setup(animator, nullptr, 0.5f);
        sight = shooter->AddComponent<LineOfSightHandler>();
        sight->Setup(Mode::Both, &shooter->GetTransform(), 90.0f);
        aiming = shooter->AddComponent<BaseAimingBehavior>();
        aiming->Setup(targeting, sight, &head->GetTransform());
    }
    FakeTarget* Target(glm::vec3 position) {
        auto* object = Engine::GameObject::Create("Target");
        object->GetTransform().SetPosition(position);
        return object->AddComponent<FakeTarget>();
    }
    // Read from Euler angles, so a small negative yaw may appear as a value just under 360.
    // Comparisons near zero have to allow for that.
    float Yaw() const { return shooter->GetTransform().GetEulerAngles().y; }

    Tests::TestHost host;
    Engine::GameObject* shooter = nullptr;
    Engine::GameObject* head = nullptr;
    Engine::Animator* animator = nullptr;
    TargetingBehavior* targeting = nullptr;
    LineOfSightHandler* sight = nullptr;
    BaseAimingBehavior* aiming = nullptr;
};

// Positive degrees lie below the head and negative ones above it. An aim of 0 is the lowest pose
// and 1 the highest.
struct PitchCase {
    const char* name;
    float degreesBelow;
    float aim;
};

class AimPitchTest : public AimingTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(AimPitchTest, TheHeadPitchesToTheTargetAndTheAnimatorGetsTheCurvesValue) {
    const PitchCase& c = GetParam();
    // Turns the angle into a height at a distance of 10 m, measured from the head at 1 m. For 75
    // degrees below this is about 37.3, so the target stands at y -36.3; for -25 it is about -4.7,
    // which puts the target at y 5.7.
    const float below = std::tan(glm::radians(c.degreesBelow)) * 10.0f;
    targeting->SetTarget(Target({0.0f, 1.0f - below, 10.0f})->GetTransform());
    targeting->SetVerticalAim(head->GetTransform());
    EXPECT_NEAR(animator->GetFloat("AimVertical"), c.aim, 1e-3f);
    const float pitch = head->GetTransform().GetLocalEulerAngles().x;
    // An upward pitch may read as 335 instead of -25, so values above 180 are brought back below
    // zero before comparing.
    EXPECT_NEAR(pitch > 180.0f ? pitch - 360.0f : pitch, c.degreesBelow, 1e-2f);
}

// The expected values follow (75 - degreesBelow) / 100, held between 0 and 1: 25 degrees gives
// 0.5, while 80 gives 0 and -40 gives 1. The clamp applies to the animator value alone; the head
// still pitches by the full 80 or -40 degrees.
INSTANTIATE_TEST_SUITE_P(Cases, AimPitchTest,
                         ::testing::Values(PitchCase{"LowestAimGivesTheCurvesStart", 75.0f, 0.0f},
                                           PitchCase{"HighestAimGivesTheCurvesEnd", -25.0f, 1.0f},
                                           PitchCase{"BeyondTheLowestClamps", 80.0f, 0.0f},
                                           PitchCase{"BeyondTheHighestClamps", -40.0f, 1.0f},
                                           PitchCase{"HalfWayIsTheCurvesMiddle", 25.0f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AimingTest, WithoutATurnTheRegistrationAimsAtOnce) {
    FakeTarget* target = Target({5.0f, 1.0f, 5.0f});
    // No frame is stepped before the checks, so the body must face the target within this call.
    // Equal x and z give a yaw of 45 degrees.
    aiming->RegisterNewTarget(*target, false);
    EXPECT_TRUE(aiming->CanAim());
    EXPECT_NEAR(Yaw(), 45.0f, 1e-3f);
    EXPECT_EQ(targeting->Target(), target->GetTransform());
}

TEST_F(AimingTest, TheTurnTakesItsTimeThenAimsAndTheReleaseTurnsBack) {
    FakeTarget* target = Target({10.0f, 0.0f, 0.0f});
    aiming->RegisterNewTarget(*target, true);
    EXPECT_FALSE(aiming->CanAim());
    // Ten frames make 0.2 s, when the turn must be under way but not finished. Forty more bring it
    // to 1 s, by which time it has to be complete.
    host.StepFrames(10, 0.02f);
    EXPECT_FALSE(aiming->CanAim());
    EXPECT_GT(Yaw(), 1.0f);
    EXPECT_LT(Yaw(), 89.0f);
    host.StepFrames(40, 0.02f);
    EXPECT_TRUE(aiming->CanAim());
    EXPECT_NEAR(Yaw(), 90.0f, 1e-2f);

    // The aim follows a moving target while the head stays in the cone.
    target->GetTransform()->SetPosition({10.0f, 0.0f, 2.0f});
    host.StepFrames(1, 0.02f);
    // The target at x 10 and z 2 lies at about 78.7 degrees, some 11 degrees from the old yaw and
    // well within the 45 degree limit. One frame is enough to follow it, without a new timed turn.
    EXPECT_NEAR(Yaw(), glm::degrees(std::atan2(10.0f, 2.0f)), 1e-2f);
    EXPECT_FALSE(aiming->IsCurrentTargetOutOfLimits());

    aiming->UnregisterTarget(true);
    EXPECT_FALSE(aiming->CanAim());
    EXPECT_EQ(targeting->Target(), nullptr);
    host.StepFrames(40, 0.02f);
    // Maps the yaw to the range around zero, so 359.99 counts as -0.01 and a turn back that ends
    // slightly short of a full circle still passes.
    EXPECT_NEAR(std::fmod(Yaw() + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-2f);
}

TEST_F(AimingTest, AnNpcThatDoesNotTurnAimsAtOnceWhenTheRegistrationAsksForATurn) {
    targeting->SetRotation(false, true);
    FakeTarget* target = Target({10.0f, 0.0f, 0.0f});
    aiming->RegisterNewTarget(*target, true);
    EXPECT_TRUE(aiming->CanAim()) << "nothing to turn: the turn is done";
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
    int completed = 0;
    // The quaternion constructor takes w first, so this is the identity rotation. The callback
    // must run inside the call, as no frame is stepped before the count is checked; a caller that
    // waits for the end of a turn would otherwise hang.
    targeting->StartRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), [&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
}

}  // namespace DefenceAimingTestsLocal
}  // namespace DefenceTests
