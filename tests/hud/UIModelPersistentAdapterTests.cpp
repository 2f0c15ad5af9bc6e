/*
 * Checks the adapter that puts the scene's UI facade behind the interfaces the persistent models
 * use. The first tests take the UIModel step from the default list and run it by hand, with and
 * without a facade in the scene. The later ones show windows through the adapter and step frames
 * until the real UI has caught up, or destroy the UI and check that calls are dropped. The last
 * suite checks when the gameplay window's view model is made, by counting the listeners on the
 * frame event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "hud/UIModelPersistentAdapter.h"
#include "hud/loading/GameEndWindow.h"
#include "hud/loading/GameLoadingWindow.h"
#include "hud/loading/ISceneLoadingWindowViewModel.h"
#include "hud/loading/SceneLoadingWindow.h"
#include "platform/core/Time.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/time/TimeModel.h"
#include "tests/hud/HudWorld.h"
#include "tests/support/ModelsByType.h"
#include "ui_framework/entity/IUICallbacksBridge.h"

namespace HudTests {
namespace UIModelPersistentAdapterTestsLocal {

using Tundralis::UI::UIModelPersistentAdapter;

class AdapterTest : public HudFixture {
protected:
    const Tundralis::PersistentModelStep* UIModelStep() {
        // The steps are kept in a member because the returned pointer points into the vector.
        // Another call refills it, so a pointer from an earlier call must not be used after that.
        steps = Tundralis::DefaultPersistentModelSteps();
        for (const Tundralis::PersistentModelStep& step : steps)
            if (step.name == "UIModel") return &step;
        return nullptr;
    }
    std::vector<Tundralis::PersistentModelStep> steps;
};

// The order in the list is the point here: the saving model comes first and the UI model right
// after it. The size is asserted first, as the checks index the vector directly.
TEST_F(AdapterTest, TheFacadeIsTheSecondPersistentModelCreatedWithinItsStep) {
    steps = Tundralis::DefaultPersistentModelSteps();
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0].name, "SavingModel");
    EXPECT_EQ(steps[1].name, "UIModel");
    EXPECT_EQ(steps[1].kind, Tundralis::PersistentModelStep::Kind::Sync);
    const std::vector<std::string> missing = Tundralis::MissingPersistentModels();
    // Reaching the end of the list means the name isn't among the missing models.
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "UIModel"), missing.end());
}

TEST_F(AdapterTest, TheStepWrapsTheScenesFacade) {
    const Tundralis::PersistentModelStep* step = UIModelStep();
    ASSERT_NE(step, nullptr);
    Tundralis::CreatedModel created = step->create(*holder, controller);
    ASSERT_NE(created.model, nullptr);
    // The type stored with the model must be the adapter's own, and the owning pointer must refer
    // to the same object as the plain one.
    EXPECT_EQ(created.type, std::type_index(typeid(UIModelPersistentAdapter)));
    EXPECT_EQ(created.owned.get(), created.model);
    auto* model = dynamic_cast<UIModelPersistentAdapter*>(created.model);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetUIModel(), ui);
}

TEST_F(AdapterTest, WithoutAFacadeInTheScenesTheStepCreatesNothing) {
    host.GetRuntime().Destroy(uiObject);
    // Frames pass before the step runs, so that it meets a scene whose facade is already gone.
    Frames();
    const Tundralis::PersistentModelStep* step = UIModelStep();
    ASSERT_NE(step, nullptr);
    Tundralis::CreatedModel created = step->create(*holder, controller);
    // A missing facade shows as a null model and a null owner, not as a failure of the step.
    EXPECT_EQ(created.model, nullptr);
    EXPECT_EQ(created.owned, nullptr);
}

// The loading window replaces whatever the stack holds and lets the top one
// play its hide transition first.
TEST_F(AdapterTest, ShowsTheLoadingWindowThroughTheFacadeWithReleaseAll) {
    Tundralis::CreatedModel created = UIModelStep()->create(*holder, controller);
    auto* model = dynamic_cast<UIModelPersistentAdapter*>(created.model);
    ASSERT_NE(model, nullptr);

    model->ShowGameEndWindow();
    // The end window must be fully up first; otherwise there would be no complete window whose
    // hide transition could be watched.
    ASSERT_TRUE(FramesUntil([&] {
        auto* end = ui->GetWindow<Tundralis::UI::GameEndWindow>();
        return end != nullptr && end->IsFullyVisible();
    }));
    auto* end = ui->GetWindow<Tundralis::UI::GameEndWindow>();
    // The frames the top window starts hiding and goes back to the pool in.
    long hidingFrame = -1;
    long releaseFrame = -1;
    // Other entities may raise these events too, so only the end window's address counts.
    ui->Events().SubscribeUIEntityHidingStarted([&](Brask::UICore::UIEntity* entity) {
        if (entity == end) hidingFrame = static_cast<long>(Engine::Time::FrameCount());
    });
    ui->Events().SubscribeUIEntityReleased([&](Brask::UICore::UIEntity* entity) {
        if (entity == end) releaseFrame = static_cast<long>(Engine::Time::FrameCount());
    });

    Tundralis::IGameLoadingWindow* createdWindow = nullptr;
    bool createdAfterRelease = false;
    model->ShowGameLoadingWindow([&](Tundralis::IGameLoadingWindow& window) {
        createdWindow = &window;
        // Notes the order at the moment of the callback. Checked later, the release would show as
        // done even if it had come after the creation.
        createdAfterRelease = releaseFrame >= 0;
    });
    ASSERT_TRUE(FramesUntil([&] { return createdWindow != nullptr; }));

    auto* window = ui->GetWindow<Tundralis::UI::GameLoadingWindow>();
    ASSERT_NE(window, nullptr);
    // The cast gives the interface's address within the window, which can differ from the window's
    // own, so both sides compare the same thing.
    EXPECT_EQ(createdWindow, static_cast<Tundralis::IGameLoadingWindow*>(window));
    EXPECT_EQ(ui->GetWindowOnTop(), window);
    // A depth of 1 shows that the loading window stands alone and wasn't stacked on the end
    // window.
    EXPECT_EQ(ui->WindowsLayer().Hierarchy().GetDepth(), 1);
    EXPECT_EQ(ui->GetWindow<Tundralis::UI::GameEndWindow>(), nullptr);
    EXPECT_TRUE(createdAfterRelease);
    // Its fade-out ran over frames before the release: not cut.
    ASSERT_GE(hidingFrame, 0);
    // A hide that starts in frame 20 needs a release in frame 24 or later.
    EXPECT_GT(releaseFrame, hidingFrame + 3);
}

TEST_F(AdapterTest, OnceTheFacadeIsGoneEveryCallIsDropped) {
    MakeModels();
    // Subscribed while the facade still exists, so there is a real id to hand back after it has
    // gone.
    const Engine::SubscriptionId id = adapter->SubscribeUIEntityShowingCompleted([](Tundralis::ISceneLoadingWindow*) {});
    host.GetRuntime().Destroy(uiObject);
    Frames();
    EXPECT_EQ(adapter->GetUIModel(), nullptr);

    bool created = false;
    adapter->ShowGameLoadingWindow([&created](Tundralis::IGameLoadingWindow&) { created = true; });
    adapter->ShowSceneLoadingWindow(true, [&created](Tundralis::ISceneLoadingWindow&) { created = true; });
    adapter->ShowGameEndWindow();
    adapter->HideAllPanels();
    adapter->ReleaseAllWorldWindows();
    adapter->ReleaseAllTooltips();
    adapter->ReleaseAllHints();
    EXPECT_EQ(adapter->GetSceneLoadingWindowOnTop(), nullptr);
    // With no facade there is nothing to subscribe to, and the id returned is 0.
    EXPECT_EQ(adapter->SubscribeUIEntityShowingCompleted([](Tundralis::ISceneLoadingWindow*) {}), 0u);
    // The id taken earlier can still be given back, so a late owner can clean up after the UI.
    EXPECT_TRUE(adapter->UnsubscribeUIEntityShowingCompleted(id));
    // Gives a show that was queued instead of dropped some frames to run its callback.
    Frames(3);
    EXPECT_FALSE(created);
}

// The switch as the spine drives it, over the real facade: the window is
// created, then bound once it has finished showing.
TEST_F(AdapterTest, ASceneSwitchShowsTheSceneLoadingWindowAndBindsItWhenItIsUp) {
    MakeModels();
    switching->SwitchScene(Tundralis::Scene::E1_TheBeginning, Tundralis::GameStateType::E1_TheBeginning, true);
    // The window exists some time before it has a view model, so waiting for the window alone
    // would end too early.
    ASSERT_TRUE(FramesUntil([&] {
        auto* window = ui->GetWindow<Tundralis::UI::SceneLoadingWindow>();
        return window != nullptr && window->ViewModel() != nullptr;
    }));
    auto* window = ui->GetWindow<Tundralis::UI::SceneLoadingWindow>();
    // The wait ends on the binding and doesn't look at visibility, so this catches a view model
    // bound while the window is still on its way in.
    EXPECT_TRUE(window->IsFullyVisible());
    EXPECT_EQ(window->ViewModel()->CurrentLoadingText()->Value(), "Loading...");
}

// A HUD asked to make its view model first (as the loading ends) makes it at
// the request, under the loading screen; otherwise it waits for the window.
class GameplayWindowShowTest : public AdapterTest, public ::testing::WithParamInterface<bool> {
protected:
    // The queued show's view model, gone with the UI after these, then only
    // drops its subscriptions, which outlive what they listened to safely.
    Tundralis::TimeModel time;
    Tests::ModelsByType models;
};

TEST_P(GameplayWindowShowTest, TheViewModelIsMadeAtTheRequestOnlyWhenAskedFirst) {
    const bool first = GetParam();
    MakeModels();
    models.Add(time);
    Tundralis::UI::IGameplayWindowsPresenter::GameplayWindowOptions options;
    options.viewModelFirst = first;
    // Starting from zero listeners means that one listener after the request can only come from
    // the show.
    ASSERT_EQ(time.FrameTick.ListenerCount(), 0u);
    // No frame is stepped between the request and the count. A view model made later, with the
    // window, therefore leaves the count at 0.
    adapter->ShowGameplayWindow(models, std::move(options));
    // The view model listens to the frames from when it is made.
    EXPECT_EQ(time.FrameTick.ListenerCount(), first ? 1u : 0u);
}

// Bool() runs the test with false and with true; the lambda turns these into readable name endings
// in place of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Adapter, GameplayWindowShowTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ViewModelFirst" : "WithTheWindow");
                         });

}  // namespace UIModelPersistentAdapterTestsLocal
}  // namespace HudTests
