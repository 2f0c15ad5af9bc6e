/*
 * Checks the geometry of a cold zone and the model that tracks which zone the avatar is in. The
 * fixture builds a trigger sphere of radius 4 and puts the avatar at its centre, so expected
 * results are plain distances from that point. The zone answers point tests and projections from
 * its main collider. The model keeps two separate things: the zone that was entered, which decides
 * where a companion may teleport, and the set of registered zones, which answers point queries.
 * The teleport cases only enter a zone and the last test only registers one.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/SphereCollider.h"
#include "tests/world/world_fixture.h"
#include "world/temperature/ColdAreaZone.h"
#include "world/temperature/ColdAreaZonesModel.h"
#include "world/temperature/ICompanion.h"

namespace ColdAreaZoneTestsLocal {

using Tundralis::Gameplay::ColdAreaZone;
using Tundralis::Gameplay::ColdAreaZonesModel;
using Tundralis::Gameplay::ICompanion;

class Dog : public ICompanion {
public:
    Dog(float min, float max) : _min(min), _max(max) {}
    float MinTeleportDistance() const override { return _min; }
    float TeleportRadius() const override { return _max; }

private:
    float _min, _max;
};

// Leaves y out, because zones are measured on the ground plane.
float Horizontal(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A zone of radius 4 around (10, 0, 10) and the avatar standing at its centre.
class ColdAreaZoneTest : public ::testing::Test, public WorldTests::WorldFixture {
protected:
    // The base fixture is constructed before the members, so `character` is ready when `model`
    // receives it.
    ColdAreaZoneTest() : model(character) {
        zoneObject = Engine::GameObject::Create("ColdArea");
        zoneObject->GetTransform().SetPosition(Centre);
        sphere = zoneObject->AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(4.0f);
        sphere->SetIsTrigger(true);
        zone = zoneObject->AddComponent<ColdAreaZone>();
        zone->SetMainCollider(sphere);
        character->GetTransform()->SetPosition(Centre);
        // A fixed seed makes the teleport draws repeat from run to run.
        Engine::Random::InitState(7);
    }

    static constexpr glm::vec3 Centre{10.0f, 0.0f, 10.0f};
    ColdAreaZonesModel model;
    Engine::GameObject* zoneObject = nullptr;
    Engine::SphereCollider* sphere = nullptr;
    ColdAreaZone* zone = nullptr;
};

// The fixture makes no SetActive call, so inactive is the state a new zone is left in.
TEST_F(ColdAreaZoneTest, AZoneWaitsInactiveUntilItsChunkActivatesIt) {
    EXPECT_FALSE(zoneObject->IsActiveSelf());
    EXPECT_FALSE(zone->RequiresNavmeshUpdateAfterGraphLoad());
    zoneObject->SetActive(true);
    EXPECT_TRUE(zone->RequiresNavmeshUpdateAfterGraphLoad());
}

TEST_F(ColdAreaZoneTest, InitSwitchesItsObjectsOffAndAnnouncesEachNavmeshCollider) {
    auto* fence = Engine::GameObject::Create("Fence");
    auto* post = fence->AddComponent<Engine::SphereCollider>();
    post->SetRadius(1.0f);
    auto* decoration = Engine::GameObject::Create("Decoration");
    zone->SetInitLists({decoration}, {post});
    zoneObject->SetActive(true);
    std::vector<Engine::Object*> announced;
    // Subscribed before Init, which raises the announcements while it runs. A sphere of radius 1
    // gives a box 2 wide, and the object announced is the collider's owner, not the collider.
    Engine::Subscription updates(zone->OnUpdateNavmesh(), [&](const Engine::Bounds& box, Engine::Object* object) {
        announced.push_back(object);
        EXPECT_FLOAT_EQ(box.GetSize().x, 2.0f);
    });
    zone->Init();
    EXPECT_FALSE(decoration->IsActiveSelf());
    EXPECT_EQ(announced, (std::vector<Engine::Object*>{fence}));
}

// The reach is 4 + 0.5 = 4.5, edge included. The last point is 50 up but only 3.9 away on the
// ground, so it is inside even without padding.
TEST_F(ColdAreaZoneTest, ThePaddedRadiusIsInsideAndTheHeightDoesNotCount) {
    EXPECT_TRUE(zone->IsPointInsideZone(Centre + glm::vec3(4.5f, 0.0f, 0.0f), 0.5f)) << "on the padded edge";
    EXPECT_FALSE(zone->IsPointInsideZone(Centre + glm::vec3(4.51f, 0.0f, 0.0f), 0.5f));
    EXPECT_TRUE(zone->IsPointInsideZone(Centre + glm::vec3(0.0f, 50.0f, 3.9f), 0.0f));
}

// With scale (1, 2, 1) the point test uses a radius of 4 * 2 = 8, so 7.9 is inside, while the
// projection ignores the y scale and uses 4 * 1 = 4.
TEST_F(ColdAreaZoneTest, AZoneTallerThanWideReachesFartherInTheTestThanInTheProjection) {
    zoneObject->GetTransform().SetLocalScale({1.0f, 2.0f, 1.0f});
    EXPECT_TRUE(zone->IsPointInsideZone(Centre + glm::vec3(7.9f, 0.0f, 0.0f), 0.0f)) << "the largest axis scales the test";
    const glm::vec3 projected = zone->GetClosestPointOutsideZone(Centre + glm::vec3(1.0f, 3.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Horizontal(projected, Centre), 4.0f) << "only the horizontal axes scale the projection";
    EXPECT_FLOAT_EQ(projected.y, 3.0f) << "the point keeps its height";
}

// At the exact centre the offset has no direction to project along, so +z is used: 10 + 4 + 0.5 =
// 14.5.
TEST_F(ColdAreaZoneTest, TheCentreProjectsAlongPlusZ) {
    const glm::vec3 projected = zone->GetClosestPointOutsideZone(Centre, 0.5f);
    EXPECT_FLOAT_EQ(projected.x, Centre.x);
    EXPECT_FLOAT_EQ(projected.z, Centre.z + 4.5f);
}

TEST_F(ColdAreaZoneTest, WithoutAMainColliderNothingIsInsideAndPointsStay) {
    zone->SetMainCollider(nullptr);
    EXPECT_FALSE(zone->IsPointInsideZone(Centre, 10.0f));
    const glm::vec3 point(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(zone->GetClosestPointOutsideZone(point, 0.5f), point);
}

struct TeleportCase {
    const char* name;
    float distance;  // the dog's fixed teleport distance from the avatar at the centre
    float expected;  // the distance of the answer from the centre
};

class DogTeleport : public ColdAreaZoneTest, public ::testing::WithParamInterface<TeleportCase> {};

// Minimum and maximum distance are equal, so draws differ only in angle and all pass or fail
// alike. 6 clears the padded 4.5 at once. 4.25 fails the padded check on each draw but is outside
// the bare radius 4, so the last draw stands. 2 is inside, so it is pushed out to 4.5.
TEST_P(DogTeleport, LandsOutsideThePaddedZoneOrFallsBackOnTheThirteenthDraw) {
    const TeleportCase& c = GetParam();
    model.EnterColdZone(*zone);
    const Dog dog(c.distance, c.distance);
    const glm::vec3 at = model.GetTeleportPositionOutsideColdZoneForCompanion(dog);
    EXPECT_NEAR(Horizontal(at, Centre), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, DogTeleport,
    ::testing::Values(TeleportCase{"FirstPointOutsideThePaddingIsTaken", 6.0f, 6.0f},
                      TeleportCase{"ThirteenthPointOutsideTheZoneIsKept", 4.25f, 4.25f},
                      TeleportCase{"ThirteenthPointInsideIsProjectedToThePaddedEdge", 2.0f, 4.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// The avatar's flag must already be set when the entered event is raised, because listeners may
// read it.
TEST_F(ColdAreaZoneTest, EnteringAndLeavingMarksTheAvatarAndTellsListeners) {
    int entered = 0, exited = 0;
    Engine::Subscription onEnter(model.OnColdZoneEntered, [&] {
        ++entered;
        EXPECT_TRUE(character->IsInColdArea()) << "set before the event";
    });
    Engine::Subscription onExit(model.OnColdZoneExited, [&] { ++exited; });
    model.EnterColdZone(*zone);
    EXPECT_TRUE(model.IsInColdZone());
    EXPECT_EQ(model.CurrentZone(), zone);
    model.ExitColdZone();
    EXPECT_FALSE(character->IsInColdArea());
    EXPECT_EQ(model.CurrentZone(), nullptr);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
}

// Registration behaves as a set, so one unregister undoes two registrations.
TEST_F(ColdAreaZoneTest, PointsAreInAnyZoneOnlyOnceRegistered) {
    EXPECT_FALSE(model.IsPointInAnyColdZone(Centre));
    model.RegisterColdZone(*zone);
    model.RegisterColdZone(*zone);
    EXPECT_TRUE(model.IsPointInAnyColdZone(Centre));
    model.UnregisterColdZone(*zone);
    EXPECT_FALSE(model.IsPointInAnyColdZone(Centre)) << "a zone registered twice is held once";
}

}  // namespace ColdAreaZoneTestsLocal
