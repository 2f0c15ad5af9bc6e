/*
 * Drives the leave button's view model over an expedition by raising events on hand-written
 * models, then reads back its completed look, its hint and the exits it asks for. The fixture
 * fills a models holder first, builds the view model from it and hands over a hint target. A
 * LeaveGoal reaches the view model when a test raises ChunkGoals' loaded event with it; after that
 * the goal's started event brings the completed look and its targetShown event the hint. Tests
 * step frames before they read a hint that an event or a tap should have changed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "crafting/views/IExpeditionActivity.h"
#include "hud/IExpeditionsController.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/gameplay/IExpeditionLeaveGoals.h"
#include "hud/gameplay/LeaveExpeditionButtonViewModel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "spine/models/ModelBase.h"
#include "tests/support/ModelsByType.h"
#include "tests/ui_framework/facade_Fixture.h"

namespace HudTests {
namespace LeaveExpeditionButtonTestsLocal {

using Tundralis::UI::LeaveExpeditionButtonViewModel;
namespace Expeditions = Tundralis::Gameplay::Expeditions;

class LeaveGoal : public Expeditions::IExpeditionLeaveGoal {
public:
    Engine::Event<const SerializableGuid&> started;
    Engine::Event<> targetShown;
    Engine::Event<const SerializableGuid&>& StartedEvent() override { return started; }
    Engine::Event<>& TargetShownEvent() override { return targetShown; }
};

class ChunkGoals : public Tundralis::ModelBase, public Expeditions::IExpeditionLeaveGoals {
public:
    Engine::Event<Expeditions::IExpeditionLeaveGoal&> loaded;
    Engine::Event<Expeditions::IExpeditionLeaveGoal&>& LastChunkLeaveGoalLoaded() override { return loaded; }
};

class Controller : public Tundralis::ModelBase, public Expeditions::IExpeditionActivity, public Expeditions::IExpeditionsController {
public:
    // What IsExpeditionActive() answers; a test sets it to false to see that a further tap no
    // longer counts an exit.
    bool active = true;
    int exits = 0;
    bool IsExpeditionActive() const override { return active; }
    void TryExitExpedition(std::function<void()> onAfterClose) override {
        ++exits;
        // An empty std::function converts to false, so a callback handed in here fails the test
        // that tapped.
        EXPECT_FALSE(onAfterClose) << "the HUD asks without a callback";
    }
    SerializableGuid ChoosenExpeditionID() const override { return {}; }
    SerializableGuid ChoosenSegmentID() const override { return {}; }
    const Expeditions::IExpeditionSettings* PreloadedChoosenSettings() const override { return nullptr; }
    std::int32_t ChoosenExpeditionSegmentsCount() const override { return -1; }
    Tundralis::Gameplay::ExpeditionsControllerModelData* ControllerData() override { return nullptr; }
    void SetIsExpeditionActive(bool value) override { active = value; }
    void OnExpeditionLoaded(const SerializableGuid&, const SerializableGuid&) override {}
};

// The leave button over an expedition run, with its hint target on the facade's canvas.
class LeaveExpeditionButton : public ::testing::Test, public FacadeTests::FacadeWorld {
protected:
    // The models go into the holder before the view model is built over it, and the button object
    // is made under the facade's canvas so that the hint target sits there too.
    LeaveExpeditionButton() {
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        models.Add(*adapter);
        models.Add(goals);
        models.Add(controller);
        Engine::GameObject* button = Engine::GameObject::Create("LeaveButton", canvasRect->GetTransform());
        target = button->AddComponent<Engine::RectTransform>();
        viewModel = std::make_unique<LeaveExpeditionButtonViewModel>(models);
        viewModel->ProvideHintRequirements(target, nullptr);
        Frames();
    }

    // Members are destroyed in reverse order, so the view model goes before the goal, the models
    // and the adapter it was built over. Keep it declared last.
    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    Tests::ModelsByType models;
    ChunkGoals goals;
    Controller controller;
    LeaveGoal goal;
    Engine::RectTransform* target = nullptr;
    std::unique_ptr<LeaveExpeditionButtonViewModel> viewModel;
};

TEST_F(LeaveExpeditionButton, TheLastChunksLeaveGoalStartingShowsTheCompletedLookAndItsTargetHints) {
    goal.started.Raise(SerializableGuid());
    EXPECT_FALSE(viewModel->IsCompletedStateShowing().Value()) << "a goal not yet handed over is not followed";
    goals.loaded.Raise(goal);
    EXPECT_FALSE(viewModel->IsCompletedStateShowing().Value());
    EXPECT_FALSE(viewModel->IsHintShowing());
    goal.started.Raise(SerializableGuid());
    EXPECT_TRUE(viewModel->IsCompletedStateShowing().Value());
    goal.targetShown.Raise();
    Frames();
    EXPECT_TRUE(viewModel->IsHintShowing());
}

TEST_F(LeaveExpeditionButton, AHiddenButtonIsNotHintedByTheTarget) {
    goals.loaded.Raise(goal);
    // The goal is already followed here, so the inactive object is the one thing that keeps the
    // hint away.
    target->GetGameObject()->SetActive(false);
    goal.targetShown.Raise();
    Frames();
    EXPECT_FALSE(viewModel->IsHintShowing());
}

TEST_F(LeaveExpeditionButton, ATapLeavesOnlyWhileAnExpeditionRunsAndHidesTheHint) {
    goals.loaded.Raise(goal);
    goal.targetShown.Raise();
    Frames();
    viewModel->HandleButtonClick();
    Frames(3);
    EXPECT_FALSE(viewModel->IsHintShowing());
    EXPECT_EQ(controller.exits, 1);
    controller.active = false;
    // With active false the tap adds nothing: exits stays at the 1 counted for the first tap.
    viewModel->HandleButtonClick();
    EXPECT_EQ(controller.exits, 1);
}

TEST_F(LeaveExpeditionButton, ADisposedButtonStopsFollowingTheGoal) {
    goals.loaded.Raise(goal);
    viewModel->Dispose();
    goal.started.Raise(SerializableGuid());
    EXPECT_FALSE(viewModel->IsCompletedStateShowing().Value());
    // A second Dispose() has to be harmless.
    viewModel->Dispose();
}

}  // namespace LeaveExpeditionButtonTestsLocal
}  // namespace HudTests
