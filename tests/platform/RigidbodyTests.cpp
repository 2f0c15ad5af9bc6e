/*
 * Checks how rigid bodies fall, rest, respond to forces and skip ignored collider pairs. The
 * fixture supplies a floor and a small body with a sphere collider, and tests set the body up and
 * let the host step frames to move it. AddForce changes the velocity at once, so its parameterised
 * suite needs a frame only to fix the time step beforehand. The last test works on ignored pairs
 * alone and does not look at motion.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestHost.h"

namespace RigidbodyTestsLocal {

class RigidbodyTest : public ::testing::Test {
protected:
    // The box is 1 thick, so its centre goes half a unit below the requested top.
    Engine::BoxCollider* Floor(float top, bool trigger = false) {
        auto* object = Engine::GameObject::Create(trigger ? "TriggerFloor" : "Floor");
        object->GetTransform().SetPosition({0, top - 0.5f, 0});
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({20, 1, 20});
        box->SetIsTrigger(trigger);
        return box;
    }
    Engine::Rigidbody* Body(glm::vec3 position) {
        auto* object = Engine::GameObject::Create("Body");
        object->GetTransform().SetPosition(position);
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.1f);
        return object->AddComponent<Engine::Rigidbody>();
    }

    Tests::TestHost host;
};

// The trigger floor at height 2 lies in the way of the fall, so coming to rest at 0 shows that the
// body went through it.
TEST_F(RigidbodyTest, AThrownBodyFallsAndRestsOnASolidFloorButNotOnATrigger) {
    Floor(2.0f, true);
    Floor(0.0f);
    Engine::Rigidbody* body = Body({0, 3, 0});
    body->SetVelocity({1, 2, 0});
    host.StepFrames(10);
    EXPECT_GT(body->GetTransform()->GetPosition().y, 3.0f) << "rising first";
    host.StepFrames(200);
    EXPECT_TRUE(body->IsResting());
    // The body's position itself comes to rest on the floor's top; the collider's radius of 0.1 is
    // not added.
    EXPECT_NEAR(body->GetTransform()->GetPosition().y, 0.0f, 1e-3f);
    EXPECT_GT(body->GetTransform()->GetPosition().x, 0.5f);
    const glm::vec3 rested = body->GetTransform()->GetPosition();
    host.StepFrames(30);
    // Compared exactly, as a resting body may not creep at all.
    EXPECT_EQ(body->GetTransform()->GetPosition(), rested);
}

// The kinematic body stays put despite its velocity. The floating one travels at 1 unit per
// second, and 90 default frames take it from z = 5 to about 6.
TEST_F(RigidbodyTest, AKinematicBodyAndOneWithoutGravityKeepTheirCourse) {
    Engine::Rigidbody* kinematic = Body({0, 5, 0});
    kinematic->SetIsKinematic(true);
    kinematic->SetVelocity({1, 0, 0});
    Engine::Rigidbody* floating = Body({0, 5, 5});
    floating->SetUseGravity(false);
    floating->SetVelocity({0, 0, 1});
    host.StepFrames(90);
    EXPECT_EQ(kinematic->GetTransform()->GetPosition(), glm::vec3(0, 5, 0));
    EXPECT_NEAR(floating->GetTransform()->GetPosition().y, 5.0f, 1e-4f);
    EXPECT_NEAR(floating->GetTransform()->GetPosition().z, 6.0f, 0.05f);
}

struct ForceCase {
    std::string name;
    Engine::ForceMode mode;
    bool kinematic;
    float expectedSpeed;  // of a push of 4 on a body of mass 2, within a frame of 0.5 s
};

// Googletest finds this by argument-dependent lookup, so it has to stay in ForceCase's namespace.
void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }

class AddForce : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(AddForce, ChangesTheVelocityByItsMode) {
    Engine::Rigidbody* body = Body({0, 5, 0});
    body->SetUseGravity(false);
    body->SetMass(2.0f);
    body->SetIsKinematic(GetParam().kinematic);
    // Sets the frame time to 0.5 s, which the Force and Acceleration modes multiply by when the
    // push is applied.
    host.StepFrames(1, 0.5f);
    body->AddForce({4, 0, 0}, GetParam().mode);
    EXPECT_NEAR(body->GetVelocity().x, GetParam().expectedSpeed, 1e-5f);
}

// For a push of 4: Impulse gives 4 / 2 = 2, VelocityChange 4, Force 4 * 0.5 / 2 = 1 and
// Acceleration 4 * 0.5 = 2.
INSTANTIATE_TEST_SUITE_P(Physics, AddForce,
                         ::testing::Values(ForceCase{"ImpulseDividesByMass", Engine::ForceMode::Impulse, false, 2.0f},
                                           ForceCase{"VelocityChangeIgnoresMass", Engine::ForceMode::VelocityChange, false, 4.0f},
                                           ForceCase{"ForceActsOverTheFrame", Engine::ForceMode::Force, false, 1.0f},
                                           ForceCase{"AccelerationActsOverTheFrameIgnoringMass",
                                                     Engine::ForceMode::Acceleration, false, 2.0f},
                                           ForceCase{"KinematicBodyIgnoresIt", Engine::ForceMode::Impulse, true, 0.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RigidbodyTest, AnImpulseWakesABodyRestingOnTheFloor) {
    Floor(0.0f);
    Engine::Rigidbody* body = Body({0, 0.5f, 0});
    host.StepFrames(60);
    ASSERT_TRUE(body->IsResting());
    body->AddForce({0, 3, 0}, Engine::ForceMode::VelocityChange);
    // Checked before any frame is stepped: the push itself has to end the rest, or the body would
    // not be moved again.
    EXPECT_FALSE(body->IsResting());
    host.StepFrames(5);
    // Five frames at 3 units per second rise about 0.17, less a little for gravity, well clear of
    // 0.05.
    EXPECT_GT(body->GetTransform()->GetPosition().y, 0.05f);
}

// Pairs are set in one order and asked for in the other, since a pair has no direction. Undoing
// one pair must leave the other pair of the same collider in force.
TEST_F(RigidbodyTest, AnIgnoredColliderPairHoldsBothWaysUntilUndoneOrFreed) {
    Engine::BoxCollider* floor = Floor(0.0f);
    auto* a = Body({0, 1, 0})->GetGameObject()->GetComponent<Engine::SphereCollider>();
    auto* b = Body({0, 2, 0})->GetGameObject()->GetComponent<Engine::SphereCollider>();
    Engine::Physics::IgnoreCollision(*a, *b);
    Engine::Physics::IgnoreCollision(*a, *floor);
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(*b, *a));
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(*floor, *a));
    EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(*b, *floor));
    Engine::Physics::IgnoreCollision(*b, *a, false);
    EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(*a, *b));
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(*a, *floor));
    Engine::Destroy(floor->GetGameObject());
    // Lets the destruction finish before a new floor is made.
    host.StepFrames(1);
    Engine::BoxCollider* other = Floor(5.0f);
    // The new floor must not inherit the ignored pair of the destroyed one, even if it were to be
    // given the same memory.
    EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(*a, *other));
}

}  // namespace RigidbodyTestsLocal
