/*
 * Checks the leave button over a scavenge, first as a view model on its own and then through the
 * scavenge panel's views. Build() sets the active task, makes the view model over the fixture's
 * models and hands it a hint target. Tests then raise one of three signals, the scene's completion
 * change, the camera's focus on the task or the item source's focus on the exit, and read the
 * completed look and the hint. Whether the collection is done comes from one fixture flag that the
 * task's Completion reads by reference, so a test can finish the task after the button exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hud/IActiveScavengeSource.h"
#include "hud/IScavengeLeaveSummary.h"
#include "hud/RegisterHudTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/gameplay/IScavengeTaskCompletion.h"
#include "hud/gameplay/LeaveScavengeButtonViewModel.h"
#include "hud/gameplay/LeaveToBaseButtonView.h"
#include "hud/gameplay/ScavengeView.h"
#include "hud/gameplay/ScavengeViewModel.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "spine/models/ModelBase.h"
#include "tasks/core/IGameStateTaskDataRelatedProvider.h"
#include "tasks/kinds/CollectItemsTask.h"
#include "tasks/kinds/CollectItemsTaskSettings.h"
#include "tests/hud/gameplay_HudFixture.h"
#include "tests/support/ModelsByType.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "world/camera/IGameplayCameraEvents.h"

namespace HudTests {
namespace LeaveScavengeButtonTestsLocal {

using Tundralis::Gameplay::Tasks::Task;
using Tundralis::UI::LeaveScavengeButtonViewModel;

// Whether the task is done, as the state would answer it.
class Completion : public Tundralis::Gameplay::Tasks::IGameStateTaskDataRelatedProvider {
public:
    // Keeps a reference, not a copy: flipping the flag changes the next answer without building
    // the task anew. The flag has to outlive this object.
    explicit Completion(bool& done) : _done(done) {}
    std::optional<std::vector<Tundralis::Gameplay::ICameraFocusable*>> GetTaskTarget() override { return std::nullopt; }
    bool CheckCompletion() override { return _done; }
    bool CheckCompletionDisplayed() override { return _done; }
    void SetTask(Task*) override {}
    bool CanShowTarget() override { return false; }

private:
    bool& _done;
};

class Scavenges : public Tundralis::ModelBase, public Tundralis::IActiveScavengeSource {
public:
    Task* task = nullptr;
    Engine::Event<Tundralis::Scavenge*> loaded;
    // Stays true in these tests; what varies is the task, which may also be null.
    bool IsScavengeActive() const override { return true; }
    Task* ActiveScavengeTask() const override { return task; }
    Engine::Event<Tundralis::Scavenge*>& ScavengeLoadedEvent() override { return loaded; }
};

class ScavengeScene : public Tundralis::ModelBase, public Tundralis::IScavengeTaskCompletion {
public:
    Engine::Event<bool> changed;
    Engine::Event<bool>& TaskCompletionStateChangedEvent() override { return changed; }
};

class Camera : public Tundralis::ModelBase, public Tundralis::Gameplay::IGameplayCameraEvents {
public:
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    Engine::VirtualCamera* FollowVirtualCamera() const override { return nullptr; }
};

class LeaveSummary : public Tundralis::ModelBase, public Tundralis::IScavengeLeaveSummary {
public:
    void ShowScavengeLeaveWindow() override { ++shown; }
    int shown = 0;
};

// The leave button over a scavenge copying an item collection (or another
// task), with the hint target on the facade's canvas.
class LeaveScavengeButton : public ::testing::Test, public FacadeTests::FacadeWorld {
protected:
    // No LeaveSummary is registered here. Tests that expect a tap to open the summary add their
    // own, and the one without it checks the warning.
    LeaveScavengeButton() {
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        models.Add(*adapter);
        models.Add(scavenges);
        models.Add(scene);
        models.Add(itemSource);
        models.Add(camera);
        Engine::GameObject* button = Engine::GameObject::Create("LeaveButton", canvasRect->GetTransform());
        target = button->AddComponent<Engine::RectTransform>();
        collect = std::make_unique<Tundralis::Gameplay::Tasks::CollectItemsTask>(0, nullptr, &collectSettings,
                                                                                  std::make_unique<Completion>(done));
        plain = std::make_unique<HudViewModelTests::HudTask>(0, &plainSettings);
    }

    // The task is put in place before the view model is made, so the first look already answers to
    // it. Null stands for a scavenge without a task. The caller owns the button, while the tasks
    // stay with the fixture.
    std::unique_ptr<LeaveScavengeButtonViewModel> Build(Task* task) {
        scavenges.task = task;
        auto button = std::make_unique<LeaveScavengeButtonViewModel>(models);
        button->ProvideHintRequirements(target, nullptr);
        Frames();
        return button;
    }

    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    Tests::ModelsByType models;
    Scavenges scavenges;
    ScavengeScene scene;
    Tundralis::ItemSourceModel itemSource{Tundralis::ItemSourceModel::Collaborators{}};
    Camera camera;
    Engine::RectTransform* target = nullptr;
    // Declared before collect, whose Completion refers to it, and so destroyed after it.
    bool done = false;
    Tundralis::Gameplay::Tasks::CollectItemsTaskSettings collectSettings;
    HudViewModelTests::HudTaskSettings plainSettings;
    std::unique_ptr<Task> collect;
    std::unique_ptr<Task> plain;
};

TEST_F(LeaveScavengeButton, TheFirstLookIsCompletedUnlessAResourceTaskIsUnfinished) {
    struct Case {
        const char* name;
        bool collection;
        bool noTask;
        bool done;
        bool completed;
    };
    // Only the first row expects the grey look. The last two rows leave done false and still
    // expect the completed look, which shows that the flag counts for a collection alone.
    for (const Case& c : {Case{"an unfinished collection", true, false, false, false},
                          Case{"a finished collection", true, false, true, true},
                          Case{"a task asking no resources", false, false, false, true},
                          Case{"a scavenge without a task", false, true, false, true}}) {
        done = c.done;
        // A missing task wins over the collection flag; otherwise the flag picks between the two
        // tasks the fixture owns.
        auto button = Build(c.noTask ? nullptr : c.collection ? collect.get() : plain.get());
        EXPECT_EQ(button->IsCompletedStateShowing().Value(), c.completed) << c.name;
        EXPECT_FALSE(button->IsHintShowing()) << c.name;
        // Disposed before the next round, so an earlier button does not go on following the shared
        // models.
        button->Dispose();
    }
}

TEST_F(LeaveScavengeButton, TheLocationRunningDryShowsTheCompletedLookAndHints) {
    auto button = Build(collect.get());
    // The flag done is still false here, so the completed look comes from the event's true and not
    // from asking the task.
    scene.changed.Raise(true);
    Frames();
    EXPECT_TRUE(button->IsCompletedStateShowing().Value());
    EXPECT_TRUE(button->IsHintShowing());
}

TEST_F(LeaveScavengeButton, ACameraTurnToTheTaskHintsOnlyOnceAnItemCollectionIsDone) {
    auto button = Build(collect.get());
    camera.OnCameraFocusOnTaskObject.Raise(true);
    Frames();
    EXPECT_FALSE(button->IsHintShowing());
    // The same button and the same event as before; the flag alone makes the difference between no
    // hint and a hint.
    done = true;
    camera.OnCameraFocusOnTaskObject.Raise(true);
    Frames();
    EXPECT_TRUE(button->IsHintShowing());

    // Build() swaps the active task to the plain one. The event carries false this time and the
    // hint is still expected.
    auto other = Build(plain.get());
    camera.OnCameraFocusOnTaskObject.Raise(false);
    Frames();
    EXPECT_TRUE(other->IsHintShowing()) << "any other task's target hints at once";
}

TEST_F(LeaveScavengeButton, TheItemSourcePointingAtTheExitHintsAndATapHidesItAndOpensTheSummary) {
    // Declared before the button, so it is destroyed after the button that may call it.
    LeaveSummary summary;
    models.Add(summary);
    auto button = Build(collect.get());
    itemSource.FocusingOnScavengeExitStarted.Raise();
    Frames();
    ASSERT_TRUE(button->IsHintShowing());
    button->HandleButtonClick();
    // The hint is read as gone three frames after the tap, not right after it.
    Frames(3);
    EXPECT_FALSE(button->IsHintShowing());
    EXPECT_EQ(summary.shown, 1);
}

TEST_F(LeaveScavengeButton, WithoutALeaveSummaryATapIsLogged) {
    auto button = Build(collect.get());
    // The tap has to end in a logged warning, not a crash, when no model can show the summary.
    button->HandleButtonClick();
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "leave summary cannot be opened"));
}

TEST_F(LeaveScavengeButton, ADisposedButtonNoLongerFollowsTheScavenge) {
    auto button = Build(collect.get());
    button->Dispose();
    // Both signals would change a live button: the first its look and hint, the second its hint.
    // With the collection unfinished, the look has to stay as it was at the start.
    scene.changed.Raise(true);
    itemSource.FocusingOnScavengeExitStarted.Raise();
    Frames();
    EXPECT_FALSE(button->IsCompletedStateShowing().Value());
    EXPECT_FALSE(button->IsHintShowing());
    button->Dispose();
}

// ---- the scavenge panel's views ----

const char* const PanelTemplate = R"({
  "name": "ScavengePanel",
  "components": [{"$type": "Engine.RectTransform"}, {"$type": "Tundralis.UI.ScavengeView", "fields": {"_leaveButtonView": "Leave"}}],
  "children": [
    {"name": "Leave", "components": [
       {"$type": "Engine.RectTransform"}, {"$type": "Engine.Image"}, {"$type": "Brask.UICore.UIButton"},
       {"$type": "Tundralis.UI.LeaveToBaseButtonView",
        "fields": {"_button": "Leave", "_hintTarget": "Leave", "_buttonBackground": "Leave",
                   "_notCompletedStateGraphic": "UI/Leave/Grey", "_completedStateGraphic": "UI/Leave/Green"}}]}
  ]
})";

TEST_F(LeaveScavengeButton, ThePanelsButtonShowsTheLookAndHandsTapsOn) {
    LeaveSummary summary;
    models.Add(summary);
    // The template names its components by type, so the HUD's types are registered before it is
    // loaded.
    Tundralis::UI::RegisterHudTypes(Engine::TypeRegistry::Global());
    host.WriteContent("templates/ScavengePanel.json", PanelTemplate);
    Engine::Runtime& runtime = host.GetRuntime();
    Engine::GameObject* panel = runtime.Instantiate(runtime.LoadTemplate("ScavengePanel"), canvasRect->GetTransform());
    auto* view = panel->GetComponent<Tundralis::UI::ScavengeView>();
    ASSERT_NE(view, nullptr);
    // Set before the view model is made, as in Build(), so the unfinished collection gives the
    // grey picture first.
    scavenges.task = collect.get();
    auto viewModel = std::make_shared<Tundralis::UI::ScavengeViewModel>(models);
    // The panel is shown to get an entity for Init() to take as owner.
    Brask::UICore::UIEntity* owner = ui->ShowOverlayingPanel<UiTests::PanelP>();
    ASSERT_NE(owner, nullptr);
    view->Init(viewModel, *owner, nullptr);
    // The template points the button, the hint target and the background at the one object named
    // Leave, so its image shows the look.
    auto* background = panel->GetTransform().Find("Leave")->GetGameObject()->GetComponent<Engine::Image>();
    EXPECT_EQ(background->GetSprite(), "UI/Leave/Grey");
    scene.changed.Raise(true);
    // The picture follows the event at once, with no frame stepped; the hint below is read after
    // Frames().
    EXPECT_EQ(background->GetSprite(), "UI/Leave/Green");
    Frames();
    // The test never hands over a target itself, so a hint can show only if the view did so.
    EXPECT_TRUE(viewModel->LeaveButton().IsHintShowing()) << "the view handed its target over";
    view->LeaveButtonView()->OnButtonClick();
    EXPECT_EQ(summary.shown, 1);
}

}  // namespace LeaveScavengeButtonTestsLocal
}  // namespace HudTests
