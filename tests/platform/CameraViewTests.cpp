#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestHost.h"

namespace CameraViewTestsLocal {

struct ViewChange {
    std::string name;
    std::function<void(Engine::Camera&)> change;
};

class CameraViewTest : public ::testing::TestWithParam<ViewChange> {
protected:
    ~CameraViewTest() override { Engine::Screen::Reset(); }
    Engine::Camera* Make(const char* name) {
        auto* camera = Engine::GameObject::Create(name)->AddComponent<Engine::Camera>();
        camera->GetTransform()->SetPosition({0, 2, -10});
        return camera;
    }
    Tests::TestHost host;
};

// A camera queried before a change answers after it as one never queried.
TEST_P(CameraViewTest, AnswersAfterTheChangeAsAFreshCamera) {
    Engine::Camera* used = Make("Used");
    const glm::vec3 point(1, 1, 5);
    const Engine::Bounds edge(glm::vec3(9, 2, 5), glm::vec3(1, 1, 1));
    (void)used->WorldToScreenPoint(point);
    (void)used->IsInFrustum(edge);
    GetParam().change(*used);
    Engine::Camera* fresh = Make("Fresh");
    GetParam().change(*fresh);
    const glm::vec3 a = used->WorldToScreenPoint(point);
    const glm::vec3 b = fresh->WorldToScreenPoint(point);
    EXPECT_EQ(a, b);
    EXPECT_EQ(used->IsInFrustum(edge), fresh->IsInFrustum(edge));
    EXPECT_EQ(used->GetViewProjectionMatrix(), fresh->GetViewProjectionMatrix());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CameraViewTest,
    ::testing::Values(ViewChange{"Moved", [](Engine::Camera& c) { c.GetTransform()->Translate({5, 0, 3}); }},
                      ViewChange{"Turned", [](Engine::Camera& c) { c.GetTransform()->Rotate({0, 40, 0}); }},
                      ViewChange{"FieldOfView", [](Engine::Camera& c) { c.SetFieldOfView(20.0f); }},
                      ViewChange{"ClipPlanes", [](Engine::Camera& c) { c.SetFarClipPlane(12.0f); }},
                      ViewChange{"Orthographic",
                                 [](Engine::Camera& c) {
                                     c.SetOrthographic(true);
                                     c.SetOrthographicSize(3.0f);
                                 }},
                      ViewChange{"AspectSet", [](Engine::Camera& c) { c.SetAspect(3.0f); }},
                      ViewChange{"ScreenResized", [](Engine::Camera&) { Engine::Screen::SetResolution(1920, 600); }}),
    [](const ::testing::TestParamInfo<ViewChange>& info) { return info.param.name; });

}  // namespace CameraViewTestsLocal
