/*
 * Checks that a camera's view answers keep up with changes made after it was first asked. The
 * parameterised test applies one ViewChange to a camera that has already answered and to a newly
 * made one, then expects equal screen points, frustum results and matrices. The other test expects
 * ViewVersion to hold as long as the view comes out the same. Cameras come from the fixture's Make
 * and so start in one pose; the Screen resolution is shared by them and outlives a test, so the
 * fixture resets it.
 */
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestHost.h"

namespace CameraViewTestsLocal {

// One row of the table. The callbacks take the camera as an argument so that the same row can be
// replayed on the used and on the fresh one. setUp is for changes that build on an earlier state,
// as ResetAspect does on an aspect set before.
struct ViewChange {
    std::string name;
    std::function<void(Engine::Camera&)> change;
    // Done to both cameras before the used one is first asked.
    std::function<void(Engine::Camera&)> setUp = [](Engine::Camera&) {};
};

// Puts the camera under a parent of its own; the parent is named after the camera.
void Parent(Engine::Camera& camera) {
    Engine::GameObject* parent = Engine::GameObject::Create(camera.GetGameObject()->GetName() + "Rig");
    // The offset keeps parent space and world space apart: under an unturned parent at the origin,
    // detaching the camera could not change its view, and the Reparented row needs a change.
    parent->GetTransform().SetPosition({1, 0, 0});
    camera.GetTransform()->SetParent(&parent->GetTransform());
}

// Dereferences the parent unchecked, so it is only for rows whose setUp is Parent.
Engine::Transform& ParentOf(Engine::Camera& camera) { return *camera.GetTransform()->GetParent(); }

class CameraViewFixture : public ::testing::Test {
protected:
    ~CameraViewFixture() override { Engine::Screen::Reset(); }
    Engine::Camera* Make(const char* name) {
        auto* camera = Engine::GameObject::Create(name)->AddComponent<Engine::Camera>();
        camera->GetTransform()->SetPosition({0, 2, -10});
        return camera;
    }
    Tests::TestHost host;
};

class CameraViewTest : public CameraViewFixture, public ::testing::WithParamInterface<ViewChange> {};

// A camera queried before a change answers after it as one never queried.
TEST_P(CameraViewTest, AnswersAfterTheChangeAsAFreshCamera) {
    Engine::Camera* used = Make("Used");
    // The point lies 15 along z from the start pose (5 minus -10), farther than the far plane of
    // 12 that the ClipPlanes row sets.
    const glm::vec3 point(1, 1, 5);
    const Engine::Bounds edge(glm::vec3(9, 2, 5), glm::vec3(1, 1, 1));
    GetParam().setUp(*used);
    (void)used->WorldToScreenPoint(point);
    (void)used->IsInFrustum(edge);
    // Read after the two queries, so it is the version their answers belong to.
    const std::uint64_t version = used->ViewVersion();
    GetParam().change(*used);
    // Made only now, so it has never answered for the old state. A resize reaches both cameras at
    // once; repeating it sets 1920 by 600 again.
    Engine::Camera* fresh = Make("Fresh");
    GetParam().setUp(*fresh);
    GetParam().change(*fresh);
    EXPECT_NE(used->ViewVersion(), version);
    const glm::vec3 a = used->WorldToScreenPoint(point);
    const glm::vec3 b = fresh->WorldToScreenPoint(point);
    // Exact float equality is meant: both cameras went through the same steps from the same pose.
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
                      ViewChange{"NearClipPlane", [](Engine::Camera& c) { c.SetNearClipPlane(4.0f); }},
                      ViewChange{"OrthographicSize", [](Engine::Camera& c) { c.SetOrthographicSize(2.0f); },
                                 [](Engine::Camera& c) { c.SetOrthographic(true); }},
                      ViewChange{"AspectSet", [](Engine::Camera& c) { c.SetAspect(3.0f); }},
                      ViewChange{"AspectReset", [](Engine::Camera& c) { c.ResetAspect(); },
                                 [](Engine::Camera& c) { c.SetAspect(3.0f); }},
                      ViewChange{"ScreenResized", [](Engine::Camera&) { Engine::Screen::SetResolution(1920, 600); }},
                      ViewChange{"ParentMoved", [](Engine::Camera& c) { ParentOf(c).Translate({0, 0, 4}); }, Parent},
                      ViewChange{"ParentTurned", [](Engine::Camera& c) { ParentOf(c).Rotate({0, 0, 30}); }, Parent},
                      ViewChange{"Reparented", [](Engine::Camera& c) { c.GetTransform()->SetParent(nullptr, false); },
                                 Parent}),
    [](const ::testing::TestParamInfo<ViewChange>& info) { return info.param.name; });

// What is worked out from a view is kept by its version: it holds while
// nothing the view reads changed, also across a setting set to the value it
// has and a move that comes back to the same pose before the next read.
TEST_F(CameraViewFixture, TheVersionHoldsWhileTheViewStaysTheSame) {
    Engine::Camera* camera = Make("Kept");
    const std::uint64_t version = camera->ViewVersion();
    EXPECT_EQ(camera->ViewVersion(), version);
    camera->SetFieldOfView(camera->GetFieldOfView());
    camera->SetFarClipPlane(camera->GetFarClipPlane());
    Engine::Screen::SetResolution(Engine::Screen::Width(), Engine::Screen::Height());
    EXPECT_EQ(camera->ViewVersion(), version);
    // No read comes between the two moves, so x goes 0, 4, 0 unseen and the next read finds the
    // old pose.
    camera->GetTransform()->Translate({4, 0, 0});
    camera->GetTransform()->Translate({-4, 0, 0});
    EXPECT_EQ(camera->ViewVersion(), version);
    // The counterpart: the same move without the way back must give a new version.
    camera->GetTransform()->Translate({4, 0, 0});
    EXPECT_NE(camera->ViewVersion(), version);
}

}  // namespace CameraViewTestsLocal
