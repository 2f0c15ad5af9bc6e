/*
 * Checks two camera helpers: an adjuster that derives the orthographic size from the screen's
 * aspect ratio, and a follower that keeps a fixed offset to a target. The adjuster evaluates a
 * straight line through two reference points and applies the result to the camera with a lower
 * limit, at construction and again when the resolution change event is raised. The screen
 * resolution and that event are global state, so the tests set the one before raising the other,
 * and the fixture resets the screen afterwards.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "framework/scene/ScreenResolution.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestHost.h"
#include "world/camera/CameraFieldOfViewAdjuster.h"
#include "world/camera/TargetFollower.h"

namespace FieldOfViewAndFollowerTestsLocal {

using Tundralis::Gameplay::CameraFieldOfViewAdjuster;

class FieldOfViewTest : public ::testing::Test {
protected:
    FieldOfViewTest() { camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>(); }
    // The resolution outlives the test object, so without this reset a later test would start with
    // the size set here.
    ~FieldOfViewTest() override { Engine::Screen::Reset(); }

    Tests::TestHost host;
    Engine::Camera* camera = nullptr;
};

struct LineCase {
    const char* name;
    float aspect;
    float expected;
};

class FieldOfViewLineTest : public FieldOfViewTest, public ::testing::WithParamInterface<LineCase> {};

// Reference size 10, narrow-screen size 12.
TEST_P(FieldOfViewLineTest, TheLineThroughBothReferencePoints) {
    CameraFieldOfViewAdjuster adjuster(*camera, 10.0f, 12.0f);
    // GetFieldOfView returns the raw line value without the lower limit, which is why results
    // below 10 are expected in the cases.
    EXPECT_NEAR(adjuster.GetFieldOfView(GetParam().aspect), GetParam().expected, 1e-4f);
}

// The line falls by 2 for 0.10099161 of aspect. The narrower case lies one such step below the
// narrow reference, so 12 + 2 = 14.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldOfViewLineTest,
    ::testing::Values(LineCase{"NarrowScreen", CameraFieldOfViewAdjuster::Fold2AspectRatio, 12.0f},
                      LineCase{"ReferenceScreen", CameraFieldOfViewAdjuster::ReferenceAspectRatio, 10.0f},
                      // (0.5625 - 0.36106196) / 0.10099161 * -2 + 12
                      LineCase{"NineBySixteenWithoutLowerBound", 0.5625f, 8.0108f},
                      LineCase{"Narrower", 0.26007035f, 14.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldOfViewTest, TheCameraNeverGoesBelowTheReferenceSize) {
    Engine::Screen::SetResolution(1080, 1920);  // 9 : 16, the line gives about 8
    CameraFieldOfViewAdjuster adjuster(*camera, 10.0f, 12.0f);
    // The line gives 8.01 here, below the reference size, so the camera gets 10. The constructor
    // applies it without waiting for an event.
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 10.0f);
}

TEST_F(FieldOfViewTest, FollowsResolutionChangesUntilDisposed) {
    Engine::Screen::SetResolution(1080, 1920);
    CameraFieldOfViewAdjuster adjuster(*camera, 10.0f, 12.0f);
    int recalculated = 0;
    Engine::Subscription subscription(adjuster.Recalculated, [&] { ++recalculated; });

    // Setting the resolution alone is not relied on to notify the adjuster; the event is raised by
    // hand next.
    Engine::Screen::SetResolution(720, 2000);  // 0.36
    Brask::ScreenResolution::Changed.Raise();
    EXPECT_NEAR(camera->GetOrthographicSize(), adjuster.GetFieldOfView(0.36f), 1e-4f);
    // 0.36 is slightly narrower than the 0.36106196 reference, so the line gives about 12.02.
    EXPECT_GT(camera->GetOrthographicSize(), 12.0f);
    EXPECT_EQ(recalculated, 1);

    adjuster.Dispose();
    Engine::Screen::SetResolution(1080, 1920);
    Brask::ScreenResolution::Changed.Raise();
    // An adjuster still listening would have set 10 for this wide screen; the size staying above
    // 12 shows that the event was ignored.
    EXPECT_GT(camera->GetOrthographicSize(), 12.0f);
    EXPECT_EQ(recalculated, 1);
}

TEST(TargetFollowerTest, KeepsTheOffsetAfterEveryFrameAndLeavesTheRotation) {
    Tests::TestHost host;
    auto* target = Engine::GameObject::Create("Target");
    auto* follower = Engine::GameObject::Create("Follower");
    const glm::quat rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    // The rotation is not identity, so an offset wrongly turned by the follower's own rotation
    // would show up in the positions below.
    follower->GetTransform().SetRotation(rotation);
    follower->AddComponent<Tundralis::Gameplay::TargetFollower>()->Setup(target, {0, 2, -1});

    target->GetTransform().SetPosition({3, 0, 4});
    host.StepFrames(1);
    // The offset is added in world axes: (3, 0, 4) + (0, 2, -1) = (3, 2, 3).
    EXPECT_EQ(follower->GetTransform().GetPosition(), glm::vec3(3, 2, 3));

    target->GetTransform().SetPosition({-1, 1, 0});
    host.StepFrames(1);
    EXPECT_EQ(follower->GetTransform().GetPosition(), glm::vec3(-1, 3, -1));
    const glm::quat kept = follower->GetTransform().GetRotation();
    // For unit quaternions a dot product of 1 means the same rotation.
    EXPECT_NEAR(glm::dot(kept, rotation), 1.0f, 1e-6f);
}

}  // namespace FieldOfViewAndFollowerTestsLocal
