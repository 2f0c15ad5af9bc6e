/*
 * Builds small scenes in code and checks ray, sphere-cast and overlap queries, collider boxes,
 * hierarchy helpers and timed animations against results worked out by hand. The fixture gives
 * each test its own host and a ray from the origin along +Z, so spheres placed at positive z lie
 * in its path. Queries are checked right after the objects are created, while rotations and scale
 * animations advance through the host's frames. Box validation needs no scene and runs from a
 * table of cases.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "framework/ComponentExtensions.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Debug.h"
#include "tests/support/TestHost.h"

namespace SpatialQueriesTestsLocal {

using Brask::ComponentExtensions;

// An empty component that serves purely as a type to filter by: the typed queries must tell
// objects carrying it from those without.
class Tag : public Engine::Component {};

class SpatialQueriesTest : public ::testing::Test {
protected:
    // Returns the collider rather than its object, since tests switch it on and off or reach the
    // object through it. Tests place spheres and query them without stepping a frame, so a new
    // position has to count at once.
    Engine::SphereCollider* Sphere(const std::string& name, glm::vec3 position, float radius = 0.5f, bool tagged = false) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(radius);
        if (tagged) object->AddComponent<Tag>();
        return sphere;
    }
    // A hit without a collider reads as "none", so a failed comparison prints a name instead of
    // dereferencing null.
    static std::string NameOf(const Engine::RaycastHit& hit) {
        return hit.GetCollider() ? hit.GetCollider()->GetGameObject()->GetName() : "none";
    }

    Tests::TestHost host;
    const Engine::Ray forward{glm::vec3(0.0f), glm::vec3(0, 0, 1)};
};

TEST_F(SpatialQueriesTest, ClosestHitGivesTheEmptyRecordOnAMissAndTheFirstOfEqualDistances) {
    Engine::RaycastHit hit;
    // A stale distance is put in first, so the zero checked after the miss shows that the call
    // cleared the record.
    hit.distance = 5.0f;
    EXPECT_FALSE(ComponentExtensions::ClosestHit(forward, 10.0f, hit));
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.GetCollider(), nullptr);
    // Both centres lie 0.3 off the ray with radius 0.5, so it enters each at z = 5 - sqrt(0.25 -
    // 0.09) = 4.6. On that tie the sphere created first is expected.
    Sphere("Left", {-0.3f, 0, 5});
    Sphere("Right", {0.3f, 0, 5});
    ASSERT_TRUE(ComponentExtensions::ClosestHit(forward, 10.0f, hit));
    EXPECT_EQ(NameOf(hit), "Left");
}

TEST_F(SpatialQueriesTest, TheTypedQueriesSkipNearerHitsWithoutTheType) {
    // The ray meets this sphere at 2.5 and the tagged one at 5.5, so a query that took the closest
    // hit before looking at its type would fail.
    Sphere("Plain", {0, 0, 3});
    Sphere("Tagged", {0, 0, 6}, 0.5f, true);
    Engine::RaycastHit hit;
    Tag* tag = nullptr;
    ASSERT_TRUE(ComponentExtensions::ClosestHitOfType(forward, 10.0f, hit, tag));
    EXPECT_EQ(NameOf(hit), "Tagged");
    EXPECT_EQ(tag, hit.GetCollider()->GetComponent<Tag>());
    // The sphere cast tests each candidate too, not only the one held first.
    ASSERT_TRUE(ComponentExtensions::ClosestSphereCastHitOfType<Tag>(forward, 0.2f, 10.0f, hit));
    EXPECT_EQ(NameOf(hit), "Tagged");
    // The untyped query returns both spheres, nearest first, whatever components they carry.
    std::optional<std::vector<Engine::RaycastHit>> sorted;
    ASSERT_TRUE(ComponentExtensions::SortedHits(forward, 10.0f, sorted));
    ASSERT_EQ(sorted->size(), 2u);
    EXPECT_EQ(NameOf((*sorted)[0]), "Plain");
}

TEST_F(SpatialQueriesTest, ClosestOverlapOfTypeMeasuresToTheNearestPointOfEachCollider) {
    Sphere("Big", {0, 0, 0}, 3.0f, true);      // centre inside: distance 0
    Sphere("Small", {0.5f, 0, 0}, 0.2f, true);  // nearer centre, but 0.3 away
    // This one also contains the query point, at distance 0 like "Big", so distance alone cannot
    // rule it out; the missing Tag must.
    Sphere("Untagged", {0, 0, 0}, 1.0f);
    Engine::Collider* closest = nullptr;
    ASSERT_TRUE(ComponentExtensions::ClosestOverlapOfType<Tag>({0, 0, 0}, 1.0f, closest));
    EXPECT_EQ(closest->GetGameObject()->GetName(), "Big");
}

struct BoxCase {
    const char* name;
    glm::vec3 center;
    glm::vec3 size;
    bool valid;
};

class NavmeshBoundsTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(NavmeshBoundsTest, OnlyFiniteBoxesWiderAndDeeperThanTheMinimumAreUsable) {
    EXPECT_EQ(ComponentExtensions::IsValidNavmeshBounds(Engine::Bounds(GetParam().center, GetParam().size)),
              GetParam().valid);
}

constexpr float kInf = std::numeric_limits<float>::infinity();
// Width and depth must exceed 0.001, and a size of exactly that is refused. Height may be zero but
// still has to be finite.
INSTANTIATE_TEST_SUITE_P(
    SpatialQueries, NavmeshBoundsTest,
    ::testing::Values(BoxCase{"Usable", {0, 0, 0}, {1, 1, 1}, true},
                      BoxCase{"ExactlyTheMinimumWide", {0, 0, 0}, {0.001f, 1, 1}, false},
                      BoxCase{"TooShallow", {0, 0, 0}, {1, 1, 0.0005f}, false},
                      BoxCase{"FlatButWideAndDeep", {0, 0, 0}, {1, 0, 1}, true},
                      BoxCase{"InfiniteHeight", {0, 0, 0}, {1, kInf, 1}, false},
                      BoxCase{"NotANumberCentre", {std::nanf(""), 0, 0}, {1, 1, 1}, false}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST_F(SpatialQueriesTest, ColliderBoxesNeedAnEnabledColliderAndGrowFromTheFirstOne) {
    Engine::SphereCollider* sphere = Sphere("Rock", {10, 0, 10}, 1.0f);
    Engine::Bounds box;
    EXPECT_TRUE(ComponentExtensions::TryGetColliderBounds(sphere, box));
    // The box still holds the bounds from the successful call, so comparing it with a default one
    // shows that a failure resets it.
    sphere->SetEnabled(false);
    EXPECT_FALSE(ComponentExtensions::TryGetColliderBounds(sphere, box));
    EXPECT_EQ(box, Engine::Bounds());
    sphere->SetEnabled(true);
    // The union does not reach back to the world origin.
    const Engine::Bounds bounds = ComponentExtensions::GetBounds(*sphere->GetGameObject());
    // Centre 10 less radius 1 gives 9 on x and z. A union begun from a box at the origin would
    // give 0 there.
    EXPECT_EQ(bounds.GetMin(), glm::vec3(9, -1, 9));
}

TEST_F(SpatialQueriesTest, DirectionsAndHierarchyHelpers) {
    // Parallel vectors pointing straight up still count as different with the flag set. The pair
    // below is about 5.7 degrees apart, within the limit of 10.
    EXPECT_FALSE(ComponentExtensions::IsSameDirectionAs({0, 1, 0}, {0, 2, 0}, true, 10.0f));
    EXPECT_TRUE(ComponentExtensions::IsSameDirectionAs({1, 0, 0}, {1, 0, 0.1f}, false, 10.0f));
    auto* world = Engine::GameObject::Create("World");
    auto* props = Engine::GameObject::Create("Props", &world->GetTransform());
    auto* lamp = Engine::GameObject::Create("Lamp", &props->GetTransform());
    auto* deep = Engine::GameObject::Create("Lamp", &lamp->GetTransform());
    // A third "Lamp" outside "Props": a search begun at "Props" has to stay within its own
    // subtree.
    Engine::GameObject::Create("Lamp", &world->GetTransform());
    EXPECT_EQ(ComponentExtensions::DirectionOf(ComponentExtensions::Axis::None, lamp->GetTransform(), false), glm::vec3(0));
    EXPECT_EQ(ComponentExtensions::GetHierarchyPath(*lamp->AddComponent<Tag>()), "World/Props/Lamp");
    EXPECT_EQ(ComponentExtensions::GetHierarchyPath(*world->AddComponent<Tag>()), "World");
    EXPECT_EQ(ComponentExtensions::FindRecursive(props->GetTransform(), "Lamp"), &lamp->GetTransform());
    // The starting transform bears the name too but is not a match for itself, so the search goes
    // on to its child.
    EXPECT_EQ(ComponentExtensions::FindRecursive(lamp->GetTransform(), "Lamp"), &deep->GetTransform());
    // The line list is shared through Debug, so it is emptied before the circle's lines are
    // counted.
    Engine::Debug::ClearLines();
    ComponentExtensions::DrawCircleXZ(world->GetTransform(), 2.0f, Engine::Color(0, 1, 0, 1), 2);
    // Asking for 2 still draws three lines, the fewest sides that enclose an area. The last one
    // ends at x = 2, the radius.
    EXPECT_EQ(Engine::Debug::Lines().size(), 3u);
    EXPECT_NEAR(Engine::Debug::Lines().back().end.x, 2.0f, 1e-5f);
}

TEST_F(SpatialQueriesTest, RotationRoutinesEndAtOnceOrKeepWhatTheyReachedWhenCancelled) {
    auto* object = Engine::GameObject::Create("Dog");
    // A zero direction gives nothing to turn towards, so the routine must finish within Start,
    // with no frame stepped.
    auto ends = ComponentExtensions::RotateTransformTowardsDirectionAsync(object, glm::vec3(0), 30.0f, true, 0.1f);
    ends.Start();
    EXPECT_TRUE(ends.IsCompleted());
    const glm::quat target = Engine::Math::Euler({0, 90, 0});
    auto instant = ComponentExtensions::RotateToAsync(object, target, 0.0f);
    instant.Start();
    EXPECT_TRUE(instant.IsCompleted());
    // A quaternion and its negation describe the same rotation, hence the absolute value of the
    // dot product.
    EXPECT_NEAR(std::abs(glm::dot(object->GetTransform().GetRotation(), target)), 1.0f, 1e-5f);

    Engine::CancellationTokenSource cancel;
    // The turn starts from the 90 degree yaw set by the instant rotation above and heads for yaw
    // 0, so 30 degrees of progress leaves 60.
    auto turning = ComponentExtensions::RotateTransformTowardsDirectionAsync(object, {0, 0, 1}, 90.0f, true, 0.0f,
                                                                             cancel.Token());
    turning.Start();
    host.StepFrames(30, 1.0f / 90.0f);  // a third of a second: 30 of the 90 degrees
    cancel.Cancel();
    // Frames stepped after the cancel would reveal a routine that kept turning or snapped to its
    // target.
    host.StepFrames(2);
    const float yaw = Engine::Math::ToEuler(object->GetTransform().GetRotation()).y;
    EXPECT_NEAR(yaw, 60.0f, 1.5f);
}

TEST_F(SpatialQueriesTest, AppearingHidesAtOnceWhenFalseAndDisappearingWithoutAnObjectDoesNothing) {
    auto* object = Engine::GameObject::Create("Bubble");
    bool called = false;
    ComponentExtensions::AnimateObjectAppear(false, object, 0.35f, [&called] { called = true; });
    EXPECT_FALSE(object->IsActiveSelf());
    ComponentExtensions::AnimateObjectDisappear(nullptr, 0.35f, [&called] { called = true; });
    ComponentExtensions::AnimateObjectAppear(true, object, 0.35f, [&called] { called = true; });
    // The scale must drop to zero within the call itself, before a frame runs, or the object would
    // show at full size first.
    EXPECT_EQ(object->GetTransform().GetLocalScale(), glm::vec3(0.0f));
    host.StepFrames(40);
    EXPECT_TRUE(called);
    EXPECT_NEAR(object->GetTransform().GetLocalScale().x, 1.0f, 1e-4f);
}

}  // namespace SpatialQueriesTestsLocal
