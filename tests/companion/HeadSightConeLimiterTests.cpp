/*
 * Checks the limiter that turns a dog's head towards a target while keeping it inside a cone in
 * front of the body. The fixture builds a small scene, a test places the target and steps frames,
 * and the head's forward vector is read back as yaw and elevation in degrees. Build has to run
 * before the target is moved, because it creates the target. All but one of the scene tests switch
 * the easing off, so the expected angles follow from the turn speeds and the frame count alone.
 * The last test calls the angle helpers directly, without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "companion/HeadSightConeLimiter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "tests/support/TestHost.h"

namespace HeadSightConeLimiterTestsLocal {

using Tundralis::HeadSightConeLimiter;
using Mode = HeadSightConeLimiter::RotationMode;

// Seconds per frame: at 720 degrees per second one frame turns the yaw by at most 7.2 degrees.
constexpr float Frame = 0.01f;

// A point 5 m from the origin at that yaw (to the right) and pitch (up), in degrees.
glm::vec3 At(float yaw, float pitch) {
    const float y = glm::radians(yaw);
    const float p = glm::radians(pitch);
    return 5.0f * glm::vec3(std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p));
}

// A body facing +z with its cone pivot at the origin, a head there and a target.
class HeadSightConeLimiterTest : public ::testing::Test {
protected:
    void Build(HeadSightConeLimiter::Settings settings) {
        auto* body = Engine::GameObject::Create("Dog");
        head = &Engine::GameObject::Create("Head", &body->GetTransform())->GetTransform();
        // The target has no parent, so turning the body or the head does not carry it along.
        target = &Engine::GameObject::Create("Chest")->GetTransform();
        limiter = body->AddComponent<HeadSightConeLimiter>();
        limiter->SetUp(head, nullptr, &body->GetTransform(), nullptr, settings);
        limiter->SetTarget(target);
        limiter->SetActive(true);
    }
    static HeadSightConeLimiter::Settings Instant(Mode mode = Mode::Both) {
        HeadSightConeLimiter::Settings settings;
        // Zero takes the easing out: a yaw that is far enough off then turns by the full 7.2
        // degrees in one frame.
        settings.sharpness = 0.0f;
        settings.mode = mode;
        return settings;
    }
    float HeadYaw() const {
        // Yaw is 0 along +z and positive towards +x, the same sense as in At.
        const glm::vec3 f = head->Forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    float HeadElevation() const {
        // With unit length, y is the sine of the elevation and stays within the range asin
        // accepts.
        const glm::vec3 f = glm::normalize(head->Forward());
        return glm::degrees(std::asin(f.y));
    }

    Tests::TestHost host;
    Engine::Transform* head = nullptr;
    Engine::Transform* target = nullptr;
    HeadSightConeLimiter* limiter = nullptr;
};

// One target direction and the head direction it should end in, all in degrees. The name becomes
// the suffix of the test's name.
struct ConeRow {
    const char* name;
    Mode mode;
    float targetYaw, targetPitch;
    float headYaw, headElevation;
};

class HeadSightConeTableTest : public HeadSightConeLimiterTest, public ::testing::WithParamInterface<ConeRow> {};

TEST_P(HeadSightConeTableTest, TheHeadSettlesWhereTheConeLetsItLook) {
    const ConeRow& row = GetParam();
    Build(Instant(row.mode));
    target->SetPosition(At(row.targetYaw, row.targetPitch));
    // 0.6 s is enough for 432 degrees of yaw and 216 of pitch, so the head has come to rest in
    // each row.
    host.StepFrames(60, Frame);
    EXPECT_NEAR(HeadYaw(), row.headYaw, 0.05f);
    EXPECT_NEAR(HeadElevation(), row.headElevation, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Cone, HeadSightConeTableTest,
    ::testing::Values(ConeRow{"StraightAhead", Mode::Both, 0, 0, 0, 0},
                      ConeRow{"TwentyRightIsFollowed", Mode::Both, 20, 0, 20, 0},
                      ConeRow{"SixtyRightStopsAtTheFortyFiveDegreeEdge", Mode::Both, 60, 0, 45, 0},
                      ConeRow{"FiftyUpStopsAtThirty", Mode::Both, 0, 50, 0, 30},
                      ConeRow{"VerticalOnlyFollowsAnyYaw", Mode::VerticalOnly, 60, 0, 60, 0},
                      ConeRow{"HorizontalOnlyFollowsAnyPitch", Mode::HorizontalOnly, 0, 50, 0, 50}),
    [](const ::testing::TestParamInfo<ConeRow>& info) { return std::string(info.param.name); });

TEST_F(HeadSightConeLimiterTest, YawTurnsAtMost720AndPitch360DegreesPerSecond) {
    Build(Instant());
    target->SetPosition(At(40, 0));
    host.StepFrames(1, Frame);
    EXPECT_NEAR(HeadYaw(), 7.2f, 0.01f);
    host.StepFrames(4, Frame);
    EXPECT_NEAR(HeadYaw(), 36.0f, 0.01f);
    // Only 4 of the 40 degrees are left, less than one full step, so the head must stop there and
    // not run on to 43.2.
    host.StepFrames(1, Frame);
    EXPECT_NEAR(HeadYaw(), 40.0f, 0.01f);

    // The yaw is already reached, so this frame only has pitch to turn: 360 * 0.01 = 3.6 degrees.
    target->SetPosition(At(40, 25));
    host.StepFrames(1, Frame);
    EXPECT_NEAR(HeadElevation(), 3.6f, 0.2f);
}

TEST_F(HeadSightConeLimiterTest, BehindTheDogTheHeadHoldsTheEdgeOnTheTargetsSideAndSwingsAcrossWhenItFlips) {
    Build(Instant());
    // The wanted yaw is atan2(0.2, -5), about 177.7 degrees, which the cone cuts to its right edge
    // at 45.
    target->SetPosition({0.2f, 0.0f, -5.0f});  // behind, a little to the right
    host.StepFrames(20, Frame);
    EXPECT_NEAR(HeadYaw(), 45.0f, 0.01f);

    target->SetPosition({-0.2f, 0.0f, -5.0f});
    host.StepFrames(5, Frame);
    EXPECT_NEAR(HeadYaw(), 45.0f - 36.0f, 0.01f);  // 720 degrees per second
    // The swing leads through the front, not round the back. From 9 to -45 are 54 degrees, which
    // take 7.5 frames, so ten are enough.
    host.StepFrames(10, Frame);
    EXPECT_NEAR(HeadYaw(), -45.0f, 0.01f);

    // Straight behind with no sideways part: it stays on the last side.
    target->SetPosition({0.0f, 0.0f, -5.0f});
    host.StepFrames(20, Frame);
    EXPECT_NEAR(HeadYaw(), -45.0f, 0.01f);
}

TEST_F(HeadSightConeLimiterTest, InactiveOrWithoutATargetTheHeadKeepsItsPoseAndRestartsFromItWithoutAJump) {
    Build(Instant());
    target->SetPosition(At(30, 0));
    // The head starts away from both straight ahead and the target, so a reset to 0 or a turn
    // towards 30 would show.
    head->SetRotation(glm::angleAxis(glm::radians(-20.0f), glm::vec3(0, 1, 0)));
    limiter->SetActive(false);
    host.StepFrames(5, Frame);
    EXPECT_NEAR(HeadYaw(), -20.0f, 0.01f);
    limiter->ClearTarget();
    limiter->SetActive(true);
    host.StepFrames(5, Frame);
    EXPECT_NEAR(HeadYaw(), -20.0f, 0.01f);

    limiter->SetTarget(target);
    // One normal step from the kept pose: the yaw goes from -20 to -12.8 and does not snap to 30.
    host.StepFrames(1, Frame);
    EXPECT_NEAR(HeadYaw(), -20.0f + 7.2f, 0.01f);
}

TEST_F(HeadSightConeLimiterTest, TheSharpnessEasesTheHeadTowardsTheWantedRotation) {
    HeadSightConeLimiter::Settings settings;  // sharpness 20
    Build(settings);
    // 5 degrees is less than the 7.2 one frame allows, so the speed limit cannot hide the easing.
    target->SetPosition(At(5, 0));
    host.StepFrames(1, Frame);
    // 1 - exp(-0.2) is about 0.18, so the first frame covers about 0.9 of the 5 degrees.
    const float fraction = 1.0f - std::exp(-20.0f * Frame);
    EXPECT_NEAR(HeadYaw(), 5.0f * fraction, 0.01f);
    host.StepFrames(100, Frame);
    EXPECT_NEAR(HeadYaw(), 5.0f, 0.01f);
}

TEST(HeadSightConeAngles, SignedDeltasAreTheShortestAndStepsStopOnTheTarget) {
    // The plain difference is -340 degrees; a full turn added gives the short way of 20 across the
    // seam at 180.
    EXPECT_FLOAT_EQ(HeadSightConeLimiter::SignedAngleDelta(170.0f, -170.0f), 20.0f);
    EXPECT_FLOAT_EQ(HeadSightConeLimiter::SignedAngleDelta(-170.0f, 170.0f), -20.0f);
    // At exactly half a turn both ways are equally long, and the positive one is expected.
    EXPECT_FLOAT_EQ(HeadSightConeLimiter::SignedAngleDelta(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(HeadSightConeLimiter::MoveTowardsAngle(10.0f, 12.0f, 5.0f), 12.0f);
    EXPECT_FLOAT_EQ(HeadSightConeLimiter::MoveTowardsAngle(170.0f, -170.0f, 5.0f), 175.0f);
}

}  // namespace HeadSightConeLimiterTestsLocal
