/*
 * Drives the UI facade through whole requests and checks what it reports before, during and after
 * they run. Window shows and hides wait in a command queue, so a test makes its request, looks at
 * the state while it is queued, steps the world with Frames() and then looks at the stack. Panels
 * take another path and answer within the call. World windows need an owner and a camera and can
 * be refused while input is blocked. Table-driven tests build a fresh FacadeWorld for each case,
 * so that no window left by one case changes the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "tests/ui_framework/facade_Fixture.h"

namespace FacadeTests {
namespace UIModelTestsLocal {

using UiTests::PanelP;
using UiTests::RecordingTransition;
using UiTests::WindowA;
using UiTests::WindowB;
using UiTests::WindowC;
using UiTests::WindowD;
using Show = ShowInHierarchyStrategy;

class UIModelTest : public FacadeFixture {};

TEST_F(UIModelTest, SetUpBuildsTheControllersAndStartsInOverlayMode) {
    EXPECT_TRUE(ui->IsInitialized());
    EXPECT_EQ(ui->GetWindowOnTop(), nullptr);
    EXPECT_FALSE(ui->IsAnyOverlayOpened());
    EXPECT_TRUE(ui->AreAllWindowsCommandsExecuted());
    // Neither camera is set until one is injected or a camera mode is chosen, so null here is the
    // normal start state.
    EXPECT_EQ(ui->GetWorldWindowsController().GameplayCamera(), nullptr);
    EXPECT_EQ(ui->GetWorldWindowsController().UICamera(), nullptr);
}

// A plain show is seen by HasWindow while queued; a show with any transition
// override is not, until it has pushed its window.
// The window prepared is the one the next show takes: marked created while it
// waits idle (the bindings made on it hold), and left idle; with none idle
// there is none to prepare.
TEST_F(UIModelTest, APreparedWindowIsTheOneTheNextShowTakes) {
    ASSERT_EQ(pool->IdleCount(typeid(WindowA)), 0u);
    EXPECT_EQ(ui->PrepareWindow<WindowA>(), nullptr);
    // Both instances are taken out before either goes back, which gives two different ones. Newer
    // is released first, so it has been idle longest and would be next in line. Destroying its
    // game object means that prepare has to pass over a dead entry at the head to reach older.
    UIEntity* older = pool->Get<WindowA>();
    UIEntity* newer = pool->Get<WindowA>();
    pool->Release(newer);
    pool->Release(older);
    Engine::Destroy(newer->GetGameObject());
    Frames();
    WindowA* prepared = ui->PrepareWindow<WindowA>();
    ASSERT_EQ(prepared, older) << "past the destroyed one, as the show takes it";
    EXPECT_TRUE(prepared->IsCreated());
    EXPECT_TRUE(pool->IsIdle(prepared));
    EXPECT_FALSE(prepared->GetGameObject()->IsActiveSelf());
    WindowA* shown = nullptr;
    // The callback gets the window the show really used. Comparing it with prepared proves that
    // the show skipped the same dead entry and did not make a new instance, which would lose the
    // bindings made beforehand.
    ui->ShowWindow<WindowA>([&shown](WindowA* window) { shown = window; });
    Frames();
    EXPECT_EQ(shown, prepared);
    EXPECT_EQ(ui->GetWindow<WindowA>(), prepared);
}

TEST_F(UIModelTest, HasWindowSeesPlainShowsWhileTheyWaitInTheQueue) {
    struct Case {
        // Printed by SCOPED_TRACE, so a failure in the shared loop body names the form of show
        // that caused it.
        const char* form;
        std::function<void(UIModel&)> show;
        bool hasWhileQueued;
        bool overlay;  // the default strategy releases A first
    };
    // Only the first two rows expect HasWindow to be true while queued, since they override no
    // transition. Only the first expects no overlay: its strategy releases A, which leaves B alone
    // on the stack.
    const std::vector<Case> cases = {
        {"default strategy", [](UIModel& m) { m.ShowWindow<WindowB>(); }, true, false},
        {"given strategy", [](UIModel& m) { m.ShowWindow<WindowB>(Show::OnTop); }, true, true},
        {"both overridden",
         [](UIModel& m) { m.ShowWindow<WindowB, RecordingTransition, RecordingTransition>(Show::OnTop); }, false, true},
        {"custom appearance",
         [](UIModel& m) { m.ShowWindowWithCustomAppearance<WindowB, RecordingTransition>(Show::OnTop); }, false, true},
        {"custom disappearance",
         [](UIModel& m) { m.ShowWindowWithCustomDisappearance<WindowB, RecordingTransition>(Show::OnTop); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        FacadeWorld world;
        world.ui->ShowWindow<WindowA>();
        // A has to be on the stack before B is requested; otherwise there would be nothing for the
        // default strategy to release or for OnTop to cover.
        world.Frames();
        c.show(*world.ui);
        // The two queries differ on purpose: HasWindow may count a queued show, while GetWindow
        // looks for a window on the stack and so gives null for each form until the frame has run.
        EXPECT_EQ(world.ui->HasWindow<WindowB>(), c.hasWhileQueued);
        EXPECT_EQ(world.ui->GetWindow<WindowB>(), nullptr);
        EXPECT_EQ(world.ui->GetWindowOnTop(), world.ui->GetWindow<WindowA>());
        world.Frames();
        EXPECT_TRUE(world.ui->HasWindow<WindowB>());
        ASSERT_NE(world.ui->GetWindow<WindowB>(), nullptr);
        EXPECT_EQ(world.ui->GetWindowOnTop(), world.ui->GetWindow<WindowB>());
        EXPECT_EQ(world.ui->IsAnyOverlayOpened(), c.overlay);
    }
}

TEST_F(UIModelTest, DuringItsShowingStartedTheNewWindowIsNeitherQueuedNorOnTheStack) {
    ui->ShowWindow<WindowA>();
    Frames();
    // Both flags start as true so that the false expected below can come only from the handler
    // having run. A null top serves the same end, because the last check compares it with A.
    bool has = true, found = true;
    UIEntity* top = nullptr;
    ui->Events().SubscribeUIEntityShowingStarted([&](UIEntity* entity) {
        // The event carries any entity, so others are filtered out by type before the state is
        // sampled.
        if (dynamic_cast<WindowB*>(entity) == nullptr) return;
        has = ui->HasWindow<WindowB>();
        found = ui->GetWindow<WindowB>() != nullptr;
        top = ui->GetWindowOnTop();
    });
    ui->ShowWindow<WindowB>(Show::OnTop);
    Frames();
    EXPECT_FALSE(has);
    EXPECT_FALSE(found);
    // In the middle of B's show A is still the top window. A handler of this event that needs the
    // new window must use the entity it is given, because a lookup by type finds nothing yet.
    EXPECT_EQ(top, ui->GetWindow<WindowA>());
}

TEST_F(UIModelTest, WindowShownIsRaisedForScreenWindowRequestsOnly) {
    std::vector<std::type_index> shown;
    ui->WindowShown.Subscribe([&](std::type_index type) {
        // Raised before the request is queued.
        EXPECT_EQ(ui->GetHierarchicalLayerController().ScheduledCommandsCount(), shown.size() * 2);
        shown.push_back(type);
    });
    ui->ShowWindow<WindowA>();
    ui->ShowWindowWithCustomAppearance<WindowB, RecordingTransition>(Show::ReleaseAll);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], std::type_index(typeid(WindowA)));
    EXPECT_EQ(shown[1], std::type_index(typeid(WindowB)));

    UIOwner* owner = MakeOwner("Bench", glm::vec3(0, 0, 10));
    // The world window show needs this camera and the owner; without them the silence checked
    // below could come from a refused request.
    ui->InjectCameraForWorldWindows(gameplayCamera);
    ui->ShowOverlayingPanel<PanelP>();
    ui->ShowUnderlyingPanel<PanelP>();
    ui->ShowWorldWindow<TestWorldWindow>(owner);
    ui->ShowTooltip<TestTooltip>(TooltipParams(glm::vec3(540, 960, 0)));
    ui->ShowHint<PressHint>(HintParams(nullptr, canvasRect, false));
    Frames(2);
    EXPECT_EQ(shown.size(), 2u);
    // Shows that the world window request was really carried out, so the unchanged count of two
    // means no event was raised for it.
    EXPECT_TRUE(ui->WorldObjectHasWindow<TestWorldWindow>(owner));
}

TEST_F(UIModelTest, TheQueueRunsWhileTheGameIsPaused) {
    // With a scale of zero, scaled time stands still, so a queue driven by it would not advance
    // and B would not appear.
    Engine::Time::SetTimeScale(0.0f);
    ui->ShowWindow<WindowA>();
    ui->ShowWindow<WindowB>(Show::OnTop);
    Frames();
    EXPECT_NE(ui->GetWindow<WindowB>(), nullptr);
    EXPECT_TRUE(ui->AreAllWindowsCommandsExecuted());
}

TEST_F(UIModelTest, RequestControllersUpdateRunsTheQueueNow) {
    ui->ShowWindow<WindowA>();
    // Takes the place of a frame: the window is on the stack when this call returns.
    ui->RequestControllersUpdate();
    EXPECT_NE(ui->GetWindow<WindowA>(), nullptr);
}

// Hiding a given window releases it and what lies above it; the windows below
// it, such as the HUD at the root, stay.
TEST_F(UIModelTest, HideWindowReleasesFromTheWindowsOwnPosition) {
    struct Case {
        // Counted from the root, which is 0.
        int hidden;  // stack position of the window hidden
        std::vector<std::string> left;
    };
    // The stack is A, B, C from the root up. Hiding position 1 releases B and C and leaves A;
    // hiding position 0 empties the stack.
    const std::vector<Case> cases = {{0, {}}, {1, {"A"}}, {2, {"A", "B"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidden);
        FacadeWorld world;
        world.ui->ShowWindow<WindowA>();
        world.ui->ShowWindow<WindowB>(Show::OnTop);
        world.ui->ShowWindow<WindowC>(Show::OnTop);
        world.Frames();
        UIEntity* window = world.ui->WindowsLayer().Hierarchy().TryGetWithDepth(c.hidden);
        world.ui->HideWindow(window);
        world.Frames();
        std::vector<std::string> left;
        // The storage is walked from the root upwards, which is the order the expected lists are
        // written in.
        for (UIEntity* entity : world.ui->WindowsLayer().Hierarchy()) left.push_back(entity->GetName());
        EXPECT_EQ(left, c.left);
        // What remains must still be showing, not merely be stored: releasing the upper windows
        // may not hide the lower ones with them.
        for (UIEntity* entity : world.ui->WindowsLayer().Hierarchy()) EXPECT_TRUE(entity->IsVisible());
    }
}

TEST_F(UIModelTest, HidesOfWindowsNotOnTheStackQueueNothing) {
    ui->ShowWindow<WindowA>();
    Frames();
    UIEntity* a = ui->GetWindow<WindowA>();
    ui->HideWindow<WindowA>();
    ui->HideWindow(a);  // still on the stack at request time: queued too
    // Read before the frame, since running the queue empties it. The value is 2 because both forms
    // of hide found A on the stack, although the first alone is enough to remove it; the second
    // does no harm when its turn comes.
    const size_t queued = ui->GetHierarchicalLayerController().ScheduledCommandsCount();
    Frames();
    // A has left the stack but its pointer is still usable, as the instance went back to the pool.
    // The request is dropped at once and leaves no command behind; the same goes for B, which was
    // not shown at all.
    ui->HideWindow(a);
    ui->HideWindow<WindowB>();
    EXPECT_EQ(ui->GetHierarchicalLayerController().ScheduledCommandsCount(), 0u);
    EXPECT_EQ(queued, 2u);
    EXPECT_EQ(ui->GetWindowOnTop(), nullptr);
}

TEST_F(UIModelTest, AllCommandsCountAsExecutedWhileTheLastOneStillRuns) {
    ui->ShowWindow<WindowD>();
    Frames();
    ui->HideWindow<WindowD>();
    EXPECT_FALSE(ui->AreAllWindowsCommandsExecuted());
    Frames();  // the hide transition holds
    EXPECT_TRUE(ui->GetHierarchicalLayerController().IsRunningCommand());
    // The answer covers commands still waiting, not the one in progress. Code that needs the stack
    // to be settled must ask IsRunningCommand as well.
    EXPECT_TRUE(ui->AreAllWindowsCommandsExecuted());
}

TEST_F(UIModelTest, BlockInputReachesTheHudOnlyOnceItIsOnTheStack) {
    ui->ShowWindow<HudWindow>();
    ui->BlockInput(true);  // the HUD's show still waits
    Frames();
    auto* hud = ui->GetWindow<HudWindow>();
    ASSERT_NE(hud, nullptr);
    // The block was set before the HUD reached the stack and is not replayed to it on arrival,
    // while the world windows controller took it at once.
    EXPECT_TRUE(hud->blocks.empty());
    EXPECT_TRUE(ui->GetWorldWindowsController().IsBlocked());

    ui->ShowWindow<WindowB>(Show::OnTop);
    Frames();
    ui->BlockInput(false);
    ui->BlockInput(true);
    // The HUD lies under B here and still gets both calls, in order, so being covered does not cut
    // it off.
    EXPECT_EQ(hud->blocks, (std::vector<bool>{false, true}));
    EXPECT_TRUE(ui->GetWorldWindowsController().IsBlocked());
}

TEST_F(UIModelTest, BlockInputDropsWorldWindowShowsForGood) {
    UIOwner* owner = MakeOwner("Bench", glm::vec3(0, 0, 10));
    ui->InjectCameraForWorldWindows(gameplayCamera);
    ui->BlockInput(true);
    // Refused at the time of the request, not put off: nothing is queued that lifting the block
    // could set free.
    ui->ShowWorldWindow<TestWorldWindow>(owner);
    EXPECT_FALSE(ui->HasWindow<TestWorldWindow>());
    ui->BlockInput(false);
    // Several frames give a show that was merely delayed the time to turn up.
    Frames(3);
    EXPECT_FALSE(ui->WorldObjectHasWindow<TestWorldWindow>(owner));
    EXPECT_EQ(Active(typeid(TestWorldWindow)), 0u);

    // The same request now succeeds with the same owner and camera, which leaves the block as the
    // reason for the earlier refusal.
    ui->ShowWorldWindow<TestWorldWindow>(owner);
    EXPECT_TRUE(ui->HasWindow<TestWorldWindow>());  // a queued world-window show counts
    Frames();
    EXPECT_TRUE(ui->WorldObjectHasWindow<TestWorldWindow>(owner));
}

TEST_F(UIModelTest, PanelsShowAtOnceAndHideByExactType) {
    // No frame is stepped in this test: panels bypass the window queue, and the returned pointer
    // is usable straight away. A second show of the same type gives a second instance.
    auto* first = ui->ShowOverlayingPanel<PanelP>();
    auto* second = ui->ShowOverlayingPanel<PanelP>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(ui->HasOverlayingPanel<PanelP>());
    EXPECT_FALSE(ui->HasUnderlyingPanel<PanelP>());
    EXPECT_FALSE(ui->HasOverlayingPanel<UiTests::PanelQ>());
    ui->ShowUnderlyingPanel<PanelP>();
    // Both overlaying instances go with one call, and the underlying layer keeps its own panel of
    // the same type.
    ui->HideOverlayingPanel<PanelP>();
    EXPECT_FALSE(ui->HasOverlayingPanel<PanelP>());
    EXPECT_TRUE(ui->HasUnderlyingPanel<PanelP>());
    ui->HideAllPanels();
    EXPECT_FALSE(ui->HasUnderlyingPanel<PanelP>());
    EXPECT_EQ(Active(typeid(PanelP)), 0u);
}

TEST_F(UIModelTest, CameraModesSwitchTheUICameraAndTheWorldWindowsCameras) {
    Engine::GameObject* uiCameraObject = Engine::GameObject::Create("UICamera");
    auto* uiCamera = uiCameraObject->AddComponent<Engine::Camera>();
    ui->SetUICamera(uiCamera);

    ui->SwitchToCameraMode();
    EXPECT_EQ(ui->UICamera(), uiCamera);
    EXPECT_EQ(ui->GetWorldWindowsController().UICamera(), uiCamera);

    // Leaving camera mode switches off the UI camera's object and clears it in both places that
    // held it. The camera passed in becomes the gameplay camera of the world windows, while the
    // old UI camera is still listed among the overlay cameras.
    ui->SwitchToOverlayMode(gameplayCamera);
    EXPECT_FALSE(uiCameraObject->IsActiveSelf());
    EXPECT_EQ(ui->UICamera(), nullptr);
    EXPECT_EQ(ui->GetWorldWindowsController().UICamera(), nullptr);
    EXPECT_EQ(ui->GetWorldWindowsController().GameplayCamera(), gameplayCamera);
    EXPECT_EQ(ui->GetOverlayCameras(), (std::vector<Engine::Camera*>{uiCamera}));
}

}  // namespace UIModelTestsLocal
}  // namespace FacadeTests
