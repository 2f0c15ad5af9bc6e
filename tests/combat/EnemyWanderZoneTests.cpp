/*
 * Checks that a wander zone gives destinations on the navigation mesh, inside its shape and far
 * enough from the previous one, and what it does when it cannot. The fixture builds a floor, scans
 * it and seeds the random generator; each test then sets up a zone, asks for points and reads both
 * the result and the log. The log matters because a warning is what tells a fallback point from an
 * ordinary draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "combat/spawn/EnemyWanderZone.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/ScannedNavigation.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemyWanderZoneTestsLocal {

using Tundralis::EnemyWanderZone;

// The 1 in this text is the minimum distance of the zones whose tests leave NextRandPointOffset
// unset.
const std::string MissWarning =
    "Failed to randomize point in Circle, which will be further than 1 from previous point. Will ignore minimal "
    "distance to provide new point.";

// A 40 x 40 floor centred on the origin with its navigation mesh built.
class WanderZoneTest : public ::testing::Test {
protected:
    // The box is 1 high and centred at y = -0.5, so its top is at y = 0, and it spans -20 to 20 in
    // x and z. It has to exist before the scan that builds the mesh from it.
    WanderZoneTest() {
        Engine::Random::InitState(11);
        auto* floor = Engine::GameObject::Create("Floor");
        floor->GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
        floor->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(40.0f, 1.0f, 40.0f));
        service = Tests::ScannedNavigation(host, {48.0f, 8.0f, 48.0f});
    }

    static EnemyWanderZone Zone(EnemyWanderZone::Type type, glm::vec3 origin, float radius, glm::vec3 size) {
        EnemyWanderZone zone;
        zone.ZoneType = type;
        zone.Origin = origin;
        zone.Radius = radius;
        zone.Size = size;
        return zone;
    }

    Tests::TestHost host;
    Engine::NavigationService* service = nullptr;
};

struct ZoneCase {
    std::string name;
    EnemyWanderZone::Type type;
    float radius;
    glm::vec3 size;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ZoneCase.
void PrintTo(const ZoneCase& c, std::ostream* out) { *out << c.name; }

class WanderZoneShapes : public WanderZoneTest, public ::testing::WithParamInterface<ZoneCase> {};

// Each destination lies on the floor's mesh, inside the zone's footprint and
// at least the minimum distance from the one before.
TEST_P(WanderZoneShapes, DestinationsAreOnTheMeshInsideTheZoneAndApart) {
    const ZoneCase& c = GetParam();
    EnemyWanderZone zone = Zone(c.type, {3.0f, 0.0f, -2.0f}, c.radius, c.size);
    zone.NextRandPointOffset = 1.5f;
    // The first draw is measured from the origin, each later one from the draw before. With the
    // 0.3 allowance the Box case may reach 4.3 in x and 2.3 in z, and the Circle 6.3 from its
    // centre. The distance check has no allowance, so the minimum must hold for the point as
    // returned.
    glm::vec3 previous = zone.Origin;
    for (int i = 0; i < 40; ++i) {
        const glm::vec3 next = zone.GetRandomPointInsideZone(previous);
        EXPECT_NEAR(next.y, 0.0f, 0.3f) << "draw " << i;
        EXPECT_GE(glm::distance(next, previous), 1.5f) << "draw " << i;
        const glm::vec3 offset = next - zone.Origin;
        if (c.type == EnemyWanderZone::Type::Circle) {
            EXPECT_LE(std::hypot(offset.x, offset.z), c.radius + 0.3f) << "draw " << i;
        } else {
            EXPECT_LE(std::fabs(offset.x), c.size.x / 2.0f + 0.3f) << "draw " << i;
            EXPECT_LE(std::fabs(offset.z), c.size.z / 2.0f + 0.3f) << "draw " << i;
        }
        EXPECT_EQ(next, zone.Candidate());
        previous = next;
    }
    // The fallback logs a warning and may ignore the minimum distance, so an empty list shows that
    // the draws succeeded without it.
    EXPECT_TRUE(host.GetLog().Messages(Engine::LogLevel::Warning).empty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, WanderZoneShapes,
                         ::testing::Values(ZoneCase{"Circle", EnemyWanderZone::Type::Circle, 6.0f, {}},
                                           ZoneCase{"Box", EnemyWanderZone::Type::Box, 0.0f, {8.0f, 2.0f, 4.0f}}),
                         [](const ::testing::TestParamInfo<ZoneCase>& info) { return info.param.name; });

TEST_F(WanderZoneTest, ARadiusZeroCircleGivesItsOriginWhenFarEnoughFromThePreviousPoint) {
    EnemyWanderZone zone = Zone(EnemyWanderZone::Type::Circle, {2.0f, 0.0f, 2.0f}, 0.0f, {});
    // Radius 0 leaves one possible point, the origin. It is 6 away from the previous one, which
    // meets the minimum of 1.
    const glm::vec3 next = zone.GetRandomPointInsideZone({8.0f, 0.0f, 2.0f});
    EXPECT_NEAR(next.x, 2.0f, 0.01f);
    EXPECT_NEAR(next.z, 2.0f, 0.01f);
    EXPECT_FALSE(host.GetLog().Contains(Engine::LogLevel::Warning, MissWarning));
}

// Every attempt lands too close: after all of them the warning, and the
// mesh point nearest to the previous destination.
TEST_F(WanderZoneTest, ARadiusZeroCircleAtThePreviousPointFallsBackToTheNearestPoint) {
    EnemyWanderZone zone = Zone(EnemyWanderZone::Type::Circle, {2.0f, 0.0f, 2.0f}, 0.0f, {});
    // This is 0.3 from the origin, below the minimum of 1. The tolerance of 0.01 on x then tells
    // the fallback at 2.3 from the origin at 2.0.
    const glm::vec3 previous{2.3f, 0.0f, 2.0f};
    const glm::vec3 next = zone.GetRandomPointInsideZone(previous);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning, MissWarning));
    EXPECT_NEAR(next.x, 2.3f, 0.01f);
    EXPECT_NEAR(next.z, 2.0f, 0.01f);
}

TEST_F(WanderZoneTest, ABoxOffTheMeshMissesEveryTryAndFallsBackToThePointNearestThePreviousOne) {
    EnemyWanderZone zone = Zone(EnemyWanderZone::Type::Box, {100.0f, 0.0f, 100.0f}, 0.0f, {4.0f, 0.0f, 4.0f});
    // The floor ends at x = 20, far from the box around 100. The mesh may stop a little short of
    // that edge, so x is checked as a range.
    const glm::vec3 next = zone.GetRandomPointInsideZone({19.0f, 0.0f, 0.0f});
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "Failed to randomize point in Box"));
    EXPECT_NEAR(next.z, 0.0f, 0.01f);
    EXPECT_LE(next.x, 20.0f);
    EXPECT_GT(next.x, 18.5f);
}

TEST_F(WanderZoneTest, APointZoneCannotGiveAPoint) {
    EnemyWanderZone zone = Zone(EnemyWanderZone::Type::Point, {0.0f, 0.0f, 0.0f}, 3.0f, {});
    try {
        zone.GetRandomPointInsideZone({5.0f, 0.0f, 0.0f});
        // FAIL records the failure and returns from the test without throwing, so the catch below
        // cannot swallow it.
        FAIL() << "a Point zone gave a point";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Zone not specified");
    }
}

// Without a running service the point is the zone's own, not snapped: its
// height stays the origin's, far above the floor.
TEST_F(WanderZoneTest, WithoutTheServiceThePointIsRandomInTheZoneAndUnsnapped) {
    service->SetEnabled(false);
    EnemyWanderZone zone = Zone(EnemyWanderZone::Type::Circle, {0.0f, 6.0f, 0.0f}, 4.0f, {});
    const glm::vec3 next = zone.GetRandomPointInsideZone({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "[EnemyWanderZone]"));
    EXPECT_FLOAT_EQ(next.y, 6.0f);
    EXPECT_LE(std::hypot(next.x, next.z), 4.0f + 1e-4f);
    glm::vec3 snapped;
    // A failed snap still writes its output: the caller gets the input point back unchanged.
    EXPECT_FALSE(zone.SnapToNavmesh({1.0f, 6.0f, 1.0f}, snapped));
    EXPECT_EQ(snapped, glm::vec3(1.0f, 6.0f, 1.0f));
}

}  // namespace EnemyWanderZoneTestsLocal
}  // namespace CombatTests
