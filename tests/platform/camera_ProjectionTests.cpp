/*
 * Checks how a camera turns world points into screen and viewport points and back, how it casts
 * rays, which camera counts as the main one, and how its fields load from scene text. Most tests
 * build a camera through the fixture on an 800 by 600 screen and compare the results with values
 * worked out by hand. Screen points are in pixels from the bottom left, with the depth along the
 * view as z. That depth is what lets a screen point be turned back into one world point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/camera/RegisterPlatformCameraTypes.h"
#include "platform/camera/Renderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestHost.h"

namespace ProjectionTestsLocal {

// The tolerance suits pixel values: near 800 neighbouring floats are about 0.00006 apart, so a
// tighter bound would soon fail on rounding alone.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// No camera is made in SetUp, so a test can start with none in the scene. The resolution is shared
// state and is reset after each test.
class CameraProjectionTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Screen::SetResolution(800, 600); }
    void TearDown() override { Engine::Screen::Reset(); }

    Engine::Camera* MakeCamera(const std::string& name = "Camera", glm::vec3 position = glm::vec3(0.0f),
                               glm::vec3 euler = glm::vec3(0.0f)) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles(euler);
        return object->AddComponent<Engine::Camera>();
    }

    Tests::TestHost host;
};

TEST_F(CameraProjectionTest, DefaultsAndAspectFollowTheScreen) {
    Engine::Camera* camera = MakeCamera();
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(camera->GetNearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera->GetFarClipPlane(), 1000.0f);
    EXPECT_FALSE(camera->IsOrthographic());
    EXPECT_FLOAT_EQ(camera->GetAspect(), 800.0f / 600.0f);
    EXPECT_EQ(camera->GetPixelRect(), Engine::Rect(0, 0, 800, 600));

    // Without an override the aspect is taken from the current screen, so a camera made earlier
    // sees the new size: 600 / 1200 is 0.5. SetAspect holds its value until ResetAspect.
    Engine::Screen::SetResolution(600, 1200);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 0.5f);
    camera->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 2.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->GetAspect(), 0.5f);
}

struct ScreenCase {
    glm::vec3 world;
    glm::vec3 screen;
};

TEST_F(CameraProjectionTest, PerspectiveWorldToScreenPoint) {
    Engine::Camera* camera = MakeCamera();
    camera->SetFieldOfView(90.0f);  // at depth 10 the view is 20 high and 26.67 wide
    // For (-20/3, -5, 10) the view's half width is 13.33 and half height 10, so the point lies
    // halfway to the left and bottom edges: x = 400 - 200 and y = 300 - 150.
    const std::vector<ScreenCase> cases = {
        {{0, 0, 10}, {400, 300, 10}},
        {{0, 10, 10}, {400, 600, 10}},
        {{0, -10, 10}, {400, 0, 10}},
        {{40.0f / 3.0f, 0, 10}, {800, 300, 10}},
        {{-20.0f / 3.0f, -5, 10}, {200, 150, 10}},
        {{0, 2, 2}, {400, 600, 2}},
        {{1, 1, 4}, {475, 375, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        // The viewport scales x and y to 0 to 1 across the screen and leaves the depth in world
        // units.
        ExpectNear(camera->WorldToViewportPoint(c.world), {c.screen.x / 800.0f, c.screen.y / 600.0f, c.screen.z});
    }
}

TEST_F(CameraProjectionTest, TheViewFollowsTheCameraTransform) {
    // Looking along +X from (5, 0, 0): world +Z is on the camera's left.
    Engine::Camera* camera = MakeCamera("Camera", {5, 0, 0}, {0, 90, 0});
    camera->SetFieldOfView(90.0f);
    // The override differs from the screen's 4:3 shape, so the half width at depth 10 is 10 units
    // spread over 400 pixels. World z 10 therefore lands on pixel 0 and z -10 on pixel 800.
    camera->SetAspect(1.0f);
    ExpectNear(camera->WorldToScreenPoint({15, 0, 0}), {400, 300, 10});
    ExpectNear(camera->WorldToScreenPoint({15, 0, 10}), {0, 300, 10});
    ExpectNear(camera->WorldToScreenPoint({15, 0, -10}), {800, 300, 10});
    // In this camera space +Z points ahead, so a point 10 units in front has z 10, not -10.
    ExpectNear(glm::vec3(camera->GetWorldToCameraMatrix() * glm::vec4(15, 2, 0, 1)), {0, 2, 10});

    // Scale of the camera object does not change the view.
    camera->GetTransform()->SetLocalScale({3, 3, 3});
    ExpectNear(camera->WorldToScreenPoint({15, 0, 10}), {0, 300, 10});
}

TEST_F(CameraProjectionTest, ProjectionMatrixMapsNearAndFarToClipDepth) {
    Engine::Camera* camera = MakeCamera();
    camera->SetNearClipPlane(0.5f);
    camera->SetFarClipPlane(200.0f);
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera->SetOrthographic(orthographic);
        const glm::mat4 projection = camera->GetProjectionMatrix();
        const glm::vec4 nearPoint = projection * glm::vec4(0, 0, 0.5f, 1);
        const glm::vec4 farPoint = projection * glm::vec4(0, 0, 200.0f, 1);
        // Clip depth is read after dividing by w and runs from -1 at the near plane to 1 at the
        // far plane in both modes.
        EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-4f);
        EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f);
        // A positive w for points ahead keeps the divide from mirroring them.
        EXPECT_GT(nearPoint.w, 0.0f);
    }
}

TEST_F(CameraProjectionTest, PointsBehindTheCameraHaveNegativeDepth) {
    Engine::Camera* camera = MakeCamera("Camera", {0, 0, 10}, {0, 180, 0});  // looks toward -Z
    const glm::vec3 ahead = camera->WorldToScreenPoint({0, 0, 0});
    ExpectNear(ahead, {400, 300, 10});
    // The camera sits at z 10 facing -Z, so the point at z 20 is 10 units behind it and keeps its
    // sign as depth -10.
    const glm::vec3 behind = camera->WorldToScreenPoint({0, 0, 20});
    EXPECT_NEAR(behind.z, -10.0f, 1e-3f);
    // Off to the camera's right but behind it: the projection mirrors, as the engine's does.
    const glm::vec3 behindRight = camera->WorldToScreenPoint({-2, 0, 20});
    // Facing -Z, the camera's right is world -X. The negative depth flips the sign in the divide,
    // so a point to the right shows up left of the centre at 400. Callers must test z before using
    // x and y.
    EXPECT_LT(behindRight.x, 400.0f);
    EXPECT_LT(behindRight.z, 0.0f);
    // A point in the camera's own plane stays finite.
    const glm::vec3 beside = camera->WorldToScreenPoint({3, 0, 10});
    // At depth 0 the perspective divide would be by zero, so this holds only if that case is
    // handled apart.
    EXPECT_TRUE(std::isfinite(beside.x));
    EXPECT_NEAR(beside.z, 0.0f, 1e-4f);
}

TEST_F(CameraProjectionTest, WorldToScreenToWorldRoundTrips) {
    const std::vector<glm::vec3> points = {
        {0, 0, 0}, {1.5f, -2, 3}, {-4, 6, 20}, {10, 10, 10}, {0.25f, 0.5f, -1}, {-30, 2, 80},
    };
    // The camera is moved and turned about all three axes, so an error in any part of the view
    // matrix shows up in the round trip.
    Engine::Camera* camera = MakeCamera("Camera", {3, 4, -25}, {12, 20, 5});
    for (bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(7.0f);
        for (const glm::vec3& point : points) {
            SCOPED_TRACE(testing::Message() << (orthographic ? "ortho " : "persp ") << point.x << "," << point.y
                                            << "," << point.z);
            const glm::vec3 screen = camera->WorldToScreenPoint(point);
            // The points are all chosen ahead of the camera; this check guards that choice for
            // both modes.
            EXPECT_GT(screen.z, 0.0f);
            ExpectNear(camera->ScreenToWorldPoint(screen), point, 2e-3f);
            const glm::vec3 viewport = camera->WorldToViewportPoint(point);
            ExpectNear(camera->ViewportToWorldPoint(viewport), point, 2e-3f);
            // Converting between viewport and screen directly must agree with going through the
            // world.
            ExpectNear(camera->ViewportToScreenPoint(viewport), screen, 2e-3f);
            ExpectNear(camera->ScreenToViewportPoint(screen), viewport, 1e-5f);
        }
    }
}

TEST_F(CameraProjectionTest, OrthographicScreenPointsIgnoreDepth) {
    Engine::Camera* camera = MakeCamera();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);  // 10 high, 13.33 wide
    for (float depth : {1.0f, 10.0f, 500.0f}) {
        ExpectNear(camera->WorldToScreenPoint({0, 5, depth}), {400, 600, depth});
        // The half height 5 times the aspect 4/3 gives a half width of 20/3, so this point touches
        // the right edge at each depth. Only z changes with depth.
        ExpectNear(camera->WorldToScreenPoint({20.0f / 3.0f, 0, depth}), {800, 300, depth});
        ExpectNear(camera->WorldToScreenPoint({-10.0f / 3.0f, -2.5f, depth}), {200, 150, depth});
    }
}

TEST_F(CameraProjectionTest, ScreenPointToRay) {
    Engine::Camera* camera = MakeCamera("Camera", {0, 1, -10}, {0, 0, 0});
    camera->SetFieldOfView(90.0f);
    const Engine::Ray centre = camera->ScreenPointToRay({400, 300});
    // The ray starts on the near plane, 0.3 ahead of the eye, and not at the eye itself.
    ExpectNear(centre.origin, {0, 1, -10 + 0.3f});
    ExpectNear(centre.direction, {0, 0, 1});

    const glm::vec2 corner{800, 600};
    const Engine::Ray ray = camera->ScreenPointToRay(corner);
    // The same pixel at depth 50 must lie on the ray. The direction is checked both from the ray's
    // origin and from the eye, since in perspective all three are on one line.
    const glm::vec3 far = camera->ScreenToWorldPoint(glm::vec3(corner, 50.0f));
    ExpectNear(glm::normalize(far - ray.origin), ray.direction);
    ExpectNear(glm::normalize(far - camera->GetTransform()->GetPosition()), ray.direction);
    const glm::vec3 along = camera->WorldToScreenPoint(ray.GetPoint(7.0f));
    EXPECT_NEAR(along.x, corner.x, 1e-2f);
    EXPECT_NEAR(along.y, corner.y, 1e-2f);

    // With the near plane at 0, the point on it and the eye coincide, so their difference has no
    // length to normalise.
    camera->SetNearClipPlane(0.0f);  // still a direction from the eye
    EXPECT_NEAR(glm::length(camera->ScreenPointToRay(corner).direction), 1.0f, 1e-5f);

    camera->SetNearClipPlane(0.3f);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(3.0f);
    const Engine::Ray straight = camera->ScreenPointToRay({800, 0});
    // The half height is 3 and the half width 4, so the bottom right corner lies at x 4 and y 1 -
    // 3 = -2. Orthographic rays start at their own place on the near plane and all run parallel to
    // the view.
    ExpectNear(straight.origin, {4, -2, -9.7f});
    ExpectNear(straight.direction, {0, 0, 1});
    ExpectNear(camera->ViewportPointToRay({1, 0}).origin, straight.origin);
}

TEST_F(CameraProjectionTest, MainPrefersTheTaggedCameraThenTheFirstEnabled) {
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
    Engine::Camera* first = MakeCamera("First");
    Engine::Camera* second = MakeCamera("Second");
    // Neither camera is tagged, so the one made first wins.
    EXPECT_EQ(Engine::Camera::Main(), first);

    auto* tagged = Engine::GameObject::Create("Tagged");
    tagged->SetTag("MainCamera");
    Engine::Camera* main = tagged->AddComponent<Engine::Camera>();
    // The tag wins although this camera was added last.
    EXPECT_EQ(Engine::Camera::Main(), main);
    EXPECT_EQ(Engine::Camera::AllCameras().size(), 3u);

    // A disabled camera loses its claim despite the tag, and an inactive object below has the same
    // effect, so the choice moves on to the next enabled one.
    main->SetEnabled(false);
    EXPECT_EQ(Engine::Camera::Main(), first);
    first->GetGameObject()->SetActive(false);
    EXPECT_EQ(Engine::Camera::Main(), second);
    main->SetEnabled(true);
    EXPECT_EQ(Engine::Camera::Main(), main);

    Engine::Destroy(tagged);
    // The test steps a frame after Destroy before it expects the camera to be gone from the
    // choice.
    host.StepFrames(1);
    EXPECT_EQ(Engine::Camera::Main(), second);
    Engine::Destroy(second->GetGameObject());
    host.StepFrames(1);
    // The first camera still exists but its object is inactive, so there is no main camera until
    // it is switched on again.
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
    first->GetGameObject()->SetActive(true);
    EXPECT_EQ(Engine::Camera::Main(), first);
}

TEST(CameraContentTest, ReadsAuthoredFields) {
    // Registered before the scene loads, so that the "$type" names in its text can be resolved.
    Engine::RegisterPlatformCameraTypes(Engine::TypeRegistry::Global());
    Tests::TestHost host;
    // The mask 5 is binary 101, so layers 0 and 2 are drawn and layer 1 is not. The second
    // renderer has no fields, to show what its defaults are.
    host.WriteContent("scenes/Cams.json", R"({ "objects": [
      { "name": "Main", "tag": "MainCamera", "components": [
        { "$type": "Engine.Camera", "fields": { "fieldOfView": 40, "nearClipPlane": 0.1, "farClipPlane": 250,
          "orthographic": true, "orthographicSize": 8, "cullingMask": 5 } } ] },
      { "name": "Box", "components": [
        { "$type": "Engine.Renderer", "fields": { "localBounds": { "center": [0, 1, 0], "size": [2, 4, 6] } } },
        { "$type": "Engine.Renderer", "fields": {} } ] } ] })");
    host.GetRuntime().LoadScene("Cams");
    Engine::Camera* camera = Engine::Camera::Main();
    // Fatal, because the checks below dereference the pointer.
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetGameObject()->GetName(), "Main");
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 40.0f);
    EXPECT_FLOAT_EQ(camera->GetNearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(camera->GetFarClipPlane(), 250.0f);
    EXPECT_TRUE(camera->IsOrthographic());
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 8.0f);
    EXPECT_TRUE(camera->RendersLayer(0));
    EXPECT_FALSE(camera->RendersLayer(1));
    EXPECT_TRUE(camera->RendersLayer(2));

    Engine::GameObject* box = host.GetRuntime().FindByPath("Box");
    ASSERT_NE(box, nullptr);
    std::vector<Engine::Renderer*> renderers;
    box->GetComponents(renderers);
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_EQ(renderers[0]->GetLocalBounds(), Engine::Bounds({0, 1, 0}, {2, 4, 6}));
    // With no authored box a renderer falls back to a unit cube centred on its origin.
    EXPECT_EQ(renderers[1]->GetLocalBounds(), Engine::Bounds({0, 0, 0}, {1, 1, 1}));
}

}  // namespace ProjectionTestsLocal
