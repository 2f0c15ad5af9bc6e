/*
 * Checks how a character controller moves against solid colliders and how trigger contacts are
 * reported to listeners. The fixture makes the boxes and the controller, and tests drive them by
 * alternating stepped frames with moves, since trigger callbacks arrive while the host steps.
 * Recorder components log or count those callbacks, so a test can compare exact sequences. Layer
 * rules are global and have to be reset by the test that changes them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestHost.h"

namespace PhysicsTestsLocal {

// At 90 frames per second, frame counts turn into seconds easily: 180 frames are 2 s.
constexpr float kDelta = 1.0f / 90.0f;

// Writes "<object>.<kind>:<other object>" for every trigger callback.
class TriggerRecorder : public Engine::Component, public Engine::ITriggerListener {
public:
    // Has to be set before the first enter or exit, because Note dereferences it unchecked. The
    // test owns the vector.
    std::vector<std::string>* calls = nullptr;
    void OnTriggerEnter(Engine::Collider& other) override { Note("Enter", other); }
    // Stays are only counted, not logged, so the log holds just enters and exits and can be
    // compared whole.
    void OnTriggerStay(Engine::Collider& other) override { ++stays; (void)other; }
    void OnTriggerExit(Engine::Collider& other) override { Note("Exit", other); }
    int stays = 0;

private:
    void Note(const char* kind, Engine::Collider& other) {
        calls->push_back(GetGameObject()->GetName() + "." + kind + ":" + other.GetGameObject()->GetName());
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // The centre is raised by 1 so that the object's position is at the capsule's foot: on ground
    // whose top is y = 0, the position itself reads 0.
    Engine::CharacterController* MakeController(glm::vec3 position) {
        auto* object = Engine::GameObject::Create("Avatar");
        object->GetTransform().SetPosition(position);
        auto* controller = object->AddComponent<Engine::CharacterController>();
        controller->SetCenter({0, 1, 0});
        return controller;
    }
    Engine::BoxCollider* MakeBox(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger = false) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    // Steps frames in which the controller moves by `speed` with gravity.
    void Walk(Engine::CharacterController& controller, glm::vec3 speed, int frames) {
        // The frame is stepped before the move, so the last SimpleMove is not followed by a step,
        // and the velocity and flags read afterwards are those it left. SimpleMove takes a speed,
        // unlike Move, which takes a displacement.
        for (int i = 0; i < frames; ++i) {
            host.StepFrames(1, kDelta);
            controller.SimpleMove(speed);
        }
    }

    Tests::TestHost host;
};

TEST_F(PhysicsTest, ControllerStandsOnGroundAndSlidesAlongAWall) {
    MakeBox("Ground", {0, -0.5f, 0}, {50, 1, 50});
    // A wall whose face is the plane x = 2.
    MakeBox("Wall", {2.5f, 1, 0}, {1, 4, 50});
    auto* controller = MakeController({0, 0, 0});
    // Walk diagonally into the wall for two seconds at (3, 0, 3) units per second.
    Walk(*controller, {3, 0, 3}, 180);
    const glm::vec3 position = controller->GetTransform()->GetPosition();
    EXPECT_NEAR(position.x, 1.5f, 0.01f) << "held at the wall by the capsule's radius";
    EXPECT_GT(position.z, 5.0f) << "the motion along the wall is kept";
    EXPECT_NEAR(position.y, 0.0f, 0.01f) << "the ground holds the controller";
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(controller->GetVelocity().z, 3.0f, 0.05f);
    EXPECT_NEAR(controller->GetVelocity().x, 0.0f, 0.01f);
}

// At 3 units per second the wall is reached after 0.5 s, about 45 frames, so the remaining frames
// all push against it. The velocity must reflect the motion achieved, not the speed asked for.
TEST_F(PhysicsTest, ControllerBlockedHeadOnReportsZeroVelocity) {
    MakeBox("Ground", {0, -0.5f, 0}, {50, 1, 50});
    MakeBox("Wall", {2.5f, 1, 0}, {1, 4, 50});
    auto* controller = MakeController({0, 0, 0});
    Walk(*controller, {3, 0, 0}, 120);
    EXPECT_EQ(controller->GetVelocity(), glm::vec3(0.0f));
    EXPECT_TRUE(Engine::HasFlag(controller->GetCollisionFlags(), Engine::CollisionFlags::Sides));
}

TEST_F(PhysicsTest, ControllerWithoutGroundFalls) {
    auto* controller = MakeController({0, 0, 0});
    // A zero speed leaves gravity as the only cause of motion; 45 frames are half a second.
    Walk(*controller, {0, 0, 0}, 45);
    EXPECT_LT(controller->GetTransform()->GetPosition().y, -0.5f);
    EXPECT_FALSE(controller->IsGrounded());
}

// The move would bring the centres to 0.5 apart, but the radii add up to 0.5 + 0.5 = 1. Only the
// distance is checked, so the direction of the push is left open.
TEST_F(PhysicsTest, SphereColliderPushesTheCapsuleOut) {
    auto* object = Engine::GameObject::Create("Rock");
    object->GetTransform().SetPosition({1, 1, 0});
    object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    auto* controller = MakeController({0, 0, 0});
    controller->Move({0.5f, 0, 0});
    // Adds the controller's centre offset, as the rock lies level with the capsule's centre, not
    // its foot.
    const glm::vec3 centre = controller->GetTransform()->GetPosition() + glm::vec3(0, 1, 0);
    EXPECT_NEAR(glm::length(centre - glm::vec3(1, 1, 0)), 1.0f, 0.01f);
}

// The zone spans z = 4 to 6, so with a radius of 0.5 the capsule touches it from 3.5 to 6.5. Those
// 3 units take about a second, far more than the 10 stays required, and the 360 frames carry it to
// z = 12.
TEST_F(PhysicsTest, TriggerEntersAndExitsOnceEachOnBothObjects) {
    std::vector<std::string> calls;
    auto* trigger = MakeBox("Zone", {0, 1, 5}, {2, 2, 2}, true);
    trigger->GetGameObject()->AddComponent<TriggerRecorder>()->calls = &calls;
    auto* controller = MakeController({0, 0, 0});
    auto* avatarListener = controller->GetGameObject()->AddComponent<TriggerRecorder>();
    avatarListener->calls = &calls;
    // Through the zone along +Z at 3 units per second, then well past it.
    for (int i = 0; i < 360; ++i) {
        host.StepFrames(1, kDelta);
        controller->Move(glm::vec3(0, 0, 3) * kDelta);
    }
    // One more frame lets the contacts be judged at the position the last Move left.
    host.StepFrames(1, kDelta);
    // The order matters too: for each event the trigger's object is told before the avatar.
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone.Enter:Avatar", "Avatar.Enter:Zone", "Zone.Exit:Avatar",
                                               "Avatar.Exit:Zone"}));
    EXPECT_GT(avatarListener->stays, 10);
    EXPECT_EQ(Engine::PhysicsWorld::Current()->ContactCount(), 0u);
}

// A listener placed further into its class than TriggerRecorder's: the
// listener found for one class must not be used for another, nor one
// object's for another object of the class.
struct Ballast {
    virtual ~Ballast() = default;
    // The padding shifts the ITriggerListener base to a different offset than in TriggerRecorder,
    // so a pointer adjustment remembered from that class would miss it here.
    char bytes[40] = {};
};
class LateRecorder : public Engine::Component, public Ballast, public Engine::ITriggerListener {
public:
    void OnTriggerStay(Engine::Collider& other) override {
        stays.push_back(GetGameObject()->GetName() + ":" + other.GetGameObject()->GetName());
    }
    std::vector<std::string> stays;
};

// Both objects carry both recorder classes. Index 0 is the zone and index 1 the avatar, following
// the order of the loop below.
TEST_F(PhysicsTest, EachListenerClassAndObjectHearsItsOwnStays) {
    auto* trigger = MakeBox("Zone", {0, 1, 0}, {2, 2, 2}, true);
    auto* controller = MakeController({0, 0, 0});
    std::vector<std::string> calls;
    std::vector<TriggerRecorder*> early;
    std::vector<LateRecorder*> late;
    for (Engine::GameObject* object : {trigger->GetGameObject(), controller->GetGameObject()}) {
        early.push_back(object->AddComponent<TriggerRecorder>());
        // Needed although only stays are compared, since the enter callback writes through this
        // pointer.
        early.back()->calls = &calls;
        late.push_back(object->AddComponent<LateRecorder>());
    }
    host.StepFrames(5, kDelta);
    ASSERT_GT(early[0]->stays, 0);
    for (TriggerRecorder* recorder : early) EXPECT_EQ(recorder->stays, early[0]->stays);
    const auto stays = static_cast<size_t>(early[0]->stays);
    // Each log must repeat its own object's line once per stay, so a callback sent to the other
    // object or class changes either the text or the count.
    EXPECT_EQ(late[0]->stays, std::vector<std::string>(stays, "Zone:Avatar"));
    EXPECT_EQ(late[1]->stays, std::vector<std::string>(stays, "Avatar:Zone"));
}

TEST_F(PhysicsTest, DisabledTriggerDropsItsContactWithoutExit) {
    std::vector<std::string> calls;
    auto* trigger = MakeBox("Zone", {0, 1, 0}, {2, 2, 2}, true);
    trigger->GetGameObject()->AddComponent<TriggerRecorder>()->calls = &calls;
    // The controller gets no recorder, so the log holds the zone's side only.
    MakeController({0, 0, 0});
    host.StepFrames(2, kDelta);
    ASSERT_EQ(calls, std::vector<std::string>{"Zone.Enter:Avatar"});
    trigger->SetEnabled(false);
    host.StepFrames(2, kDelta);
    // Still just the first enter: disabling the trigger ends the contact silently.
    EXPECT_EQ(calls.size(), 1u);
    trigger->SetEnabled(true);
    host.StepFrames(1, kDelta);
    EXPECT_EQ(calls.back(), "Zone.Enter:Avatar") << "enabled again, it is entered afresh";
}

// Near surrounds the capsule while Far begins at x = 9.5, well out of reach. The second query
// clears bit 3, Near's layer, and so finds nothing.
TEST_F(PhysicsTest, OverlapCapsuleFindsTriggersAndHonoursTheLayerMask) {
    auto* near = MakeBox("Near", {0, 1, 0}, {1, 1, 1}, true);
    near->GetGameObject()->SetLayer(3);
    MakeBox("Far", {10, 1, 0}, {1, 1, 1}, true);
    std::vector<Engine::Collider*> found;
    host.StepFrames(1, kDelta);
    EXPECT_EQ(Engine::Physics::OverlapCapsule({0, 0.5f, 0}, {0, 1.5f, 0}, 0.25f, found), 1);
    EXPECT_EQ(found, std::vector<Engine::Collider*>{near});
    EXPECT_EQ(Engine::Physics::OverlapCapsule({0, 0.5f, 0}, {0, 1.5f, 0}, 0.25f, found, ~(1 << 3)), 0);
}

// The wall's face at x = 0.5 already touches the capsule, so without the ignored pair the move
// could not cover its full 2 units.
TEST_F(PhysicsTest, IgnoredLayersDoNotBlock) {
    auto* wall = MakeBox("Wall", {1, 1, 0}, {1, 4, 4});
    wall->GetGameObject()->SetLayer(5);
    auto* controller = MakeController({0, 0, 0});
    Engine::Physics::IgnoreLayerCollision(0, 5);
    controller->Move({2, 0, 0});
    // The layer table is global; resetting it before the check keeps the rule from reaching later
    // tests.
    Engine::Physics::ResetLayerCollisions();
    EXPECT_NEAR(controller->GetTransform()->GetPosition().x, 2.0f, 1e-5f);
}

}  // namespace PhysicsTestsLocal
