/*
 * Checks windows that are pinned to objects in the world and the owner component that says whether
 * such an object can be seen. A test makes an owner, queues show and hide commands through `ui`,
 * and runs `Frames()` so that the queue and the placement get their turn. It then compares the
 * panel's pixel position, the windows' counters and the log with what it expects. The tests at the
 * end leave windows out and ask an owner directly, because its answer decides whether a window
 * follows it or keeps its last place.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Screen.h"
#include "tests/ui_framework/facade_Fixture.h"

namespace FacadeTests {
namespace WorldWindowsTestsLocal {

using UiTests::WindowA;
using UiTests::WindowD;
using Show = ShowInHierarchyStrategy;

class WorldWindowsTest : public FacadeFixture {
protected:
    // Windows get a position only once a camera is injected, so the tests of this fixture begin
    // with one; the test that needs none takes it away again.
    void SetUp() override { ui->InjectCameraForWorldWindows(gameplayCamera); }

    // Where the window's panel sits on the screen (the overlay canvas's world units are pixels).
    static glm::vec2 ScreenPosition(const WorldWindow* window) {
        return glm::vec2(window->GetRectTransform()->GetTransform()->GetPosition());
    }
    // The offset is added after the projection, so it is a shift in pixels that stays the same at
    // any distance from the camera. The depth in z is dropped.
    glm::vec2 Expected(const glm::vec3& world, const glm::vec3& offset) const {
        return glm::vec2(gameplayCamera->WorldToScreenPoint(world)) + glm::vec2(offset);
    }
    // The lookup's result is ignored because `window` stays null when the owner has no such
    // window. Callers that dereference the result must first check it for null.
    TestWorldWindow* WindowOf(UIOwner* owner) {
        TestWorldWindow* window = nullptr;
        ui->TryGetWorldWindow<TestWorldWindow>(owner, window);
        return window;
    }
};

TEST_F(WorldWindowsTest, AWindowFollowsItsOwnerEveryFrame) {
    UIOwner* owner = MakeOwner("Workbench", glm::vec3(1, 2, 10));
    owner->SetOffSet(glm::vec3(5, 7, 99));  // z is not used
    ui->ShowWorldWindow<TestWorldWindow>(owner);
    Frames();
    TestWorldWindow* window = WindowOf(owner);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsPositionInitialized());
    // The owner adds (5, 7) and the window itself (0, 20), which makes (5, 27). The 99 in the
    // owner's z must not show up anywhere.
    const glm::vec3 offset(5, 27, 0);  // the owner's plus the window's own
    EXPECT_NEAR(ScreenPosition(window).x, Expected(glm::vec3(1, 2, 10), offset).x, 1e-2f);
    EXPECT_NEAR(ScreenPosition(window).y, Expected(glm::vec3(1, 2, 10), offset).y, 1e-2f);

    // No new show command follows the move: one frame has to be enough for the window to catch up
    // with its owner.
    owner->GetTransform()->SetPosition(glm::vec3(-2, 0, 12));
    Frames();
    EXPECT_NEAR(ScreenPosition(window).x, Expected(glm::vec3(-2, 0, 12), offset).x, 1e-2f);
    EXPECT_NEAR(ScreenPosition(window).y, Expected(glm::vec3(-2, 0, 12), offset).y, 1e-2f);
    // With the pivot in the middle, the position compared above is the centre of the panel and not
    // one of its corners.
    EXPECT_EQ(window->GetRectTransform()->GetPivot(), glm::vec2(0.5f));
}

TEST_F(WorldWindowsTest, NoWindowIsPlacedBeforeAGameplayCameraIsGiven) {
    // Takes back the camera that SetUp gave, before anything is shown.
    ui->InjectCameraForWorldWindows(nullptr);
    UIOwner* owner = MakeOwner("Workbench", glm::vec3(0, 0, 10));
    ui->ShowWorldWindow<TestWorldWindow>(owner);
    Frames(2);
    // The window itself is shown without a camera; just its placement is missing.
    ASSERT_NE(WindowOf(owner), nullptr);
    EXPECT_FALSE(WindowOf(owner)->IsPositionInitialized());
}

TEST_F(WorldWindowsTest, AWindowShownAndHiddenInOneFrameIsNeverShown) {
    UIOwner* owner = MakeOwner("Ladder", glm::vec3(0, 0, 10));
    ui->ShowWorldWindow<TestWorldWindow>(owner);
    // No frame runs between the two commands, so the hide meets a show that is still waiting in
    // the queue.
    ui->HideWorldWindow<TestWorldWindow>(owner);
    Frames(3);
    EXPECT_FALSE(ui->WorldObjectHasWindow<TestWorldWindow>(owner));
    EXPECT_EQ(Count("ShowingStarted W"), 0);
    EXPECT_EQ(Active(typeid(TestWorldWindow)), 0u);
    // The owner must not stay registered either: a cancelled show leaves nothing behind in the
    // controller.
    EXPECT_EQ(ui->GetWorldWindowsController().RegisteredOwnersCount(), 0);
}

TEST_F(WorldWindowsTest, WorldWindowShowsWaitBehindScreenWindowCommands) {
    UIOwner* owner = MakeOwner("Workshop", glm::vec3(0, 0, 10));
    ui->ShowWindow<WindowD>();
    Frames();
    ui->HideWindow<WindowD>();  // its hide transition holds
    ui->ShowWorldWindow<TestWorldWindow>(owner);
    Frames(3);
    // The two queries differ while a show waits: `HasWindow` already counts the queued window,
    // whereas the owner has it only once the show has run.
    EXPECT_FALSE(ui->WorldObjectHasWindow<TestWorldWindow>(owner));
    EXPECT_TRUE(ui->HasWindow<TestWorldWindow>());

    // The transition on the "Hide" child ends when the test finishes it by hand. Until then the
    // screen window's hide blocks the queue, and with it the world window's show.
    auto* hide = ui->GetWindow<WindowD>()->GetGameObject()->GetTransform().Find("Hide");
    ASSERT_NE(hide, nullptr);
    hide->GetGameObject()->GetComponent<UiTests::RecordingTransition>()->Finish();
    Frames();
    EXPECT_TRUE(ui->WorldObjectHasWindow<TestWorldWindow>(owner));
}

TEST_F(WorldWindowsTest, TwoShowsWithTheDefaultStrategyLeaveOneWindow) {
    UIOwner* owner = MakeOwner("Workbench", glm::vec3(0, 0, 10));
    ui->ShowWorldWindow<TestWorldWindow>(owner);
    // Both shows are queued in the same frame. By default the later one takes the place of the
    // earlier one instead of lying over it.
    ui->ShowWorldWindow<OtherWorldWindow>(owner);
    Frames();
    EXPECT_FALSE(ui->WorldObjectHasWindow<TestWorldWindow>(owner));
    EXPECT_TRUE(ui->WorldObjectHasWindow<OtherWorldWindow>(owner));
    // A failed lookup must leave the out parameter null, which `WindowOf` relies on as well.
    TestWorldWindow* wrong = nullptr;
    EXPECT_FALSE(ui->TryGetWorldWindow<TestWorldWindow>(owner, wrong));
    EXPECT_EQ(wrong, nullptr);

    // `OnTop` keeps what the owner already shows, so both windows are there afterwards.
    ui->ShowWorldWindow<TestWorldWindow>(owner, Show::OnTop);
    Frames();
    EXPECT_TRUE(ui->WorldObjectHasWindow<TestWorldWindow>(owner));
    EXPECT_TRUE(ui->WorldObjectHasWindow<OtherWorldWindow>(owner));
}

TEST_F(WorldWindowsTest, EachOwnerHasItsOwnStack) {
    UIOwner* first = MakeOwner("First", glm::vec3(-1, 0, 10));
    UIOwner* second = MakeOwner("Second", glm::vec3(1, 0, 10));
    ui->ShowWorldWindow<TestWorldWindow>(first);
    ui->ShowWorldWindow<TestWorldWindow>(second);
    Frames();
    ASSERT_NE(WindowOf(first), nullptr);
    ASSERT_NE(WindowOf(second), nullptr);
    EXPECT_NE(WindowOf(first), WindowOf(second));
    // The owners stand at x -1 and 1 at the same depth, so the first one's window has to lie
    // further left. Two windows stuck to one owner would fail here.
    EXPECT_LT(ScreenPosition(WindowOf(first)).x, ScreenPosition(WindowOf(second)).x);

    // The second window was shown later. Raising the first makes it the holder's last child, and
    // this is checked without running a frame: the reordering is immediate.
    ui->EnsureWorldWindowOnTop<TestWorldWindow>(first);
    Engine::Transform& holder = worldWindowsHolder->GetGameObject()->GetTransform();
    EXPECT_EQ(holder.GetChild(holder.GetChildCount() - 1), WindowOf(first)->GetTransform());

    // Hiding takes the owner along with the window type, so the same type shown for the second
    // owner must survive.
    ui->HideWorldWindow<TestWorldWindow>(first);
    Frames();
    EXPECT_FALSE(ui->WorldObjectHasWindow<TestWorldWindow>(first));
    EXPECT_TRUE(ui->WorldObjectHasWindow<TestWorldWindow>(second));
}

TEST_F(WorldWindowsTest, ManualInvisibilityHidesTheCanvasAndFreezesThePosition) {
    UIOwner* owner = MakeOwner("Workbench", glm::vec3(0, 0, 10));
    ui->ShowWorldWindow<TestWorldWindow>(owner);
    Frames();
    TestWorldWindow* window = WindowOf(owner);
    ASSERT_NE(window, nullptr);
    // A window starts out as not visible, so its first appearance already counts as one change.
    EXPECT_EQ(window->becameVisible, 1);
    EXPECT_TRUE(window->GetCanvas()->IsEnabled());

    owner->SetInvisibleManually(true);
    Frames();
    // Read one frame after the owner went invisible and before it moves, so any later difference
    // would come from the move.
    const glm::vec2 frozen = ScreenPosition(window);
    owner->GetTransform()->SetPosition(glm::vec3(3, 0, 10));
    Frames(2);
    EXPECT_FALSE(window->GetCanvas()->IsEnabled());
    EXPECT_EQ(window->becameInvisible, 1);
    // An exact comparison is right here, since a frozen position is not calculated again.
    EXPECT_EQ(ScreenPosition(window), frozen);
    // Invisibility switches off the canvas alone. The object stays active, so the window is still
    // shown as far as the owner's stack is concerned.
    EXPECT_TRUE(window->GetGameObject()->IsActiveSelf());

    ui->EnsureWorldWindowOnTop<TestWorldWindow>(owner);  // not while invisible
    owner->SetInvisibleManually(false);
    Frames();
    EXPECT_TRUE(window->GetCanvas()->IsEnabled());
    EXPECT_EQ(window->becameVisible, 2);
    // Once visible, the window jumps to where the owner went in the meantime. The owner has no
    // offset here, which leaves the window's own 20 pixels.
    EXPECT_NEAR(ScreenPosition(window).x, Expected(glm::vec3(3, 0, 10), glm::vec3(0, 20, 0)).x, 1e-2f);
}

TEST_F(WorldWindowsTest, OnlyForcedUpdatesPlaceWindowsOfOwnersOffScreen) {
    UIOwner* owner = MakeOwner("Crate", glm::vec3(0, 0, 10));
    ui->ShowWorldWindow<TestWorldWindow>(owner);
    Frames();
    TestWorldWindow* window = WindowOf(owner);
    ASSERT_NE(window, nullptr);
    // The last place while the owner was in view, which the following frames must keep.
    const glm::vec2 last = ScreenPosition(window);

    // The owner moves sideways as well, because a point still on the camera's axis would project
    // to the middle of the screen as before, and the last check could not tell the difference.
    owner->GetTransform()->SetPosition(glm::vec3(3, 0, -10));  // behind the camera: not seen
    Frames();
    EXPECT_FALSE(owner->IsVisible());
    EXPECT_EQ(ScreenPosition(window), last);
    // The forced update skips the visibility question and places the window at once, without a
    // frame.
    ui->ForceUpdateWorldWindowsPositions();
    EXPECT_NE(ScreenPosition(window), last);
}

TEST_F(WorldWindowsTest, ReleaseAllForgetsEveryOwnerAtOnce) {
    UIOwner* first = MakeOwner("First", glm::vec3(0, 0, 10));
    UIOwner* second = MakeOwner("Second", glm::vec3(0, 1, 10));
    ui->ShowWorldWindow<TestWorldWindow>(first);
    ui->ShowWorldWindow<TestWorldWindow>(second, Show::OnTop);
    ui->ShowWorldWindow<OtherWorldWindow>(second, Show::OnTop);
    Frames();
    ui->ShowWorldWindow<OtherWorldWindow>(first, Show::OnTop);  // still queued: dropped
    ui->ReleaseAllWorldWindows();
    // The owners are forgotten as soon as the call returns, ahead of the release of the windows
    // themselves.
    EXPECT_FALSE(ui->WorldObjectHasWindow<TestWorldWindow>(first));
    EXPECT_FALSE(ui->WorldObjectHasWindow<OtherWorldWindow>(second));
    EXPECT_EQ(Active(typeid(TestWorldWindow)), 2u);  // on screen until the releases run
    Frames(2);
    EXPECT_EQ(Active(typeid(TestWorldWindow)), 0u);
    EXPECT_EQ(Active(typeid(OtherWorldWindow)), 0u);
    EXPECT_EQ(Count("Released W"), 2);
    // One and not two: the show still queued for the first owner never produced a window, so there
    // is none to release.
    EXPECT_EQ(Count("Released W2"), 1);
}

// The owner's object went: its windows are released, each reported once, not every frame.
TEST_F(WorldWindowsTest, DestroyingAnOwnerReleasesItsWindows) {
    UIOwner* owner = MakeOwner("Wolf", glm::vec3(0, 0, 10));
    UIOwner* other = MakeOwner("Den", glm::vec3(0, 1, 10));
    ui->ShowWorldWindow<TestWorldWindow>(owner);
    ui->ShowWorldWindow<OtherWorldWindow>(owner, Show::OnTop);
    ui->ShowWorldWindow<TestWorldWindow>(other);
    Frames();
    OtherWorldWindow* top = nullptr;
    ASSERT_TRUE(ui->TryGetWorldWindow<OtherWorldWindow>(owner, top));
    // The names are read while the windows still belong to the owner. The list also fixes the
    // order of the reports: the lower window first, then the one on top of it.
    const std::vector<std::string> expected = {
        "UIOwner for window " + WindowOf(owner)->GetGameObject()->GetName() + " is missing, possibly destroyed",
        "UIOwner for window " + top->GetGameObject()->GetName() + " is missing, possibly destroyed"};
    // Drops what the setup logged, so that the comparison below sees just the messages after the
    // destruction.
    host.GetLog().Clear();
    Engine::Destroy(owner->GetGameObject());
    // Several frames run so that a report repeated in each frame would make the list of errors too
    // long.
    Frames(5);
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Error), expected);
    EXPECT_EQ(Active(typeid(TestWorldWindow)), 1u);
    EXPECT_EQ(Active(typeid(OtherWorldWindow)), 0u);
    EXPECT_TRUE(ui->WorldObjectHasWindow<TestWorldWindow>(other));
    // The other owner is the one that remains; the destroyed one must leave the controller's
    // register too.
    EXPECT_EQ(ui->GetWorldWindowsController().RegisteredOwnersCount(), 1);
}

TEST_F(WorldWindowsTest, ShowingOverAnInvisibleOwnerLogsAndGoesOn) {
    UIOwner* owner = MakeOwner("Hidden", glm::vec3(0, 0, 10));
    owner->SetInvisibleManually(true);
    ui->ShowWorldWindow<TestWorldWindow>(owner);
    // Checked before any frame: the message comes from the show command itself and not from the
    // later placement.
    EXPECT_TRUE(host.GetLog().Contains(
        Engine::LogLevel::Info,
        "Trying to show window, whose UIOwner says it shouldn't be visible. Maybe UIOwner has incorrect data?"));
    Frames();
    TestWorldWindow* window = WindowOf(owner);
    ASSERT_NE(window, nullptr);
    // A false visibility applied over the starting false calls no hook.
    EXPECT_EQ(window->becameInvisible, 0);
    EXPECT_EQ(window->becameVisible, 0);
    // The first placement happens even for an invisible owner. The freezing tested above concerns
    // windows that already have a place.
    EXPECT_TRUE(window->IsPositionInitialized());
}

TEST_F(WorldWindowsTest, ActivateWorldWindowsSwitchesTheirHolder) {
    ui->ActivateWorldWindows(false);
    EXPECT_FALSE(worldWindowsHolder->GetGameObject()->IsActiveSelf());
    ui->ActivateWorldWindows(true);
    EXPECT_TRUE(worldWindowsHolder->GetGameObject()->IsActiveSelf());
}

// Adds nothing to the base fixture: owners are asked directly here and no window is shown.
class UIOwnerTest : public FacadeFixture {};

TEST_F(UIOwnerTest, AnEmptyRendererListCountsAsAlwaysVisible) {
    const std::string warning =
        "Renderers are not linked to UIOwner component of Post object. UI owner will be considered visible constantly.";
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        host.GetLog().Clear();
        Engine::GameObject* object = Engine::GameObject::Create("Post");
        // The object stays inactive until the flag is set, because the empty list is judged on
        // activation. Activated earlier, the owner would warn before it knew that an empty list is
        // allowed.
        object->SetActive(false);
        object->GetTransform().SetPosition(glm::vec3(0, 0, -50));  // behind the camera
        auto* owner = object->AddComponent<UIOwner>();
        owner->SetEmptyRenderersListAllowed(allowed);
        object->SetActive(true);
        // The flag decides about the warning alone; the owner counts as visible in both rounds,
        // even behind the camera.
        EXPECT_EQ(host.GetLog().Contains(Engine::LogLevel::Warning, warning), !allowed);
        EXPECT_TRUE(owner->IsVisible());
        // Manual invisibility wins over the constant visibility of an empty list.
        owner->SetInvisibleManually(true);
        EXPECT_FALSE(owner->IsVisible());
    }
}

TEST_F(UIOwnerTest, VisibilityFollowsTheRenderersAndADestroyedOneCountsAsInvisible) {
    UIOwner* owner = MakeOwner("Barrel", glm::vec3(0, 0, 10));
    EXPECT_FALSE(owner->IsRenderersListCorrupted());
    EXPECT_TRUE(owner->IsVisible());
    owner->GetTransform()->SetPosition(glm::vec3(0, 0, -10));
    EXPECT_FALSE(owner->IsVisible());
    owner->GetTransform()->SetPosition(glm::vec3(0, 0, 10));

    Engine::Destroy(owner->GetGameObject()->GetComponent<Engine::Renderer>());
    // Destruction needs a frame to take effect. The log is cleared after it, so the error found
    // below comes from the visibility question.
    Frames();
    host.GetLog().Clear();
    EXPECT_FALSE(owner->IsVisible());
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "missing renderer in uiOwner Barrel list"));
}

TEST_F(UIOwnerTest, GetRenderersTakesEveryRendererOfTheObjectsTree) {
    UIOwner* owner = MakeOwner("Tree", glm::vec3(0, 0, -10));  // its own renderer behind the camera
    Engine::GameObject* leaf = Engine::GameObject::Create("Leaf", owner->GetTransform());
    // The parent stands at z -10, so a local 20 puts the leaf at world z 10.
    leaf->GetTransform().SetLocalPosition(glm::vec3(0, 0, 20));  // in view
    leaf->AddComponent<Engine::Renderer>();
    // A renderer added below the owner does not count yet: the list changes when `GetRenderers`
    // collects the tree.
    EXPECT_FALSE(owner->IsVisible());
    owner->GetRenderers();
    EXPECT_TRUE(owner->IsVisible());
    owner->ClearRenderers();  // an empty list now is no broken list: nothing is seen
    EXPECT_FALSE(owner->IsVisible());
}

// The owner's answer is kept while nothing its walk read changed; each change
// below is seen by the very next question.
TEST_F(UIOwnerTest, AKeptAnswerIsAskedAgainWhenWhatItReadChanges) {
    UIOwner* owner = MakeOwner("Crate", glm::vec3(0, 0, 10));
    Engine::GameObject* object = owner->GetGameObject();
    auto* renderer = object->GetComponent<Engine::Renderer>();
    Engine::Transform* cameraTransform = gameplayCamera->GetTransform();
    // The cameras' original culling masks, in the order of `AllCameras`. No camera may come or go
    // during the test, or the indices would no longer match.
    std::vector<int> masks;
    for (Engine::Camera* camera : Engine::Camera::AllCameras()) masks.push_back(camera->GetCullingMask());
    // A mask of 0 stands for "restore the saved masks"; any other value is given to every camera,
    // since one that still rendered the layer could keep the owner visible.
    const auto setMasks = [&masks](int mask) {
        const std::vector<Engine::Camera*>& cameras = Engine::Camera::AllCameras();
        for (size_t i = 0; i < cameras.size(); ++i) cameras[i]->SetCullingMask(mask != 0 ? mask : masks[i]);
    };
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    other->GetTransform().SetPosition(glm::vec3(0, 0, 12));
    auto* second = other->AddComponent<Engine::Renderer>();
    const float fieldOfView = gameplayCamera->GetFieldOfView();
    const float farClipPlane = gameplayCamera->GetFarClipPlane();
    const float nearClipPlane = gameplayCamera->GetNearClipPlane();
    const glm::quat halfTurn = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
    // Local bounds: with the owner at z 10 they lie around world z -20, behind the camera although
    // the object itself is in front.
    const Engine::Bounds behind(glm::vec3(0, 0, -30), glm::vec3(1));
    struct Row {
        const char* what;
        std::function<void()> change;
        bool visible;
    };
    // The rows build on one another: each starts from the state the one before it left, so they
    // cannot be reordered or removed singly. The first changes nothing and gives the owner an
    // answer to keep, which the second must then overturn.
    const Row rows[] = {
        {"nothing", [] {}, true},
        {"the owner moves behind the camera", [&] { object->GetTransform().SetPosition(glm::vec3(0, 0, -10)); }, false},
        {"it moves back", [&] { object->GetTransform().SetPosition(glm::vec3(0, 0, 10)); }, true},
        {"the camera turns away", [&] { cameraTransform->SetRotation(halfTurn); }, false},
        {"the camera turns back", [&] { cameraTransform->SetRotation(glm::quat(1, 0, 0, 0)); }, true},
        {"the renderer is disabled", [&] { renderer->SetEnabled(false); }, false},
        {"and enabled", [&] { renderer->SetEnabled(true); }, true},
        {"no camera renders its layer", [&] { setMasks(~1); }, false},
        {"they do again", [&] { setMasks(0); }, true},
        {"its bounds lie behind the camera", [&] { renderer->SetLocalBounds(behind); }, false},
        {"another renderer in view joins", [&] { owner->AddRenderer(second); }, true},
        {"that one goes behind the camera", [&] { other->GetTransform().SetPosition(glm::vec3(0, 0, -12)); }, false},
        {"the first one alone again, above the middle", [&] {
             // Puts back the bounds that an earlier row moved behind the camera and drops the
             // second renderer. At 2 m up and 10 m ahead, the owner leaves the view when the angle
             // narrows to 10 degrees, which reaches about 0.87 m up there (10 times the tangent of
             // 5 degrees).
             renderer->SetLocalBounds(Engine::Bounds(glm::vec3(0), glm::vec3(1)));
             owner->ClearRenderers();
             owner->AddRenderer(renderer);
             object->GetTransform().SetPosition(glm::vec3(0, 2, 10));
         }, true},
        {"the camera's field of view narrows", [&] { gameplayCamera->SetFieldOfView(10.0f); }, false},
        {"and widens", [&] { gameplayCamera->SetFieldOfView(fieldOfView); }, true},
        // Inside the portrait screen's view at 3.25 m off the middle, 10 m ahead.
        {"the owner moves right of the middle", [&] { object->GetTransform().SetPosition(glm::vec3(3, 0, 10)); },
         true},
        {"the camera's aspect narrows", [&] { gameplayCamera->SetAspect(0.2f); }, false},
        {"the aspect follows the screen again", [&] { gameplayCamera->ResetAspect(); }, true},
        {"the screen turns to a narrow strip", [] { Engine::Screen::SetResolution(100, 1920); }, false},
        {"and back", [] { Engine::Screen::Reset(); }, true},
        {"the far plane comes nearer than the owner", [&] { gameplayCamera->SetFarClipPlane(5.0f); }, false},
        {"and goes back", [&] { gameplayCamera->SetFarClipPlane(farClipPlane); }, true},
        {"the near plane goes past the owner", [&] { gameplayCamera->SetNearClipPlane(11.0f); }, false},
        {"and comes back", [&] { gameplayCamera->SetNearClipPlane(nearClipPlane); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.change();
        // Asked twice on purpose: the first question must notice the change, and the second, with
        // nothing changed since, must get the same answer.
        EXPECT_EQ(owner->IsVisible(), row.visible);
        EXPECT_EQ(owner->IsVisible(), row.visible);
    }
}

}  // namespace WorldWindowsTestsLocal
}  // namespace FacadeTests
