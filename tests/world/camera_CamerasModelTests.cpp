/*
 * Checks that CamerasModel puts the UI camera on the camera stack of the base cameras whenever a
 * scene is activated, and that the model is registered among the persistent model steps. The
 * fixture builds a UI model, a scene context and two cameras; a test creates the model, names the
 * base cameras, then calls Activate. The model has to exist before Activate, since it reacts to
 * the SceneActivated event. The last test leaves the fixture aside and looks at the step list.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/scenes/SceneContext.h"
#include "spine/scenes/ScenesModel.h"
#include "tests/support/TestHost.h"
#include "ui_framework/facade/UIModel.h"
#include "world/RegisterWorldTypes.h"
#include "world/camera/CamerasModel.h"

namespace CamerasModelTestsLocal {

using Tundralis::Scene;
using Tundralis::Gameplay::CamerasModel;

// A scene context whose base cameras the test names.
class CamerasContext : public Tundralis::SceneContext {
public:
    // Replaces the earlier list, so an empty vector leaves the context without base cameras.
    void SetBaseCameras(const std::vector<Engine::Camera*>& cameras) {
        _baseCamerasData.assign(cameras.begin(), cameras.end());
    }
};

Engine::Camera* MakeCamera(const std::string& name) {
    return Engine::GameObject::Create(name)->AddComponent<Engine::Camera>();
}

// Unwraps the stack entries into plain pointers in stack order, so a test can compare the whole
// stack, duplicates included, with one expected vector.
std::vector<Engine::Camera*> Stack(const Engine::Camera& camera) {
    std::vector<Engine::Camera*> stack;
    for (const auto& entry : camera.GetCameraStack()) stack.push_back(entry.Get());
    return stack;
}

class CamerasModelTest : public ::testing::Test {
protected:
    CamerasModelTest() {
        // The facade is not set up here: only its UI camera is read.
        auto* uiObject = Engine::GameObject::Create("UI");
        // The object is inactive before the component is added, which keeps the UI model from
        // being woken without its facade.
        uiObject->SetActive(false);
        ui = uiObject->AddComponent<Brask::UICore::UIModel>();
        uiCamera = MakeCamera("UICamera");
        ui->SetUICamera(uiCamera);
        context = Engine::GameObject::Create("Context")->AddComponent<CamerasContext>();
        first = MakeCamera("Main");
        second = MakeCamera("Far");
    }

    // Sets the context before raising the event, because the model looks at the active context
    // while it handles the activation. A null context is allowed and stands for a scene without
    // one.
    void Activate(Tundralis::SceneContext* active) {
        scenes.SetActiveSceneContext(active);
        scenes.SceneActivated.Raise(Scene::PrisonScene);
    }

    // Declared first, so the host exists before the constructor creates objects and is destroyed
    // after the other members.
    Tests::TestHost host;
    Tundralis::ScenesModel scenes{nullptr};
    Brask::UICore::UIModel* ui = nullptr;
    Engine::Camera* uiCamera = nullptr;
    CamerasContext* context = nullptr;
    Engine::Camera* first = nullptr;
    Engine::Camera* second = nullptr;
};

TEST_F(CamerasModelTest, StacksTheUICameraOnEveryBaseCameraOfTheActivatedScene) {
    CamerasModel model(scenes, *ui);
    context->SetBaseCameras({first, second});
    Activate(context);
    EXPECT_EQ(Stack(*first), (std::vector<Engine::Camera*>{uiCamera}));
    EXPECT_EQ(Stack(*second), (std::vector<Engine::Camera*>{uiCamera}));
    // The UI camera is an overlay entry on the others; its own stack stays empty.
    EXPECT_TRUE(Stack(*uiCamera).empty());
}

// Activating the same context twice leaves two entries for the same UI camera. A change that
// clears or deduplicates the stack would break this expectation.
TEST_F(CamerasModelTest, EachActivationAppendsWithoutRemovingOrDeduplicating) {
    CamerasModel model(scenes, *ui);
    context->SetBaseCameras({first});
    Activate(context);
    Activate(context);
    EXPECT_EQ(Stack(*first), (std::vector<Engine::Camera*>{uiCamera, uiCamera}));
}

TEST_F(CamerasModelTest, NoContextOrNoBaseCamerasDoesNothing) {
    CamerasModel model(scenes, *ui);
    // First the context itself is missing, then it is present with an empty camera list; both
    // paths must leave the stacks alone.
    Activate(nullptr);
    context->SetBaseCameras({});
    Activate(context);
    EXPECT_TRUE(Stack(*first).empty());
    EXPECT_TRUE(Stack(*second).empty());
}

TEST_F(CamerasModelTest, AfterDisposeActivationsAreIgnored) {
    CamerasModel model(scenes, *ui);
    model.Dispose();
    // The second call checks that disposing twice is harmless.
    model.Dispose();
    context->SetBaseCameras({first});
    Activate(context);
    EXPECT_TRUE(Stack(*first).empty());
}

TEST_F(CamerasModelTest, ADestroyedBaseCameraIsSkipped) {
    CamerasModel model(scenes, *ui);
    context->SetBaseCameras({first, second});
    // Destroys the camera's object while the context still lists it; the frame step lets the
    // destruction take effect before the activation walks the list.
    host.GetRuntime().Destroy(first->GetGameObject());
    host.StepFrames(1);
    Activate(context);
    // The camera after the destroyed one still gets its entry, so the loop skips the dead one and
    // does not stop there.
    EXPECT_EQ(Stack(*second), (std::vector<Engine::Camera*>{uiCamera}));
}

TEST(WorldPersistentSteps, CamerasModelIsSyncFourthAndUnitModelARoutine) {
    Engine::TypeRegistry types;
    // Registration comes before the queries below, which expect the world models to be known by
    // then.
    Tundralis::Gameplay::RegisterWorldTypes(types);
    const std::vector<Tundralis::PersistentModelStep> steps = Tundralis::DefaultPersistentModelSteps();
    const auto find = [&](const std::string& name) {
        return std::find_if(steps.begin(), steps.end(), [&](const auto& step) { return step.name == name; });
    };
    const auto cameras = find("CamerasModel");
    const auto units = find("UnitModel");
    // Both iterators are checked before they are dereferenced, since a step that is not found
    // yields end().
    ASSERT_NE(cameras, steps.end());
    ASSERT_NE(units, steps.end());
    EXPECT_EQ(cameras->kind, Tundralis::PersistentModelStep::Kind::Sync);
    EXPECT_EQ(units->kind, Tundralis::PersistentModelStep::Kind::Routine);
    // After the scenes model it needs.
    EXPECT_LT(find("ScenesModel"), cameras);
    // Neither model may be reported as missing, which ties the step list to the registration done
    // above.
    const std::vector<std::string> missing = Tundralis::MissingPersistentModels();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "CamerasModel"), 0);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "UnitModel"), 0);
    EXPECT_TRUE(types.Contains("Tundralis.Gameplay.PointOfInterest"));
}

}  // namespace CamerasModelTestsLocal
