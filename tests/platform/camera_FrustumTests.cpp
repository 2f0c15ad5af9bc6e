/*
 * Checks box arithmetic, the camera's six frustum planes, box-against-frustum tests and the
 * visibility of renderers. The tests build up in that order: plain Bounds first, then planes taken
 * from a camera, then renderers whose local box is carried into the world by their transform and
 * tested against cameras. The camera tests share a fixture with a square screen, a 90 degree view
 * and a far plane at 100, so the expected edges can be worked out by hand. The renderer fixture
 * extends it, so its tests start with one camera at the origin looking along +Z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/camera/Bounds.h"
#include "platform/camera/Camera.h"
#include "platform/camera/GeometryUtility.h"
#include "platform/camera/Renderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestHost.h"

namespace FrustumTestsLocal {

// Compares each component with a non-fatal check, so one call can report all three axes that
// differ.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CameraBoundsTest, BoxArithmetic) {
    Engine::Bounds box({1, 2, 3}, {2, 4, 6});  // centre and full size
    ExpectNear(box.extents, {1, 2, 3});
    ExpectNear(box.GetMin(), {0, 0, 0});
    ExpectNear(box.GetMax(), {2, 4, 6});
    EXPECT_EQ(Engine::Bounds::FromMinMax({0, 0, 0}, {2, 4, 6}), box);

    EXPECT_TRUE(box.Contains({2, 4, 6}));
    EXPECT_TRUE(box.Contains({1, 1, 1}));
    EXPECT_FALSE(box.Contains({2.01f, 1, 1}));
    // The first box spans x 0 to 2 and this one 2 to 4, so they share only the plane x = 2, which
    // counts as an overlap. The next box starts at x 2.5 and leaves a gap.
    EXPECT_TRUE(box.Intersects(Engine::Bounds({3, 2, 3}, {2, 2, 2})));   // touching faces
    EXPECT_FALSE(box.Intersects(Engine::Bounds({3.5f, 2, 3}, {2, 2, 2})));

    box.Encapsulate(glm::vec3(-1, 5, 3));
    ExpectNear(box.GetMin(), {-1, 0, 0});
    ExpectNear(box.GetMax(), {2, 5, 6});
    // The added box spans z 9 to 11 and reaches down to y -1, so the union is (-1, -1, 0) to (2,
    // 5, 11).
    box.Encapsulate(Engine::Bounds({0, 0, 10}, {2, 2, 2}));
    ExpectNear(box.GetMax(), {2, 5, 11});
    // The amount is added to the full size, so each face moves out by half of it: x -1 to 2
    // becomes -2 to 3.
    box.Expand(2.0f);
    ExpectNear(box.GetMin(), {-2, -2, -1});
    ExpectNear(box.GetMax(), {3, 6, 12});
    ExpectNear(box.ClosestPoint({10, 0, 0}), {3, 0, 0});
    // The nearest point is (3, 0, 0), 7 away, and the result is the square, 49. A point within the
    // box is its own nearest point and gives 0.
    EXPECT_FLOAT_EQ(box.SqrDistance({10, 0, 0}), 49.0f);
    EXPECT_FLOAT_EQ(box.SqrDistance({0, 0, 0}), 0.0f);
}

// The near plane is left at the camera's default of 0.3, which the near cases below rely on. The
// host is a member, so it is built before SetUp creates any object and still exists when TearDown
// runs.
class CameraFrustumTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Equal width and height give an aspect of 1, which makes the left and right edges match
        // the top and bottom ones. The resolution is shared state, so TearDown resets it.
        Engine::Screen::SetResolution(800, 800);
        auto* object = Engine::GameObject::Create("Camera");
        camera = object->AddComponent<Engine::Camera>();
        camera->SetFieldOfView(90.0f);  // at depth d the view spans -d..d on both axes
        camera->SetFarClipPlane(100.0f);
    }
    void TearDown() override { Engine::Screen::Reset(); }

    Tests::TestHost host;
    Engine::Camera* camera = nullptr;
};

TEST_F(CameraFrustumTest, PlanesPointInwardInEngineOrder) {
    Engine::GeometryUtility::FrustumPlanes planes;
    Engine::GeometryUtility::CalculateFrustumPlanes(*camera, planes);
    struct PlaneCase {
        const char* name;
        glm::vec3 inside;
        glm::vec3 outside;
    };
    // The row order is the plane order under test, since row i is checked against planes[i]. At
    // depth 10 the side edges lie at 10 units, so each pair of points sits 0.1 to either side of
    // its edge.
    const std::vector<PlaneCase> cases = {
        {"left", {-9.9f, 0, 10}, {-10.1f, 0, 10}},  {"right", {9.9f, 0, 10}, {10.1f, 0, 10}},
        {"bottom", {0, -9.9f, 10}, {0, -10.1f, 10}}, {"top", {0, 9.9f, 10}, {0, 10.1f, 10}},
        {"near", {0, 0, 0.31f}, {0, 0, 0.29f}},      {"far", {0, 0, 99.9f}, {0, 0, 100.1f}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_GT(planes[i].GetDistanceToPoint(cases[i].inside), 0.0f);
        EXPECT_LT(planes[i].GetDistanceToPoint(cases[i].outside), 0.0f);
        // Unit normals make the plane equation yield real distances; without them the signs above
        // could still be right while the lengths were not.
        EXPECT_NEAR(glm::length(planes[i].normal), 1.0f, 1e-5f);
    }
    // The near plane is at 0.3, so a point at depth 1.3 is exactly 1 in front of it.
    EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, 1.3f}), 1.0f, 1e-4f);  // normalised: a true distance
}

TEST_F(CameraFrustumTest, BoxesInsideOutsideAndStraddling) {
    struct BoxCase {
        const char* name;
        Engine::Bounds box;
        bool visible;
    };
    // The view widens with depth, so a box is judged at its far side too. The one left of view
    // spans x -14 to -12 and z 9 to 11, where the edge reaches only -11, so it is out; the
    // straddling one spans x -11.5 to -9.5 and crosses the edge. Boxes of zero size act as points.
    const std::vector<BoxCase> cases = {
        {"inside", {{0, 0, 10}, {1, 1, 1}}, true},
        {"behind", {{0, 0, -10}, {1, 1, 1}}, false},
        {"beyond far", {{0, 0, 150}, {1, 1, 1}}, false},
        {"left of view", {{-13, 0, 10}, {2, 2, 2}}, false},
        {"above view", {{0, 13, 10}, {2, 2, 2}}, false},
        {"straddles left", {{-10.5f, 0, 10}, {2, 2, 2}}, true},
        {"straddles top", {{0, 10.5f, 10}, {2, 2, 2}}, true},
        {"straddles near", {{0, 0, 0}, {1, 1, 1}}, true},
        {"straddles far", {{0, 0, 100.5f}, {2, 2, 2}}, true},
        {"holds the frustum", {{0, 0, 0}, {1000, 1000, 1000}}, true},
        {"flat point inside", {{3, -2, 40}, {0, 0, 0}}, true},
        {"flat point outside", {{50, 0, 40}, {0, 0, 0}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(camera->IsInFrustum(c.box), c.visible);
    }
}

// The laid-out planes hold the planes' numbers and answer as the planes,
// box by box: boxes scattered around several views, many of them across an
// edge of the view.
TEST_F(CameraFrustumTest, LaidOutPlanesAnswerAsThePlanes) {
    struct Pose {
        glm::vec3 position;
        glm::vec3 euler;
        bool orthographic;
    };
    // The poses cover no rotation, a tilted view, a turn about all three axes, and an orthographic
    // view straight down.
    const std::vector<Pose> poses = {
        {{0, 0, 0}, {0, 0, 0}, false},
        {{3, 12, -7}, {50, 20, 0}, false},
        {{-40, 2, 9}, {10, -135, 5}, false},
        {{5, 30, 5}, {90, 0, 0}, true},
    };
    // A fixed seed gives a repeatable run. The multiplication wraps modulo 2^32, which is well
    // defined for unsigned values, and the top 24 bits fit a float exactly, so the fraction lies
    // in 0 to just under 1.
    std::uint32_t seed = 12345u;
    const auto next = [&seed](float low, float high) {
        seed = seed * 1664525u + 1013904223u;
        return low + (high - low) * float(seed >> 8) / float(1u << 24);
    };
    // These counts guard against an empty comparison: if every box fell on one side, both tests
    // could agree without having been exercised.
    int inside = 0, outside = 0;
    for (const Pose& pose : poses) {
        camera->GetTransform()->SetPosition(pose.position);
        camera->GetTransform()->SetEulerAngles(pose.euler);
        camera->SetOrthographic(pose.orthographic);
        const glm::mat4 worldToProjection = camera->GetViewProjectionMatrix();
        Engine::GeometryUtility::FrustumPlanes planes;
        Engine::GeometryUtility::CalculateFrustumPlanes(worldToProjection, planes);
        Engine::GeometryUtility::PlaneLanes lanes;
        Engine::GeometryUtility::CalculateFrustumPlanes(worldToProjection, lanes);
        // The very same numbers, the camera's kept planes too.
        Engine::GeometryUtility::FrustumPlanes back;
        Engine::GeometryUtility::PlanesFromLanes(lanes, back);
        // Compares bytes rather than values within a tolerance, so both ways of building the
        // planes must round alike and even a zero of the other sign fails.
        EXPECT_EQ(std::memcmp(&back, &planes, sizeof planes), 0);
        EXPECT_EQ(std::memcmp(&camera->FrustumPlanes(), &planes, sizeof planes), 0);
        for (int i = 0; i < 4000; ++i) {
            // Chosen in the camera's own space and then moved into the world, so each pose gets
            // the same kind of spread: depth -5 to 110 reaches behind the eye and past the far
            // plane at 100.
            const glm::vec3 local(next(-60, 60), next(-60, 60), next(-5, 110));
            const glm::vec3 size(next(0, 6), next(0, 6), next(0, 6));
            const Engine::Bounds box(camera->GetTransform()->TransformPoint(local), size);
            // The answer from the plain planes is the reference for both the lanes and the
            // camera's own test.
            const bool expected = Engine::GeometryUtility::TestPlanesAABB(planes, box);
            // A fatal check stops at the first box that differs, instead of reporting up to 4000
            // of them for a pose.
            ASSERT_EQ(Engine::GeometryUtility::TestPlanesAABB(lanes, box), expected) << "box " << i;
            ASSERT_EQ(camera->IsInFrustum(box), expected) << "box " << i;
            (expected ? inside : outside) += 1;
        }
        // A box on the far plane of each view, and one past it by a hair.
        const glm::vec3 forward = camera->GetTransform()->Forward();
        // Rounding may put this zero-size box on either side of the plane, so only agreement
        // between the two tests is required, not a particular answer.
        const Engine::Bounds onFar(pose.position + forward * 100.0f, glm::vec3(0.0f));
        EXPECT_EQ(Engine::GeometryUtility::TestPlanesAABB(lanes, onFar),
                  Engine::GeometryUtility::TestPlanesAABB(planes, onFar));
    }
    // Both answers were given often.
    EXPECT_GT(inside, 1000);
    EXPECT_GT(outside, 1000);
    // A matrix with no planes in it gives the flat plane in every place.
    Engine::GeometryUtility::FrustumPlanes flat, back;
    // The rows of a zero matrix give normals of zero length, which cannot be normalised, so both
    // paths must fall back to the same plane, with normal (0, 1, 0).
    Engine::GeometryUtility::CalculateFrustumPlanes(glm::mat4(0.0f), flat);
    Engine::GeometryUtility::PlaneLanes lanes;
    Engine::GeometryUtility::CalculateFrustumPlanes(glm::mat4(0.0f), lanes);
    Engine::GeometryUtility::PlanesFromLanes(lanes, back);
    EXPECT_EQ(std::memcmp(&back, &flat, sizeof flat), 0);
    EXPECT_EQ(back[3].normal, glm::vec3(0, 1, 0));
}

TEST_F(CameraFrustumTest, OrthographicFrustumIsABox) {
    camera->SetOrthographic(true);
    // The size is half the height, so with aspect 1 the view spans -4 to 4 on both axes at any
    // depth. The box at x 3.5 ends at 3.75 and is in; the one at x 5 starts at 4.75 and is out.
    camera->SetOrthographicSize(4.0f);
    EXPECT_TRUE(camera->IsInFrustum({{3.5f, 0, 90}, {0.5f, 0.5f, 0.5f}}));
    EXPECT_FALSE(camera->IsInFrustum({{5, 0, 90}, {0.5f, 0.5f, 0.5f}}));
    EXPECT_FALSE(camera->IsInFrustum({{0, 0, -1}, {0.5f, 0.5f, 0.5f}}));
}

class CameraRendererTest : public CameraFrustumTest {
protected:
    // The renderer keeps its default local box, a unit cube around the object's origin, so it
    // reaches 0.5 to each side until a test sets another.
    Engine::Renderer* MakeRenderer(glm::vec3 position) {
        auto* object = Engine::GameObject::Create("Crate");
        object->GetTransform().SetPosition(position);
        return object->AddComponent<Engine::Renderer>();
    }
};

TEST_F(CameraRendererTest, WorldBoundsFollowTheTransform) {
    Engine::Renderer* renderer = MakeRenderer({10, 0, 0});
    renderer->SetLocalBounds(Engine::Bounds({1, 0, 0}, {4, 2, 2}));
    ExpectNear(renderer->GetBounds().center, {11, 0, 0});
    ExpectNear(renderer->GetBounds().extents, {2, 1, 1});

    Engine::Transform& transform = renderer->GetGameObject()->GetTransform();
    transform.SetEulerAngles({0, 90, 0});  // local +X turns to world -Z
    transform.SetLocalScale({2, 2, 2});
    // Scale applies before the turn: the local centre (1, 0, 0) becomes (2, 0, 0) and then (0, 0,
    // -2). The extents (2, 1, 1) double to (4, 2, 2) and swap x with z.
    ExpectNear(renderer->GetBounds().center, {10, 0, -2});
    ExpectNear(renderer->GetBounds().extents, {2, 2, 4});

    transform.SetEulerAngles({0, 45, 0});
    transform.SetLocalScale({1, 1, 1});
    // The world box stays axis-aligned, so a turned box needs a larger one around it. At 45
    // degrees each of x and z takes 2 and 1 times the cosine, about 2.12.
    const float reach = (2.0f + 1.0f) * std::sqrt(0.5f);
    ExpectNear(renderer->GetBounds().extents, {reach, 1, reach});

    auto* parent = Engine::GameObject::Create("Shelf");
    parent->GetTransform().SetPosition({0, 5, 0});
    // Passing false keeps the local position, so the object moves with the shelf from (10, 0, 0)
    // to (10, 5, 0), and its box centre to (11, 5, 0).
    transform.SetParent(&parent->GetTransform(), false);
    transform.SetLocalEulerAngles({0, 0, 0});
    ExpectNear(renderer->GetBounds().center, {11, 5, 0});
}

// The world box is kept between reads; each change below is seen by the
// next read, as a renderer added after the change and never read sees it.
TEST_F(CameraRendererTest, AKeptWorldBoxFollowsEachChange) {
    struct Change {
        const char* name;
        std::function<void(Engine::Renderer&)> change;
    };
    const Engine::Bounds local(glm::vec3(1, 0, 0), glm::vec3(4, 2, 2));
    const std::vector<Change> changes = {
        {"moved", [](Engine::Renderer& r) { r.GetTransform()->Translate({3, 0, 1}); }},
        {"turned", [](Engine::Renderer& r) { r.GetTransform()->Rotate({0, 30, 0}); }},
        {"scaled", [](Engine::Renderer& r) { r.GetTransform()->SetLocalScale({2, 1, 3}); }},
        {"parent moved", [](Engine::Renderer& r) { r.GetTransform()->GetParent()->Translate({0, 5, 0}); }},
        {"parent turned", [](Engine::Renderer& r) { r.GetTransform()->GetParent()->Rotate({0, 0, 45}); }},
        {"reparented", [](Engine::Renderer& r) { r.GetTransform()->SetParent(nullptr, false); }},
        {"local box set", [](Engine::Renderer& r) { r.SetLocalBounds(Engine::Bounds({0, 2, 0}, {1, 6, 1})); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // Each change gets a new parent and renderer, so no change builds on an earlier one.
        auto* parent = Engine::GameObject::Create("Shelf");
        parent->GetTransform().SetPosition({0, 1, 20});
        Engine::Renderer* used = MakeRenderer({2, 0, 0});
        used->GetTransform()->SetParent(&parent->GetTransform(), false);
        used->SetLocalBounds(local);
        // This read fills the kept box before the change; without it, the read afterwards would
        // compute a first box and could not show a stale one.
        const Engine::Bounds before = used->GetBounds();
        EXPECT_EQ(used->GetBounds(), before);
        c.change(*used);
        auto* fresh = used->GetGameObject()->AddComponent<Engine::Renderer>();
        // Copied from the used renderer after the change, because the last change replaces the
        // local box itself.
        fresh->SetLocalBounds(used->GetLocalBounds());
        EXPECT_EQ(used->GetBounds(), fresh->GetBounds());
        // Makes sure the change really altered the box, as otherwise a stale box would pass the
        // comparison above.
        EXPECT_NE(used->GetBounds(), before);
    }
}

TEST_F(CameraRendererTest, VisibilityAfterMovingTheObject) {
    Engine::Renderer* renderer = MakeRenderer({0, 0, 10});
    EXPECT_TRUE(renderer->IsVisible());
    EXPECT_TRUE(renderer->IsVisibleFrom(camera));

    Engine::Transform& transform = renderer->GetGameObject()->GetTransform();
    transform.SetPosition({0, 0, -10});
    EXPECT_FALSE(renderer->IsVisible());
    // At x -10.4 the unit box spans -10.9 to -9.9 and crosses the edge. At -11.2 its right side is
    // -10.7, beyond the edge of -10.5 at the box's far depth, so it is out.
    transform.SetPosition({-10.4f, 0, 10});  // half in view through its box
    EXPECT_TRUE(renderer->IsVisible());
    transform.SetPosition({-11.2f, 0, 10});
    EXPECT_FALSE(renderer->IsVisible());

    transform.SetPosition({0, 0, 10});
    camera->GetTransform()->SetEulerAngles({0, 180, 0});  // the camera turns away
    EXPECT_FALSE(renderer->IsVisible());
    // From z 20, facing -Z, the object at z 10 is again 10 units ahead.
    camera->GetTransform()->SetPosition({0, 0, 20});  // and looks back from behind it
    EXPECT_TRUE(renderer->IsVisible());
}

TEST_F(CameraRendererTest, VisibleToAnyEnabledCameraOfItsLayer) {
    Engine::Renderer* renderer = MakeRenderer({0, 0, -10});
    EXPECT_FALSE(renderer->IsVisible());

    auto* rear = Engine::GameObject::Create("Rear");
    // The rear camera shares the origin but faces -Z, so it sees the object at z -10 that the
    // first camera has behind it.
    rear->GetTransform().SetEulerAngles({0, 180, 0});
    Engine::Camera* rearCamera = rear->AddComponent<Engine::Camera>();
    EXPECT_TRUE(renderer->IsVisible());
    EXPECT_FALSE(renderer->IsVisibleFrom(camera));
    EXPECT_TRUE(renderer->IsVisibleFrom(rearCamera));

    renderer->GetGameObject()->SetLayer(3);
    // Bit n of the mask stands for layer n. This mask clears only bit 3 and so hides the object,
    // while 1 << 3 keeps that layer alone.
    rearCamera->SetCullingMask(~(1 << 3));
    EXPECT_FALSE(renderer->IsVisible());
    rearCamera->SetCullingMask(1 << 3);
    EXPECT_TRUE(renderer->IsVisible());

    rearCamera->SetEnabled(false);
    EXPECT_FALSE(renderer->IsVisible());
    EXPECT_TRUE(renderer->IsVisibleFrom(rearCamera));  // asked directly, the frustum alone decides
    EXPECT_FALSE(renderer->IsVisibleFrom(nullptr));
}

TEST_F(CameraRendererTest, DisabledOrInactiveRenderersAreNotVisible) {
    Engine::Renderer* renderer = MakeRenderer({0, 0, 10});
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->IsVisible());
    // A disabled renderer is hidden even when a camera is asked directly, unlike a disabled
    // camera, which still answers from its frustum.
    EXPECT_FALSE(renderer->IsVisibleFrom(camera));
    renderer->SetEnabled(true);
    renderer->GetGameObject()->SetActive(false);
    EXPECT_FALSE(renderer->IsVisible());
    renderer->GetGameObject()->SetActive(true);
    EXPECT_TRUE(renderer->IsVisible());

    // An inactive camera object counts like a disabled camera, so no camera is left to see the
    // renderer.
    camera->GetGameObject()->SetActive(false);
    EXPECT_FALSE(renderer->IsVisible());
}

}  // namespace FrustumTestsLocal
