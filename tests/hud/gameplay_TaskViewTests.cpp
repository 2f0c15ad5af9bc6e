/*
 * Runs a task panel against a hand-driven fake task and checks that its widgets follow. The
 * fixture builds the widget tree in code, hands it to the view and activates the panel last. A
 * test then passes a shared FakeTask and the window's observer to Init, changes the task's
 * reactive properties and reads the widgets back. Those bindings are checked straight after a
 * change, while the completed state and the animations need frames stepped through the host. Init
 * may be called again on the same panel, so several tests also check that the previous task no
 * longer reaches it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/reactive/ComponentReactiveObserver.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/gameplay/TaskView.h"
#include "hud/gameplay/TaskViewAnimations.h"
#include "hud/gameplay/ToolLevelRequirementView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "tasks/RegisterTasksTypes.h"
#include "tasks/view_models/ITaskViewModel.h"
#include "tasks/view_models/IToolLevelRequirementViewModel.h"
#include "tasks/view_models/TaskItemRequirementView.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"
#include "tests/tasks/FakeRequirementRow.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"

namespace HudTests {
namespace TaskViewTestsLocal {

using Tundralis::UI::ITaskViewModel;
using Tundralis::UI::TaskView;
using Tundralis::UI::TaskViewAnimations;
using Tundralis::UI::Tasks::ITaskItemRequirementViewModel;
using Tundralis::UI::Tasks::IToolLevelRequirementViewModel;
using TasksTests::FakeRow;

class Observer : public Brask::Reactive::ComponentReactiveObserver {};

// The checkmark is the one reactive value here. Icon and text are plain strings without a change
// event, so other values have to be set before Init.
class FakeTool : public IToolLevelRequirementViewModel {
public:
    const std::string& ToolIcon() const override { return icon; }
    const std::string& RequirementText() const override { return text; }
    Brask::Reactive::IReactiveProperty<bool>& IsCheckmarkVisible() override { return checkmark; }
    void Dispose() override {}
    std::string icon = "Sprites/Axe2";
    std::string text = "lvl 2";
    Brask::Reactive::ReactiveProperty<bool> checkmark;
};

// A task view model whose values the test sets.
class FakeTask : public ITaskViewModel, public Brask::IDisposable {
public:
    // The row count and the requirements flag are independent, so a task can hold three rows and
    // still report no requirements. A count of 2 gives "row 0" and "row 1"; a count of 0 leaves
    // the list empty.
    FakeTask(std::string text, int rowCount, bool withRequirements = true)
        : description(std::move(text)), hasRequirements(withRequirements) {
        for (int i = 0; i < rowCount; ++i) rows.Add(std::make_shared<FakeRow>("row " + std::to_string(i)));
        progressBarVisible.SetValue(true);
    }
    bool HasRequirements() const override { return hasRequirements; }
    // Derived from the tool pointer and not reactive: the tool must be in place before Init, since
    // setting it later notifies nobody.
    bool IsToolLevelRequirementVisible() const override { return tool != nullptr; }
    const std::string& TaskDescription() const override { return description; }
    const std::string& MainIcon() const override { return icon; }
    // Lends a raw pointer, null without a tool; the task remains the owner.
    IToolLevelRequirementViewModel* ToolRequirementViewModel() const override { return tool.get(); }
    Brask::Reactive::IReactiveProperty<bool>& ShowCompletedState() override { return completed; }
    Brask::Reactive::IReactiveProperty<bool>& IsProgressBarVisible() override { return progressBarVisible; }
    Brask::Reactive::IReactiveProperty<float>& Progress() override { return progress; }
    Brask::Reactive::IReactiveProperty<std::string>& ProgressText() override { return progressText; }
    Rows& TaskItemRequirementViewModels() override { return rows; }
    void HandleShowGoalButtonClick() override { ++goalClicks; }
    // Counts the call and releases nothing, so a test can still change a disposed task and see
    // that the panel ignores it.
    void Dispose() override { ++disposed; }

    std::string description;
    std::string icon;
    bool hasRequirements;
    std::unique_ptr<FakeTool> tool;
    Brask::Reactive::ReactiveProperty<bool> completed;
    Brask::Reactive::ReactiveProperty<bool> progressBarVisible;
    Brask::Reactive::ReactiveProperty<float> progress;
    Brask::Reactive::ReactiveProperty<std::string> progressText;
    Brask::Reactive::ReactiveListProperty<std::shared_ptr<ITaskItemRequirementViewModel>> rows;
    int goalClicks = 0;
    int disposed = 0;
};

// The panel built by code under a window that observes its bindings.
class TaskViewTest : public testing::Test {
protected:
    static constexpr float Frame = 1.0f / 20.0f;

    TaskViewTest() {
        // The registry is shared through Global() while a fixture is constructed for each test, so
        // these registrations run again for each one.
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Engine::RegisterPlatformUiInputTypes(types);
        Brask::UICore::RegisterUiFrameworkTypes(types);
        Tundralis::Gameplay::Tasks::RegisterTasksTypes(types);
        // Both templates have to be in the host's content before LoadTemplate is called for the
        // row prototype below.
        for (const char* name : {"TaskItemRequirementView.json", "TaskItemRequirementSubView.json"})
            host.WriteContent(std::string("templates/") + name, Tests::ShippedText(std::string("templates/") + name));
        host.GetRuntime().CreateScene("Hud");
        Engine::GameObject* window = Engine::GameObject::Create("Window");
        observer = window->AddComponent<Observer>();

        Engine::GameObject* panelObject = Engine::GameObject::Create("TaskView");
        panelObject->GetTransform().SetParent(&window->GetTransform());
        // Kept inactive while parts are added and handed over, and activated as the last step, so
        // that nothing in the panel is active in the hierarchy while its parts are still missing.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<Engine::RectTransform>();
        // The resting place. The drop-in animation has to end at this y again, which is why the
        // animation test compares against -40.
        panel->SetAnchoredPosition({0.0f, -40.0f});
        parts.showGoalButton = Child<Brask::UICore::UIButton>("Goal");
        parts.progressBarRoot = Child<Engine::RectTransform>("ProgressBar");
        parts.completedState = Child<Engine::RectTransform>("Completed");
        parts.progressImage = Child<Engine::Image>("Fill");
        parts.mainIcon = Child<Engine::Image>("MainIcon");
        parts.taskDescriptionLabel = Child<Engine::Text>("Description");
        parts.progressLabel = Child<Engine::Text>("ProgressText");
        parts.requirementPrototype = &host.GetRuntime().LoadTemplate("TaskItemRequirementView");
        parts.requirementsHolder = Child<Engine::RectTransform>("Rows");
        parts.toolLevelRequirementView = Child<Tundralis::UI::ToolLevelRequirementView>("ToolRow");
        checkmark = Child<Engine::RectTransform>("Checkmark");
        toolLabel = Child<Engine::Text>("ToolLabel");
        toolIcon = Child<Engine::Image>("ToolIcon");
        // Child puts new objects directly under the panel. These three move below the tool row so
        // that hiding the row hides them too. The casts give the braced list one element type,
        // which it could not deduce from three different pointer types.
        for (Engine::Component* part : {static_cast<Engine::Component*>(checkmark), static_cast<Engine::Component*>(toolLabel),
                                        static_cast<Engine::Component*>(toolIcon)})
            part->GetTransform()->SetParent(parts.toolLevelRequirementView->GetTransform());
        decoration = Child<Engine::Image>("CompletedImage");
        // The animations must be set up and stored in the parts before the view's Setup receives
        // those parts.
        animations = panelObject->AddComponent<TaskViewAnimations>();
        animations->Setup(panel, decoration);
        parts.animations = animations;
        view = panelObject->AddComponent<TaskView>();
        view->Setup(parts);
        parts.toolLevelRequirementView->Setup(toolIcon, toolLabel, checkmark);
        panelObject->SetActive(true);
    }

    // Needs the panel member to be set already, as the new object is attached below it before its
    // component is added.
    template <typename T>
    T* Child(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->GetTransform().SetParent(&panel->GetGameObject()->GetTransform());
        return object->AddComponent<T>();
    }
    // Reads the object's own flag and ignores its parents, so a row under a hidden holder still
    // counts as active. The row tests depend on this difference.
    static bool Active(const Engine::Component* part) { return part->GetGameObject()->IsActiveSelf(); }
    // One flag for each row the view has made, in the view's order, hidden surplus rows included.
    std::vector<bool> RowsShown() const {
        std::vector<bool> shown;
        for (const auto& row : view->InstantiatedItemViews()) shown.push_back(Active(row.Get()));
        return shown;
    }
    // Adding a half before the cast rounds to the nearest frame: 0.6 / 0.05 may come out just
    // under 12 in floating point, and plain truncation would then step 11 frames.
    void Seconds(float seconds) { host.StepFrames(static_cast<int>(seconds / Frame + 0.5f), Frame); }

    // Declared first, so the host exists before the constructor body needs it and is destroyed
    // after the other members.
    Tests::TestHost host;
    Observer* observer = nullptr;
    Engine::RectTransform* panel = nullptr;
    // The fixture keeps its own copy of the parts, through which the tests read and click the
    // widgets.
    TaskView::Parts parts;
    Engine::RectTransform* checkmark = nullptr;
    Engine::Text* toolLabel = nullptr;
    Engine::Image* toolIcon = nullptr;
    Engine::Image* decoration = nullptr;
    TaskViewAnimations* animations = nullptr;
    TaskView* view = nullptr;
};

TEST_F(TaskViewTest, BindsTheTasksTextsAndBarAndANullViewModelChangesNothing) {
    auto task = std::make_shared<FakeTask>("Gather wood", 0, false);
    task->icon = "Sprites/Wood";
    task->progress.SetValue(0.25f);
    task->progressText.SetValue("1/4");
    view->Init(task, *observer);
    EXPECT_EQ(parts.taskDescriptionLabel->GetText(), "Gather wood");
    EXPECT_TRUE(Active(parts.mainIcon));
    EXPECT_EQ(parts.mainIcon->GetSprite(), "Sprites/Wood");
    EXPECT_FLOAT_EQ(parts.progressImage->GetFillAmount(), 0.25f);
    EXPECT_EQ(parts.progressLabel->GetText(), "1/4");
    EXPECT_TRUE(Active(parts.progressBarRoot));
    // The holder is hidden because the task reports no requirements, the tool row because the task
    // has no tool.
    EXPECT_FALSE(Active(parts.requirementsHolder));
    EXPECT_FALSE(Active(parts.toolLevelRequirementView));

    // No frame is stepped between these changes and the checks, so the bindings have to deliver at
    // once.
    task->progressBarVisible.SetValue(false);
    task->progressText.SetValue("2/4");
    EXPECT_FALSE(Active(parts.progressBarRoot));
    EXPECT_EQ(parts.progressLabel->GetText(), "2/4");

    // A null view model is ignored as a whole: the old one stays bound, which the change to "3/4"
    // proves.
    view->Init(nullptr, *observer);
    EXPECT_EQ(view->ViewModel(), task);
    task->progressText.SetValue("3/4");
    EXPECT_EQ(parts.progressLabel->GetText(), "3/4");

    // A task without an icon hides it; the replaced view model is disposed.
    auto next = std::make_shared<FakeTask>("Craft nails", 0, false);
    view->Init(next, *observer);
    EXPECT_FALSE(Active(parts.mainIcon));
    // Replaced once, disposed exactly once; the null Init before it must not have added to the
    // count.
    EXPECT_EQ(task->disposed, 1);
    // The old task's property no longer reaches the label, which now shows the new task's own
    // progress text.
    task->progressText.SetValue("4/4");
    EXPECT_EQ(parts.progressLabel->GetText(), "");
}

TEST_F(TaskViewTest, RowsAreReusedAcrossTasksAndNeverDestroyed) {
    view->Init(std::make_shared<FakeTask>("Five", 5), *observer);
    ASSERT_EQ(view->InstantiatedItemViews().size(), 5u);
    // Remembered to prove identity later: the same object must serve the next task, not an equal
    // copy.
    const auto* first = view->InstantiatedItemViews()[0].Get();
    EXPECT_TRUE(Active(parts.requirementsHolder));

    auto two = std::make_shared<FakeTask>("Two", 2);
    view->Init(two, *observer);
    // Two of the five rows are bound to the new task and the other three are merely deactivated.
    EXPECT_EQ(RowsShown(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(view->InstantiatedItemViews()[0].Get(), first);
    // Rows are matched to the list by position, so the second row carries the second item.
    EXPECT_EQ(view->InstantiatedItemViews()[1]->ViewModel(), two->rows[1]);

    // No requirements: the holder hides, the rows stay as they are.
    view->Init(std::make_shared<FakeTask>("None", 3, false), *observer);
    EXPECT_FALSE(Active(parts.requirementsHolder));
    EXPECT_EQ(RowsShown(), (std::vector<bool>{true, true, false, false, false}));

    auto four = std::make_shared<FakeTask>("Four", 4);
    view->Init(four, *observer);
    // The third and fourth rows are woken up again, so the total stays at five.
    EXPECT_EQ(RowsShown(), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(view->InstantiatedItemViews().size(), 5u);
    // The list is followed as it changes.
    four->rows.Add(std::make_shared<FakeRow>("extra"));
    // Without another Init, the fifth item takes the last hidden row and the sixth forces a new
    // one to be made.
    four->rows.Add(std::make_shared<FakeRow>("extra 2"));
    EXPECT_EQ(RowsShown(), (std::vector<bool>{true, true, true, true, true, true}));
}

// Rows made ahead while the panel waits hidden are the first rows drawn,
// placed in the holder as rows made on the spot are; more are made on the spot.
TEST_F(TaskViewTest, RowsMadeAheadAreDrawnFirstAndPlacedAsNewRows) {
    Engine::GameObject* panelObject = panel->GetGameObject();
    panelObject->SetActive(false);
    // The call returns true as long as it should be repeated and false once three spare rows
    // exist, so the loop needs no body.
    while (view->PrewarmRequirementRow(3)) {
    }
    EXPECT_FALSE(view->PrewarmRequirementRow(3));
    // With the panel active again, a row that is inactive in the hierarchy must be hidden on its
    // own account and not because of the panel.
    panelObject->SetActive(true);
    std::vector<const Engine::GameObject*> madeAhead;
    for (const auto& child : panelObject->Children()) {
        // Spare rows wait as direct children of the panel, beside the other widgets, so they are
        // picked out by their component.
        if (child->GetComponent<Tundralis::UI::Tasks::TaskItemRequirementView>() == nullptr) continue;
        madeAhead.push_back(child.get());
        EXPECT_FALSE(child->IsActiveInHierarchy());
    }
    ASSERT_EQ(madeAhead.size(), 3u);
    EXPECT_EQ(view->SpareRequirementRowsCount(), 3);

    auto five = std::make_shared<FakeTask>("Five", 5);
    view->Init(five, *observer);
    // Five items use up the three spare rows and two more are made on the spot.
    EXPECT_EQ(view->SpareRequirementRowsCount(), 0);
    ASSERT_EQ(view->InstantiatedItemViews().size(), 5u);
    const Engine::Transform& holder = parts.requirementsHolder->GetGameObject()->GetTransform();
    ASSERT_EQ(holder.GetChildCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto* row = view->InstantiatedItemViews()[static_cast<size_t>(i)].Get();
        // The order under the holder must match the view's order, or rows would be laid out in the
        // wrong sequence.
        EXPECT_EQ(holder.GetChild(i)->GetGameObject(), row->GetGameObject());
        if (i < 3) {
            EXPECT_EQ(row->GetGameObject(), madeAhead[static_cast<size_t>(i)]);
        }
        EXPECT_TRUE(row->GetGameObject()->IsActiveInHierarchy());
        EXPECT_EQ(row->ViewModel(), five->rows[i]);
        // The last row was made on the spot, so it serves as the reference: a spare row must not
        // keep an offset from its earlier parent.
        EXPECT_EQ(row->GetTransform()->GetLocalPosition(),
                  view->InstantiatedItemViews()[4]->GetTransform()->GetLocalPosition());
    }
}

TEST_F(TaskViewTest, ACompletedTaskShowsItsStateAFrameLaterSwellsAndShrinksAndTheNextDropsIn) {
    auto task = std::make_shared<FakeTask>("Gather wood", 0);
    view->Init(task, *observer);
    // Twelve frames let the first drop-in finish, so that it can't disturb the scale and position
    // checks that follow.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(panel->GetAnchoredPosition().y, -40.0f);
    EXPECT_FALSE(Active(parts.completedState));

    task->completed.SetValue(true);
    // Setting the property alone shows nothing yet; the state appears after one stepped frame.
    EXPECT_FALSE(Active(parts.completedState));
    Seconds(0.05f);
    EXPECT_TRUE(Active(parts.completedState));
    // The peak can fall on any frame, so the largest scale over 20 frames is kept and then
    // compared with GrowScale.
    float largest = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        Seconds(Frame);
        largest = std::max(largest, panel->GetTransform()->GetLocalScale().x);
    }
    EXPECT_NEAR(largest, TaskViewAnimations::GrowScale, 0.01f);
    EXPECT_NEAR(decoration->GetAlpha(), 1.0f, 0.001f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(panel->GetTransform()->GetLocalScale().x, 0.0f);

    // The scale is 0 at this point. The new task hides the completed state at once, and one frame
    // later the panel is back at full scale above y 0, on its way down to -40.
    view->Init(std::make_shared<FakeTask>("Craft nails", 0), *observer);
    EXPECT_FALSE(Active(parts.completedState));
    Seconds(0.05f);
    EXPECT_FLOAT_EQ(panel->GetTransform()->GetLocalScale().x, 1.0f);
    EXPECT_GT(panel->GetAnchoredPosition().y, 0.0f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(panel->GetAnchoredPosition().y, -40.0f);
    EXPECT_FALSE(Active(decoration));
}

TEST_F(TaskViewTest, TheGoalButtonAsksTheTaskWhileThePanelIsEnabled) {
    auto task = std::make_shared<FakeTask>("Gather wood", 0);
    view->Init(task, *observer);
    parts.showGoalButton->onClick().Invoke();
    EXPECT_EQ(task->goalClicks, 1);
    // The button itself can still be invoked; the disabled view must simply not pass the click on,
    // so the count stays at 1.
    view->SetEnabled(false);
    parts.showGoalButton->onClick().Invoke();
    EXPECT_EQ(task->goalClicks, 1);
}

TEST_F(TaskViewTest, TheToolRowShowsTheLevelUntilTheToolHasItThenTheCheckmark) {
    auto task = std::make_shared<FakeTask>("Chop the big tree", 0);
    task->tool = std::make_unique<FakeTool>();
    view->Init(task, *observer);
    EXPECT_TRUE(Active(parts.toolLevelRequirementView));
    EXPECT_EQ(toolLabel->GetText(), "lvl 2");
    EXPECT_EQ(toolIcon->GetSprite(), "Sprites/Axe2");
    // Label and checkmark exclude each other, so both flags are checked before and after the
    // switch.
    EXPECT_TRUE(Active(toolLabel));
    EXPECT_FALSE(Active(checkmark));
    task->tool->checkmark.SetValue(true);
    EXPECT_FALSE(Active(toolLabel));
    EXPECT_TRUE(Active(checkmark));

    // The next task's view model drops the row's binding with its own.
    view->Init(std::make_shared<FakeTask>("Next", 0), *observer);
    EXPECT_FALSE(Active(parts.toolLevelRequirementView));
    // The local pointer keeps the old task and its tool alive. A leftover binding would switch the
    // checkmark off here; it stays on, although its row is hidden, because its own flag is read.
    task->tool->checkmark.SetValue(false);
    EXPECT_TRUE(Active(checkmark));
}

}  // namespace TaskViewTestsLocal
}  // namespace HudTests
