#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/support/TestHost.h"

namespace VirtualCameraTestsLocal {

constexpr float Frame = 1.0f / 90.0f;

class VirtualCameraTest : public ::testing::Test {
protected:
    VirtualCameraTest() {
        auto* mainObject = Engine::GameObject::Create("Main");
        mainObject->AddComponent<Engine::Camera>();
        brain = mainObject->AddComponent<Engine::CameraBrain>();
        target = &Engine::GameObject::Create("Target")->GetTransform();
    }
    Engine::VirtualCamera* Make(int priority) {
        auto* camera = Engine::GameObject::Create("Virtual")->AddComponent<Engine::VirtualCamera>();
        camera->SetPriority(priority);
        camera->Framing().cameraDistance = 10.0f;
        return camera;
    }
    glm::vec3 MainPosition() const { return brain->GetTransform()->GetPosition(); }

    Tests::TestHost host;
    Engine::CameraBrain* brain = nullptr;
    Engine::Transform* target = nullptr;
};

TEST_F(VirtualCameraTest, BrainTakesTheHighestPriorityLiveCameraAndTheNewerOnATie) {
    Engine::VirtualCamera* low = Make(10);
    Engine::VirtualCamera* high = Make(20);
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    high->GetGameObject()->SetActive(false);
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
    Engine::VirtualCamera* tie = Make(10);
    EXPECT_EQ(brain->ActiveVirtualCamera(), tie);
    high->GetGameObject()->SetActive(true);
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
}

TEST_F(VirtualCameraTest, FollowIsDampedPerAxisAndAToggledBrainCuts) {
    Engine::VirtualCamera* camera = Make(10);
    camera->SetFollow(target);
    camera->Framing().xDamping = 0.0f;
    camera->Framing().zDamping = 1.0f;
    host.StepFrames(1, Frame);
    // The first move after going live is a cut: the framed pose, 10 behind the target.
    EXPECT_NEAR(glm::distance(MainPosition(), glm::vec3(0, 0, -10)), 0.0f, 1e-4f);

    target->SetPosition({4, 0, 6});
    host.StepFrames(1, Frame);
    EXPECT_NEAR(MainPosition().x, 4.0f, 1e-4f);  // no damping on x
    EXPECT_GT(MainPosition().z, -10.0f);
    EXPECT_LT(MainPosition().z, -9.0f);  // z closes only a little of the 6 units in one frame

    brain->SetEnabled(false);
    brain->SetEnabled(true);
    host.StepFrames(1, Frame);
    EXPECT_NEAR(MainPosition().z, -4.0f, 1e-4f);
}

TEST_F(VirtualCameraTest, InvalidatedStateAndForcedPoseSnap) {
    Engine::VirtualCamera* camera = Make(10);
    camera->SetFollow(target);
    host.StepFrames(1, Frame);
    target->SetPosition({0, 0, 20});
    camera->InvalidatePreviousState();
    host.StepFrames(1, Frame);
    EXPECT_NEAR(MainPosition().z, 10.0f, 1e-4f);

    camera->SetFollow(nullptr);
    camera->ForceCameraPosition({1, 2, 3}, glm::quat(1, 0, 0, 0));
    host.StepFrames(1, Frame);
    EXPECT_NEAR(glm::distance(MainPosition(), glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
}

}  // namespace VirtualCameraTestsLocal
