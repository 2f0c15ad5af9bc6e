/*
 * Runs the prewarm routine against a scene with one camera and checks what happens to the listed
 * objects along the way. The fixture supplies the camera and the objects. The first test samples
 * the scene before each frame while the routine runs, then compares the objects with their
 * starting state. The second calls the reset directly for an object the model was not given. In
 * both, the log capture is created before the call that logs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/BraskLogCapture.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/support/TestHost.h"
#include "world/effects/ShadersPrewarmModel.h"

namespace ShadersPrewarmTestsLocal {

using Tundralis::Gameplay::ShadersPrewarmModel;

class ShadersPrewarmTest : public ::testing::Test {
protected:
    ShadersPrewarmTest() {
        camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        camera->GetTransform()->SetPosition({0, 10, -10});
    }
    Engine::GameObject* MakeObject(const std::string& name, glm::vec3 position, bool active) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->SetActive(active);
        return object;
    }

    Tests::TestHost host;
    Engine::Camera* camera = nullptr;
};

TEST_F(ShadersPrewarmTest, ListedObjectsAreWarmedOnceInFrontOfTheCameraAndRestored) {
    Engine::GameObject* crate = MakeObject("Crate", {5, 0, 5}, false);
    Engine::GameObject* tree = MakeObject("Tree", {-3, 0, 1}, true);
    Brask::BraskLogCapture log;
    // The null entry gives one error, prefixed with the last argument, and the repeated crate is
    // dropped, so four entries leave two remembered objects.
    ShadersPrewarmModel model({camera, {crate, nullptr, crate, tree}, nullptr, nullptr, "E1_TheBeginning"});
    EXPECT_EQ(model.RememberedCount(), 2u);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error), (std::vector<std::string>{
                                  "E1_TheBeginning: Object to prewarm shader is null. Check scene context."}));

    std::vector<std::string> shown;
    const glm::vec3 front = camera->GetTransform()->GetPosition() + 2.0f * camera->GetTransform()->Forward();
    auto sample = [&] {
        for (Engine::GameObject* object : {crate, tree})
            if (object->IsActiveSelf() && glm::distance(object->GetTransform().GetPosition(), front) < 1e-4f)
                shown.push_back(object->GetName());
    };
    Engine::RoutineHandle handle = Engine::StartRoutine(*camera, model.PrepareModelAsync());
    // Sampling before the step also catches what StartRoutine has already done. The cap of twenty
    // frames ends the loop even if the routine does not finish.
    for (int frames = 0; handle.IsRunning() && frames < 20; ++frames) {
        sample();
        host.StepFrames(1);
    }
    // Three orientations each, the crate once although listed twice.
    EXPECT_EQ(shown, (std::vector<std::string>{"Crate", "Crate", "Crate", "Tree", "Tree", "Tree"}));
    // The crate began inactive and the tree active, so these checks tell restoring from switching
    // everything off or on.
    EXPECT_FALSE(crate->IsActiveSelf());
    EXPECT_EQ(crate->GetTransform().GetPosition(), glm::vec3(5, 0, 5));
    EXPECT_TRUE(tree->IsActiveSelf());
    EXPECT_TRUE(model.WasCommonShadersPrewarmed());
}

TEST_F(ShadersPrewarmTest, ResettingAnUnknownObjectLogsAndLeavesIt) {
    ShadersPrewarmModel model({camera, {}, nullptr, nullptr, "E1_TheBeginning"});
    Engine::GameObject* stray = MakeObject("Stray", {1, 2, 3}, true);
    Brask::BraskLogCapture log;
    model.ResetObject(stray);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error), (std::vector<std::string>{"ShadersPrewarmModel.ResetObject(): an attempt to prewarm "
                                                        "object for which there is no initial state found."}));
    EXPECT_EQ(stray->GetTransform().GetPosition(), glm::vec3(1, 2, 3));
}

}  // namespace ShadersPrewarmTestsLocal
