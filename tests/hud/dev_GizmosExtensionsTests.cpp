/*
 * Checks the debug drawing helpers by inspecting recorded commands instead of rendered pixels.
 * Gizmos keeps its command list, colour and matrix as static state, so the fixture resets it
 * around each test, and tests that draw several shapes clear the list in between. One
 * parameterised test covers the colour rule for the members that take a colour; the others check
 * line counts, extents and degenerate input. Timed bounds go to the separate line list of
 * Engine::Debug.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "hud/dev/GizmosExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/debugdraw/Gizmos.h"
#include "platform/render/Debug.h"
#include "tests/support/TestHost.h"

namespace HudTests {
namespace GizmosExtensionsTestsLocal {

using Engine::Color;
using Engine::Gizmos;
using Tundralis::GizmosExtensions;

// Blue serves as the current colour and Red as the explicit one, so a command shows by its colour
// which of the two was used.
const Color Blue(0.0f, 0.0f, 1.0f, 1.0f);
const Color Red(1.0f, 0.0f, 0.0f, 1.0f);

// Reset on both sides, so a test neither inherits commands, colour or matrix nor leaves them
// behind.
class GizmosTest : public ::testing::Test {
protected:
    GizmosTest() { Gizmos::Reset(); }
    ~GizmosTest() override { Gizmos::Reset(); }

    static size_t Count(Gizmos::Kind kind) {
        size_t count = 0;
        for (const Gizmos::Command& command : Gizmos::Commands()) count += command.kind == kind ? 1 : 0;
        return count;
    }
};

// Every member draws in the colour given, or in the current one for the all-zero
// colour, and leaves the current colour as it found it.
struct ColourCase {
    std::string name;
    // The lambda fixes the shape's geometry and leaves the colour open, so a single test body can
    // run any member twice.
    std::function<void(const Color&)> draw;
    friend void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }
};

class GizmoColours : public GizmosTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(GizmoColours, AllZeroKeepsTheCurrentColourAndTheColourIsRestored) {
    Gizmos::SetColor(Blue);
    // All zeros mean that no colour was given, which is why fully transparent black cannot be
    // requested as a colour.
    GetParam().draw(Color(0, 0, 0, 0));
    ASSERT_FALSE(Gizmos::Commands().empty());
    for (const Gizmos::Command& command : Gizmos::Commands()) EXPECT_EQ(command.color, Blue);
    EXPECT_EQ(Gizmos::GetColor(), Blue);

    // Clearing drops the commands but keeps the current colour: Blue is still expected at the end
    // without being set again.
    Gizmos::ClearCommands();
    GetParam().draw(Red);
    ASSERT_FALSE(Gizmos::Commands().empty());
    for (const Gizmos::Command& command : Gizmos::Commands()) EXPECT_EQ(command.color, Red);
    EXPECT_EQ(Gizmos::GetColor(), Blue);
}

INSTANTIATE_TEST_SUITE_P(
    Members, GizmoColours,
    ::testing::Values(
        ColourCase{"Line", [](const Color& c) { GizmosExtensions::DrawLine({0, 0, 0}, {1, 0, 0}, c); }},
        ColourCase{"Circle", [](const Color& c) { GizmosExtensions::DrawCircle({0, 0, 0}, {0, 1, 0}, c, 2.0f); }},
        ColourCase{"Arrow", [](const Color& c) { GizmosExtensions::DrawArrow({0, 0, 0}, {0, 0, 3}, c); }},
        ColourCase{"Capsule", [](const Color& c) { GizmosExtensions::DrawCapsule({0, 0, 0}, {0, 2, 0}, 0.5f, c); }},
        ColourCase{"Cylinder", [](const Color& c) { GizmosExtensions::DrawCylinder({0, 0, 0}, {0, 2, 0}, c); }},
        ColourCase{"BoxCast",
                   [](const Color& c) {
                       // glm's quaternion constructor takes w first, so this is the identity
                       // rotation.
                       GizmosExtensions::DrawBoxCastBox({0, 0, 0}, {1, 1, 1}, glm::quat(1, 0, 0, 0), {1, 0, 0}, 4, c);
                   }},
        ColourCase{"Plane", [](const Color& c) { GizmosExtensions::DrawPlane({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, 1, c); }}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return info.param.name; });

TEST_F(GizmosTest, ACircleWithoutAnUpVectorIsHorizontalOfNinetyOneLines) {
    // The zero up vector stands for world up, so the circle lies flat at its centre's height of 2.
    // The end of each line is a point on the circle, which is why the loop measures b and not a.
    GizmosExtensions::DrawCircle({1, 2, 3}, glm::vec3(0.0f), Color(0, 0, 0, 0), 2.0f);
    const auto& lines = Gizmos::Commands();
    ASSERT_EQ(lines.size(), 91u);
    EXPECT_FLOAT_EQ(glm::length(lines.front().b - lines.front().a), 0.0f) << "the first line has zero length";
    for (const Gizmos::Command& line : lines) {
        EXPECT_NEAR(line.b.y, 2.0f, 1e-5f) << "around world up";
        EXPECT_NEAR(glm::length(line.b - glm::vec3(1, 2, 3)), 2.0f, 1e-4f);
    }
}

TEST_F(GizmosTest, DegenerateShapesDrawWhatTheirRulesSay) {
    // Nothing is recorded here, so the next shape can be drawn without clearing the list first.
    GizmosExtensions::DrawArrow({0, 0, 0}, glm::vec3(0.0f));
    EXPECT_TRUE(Gizmos::Commands().empty()) << "a zero direction draws nothing";

    GizmosExtensions::DrawArrow({0, 0, 0}, {0, 0, 2}, Color(0, 0, 0, 0), 0.0f);
    ASSERT_EQ(Gizmos::Commands().size(), 1u) << "angle 0: only the shaft";
    EXPECT_EQ(Gizmos::Commands()[0].kind, Gizmos::Kind::Ray);
    EXPECT_EQ(Gizmos::Commands()[0].b, glm::vec3(0, 0, 2));

    Gizmos::ClearCommands();
    // With both points equal there is no side to draw, and the capsule shrinks to one sphere that
    // keeps the radius.
    GizmosExtensions::DrawCapsule({1, 1, 1}, {1, 1, 1}, 0.7f);
    ASSERT_EQ(Gizmos::Commands().size(), 1u);
    EXPECT_EQ(Gizmos::Commands()[0].kind, Gizmos::Kind::WireSphere);
    EXPECT_FLOAT_EQ(Gizmos::Commands()[0].radius, 0.7f);

    Gizmos::ClearCommands();
    GizmosExtensions::DrawPlane({3, 0, 0}, {3, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(Gizmos::Commands().empty()) << "equal start and end";
}

TEST_F(GizmosTest, ACapsuleReachesOneRadiusBeyondEachPoint) {
    GizmosExtensions::DrawCapsule({0, 0, 0}, {0, 4, 0}, 1.0f);
    // Two circles of 91, four side lines, eight quarter arcs of 25.
    EXPECT_EQ(Count(Gizmos::Kind::Line), 91u * 2 + 4 + 8 * 25);
    // The start values lie far outside the shape, so the first line replaces both. With the points
    // at heights 0 and 4 and a radius of 1, the extent must run from -1 to 5.
    float top = -1e9f, bottom = 1e9f;
    for (const Gizmos::Command& line : Gizmos::Commands()) {
        top = std::max({top, line.a.y, line.b.y});
        bottom = std::min({bottom, line.a.y, line.b.y});
    }
    EXPECT_NEAR(top, 5.0f, 1e-4f);
    EXPECT_NEAR(bottom, -1.0f, 1e-4f);
}

TEST_F(GizmosTest, ALocalCubeOfNoSizeIsAUnitCubeInItsSpace) {
    const glm::mat4 space = glm::translate(glm::mat4(1.0f), glm::vec3(10, 0, 0));
    // A zero size is treated as an edge length of 1. The centre 0, 1, 0 moves by 10 along x, so x
    // runs from 9.5 to 10.5, y from 0.5 to 1.5 and z from -0.5 to 0.5. The twelve lines are the
    // cube's edges.
    GizmosExtensions::DrawLocalCube(space, glm::vec3(0.0f), Color(0, 0, 0, 0), glm::vec3(0, 1, 0));
    ASSERT_EQ(Gizmos::Commands().size(), 12u);
    glm::vec3 min(1e9f), max(-1e9f);
    for (const Gizmos::Command& line : Gizmos::Commands()) {
        min = glm::min(min, glm::min(line.a, line.b));
        max = glm::max(max, glm::max(line.a, line.b));
    }
    EXPECT_EQ(min, glm::vec3(9.5f, 0.5f, -0.5f));
    EXPECT_EQ(max, glm::vec3(10.5f, 1.5f, 0.5f));
}

TEST_F(GizmosTest, APlaneIsDrawnAsAThinCubeInItsOwnMatrixWhichIsResetAfterwards) {
    GizmosExtensions::DrawPlane({1, 0, 0}, {1, 0, 4}, {0, 1, 0}, 2.0f);
    ASSERT_EQ(Gizmos::Commands().size(), 1u);
    const Gizmos::Command& cube = Gizmos::Commands()[0];
    EXPECT_EQ(cube.kind, Gizmos::Kind::Cube);
    // Start and end are 4 apart and the width is 2, so the centre sits at half of each, 2 and 1,
    // in the matrix's own space. That places the start point at the local origin.
    EXPECT_EQ(cube.a, glm::vec3(2.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(cube.b.x, 4.0f);
    EXPECT_GT(cube.b.z, 0.0f);
    // The cube's local x runs from start toward end.
    const glm::vec3 farEnd = glm::vec3(cube.matrix * glm::vec4(4.0f, 0.0f, 0.0f, 1.0f));
    // Taking the local point 4, 0, 0 through the matrix must land on the end point 1, 0, 4.
    EXPECT_NEAR(glm::length(farEnd - glm::vec3(1, 0, 4)), 0.0f, 1e-4f);
    // A matrix left in place would move whatever is drawn next.
    EXPECT_EQ(Gizmos::GetMatrix(), glm::mat4(1.0f));
}

TEST_F(GizmosTest, TimedBoundsGoToTheDevelopmentLinesWithTheirDuration) {
    // The fixture resets Gizmos but not this list, so the test clears it before and after.
    Engine::Debug::ClearLines();
    GizmosExtensions::DebugDrawBounds(Engine::Bounds({0, 0, 0}, {2, 2, 2}), Red, 3.0f);
    ASSERT_EQ(Engine::Debug::Lines().size(), 12u);
    for (const Engine::Debug::Line& line : Engine::Debug::Lines()) {
        EXPECT_FLOAT_EQ(line.duration, 3.0f);
        EXPECT_EQ(line.color, Red);
    }
    EXPECT_TRUE(Gizmos::Commands().empty());
    Engine::Debug::ClearLines();
}

}  // namespace GizmosExtensionsTestsLocal
}  // namespace HudTests
