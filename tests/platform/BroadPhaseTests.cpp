#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/camera/Ray.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeMath.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestHost.h"

namespace {

constexpr float kDelta = 1.0f / 90.0f;

// ---- closed-form segment to box --------------------------------------------

struct SegmentCase {
    std::string name;
    glm::vec3 a;
    glm::vec3 b;
    glm::vec3 boxCenter;
    glm::vec3 halfExtents;
    glm::vec3 eulerDegrees;
};

class SegmentToBoxTest : public ::testing::TestWithParam<SegmentCase> {};

// The answer matches a dense walk along the segment, its points lie on the
// segment and the box, and where the distance is zero over a stretch the
// first point of it is taken.
TEST_P(SegmentToBoxTest, MatchesADenseWalk) {
    const SegmentCase& c = GetParam();
    Engine::ColliderVolume box;
    box.shape = Engine::ColliderShape::Box;
    box.center = c.boxCenter;
    box.halfExtents = c.halfExtents;
    box.rotation = glm::mat3_cast(Engine::Math::Euler(c.eulerDegrees));

    float best = std::numeric_limits<float>::infinity();
    float firstBest = 0.0f;
    constexpr int Steps = 20000;
    for (int i = 0; i <= Steps; ++i) {
        const float t = float(i) / float(Steps);
        const glm::vec3 point = c.a + (c.b - c.a) * t;
        const float distance = glm::length(point - Engine::ShapeMath::ClosestOnBox(box, point));
        if (distance < best - 1e-6f) {
            best = distance;
            firstBest = t;
        }
    }
    const Engine::ShapeMath::Closest closest = Engine::ShapeMath::SegmentToBox(c.a, c.b, box);
    EXPECT_NEAR(closest.distance, best, 1e-3f);
    EXPECT_LE(closest.distance, best + 1e-5f) << "never worse than the walk";
    EXPECT_NEAR(glm::length(closest.onSecond - Engine::ShapeMath::ClosestOnBox(box, closest.onFirst)), 0.0f, 1e-5f);
    EXPECT_NEAR(closest.distance, glm::length(closest.onFirst - closest.onSecond), 1e-5f);
    const glm::vec3 along = c.b - c.a;
    const float length = glm::length(along);
    if (length > 0.0f) {
        const float t = glm::dot(closest.onFirst - c.a, along) / (length * length);
        EXPECT_NEAR(glm::length(c.a + along * t - closest.onFirst), 0.0f, 1e-4f) << "on the segment";
        if (best == 0.0f) {
            EXPECT_NEAR(t, firstBest, 2e-3f) << "the first touching point";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentToBoxTest,
    ::testing::Values(
        SegmentCase{"UprightAboveTheTop", {0, 0.6f, 0}, {0, 1.6f, 0}, {0, -0.5f, 0}, {25, 0.5f, 25}, {0, 0, 0}},
        SegmentCase{"UprightBesideAWall", {1.4f, 0.5f, 0}, {1.4f, 1.5f, 0}, {2.5f, 1, 0}, {0.5f, 2, 25}, {0, 0, 0}},
        SegmentCase{"CrossingThrough", {-3, 0.2f, 0.1f}, {3, 0.4f, -0.2f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
        SegmentCase{"NearAnEdge", {2, 2, -1}, {2, 2, 1}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
        SegmentCase{"TowardsACorner", {3, 4, 5}, {1.5f, 1.2f, 1.1f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
        SegmentCase{"RotatedBox", {-2, 0, 2}, {2, 1, 2}, {0, 0, 0}, {2, 0.5f, 1}, {10, 45, 5}},
        SegmentCase{"InsideWholly", {0.1f, -0.2f, 0}, {-0.1f, 0.3f, 0.2f}, {0, 0, 0}, {1, 1, 1}, {0, 30, 0}},
        SegmentCase{"EndInside", {0.5f, 0.5f, 0.5f}, {4, 3, 2}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
        SegmentCase{"ParallelToAFaceAbove", {-5, 2, 0}, {5, 2, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
        SegmentCase{"FarAway", {40, 1, 40}, {40, 2, 40}, {0, 0, 0}, {1, 1, 1}, {0, 20, 0}},
        SegmentCase{"APoint", {3, 0.5f, 0}, {3, 0.5f, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<SegmentCase>& info) { return info.param.name; });

// ---- the broad phase ---------------------------------------------------------

class Recorder : public Engine::Component, public Engine::ITriggerListener {
public:
    std::vector<std::string>* calls = nullptr;
    std::function<void()> onEnter;
    void OnTriggerEnter(Engine::Collider& other) override {
        calls->push_back(GetGameObject()->GetName() + ".Enter:" + other.GetGameObject()->GetName());
        if (onEnter) onEnter();
    }
    void OnTriggerExit(Engine::Collider& other) override {
        calls->push_back(GetGameObject()->GetName() + ".Exit:" + other.GetGameObject()->GetName());
    }
};

class BroadPhaseTest : public ::testing::Test {
protected:
    Engine::BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger = false,
                             Engine::Transform* parent = nullptr) {
        auto* object = Engine::GameObject::Create(name, parent);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    Engine::CharacterController* Controller(glm::vec3 position) {
        auto* object = Engine::GameObject::Create("Avatar");
        object->GetTransform().SetPosition(position);
        auto* controller = object->AddComponent<Engine::CharacterController>();
        controller->SetCenter({0, 1, 0});
        return controller;
    }
    std::vector<Engine::Collider*> Near(glm::vec3 at, float radius) {
        std::vector<Engine::Collider*> found;
        Engine::Physics::OverlapSphere(at, radius, found);
        return found;
    }
    // Many far colliders, so that the grid is really in use.
    void Scatter(int count) {
        for (int i = 0; i < count; ++i)
            Box("Far", {60.0f + 7.0f * float(i % 20), 1, 60.0f + 7.0f * float(i / 20)}, {2, 2, 2}, i % 3 == 0);
    }

    Tests::TestHost host;
};

TEST_F(BroadPhaseTest, MovedCollidersAreFoundAtTheirNewPlace) {
    Scatter(200);
    auto* wall = Box("Wall", {100, 1, 100}, {1, 4, 4});
    auto* holder = Engine::GameObject::Create("Holder");
    auto* rock = Box("Rock", {0, 0, 0}, {1, 1, 1}, false, &holder->GetTransform());
    auto* controller = Controller({0, 0, 30});
    ASSERT_EQ(Near({0, 0, 0}, 0.5f), std::vector<Engine::Collider*>{rock});

    // Moved by its own transform: the controller now meets it.
    wall->GetTransform()->SetPosition({1.5f, 1, 30});
    controller->Move({0.5f, 0, 0});
    EXPECT_NEAR(controller->GetTransform()->GetPosition().x, 0.5f - 0.0f, 1e-4f) << "not yet touching";
    controller->Move({0.5f, 0, 0});
    EXPECT_NEAR(controller->GetTransform()->GetPosition().x, 0.5f, 1e-3f) << "held by the moved wall";

    // Moved by its parent.
    holder->GetTransform().SetPosition({-20, 0, 0});
    EXPECT_TRUE(Near({0, 0, 0}, 0.5f).empty());
    EXPECT_EQ(Near({-20, 0, 0}, 0.5f), std::vector<Engine::Collider*>{rock});

    // Grown in place.
    rock->SetSize({20, 1, 1});
    EXPECT_EQ(Near({-11, 0, 0}, 0.5f), std::vector<Engine::Collider*>{rock});

    // Moved away, it no longer blocks.
    wall->GetTransform()->SetPosition({100, 1, 100});
    controller->Move({1, 0, 0});
    EXPECT_NEAR(controller->GetTransform()->GetPosition().x, 1.5f, 1e-3f);
}

TEST_F(BroadPhaseTest, QueriesAnswerInJoiningOrder) {
    Scatter(50);
    auto* first = Box("First", {0, 0, 0}, {1, 1, 1});
    auto* second = Box("Second", {0.5f, 0, 0}, {1, 1, 1}, true);
    auto* third = Engine::GameObject::Create("Third")->AddComponent<Engine::SphereCollider>();
    EXPECT_EQ(Near({0, 0, 0}, 1.0f), (std::vector<Engine::Collider*>{first, second, third}));
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(Near({0, 0, 0}, 1.0f), (std::vector<Engine::Collider*>{second, third, first}))
        << "enabled again, it joins last";
    first->GetTransform()->SetPosition({0, 50, 0});
    EXPECT_EQ(Near({0, 0, 0}, 1.0f), (std::vector<Engine::Collider*>{second, third}));
}

TEST_F(BroadPhaseTest, HugeAndUnplaceableCollidersAreStillMet) {
    Scatter(50);
    Box("Plain", {0, -0.5f, 0}, {100000, 1, 100000});
    auto* lost = Box("Lost", {std::numeric_limits<float>::quiet_NaN(), 0, 0}, {1, 1, 1});
    auto* controller = Controller({3000, 0.05f, -4000});
    controller->Move({0, -0.1f, 0});
    EXPECT_TRUE(controller->IsGrounded()) << "the plain reaches everywhere";
    EXPECT_NEAR(controller->GetTransform()->GetPosition().y, 0.0f, 1e-3f);
    lost->GetTransform()->SetPosition({3000, 1, -4001.2f});
    controller->Move({0, 0, -0.5f});
    EXPECT_TRUE(Engine::HasFlag(controller->GetCollisionFlags(), Engine::CollisionFlags::Sides))
        << "placed again once it has a place";
    std::vector<Engine::Collider*> found;
    EXPECT_GE(Engine::Physics::OverlapSphere({0, 0, 0}, 1e9f, found), 52) << "a query over everything";
}

TEST_F(BroadPhaseTest, CastsMeetMovedCollidersAmongMany) {
    Scatter(200);
    auto* target = Box("Target", {0, 1, 10}, {2, 2, 2});
    const Engine::Ray ahead(glm::vec3(0, 1, 0), glm::vec3(0, 0, 1));
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast(ahead, hit, 50.0f));
    EXPECT_EQ(hit.GetCollider(), target);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    target->GetTransform()->SetPosition({0, 1, 30});
    ASSERT_TRUE(Engine::Physics::Raycast(ahead, hit)) << "an endless ray";
    EXPECT_NEAR(hit.distance, 29.0f, 1e-3f);
    EXPECT_FALSE(Engine::Physics::Raycast(ahead, hit, 20.0f));
    ASSERT_TRUE(Engine::Physics::SphereCast(ahead, 0.5f, hit, 40.0f));
    EXPECT_EQ(hit.GetCollider(), target);
}

TEST_F(BroadPhaseTest, TriggersMovedOntoAndOffTheControllerEnterAndExit) {
    std::vector<std::string> calls;
    Scatter(100);
    auto* zone = Box("Zone", {50, 1, 0}, {2, 2, 2}, true);
    zone->GetGameObject()->AddComponent<Recorder>()->calls = &calls;
    Controller({0, 0, 0});
    host.StepFrames(2, kDelta);
    EXPECT_TRUE(calls.empty());
    zone->GetTransform()->SetPosition({0, 1, 0});
    host.StepFrames(2, kDelta);
    zone->GetTransform()->SetPosition({-50, 1, 0});
    host.StepFrames(1, kDelta);
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone.Enter:Avatar", "Zone.Exit:Avatar"}));
}

TEST_F(BroadPhaseTest, CallbacksThatChangeTriggersDuringAStepAreSafe) {
    std::vector<std::string> calls;
    Scatter(100);
    auto* first = Box("First", {0, 1, 0}, {2, 2, 2}, true);
    auto* doomed = Box("Doomed", {0, 1, 0.5f}, {2, 2, 2}, true);
    doomed->GetGameObject()->AddComponent<Recorder>()->calls = &calls;
    auto* recorder = first->GetGameObject()->AddComponent<Recorder>();
    recorder->calls = &calls;
    Engine::BoxCollider* late = nullptr;
    recorder->onEnter = [&] {
        doomed->SetEnabled(false);
        late = Box("Late", {0, 1, -0.5f}, {2, 2, 2}, true);
        late->GetGameObject()->AddComponent<Recorder>()->calls = &calls;
    };
    Controller({0, 0, 0});
    host.StepFrames(1, kDelta);
    EXPECT_EQ(calls, (std::vector<std::string>{"First.Enter:Avatar", "Late.Enter:Avatar"}))
        << "the disabled one is skipped; the one added joins the same step, after the others";
    recorder->onEnter = nullptr;
    host.StepFrames(1, kDelta);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(Engine::PhysicsWorld::Current()->ContactCount(), 2u);
}

}  // namespace
