/*
 * Checks the arithmetic between local and world poses, reparenting, inherited inactivity and
 * facing a point. The expected numbers fix the conventions: angles are in degrees, local forward
 * is +Z, and a parent's scale and rotation apply to its children.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "tests/support/TestHost.h"

namespace TransformTestsLocal {

// Compares each axis within 0.0001, since rotations leave small rounding errors.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TransformTest, WorldPoseThroughParents) {
    Tests::TestHost host;
    auto* parent = Engine::GameObject::Create("Parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    auto* child = Engine::GameObject::Create("Child", &parent->GetTransform());
    child->GetTransform().SetLocalPosition({0, 0, 1});

    // Local (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about Y to (2, 0, 0), then moved
    // by 10, giving 12.
    ExpectNear(child->GetTransform().GetPosition(), {12, 0, 0});
    ExpectNear(child->GetTransform().Forward(), {1, 0, 0});
    ExpectNear(parent->GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    child->GetTransform().SetPosition({10, 4, 0});
    // The world offset of 4 upwards is divided by the parent's scale of 2; turning about Y does
    // not affect it.
    ExpectNear(child->GetTransform().GetLocalPosition(), {0, 2, 0});
}

TEST(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
    Tests::TestHost host;
    auto* a = Engine::GameObject::Create("A");
    a->GetTransform().SetPosition({5, 0, 0});
    auto* b = Engine::GameObject::Create("B");
    b->GetTransform().SetPosition({1, 1, 1});

    // With true the world position stays, so local x becomes 1 - 5 = -4. With false, further down,
    // the local position stays and world x becomes 5 + 1 = 6.
    b->GetTransform().SetParent(&a->GetTransform(), true);
    ExpectNear(b->GetTransform().GetPosition(), {1, 1, 1});
    ExpectNear(b->GetTransform().GetLocalPosition(), {-4, 1, 1});

    auto* c = Engine::GameObject::Create("C");
    c->GetTransform().SetLocalPosition({1, 0, 0});
    c->GetTransform().SetParent(&a->GetTransform(), false);
    ExpectNear(c->GetTransform().GetPosition(), {6, 0, 0});
    EXPECT_EQ(a->GetTransform().GetChildCount(), 2);
    EXPECT_EQ(c->GetTransform().GetSiblingIndex(), 1);
    c->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(a->GetTransform().GetChild(0), &c->GetTransform());

    a->GetTransform().SetParent(&c->GetTransform());  // cycle refused
    // The refused call logs an error and leaves A at the top.
    EXPECT_EQ(a->GetTransform().GetParent(), nullptr);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "own children"));
}

TEST(TransformTest, ReparentingUnderInactiveParentDisablesChild) {
    Tests::TestHost host;
    auto* hidden = Engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* child = Engine::GameObject::Create("Child");
    child->GetTransform().SetParent(&hidden->GetTransform());
    // The child's own flag is untouched; only its effective state follows the parent.
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(child->IsActiveInHierarchy());
}

TEST(TransformTest, LookAtFacesThePoint) {
    Tests::TestHost host;
    auto* eye = Engine::GameObject::Create("Eye");
    eye->GetTransform().SetPosition({0, 0, 0});
    eye->GetTransform().LookAt(glm::vec3(0, 0, -5));
    ExpectNear(eye->GetTransform().Forward(), {0, 0, -1});
    // Facing -Z is a half turn from +Z, and it must not leave the eye upside down.
    ExpectNear(eye->GetTransform().Up(), {0, 1, 0});
}

}  // namespace TransformTestsLocal
