#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestHost.h"

namespace {

class RigidbodyTest : public ::testing::Test {
protected:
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

TEST_F(RigidbodyTest, AThrownBodyFallsAndRestsOnASolidFloorButNotOnATrigger) {
    Floor(2.0f, true);
    Floor(0.0f);
    Engine::Rigidbody* body = Body({0, 3, 0});
    body->SetVelocity({1, 2, 0});
    host.StepFrames(10);
    EXPECT_GT(body->GetTransform()->GetPosition().y, 3.0f) << "rising first";
    host.StepFrames(200);
    EXPECT_TRUE(body->IsResting());
    EXPECT_NEAR(body->GetTransform()->GetPosition().y, 0.0f, 1e-3f);
    EXPECT_GT(body->GetTransform()->GetPosition().x, 0.5f);
    const glm::vec3 rested = body->GetTransform()->GetPosition();
    host.StepFrames(30);
    EXPECT_EQ(body->GetTransform()->GetPosition(), rested);
}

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

}  // namespace
