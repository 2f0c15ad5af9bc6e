/*
 * Steps a small world frame by frame and checks where the main camera ends up under a brain that
 * picks one virtual camera and takes over its pose. The fixture builds the main camera, its brain
 * and a target; a test adds virtual cameras through Make, changes something and steps the host.
 * Selection by priority is visible at once, whereas poses are checked after StepFrames. Because a
 * followed camera sits 10 units behind its target, expected positions can be worked out by hand.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/support/TestHost.h"

namespace VirtualCameraTestsLocal {

// Step length given to StepFrames, a ninetieth of a second. It is short enough that a damped axis
// covers only a small part of its way in one step.
constexpr float Frame = 1.0f / 90.0f;

class VirtualCameraTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the host already exists when the first
    // objects are created. The brain sits on the same object as the Camera, which makes its
    // transform the main camera's.
    VirtualCameraTest() {
        auto* mainObject = Engine::GameObject::Create("Main");
        mainObject->AddComponent<Engine::Camera>();
        brain = mainObject->AddComponent<Engine::CameraBrain>();
        target = &Engine::GameObject::Create("Target")->GetTransform();
    }
    // Sets the distance of 10 on which the expected positions in these tests rest. Damping keeps
    // its defaults, so a test that depends on it sets it per axis.
    Engine::VirtualCamera* Make(int priority) {
        auto* camera = Engine::GameObject::Create("Virtual")->AddComponent<Engine::VirtualCamera>();
        camera->SetPriority(priority);
        camera->Framing().cameraDistance = 10.0f;
        return camera;
    }
    glm::vec3 MainPosition() const { return brain->GetTransform()->GetPosition(); }

    // Declared first, so the host is destroyed after the other members. The two pointers below are
    // plain references that the fixture does not delete.
    Tests::TestHost host;
    Engine::CameraBrain* brain = nullptr;
    Engine::Transform* target = nullptr;
};

// No frame is stepped here: the answer must follow each priority or activation change immediately.
// On the tie at 10 the camera made later wins, and reactivating the one with 20 takes the lead
// back.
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

    // The framed position becomes (4, 0, -4), since z is 6 - 10. Undamped x arrives in one step,
    // while z has to travel from -10 to -4 and gets less than 1 unit of the way.
    target->SetPosition({4, 0, 6});
    host.StepFrames(1, Frame);
    EXPECT_NEAR(MainPosition().x, 4.0f, 1e-4f);  // no damping on x
    EXPECT_GT(MainPosition().z, -10.0f);
    EXPECT_LT(MainPosition().z, -9.0f);  // z closes only a little of the 6 units in one frame

    // Switching off and on with no frame between is enough to drop the damping history, so the
    // next step lands on the full -4.
    brain->SetEnabled(false);
    brain->SetEnabled(true);
    host.StepFrames(1, Frame);
    EXPECT_NEAR(MainPosition().z, -4.0f, 1e-4f);
}

// Invalidating the state makes the next step a jump despite damping: the target at z = 20 puts the
// camera at 20 - 10 = 10. For the forced pose the follow target is cleared first, so that no
// framed position competes with it. The quaternion takes w first and is the identity.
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

// A brain whose last step moved nothing skips the next while nothing it read
// changed; each change below moves the camera again in the very next step.
TEST_F(VirtualCameraTest, ASteadyBrainStepsAgainWhenAnythingItReadChanges) {
    Engine::VirtualCamera* camera = Make(10);
    camera->SetFollow(target);
    // With no damping, a change must show in full after a single step, so a skipped step cannot
    // pass for a slow one.
    camera->Framing().xDamping = camera->Framing().yDamping = camera->Framing().zDamping = 0.0f;
    host.StepFrames(5, Frame);
    // Works out the expected position from the current state at each call. With the target at (3,
    // 0, 1), no offset and a view along +z, a distance of 10 gives (3, 0, -9).
    const auto framed = [&] {
        return target->GetPosition() + camera->Framing().trackedObjectOffset -
               camera->GetTransform()->Forward() * camera->Framing().cameraDistance;
    };
    struct Row {
        const char* what;
        std::function<void()> change;
    };
    // The rows run in order on the same scene and their changes add up. Moving the camera or the
    // brain by hand leaves the framed position as it was, so there the step has to bring them
    // back.
    const Row rows[] = {
        {"the target moves", [&] { target->SetPosition({3, 0, 1}); }},
        {"the offset changes", [&] { camera->Framing().trackedObjectOffset = {0, 2, 0}; }},
        {"the distance changes", [&] { camera->Framing().cameraDistance = 6.0f; }},
        {"the camera is moved", [&] { camera->GetTransform()->SetPosition({40, 0, 40}); }},
        {"the brain is moved", [&] { brain->GetTransform()->SetPosition({-40, 0, 0}); }},
        {"another follow target", [&] {
             // Reassigns the fixture's pointer as well, because framed() reads the target through
             // it.
             target = &Engine::GameObject::Create("Other")->GetTransform();
             target->SetPosition({-5, 1, 2});
             camera->SetFollow(target);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Lets the brain come to rest first; otherwise the step after the change might have run
        // anyway and would prove nothing about waking up.
        host.StepFrames(3, Frame);
        row.change();
        host.StepFrames(1, Frame);
        EXPECT_NEAR(glm::distance(camera->GetTransform()->GetPosition(), framed()), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::distance(MainPosition(), camera->GetTransform()->GetPosition()), 0.0f, 1e-4f);
    }
    // Without a follow target, one to look at turns the camera where it stands.
    Engine::Transform* look = &Engine::GameObject::Create("Look")->GetTransform();
    look->SetPosition({0, 0, 50});
    camera->SetFollow(nullptr);
    camera->SetLookAt(look);
    host.StepFrames(3, Frame);
    const glm::quat before = brain->GetTransform()->GetRotation();
    look->SetPosition({30, 0, 5});
    host.StepFrames(1, Frame);
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // below 0.999 means a turn of more than about 5 degrees. The absolute value is needed because
    // q and -q are the same rotation.
    EXPECT_LT(std::abs(glm::dot(brain->GetTransform()->GetRotation(), before)), 0.999f);
}

}  // namespace VirtualCameraTestsLocal
