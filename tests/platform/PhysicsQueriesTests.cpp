/*
 * Checks ray, sphere cast and overlap queries against small scenes, most of them laid out along
 * +Z. Each test builds its colliders through the fixture's helpers, queries them at once without
 * stepping a frame, and compares the answer with distances worked out from the shapes. Whether
 * queries see triggers is a global setting, so the fixture puts it back after each test. A
 * parameterised suite sends one ray through the same three spheres under different filters.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestHost.h"

namespace PhysicsQueriesTestsLocal {

class PhysicsQueriesTest : public ::testing::Test {
protected:
    // The setting is static and outlives a test, so a filter case that turned it off would
    // otherwise change what later tests hit.
    void TearDown() override { Engine::Physics::SetQueriesHitTriggers(true); }

    Engine::Collider* Sphere(const std::string& name, glm::vec3 position, float radius, bool trigger = false,
                             int layer = 0) {
        auto* object = Engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        auto* sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(trigger);
        return sphere;
    }
    Engine::BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size, glm::vec3 euler = {}) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetRotation(Engine::Math::Euler(euler));
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // A hit without a collider gives an empty name, so a missed ray fails as a name mismatch
    // instead of dereferencing null.
    static std::string NameOf(const Engine::RaycastHit& hit) {
        return hit.GetCollider() ? hit.GetCollider()->GetGameObject()->GetName() : "";
    }

    Tests::TestHost host;
    const Engine::Ray forward{glm::vec3(0.0f), glm::vec3(0, 0, 1)};
};

// Around contains the ray's origin and is passed over. Near's surface is met at 4 - 1 = 3, where
// the normal faces back along the ray.
TEST_F(PhysicsQueriesTest, ARayHitsTheNearestColliderButNeverOneItStartsIn) {
    Sphere("Around", {0, 0, 0}, 1.0f);
    Sphere("Far", {0, 0, 9}, 1.0f);
    Sphere("Near", {0, 0, 4}, 1.0f);
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast(forward, hit, 100.0f));
    EXPECT_EQ(NameOf(hit), "Near");
    EXPECT_FLOAT_EQ(hit.distance, 3.0f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
    EXPECT_EQ(Engine::Physics::RaycastAll(forward, 100.0f).size(), 2u);
    // Near begins at 3, beyond this ray's length of 2.5.
    EXPECT_FALSE(Engine::Physics::Raycast(forward, 2.5f));
}

// Turned 45 degrees about Y, the box points an edge at the ray, so it is met half a diagonal,
// sqrt(2), before its centre. That half diagonal is also the world extent in x, while the height
// is unaffected and its extent stays 1.
TEST_F(PhysicsQueriesTest, ARotatedBoxIsHitOnItsFaceAndBoundedByItsWorldBox) {
    Engine::BoxCollider* box = Box("Crate", {0, 0, 5}, {2, 2, 2}, {0, 45, 0});
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast(forward, hit));
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(2.0f), 1e-4f);
    const Engine::Bounds bounds = box->GetBounds();
    EXPECT_NEAR(bounds.extents.x, std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(bounds.extents.y, 1.0f, 1e-4f);
    // A point inside the box is its own closest point; one above it is brought down to the top
    // face.
    EXPECT_EQ(box->ClosestPoint({0, 0, 5}), glm::vec3(0, 0, 5));
    const glm::vec3 onTop = box->ClosestPoint({0, 10, 5});
    EXPECT_NEAR(onTop.y, 1.0f, 1e-4f);
}

TEST_F(PhysicsQueriesTest, ASphereCastStopsWhereItsSurfaceTouches) {
    Sphere("Ball", {0, 0, 5}, 1.0f);
    Engine::CapsuleCollider* capsule =
        Engine::GameObject::Create("Pole")->AddComponent<Engine::CapsuleCollider>();
    capsule->GetTransform()->SetPosition({3, 0, 0});
    capsule->SetRadius(0.5f);
    capsule->SetHeight(4.0f);
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::SphereCast(forward, 0.5f, hit, 100.0f));
    EXPECT_EQ(NameOf(hit), "Ball");
    // The distance is what the moving centre travels, 5 - 1 - 0.5 = 3.5, whereas the point lies on
    // the ball itself, at 5 - 1 = 4.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-3f);
    // The cast runs along +X at y = 1, meets the pole's straight side and stops at 3 - 0.5 - 0.5 =
    // 2.
    ASSERT_TRUE(Engine::Physics::SphereCast(Engine::Ray({0, 1, 0}, {1, 0, 0}), 0.5f, hit, 100.0f));
    EXPECT_EQ(NameOf(hit), "Pole");
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
}

// The spheres are created from z = 10 down to 5, farthest first, so simply keeping the first three
// in creation order would fail.
TEST_F(PhysicsQueriesTest, AFullBufferKeepsTheNearestHits) {
    for (int i = 0; i < 6; ++i) Sphere("S" + std::to_string(10 - i), {0, 0, 10.0f - i}, 0.25f);
    std::array<Engine::RaycastHit, 3> buffer;
    ASSERT_EQ(Engine::Physics::RaycastNonAlloc(forward, buffer, 100.0f), 3);
    float farthest = 0.0f;
    // Taking the maximum avoids relying on the buffer's order. The nearest fronts are at 4.75,
    // 5.75 and 6.75.
    for (const auto& hit : buffer) farthest = std::max(farthest, hit.distance);
    EXPECT_FLOAT_EQ(farthest, 6.75f);
    std::array<Engine::Collider*, 2> overlaps{};
    ASSERT_EQ(Engine::Physics::OverlapSphereNonAlloc({0, 0, 5}, 10.0f, overlaps), 2);
    // All six spheres overlap the query; the two closest to its centre stand at z = 5 and 6.
    for (auto* collider : overlaps) EXPECT_LE(collider->GetTransform()->GetPosition().z, 6.0f);
}

struct TriggerCase {
    const char* name;
    Engine::QueryTriggerInteraction mode;
    bool globalHitsTriggers;
    // One bit per layer: -1 admits all layers, 1 admits layer 0 alone.
    int layerMask;
    const char* expected;
};

class PhysicsQueryFilterTest : public PhysicsQueriesTest, public ::testing::WithParamInterface<TriggerCase> {};

// The nearest sphere that passes the filter names the result, so each expected name shows which
// ones were skipped. The Ignore and Collide cases set the global flag the opposite way, proving
// that an explicit mode overrides it.
TEST_P(PhysicsQueryFilterTest, TriggersAndLayersFollowTheQuery) {
    Sphere("Trigger", {0, 0, 3}, 0.5f, true, 0);
    Sphere("OtherLayer", {0, 0, 5}, 0.5f, false, 3);
    Sphere("Solid", {0, 0, 7}, 0.5f, false, 0);
    Engine::Physics::SetQueriesHitTriggers(GetParam().globalHitsTriggers);
    Engine::RaycastHit hit;
    Engine::Physics::Raycast(forward, hit, 100.0f, GetParam().layerMask, GetParam().mode);
    EXPECT_EQ(NameOf(hit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsQueryFilterTest,
    ::testing::Values(TriggerCase{"GlobalSeesTriggers", Engine::QueryTriggerInteraction::UseGlobal, true, -1, "Trigger"},
                      TriggerCase{"GlobalSkipsTriggers", Engine::QueryTriggerInteraction::UseGlobal, false, -1, "OtherLayer"},
                      TriggerCase{"IgnoreTriggers", Engine::QueryTriggerInteraction::Ignore, true, -1, "OtherLayer"},
                      TriggerCase{"CollideWithTriggers", Engine::QueryTriggerInteraction::Collide, false, -1, "Trigger"},
                      TriggerCase{"MaskedLayer", Engine::QueryTriggerInteraction::Ignore, true, 1, "Solid"}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

}  // namespace PhysicsQueriesTestsLocal
