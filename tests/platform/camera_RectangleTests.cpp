/*
 * Checks the conversions between screen pixels, world points and a rectangle's own coordinates,
 * first without a camera (overlay, a null camera) and then through a perspective of a camera
 * object. A rectangle is handed over either as a plane, with an origin and two axes, or as four
 * world corners with a size and pivot, and CornersOf turns the first form into the second so both
 * can be held to the same answer. The fixture fixes the screen at 800 x 600, which is why (400,
 * 300) stands for the centre throughout.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/camera/RectanglePlane.h"
#include "platform/camera/RectangleUtility.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestHost.h"

namespace RectangleTestsLocal {

using Corners = std::array<glm::vec3, 4>;

// Corners in the order bottom left, top left, top right, bottom right.
Corners CornersOf(const Engine::RectanglePlane& plane, glm::vec2 size, glm::vec2 pivot) {
    // The pivot is the local origin, so the rectangle reaches from -pivot * size to that plus
    // size. A 200 x 100 size with pivot (0.5, 0.5) runs from (-100, -50) to (100, 50).
    const glm::vec2 min = -pivot * size;
    const glm::vec2 max = min + size;
    return {plane.LocalToWorld(min), plane.LocalToWorld({min.x, max.y}), plane.LocalToWorld(max),
            plane.LocalToWorld({max.x, min.y})};
}

// Failures are reported from inside this helper, so callers that loop over cases add a
// SCOPED_TRACE to show which case failed. The checks are non-fatal, and both axes are reported.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class CameraRectangleTest : public ::testing::Test {
protected:
    // The host is a member, so it is already constructed when the resolution is set and still
    // alive when TearDown resets it.
    void SetUp() override { Engine::Screen::SetResolution(800, 600); }
    void TearDown() override { Engine::Screen::Reset(); }
    Tests::TestHost host;
};

struct LocalCase {
    glm::vec2 screen;
    glm::vec2 local;
};

TEST_F(CameraRectangleTest, OverlayScreenPointToLocalPoint) {
    // A 200 x 100 rectangle from (100, 200) to (300, 300) on the screen, pivot in the centre.
    const Corners corners = {glm::vec3(100, 200, 0), glm::vec3(100, 300, 0), glm::vec3(300, 300, 0),
                             glm::vec3(300, 200, 0)};
    // The expected value is (fraction across the rectangle - pivot) * size. For (250, 260) the
    // fractions are 0.75 and 0.6, giving (50, 10). The point (0, 0) lies outside and still
    // converts, since the plane has no bounds here.
    const std::vector<LocalCase> cases = {
        {{200, 250}, {0, 0}},      {{100, 200}, {-100, -50}}, {{300, 300}, {100, 50}},
        {{0, 0}, {-200, -250}},    {{250, 260}, {50, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y);
        // Starts at a value that no case expects, so a call that returned true without writing the
        // result would fail.
        glm::vec2 local{-1.0f};
        ASSERT_TRUE(Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(corners, {200, 100}, {0.5f, 0.5f},
                                                                                 c.screen, nullptr, local));
        ExpectNear(local, c.local);
    }

    // Measured from the pivot: with the pivot at the bottom left the same point reads differently.
    glm::vec2 local;
    ASSERT_TRUE(Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(corners, {200, 100}, {0, 0}, {200, 250},
                                                                             nullptr, local));
    ExpectNear(local, {100, 50});
    ASSERT_TRUE(Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(corners, {200, 100}, {1, 0}, {200, 250},
                                                                             nullptr, local));
    ExpectNear(local, {-100, 50});
}

TEST_F(CameraRectangleTest, OverlayHonoursCanvasScaleAndRotation) {
    // Canvas scale 2: the 100 x 50 rectangle covers 200 x 100 pixels.
    const Corners scaled = {glm::vec3(100, 200, 0), glm::vec3(100, 300, 0), glm::vec3(300, 300, 0),
                            glm::vec3(300, 200, 0)};
    glm::vec2 local;
    // The size is in local units while the corners are in pixels, so the scale comes from their
    // ratio. The top right corner is 100 pixels right of the centre, which is 50 local units.
    ASSERT_TRUE(Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(scaled, {100, 50}, {0.5f, 0.5f},
                                                                             {300, 300}, nullptr, local));
    ExpectNear(local, {50, 25});

    // Turned a quarter about the view axis: local +X points up the screen.
    Engine::RectanglePlane turned;
    // A local point maps to origin + x * right + y * up, so (50, 0) lands on (400, 350), and (0,
    // 20) on (380, 300) because up points to the left.
    turned.origin = {400, 300, 0};
    turned.right = {0, 1, 0};
    turned.up = {-1, 0, 0};
    ASSERT_TRUE(Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(turned, {400, 350}, nullptr, local));
    ExpectNear(local, {50, 0});
    ASSERT_TRUE(Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(
        CornersOf(turned, {200, 100}, {0.5f, 0.5f}), {200, 100}, {0.5f, 0.5f}, {380, 300}, nullptr, local));
    ExpectNear(local, {0, 20});

    // Away from the screen plane or tilted, overlay still looks straight along +Z.
    Engine::RectanglePlane tilted;
    // The 60 degree turn about Y shrinks the right axis to cos 60 = 0.5 on the screen. Ten pixels
    // to the right are therefore 20 local units, while the unturned vertical axis keeps 10 as 10.
    // The depth of 50 has no effect.
    tilted.origin = {400, 300, 50};
    tilted.right = glm::vec3(Engine::Math::Euler({0, 60, 0}) * glm::vec4(1, 0, 0, 0));
    tilted.up = {0, 1, 0};
    ASSERT_TRUE(Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(tilted, {410, 310}, nullptr, local));
    ExpectNear(local, {20, 10});
}

TEST_F(CameraRectangleTest, CameraModeRoundTripsThroughTheUiCamera) {
    auto* object = Engine::GameObject::Create("UICamera");
    // Ten units back along Z puts the canvas plane at z = 0 in front of the camera, which looks
    // along +Z.
    object->GetTransform().SetPosition({0, 0, -10});
    Engine::Camera* uiCamera = object->AddComponent<Engine::Camera>();

    // A canvas plane at z = 0, 0.01 world units per local unit, pivot at the origin.
    Engine::RectanglePlane canvas;
    canvas.origin = {0, 0, 0};
    canvas.right = {0.01f, 0, 0};
    canvas.up = {0, 0.01f, 0};

    glm::vec2 local{-1.0f};
    ASSERT_TRUE(Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(canvas, {400, 300}, uiCamera, local));
    ExpectNear(local, {0, 0});

    // Each point goes local to world to screen and back, so the test needs no pixel values worked
    // out by hand. The list mixes signs and leaves the centre on both axes, which would expose a
    // swapped or mirrored axis.
    const std::vector<glm::vec2> points = {{100, 50}, {-250, 120}, {0, -300}, {333, 333}};
    for (const glm::vec2& expected : points) {
        SCOPED_TRACE(testing::Message() << expected.x << "," << expected.y);
        const glm::vec2 screen = Engine::RectangleUtility::WorldToScreenPoint(uiCamera, canvas.LocalToWorld(expected));
        ASSERT_TRUE(Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(canvas, screen, uiCamera, local));
        // The tolerance is in local units: 0.02 of them is 0.0002 world units at this canvas
        // scale, leaving room for float error in the two projections.
        ExpectNear(local, expected, 2e-2f);
    }

    // The same through the corner form, on a canvas tilted toward the camera.
    Engine::RectanglePlane tilted = canvas;
    const glm::quat tilt = Engine::Math::Euler({-30, 0, 0});
    // Both axes take the same rotation, so they stay perpendicular and keep their 0.01 length.
    tilted.right = tilt * canvas.right;
    tilted.up = tilt * canvas.up;
    // Size and pivot must match those passed with the corners below, otherwise the recovered point
    // would be scaled or shifted.
    const Corners corners = CornersOf(tilted, {400, 300}, {0.5f, 0.5f});
    const glm::vec2 screen = Engine::RectangleUtility::WorldToScreenPoint(uiCamera, tilted.LocalToWorld({120, -80}));
    ASSERT_TRUE(Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(corners, {400, 300}, {0.5f, 0.5f}, screen,
                                                                             uiCamera, local));
    ExpectNear(local, {120, -80}, 2e-2f);
}

TEST_F(CameraRectangleTest, NoLocalPointWhenTheViewMissesThePlane) {
    auto* object = Engine::GameObject::Create("UICamera");
    Engine::Camera* uiCamera = object->AddComponent<Engine::Camera>();
    // Set once and checked after the last call, so a single comparison covers all four failing
    // conversions.
    glm::vec2 local{7.0f, 7.0f};

    // The camera was left at its starting pose, looking along +Z from the origin, so a plane at z
    // = -5 could only be met by going backwards along the view ray.
    Engine::RectanglePlane behind;
    behind.origin = {0, 0, -5};
    EXPECT_FALSE(Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(behind, {400, 300}, uiCamera, local));

    Engine::RectanglePlane edgeOn;  // contains the viewing direction
    edgeOn.origin = {0, 0, 5};
    edgeOn.right = {0, 0, 1};
    edgeOn.up = {0, 1, 0};
    EXPECT_FALSE(Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(edgeOn, {400, 300}, uiCamera, local));
    // Overlay looks along +Z as well, so the same plane is edge-on without a camera too.
    EXPECT_FALSE(Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(edgeOn, {400, 300}, nullptr, local));

    // Bottom left equals top left, so the rectangle has width but no height, and no vertical
    // coordinate can be worked out.
    const Corners flat = {glm::vec3(100, 100, 0), glm::vec3(100, 100, 0), glm::vec3(300, 100, 0),
                          glm::vec3(300, 100, 0)};
    EXPECT_FALSE(Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(flat, {200, 0}, {0.5f, 0.5f},
                                                                              {150, 100}, nullptr, local));
    ExpectNear(local, {7, 7});  // untouched on failure
}

TEST_F(CameraRectangleTest, ContainsScreenPointIncludesTheLowerEdgesOnly) {
    const Corners corners = {glm::vec3(100, 200, 0), glm::vec3(100, 300, 0), glm::vec3(300, 300, 0),
                             glm::vec3(300, 200, 0)};
    struct ContainsCase {
        glm::vec2 screen;
        bool inside;
    };
    // The rule is half-open: the left and bottom edges count, the right and top ones do not. Two
    // rectangles that share an edge therefore never both claim a point on it.
    const std::vector<ContainsCase> cases = {
        {{200, 250}, true}, {{100, 200}, true}, {{299.9f, 299.9f}, true}, {{300, 250}, false},
        {{200, 300}, false}, {{99, 250}, false}, {{200, 199}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y);
        EXPECT_EQ(Engine::RectangleUtility::RectangleContainsScreenPoint(corners, c.screen, nullptr), c.inside);
    }
}

// Turned and tilted rectangles: the quick test against the corners' box
// answers as the full one over a grid of points round and on the edges.
TEST_F(CameraRectangleTest, ContainsScreenPointAnswersAsTheFullTestForTurnedRectangles) {
    // In turn: a square turned 45 degrees, a rectangle whose corners differ in depth, and an
    // upright one. The first matters most for a box test, since (110, 110) is inside its box but
    // outside the square.
    const std::vector<Corners> shapes = {
        {glm::vec3(200, 100, 0), glm::vec3(100, 200, 0), glm::vec3(200, 300, 0), glm::vec3(300, 200, 0)},
        {glm::vec3(100, 100, -40), glm::vec3(100, 300, 40), glm::vec3(250, 300, 90), glm::vec3(250, 100, 10)},
        {glm::vec3(100, 200, 0), glm::vec3(100, 300, 0), glm::vec3(300, 300, 0), glm::vec3(300, 200, 0)},
    };
    int inside = 0;
    for (const Corners& corners : shapes)
        for (float x = 90; x <= 310; x += 2.5f)
            for (float y = 90; y <= 310; y += 2.5f) {
                // With size 1 and pivot 0 the local point is the fraction across the rectangle, so
                // containment becomes 0 <= fraction < 1 on both axes.
                glm::vec2 fraction(-1.0f);
                const bool full = Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(
                                      corners, glm::vec2(1.0f), glm::vec2(0.0f), {x, y}, nullptr, fraction) &&
                                  fraction.x >= 0.0f && fraction.x < 1.0f && fraction.y >= 0.0f && fraction.y < 1.0f;
                // Subtracting the vector's data pointer from the loop reference gives the shape's
                // index for the message.
                ASSERT_EQ(Engine::RectangleUtility::RectangleContainsScreenPoint(corners, {x, y}, nullptr), full)
                    << x << "," << y << " in shape " << (&corners - shapes.data());
                inside += full ? 1 : 0;
            }
    EXPECT_GT(inside, 1000);  // the grid meets every shape well inside too
}

TEST_F(CameraRectangleTest, WorldToScreenPointOverlayPassesThrough) {
    // Without a camera, world x and y already are pixels, and z is dropped.
    ExpectNear(Engine::RectangleUtility::WorldToScreenPoint(nullptr, {12, 34, 56}), {12, 34});
    auto* object = Engine::GameObject::Create("Camera");
    Engine::Camera* camera = object->AddComponent<Engine::Camera>();
    // A point straight ahead of the camera projects to the middle of the 800 x 600 screen,
    // whatever its distance.
    ExpectNear(Engine::RectangleUtility::WorldToScreenPoint(camera, {0, 0, 10}), {400, 300});
}

}  // namespace RectangleTestsLocal
