/*
 * Checks the hint and click behaviour of HintedButtonViewModel and its view on a real canvas. The
 * constructor's flag decides whether a hint opens as soon as ProvideHintRequirements supplies the
 * target; later hints come from ShowHint, which with false does nothing over a hidden button. A
 * hint ends by a click or after its own run of presses, so the tests step time with Frames and
 * Seconds.
 */
#include <memory>
#include <typeindex>

#include <gtest/gtest.h>

#include "hud/UIModelPersistentAdapter.h"
#include "hud/buttons/HintedButtonView.h"
#include "hud/buttons/HintedButtonViewModel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ModelsByType.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/hints/PressHint.h"

namespace HudTests {
namespace HintedButtonTestsLocal {

using Brask::UICore::PressHint;
using Tundralis::UI::HintedButtonViewModel;

// A HUD button with its hint target on the facade's canvas.
class HintedButtonTest : public ::testing::Test, public FacadeTests::FacadeWorld {
protected:
    HintedButtonTest() {
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        models.Add(*adapter);
        Engine::GameObject* button = Engine::GameObject::Create("Button", canvasRect->GetTransform());
        target = button->AddComponent<Engine::RectTransform>();
    }

    // Counts hints in the whole UI, so a restart that opened a second one would show as 2.
    size_t Hints() const { return Active(std::type_index(typeid(PressHint))); }

    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    Tests::ModelsByType models;
    Engine::RectTransform* target = nullptr;
};

TEST_F(HintedButtonTest, AHintOnOpenShowsAsTheViewBindsAndAClickHidesIt) {
    HintedButtonViewModel viewModel(models, true);
    target->GetGameObject()->SetActive(false);  // shown on open even over a hidden button
    viewModel.ProvideHintRequirements(target, nullptr);
    Frames();
    EXPECT_TRUE(viewModel.IsHintShowing());
    EXPECT_EQ(Hints(), 1u);
    viewModel.HandleButtonClick();
    Frames(3);
    EXPECT_FALSE(viewModel.IsHintShowing());
    EXPECT_EQ(Hints(), 0u);
}

TEST_F(HintedButtonTest, AHintIsNotForcedOverAHiddenButtonAndAskingAgainRestartsTheOneShown) {
    HintedButtonViewModel viewModel(models, false);
    viewModel.ProvideHintRequirements(target, nullptr);
    Frames();
    EXPECT_FALSE(viewModel.IsHintShowing()) << "no hint on open";

    target->GetGameObject()->SetActive(false);
    viewModel.ShowHint(false);
    EXPECT_FALSE(viewModel.IsHintShowing());
    target->GetGameObject()->SetActive(true);
    viewModel.ShowHint(false);
    Seconds(2.0f);
    viewModel.ShowHint(false);  // the presses count from the start again
    EXPECT_EQ(Hints(), 1u);
    // This is 5.5 s after the first request but 3.5 s after the second, so it tells a restarted
    // hint from one that simply ran on. The next 3 s bring the restarted run to 6.5 s, past its
    // end.
    Seconds(3.5f);
    EXPECT_TRUE(viewModel.IsHintShowing()) << "five presses from the restart are not over yet";
    Seconds(3.0f);
    EXPECT_FALSE(viewModel.IsHintShowing()) << "the hint hides itself after its presses";
}

TEST_F(HintedButtonTest, AWindowShownOverTheHudKeepsTheHintAndDisposalStopsOnlyTheListening) {
    HintedButtonViewModel viewModel(models, true);
    viewModel.ProvideHintRequirements(target, nullptr);
    ui->ShowWindow<UiTests::WindowA>();
    Frames(2);
    EXPECT_TRUE(viewModel.IsHintShowing()) << "every window is a hints owner";
    // Disposal detaches the button from its sources but leaves an open hint on screen.
    viewModel.Dispose();
    EXPECT_TRUE(viewModel.IsHintShowing());
    EXPECT_EQ(Hints(), 1u);
}

TEST_F(HintedButtonTest, TheViewHandsItsTargetOverAndPassesClicksOnlyWhileEnabled) {
    HintedButtonViewModel viewModel(models, true);
    Engine::GameObject* object = Engine::GameObject::Create("View", canvasRect->GetTransform());
    // Inactive while it is wired up, so the view is enabled with its button and target already
    // set.
    object->SetActive(false);
    auto* button = object->AddComponent<Brask::UICore::UIButton>();
    auto* view = object->AddComponent<Tundralis::UI::HintedButtonView>();
    view->SetParts(button, target);
    object->SetActive(true);
    view->Init(&viewModel, nullptr);
    Frames();
    EXPECT_TRUE(viewModel.IsHintShowing());
    button->onClick().Invoke();
    // Read without a frame in between: the flag drops with the click itself.
    EXPECT_FALSE(viewModel.IsHintShowing());

    viewModel.ShowHint(true);
    // The target is not a child of this object, so it stays visible, and only the view stops
    // working.
    object->SetActive(false);
    button->onClick().Invoke();
    EXPECT_TRUE(viewModel.IsHintShowing()) << "a disabled view passes no click on";
}

}  // namespace HintedButtonTestsLocal
}  // namespace HudTests
