/*
 * Checks how the view of a task requirement row follows its view model, both at once and over
 * time. The fixture registers the types, writes two templates into a test host and makes a window
 * carrying an observer; Show then instantiates the row template under that window and binds a
 * FakeRow to it. Tests keep their own pointer to the row, change it and read the outcome from the
 * view's children, position or sub-views. Property changes are expected to show without a frame in
 * between, while the hide delay and slide advance only when Seconds steps the host.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/reactive/ComponentReactiveObserver.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "tasks/RegisterTasksTypes.h"
#include "tasks/view_models/TaskItemRequirementView.h"
#include "tests/support/ShippedContent.h"
#include "tests/tasks/FakeRequirementRow.h"
#include "tests/support/TestHost.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"

namespace ViewModelTests {
namespace TaskItemRequirementViewTestsLocal {

using Tundralis::UI::Tasks::ITaskItemRequirementViewModel;
using TasksTests::FakeRow;
using Tundralis::UI::Tasks::TaskItemRequirementView;

class Observer : public Brask::Reactive::ComponentReactiveObserver {};

class TaskItemRequirementViewTest : public testing::Test {
protected:
    // A step of 0.05 s makes the times used below whole numbers of frames: 2.6 s is 52 frames and
    // 0.25 s is 5.
    static constexpr float Frame = 1.0f / 20.0f;

    // Types and template texts go in before anything is instantiated, because Show loads the
    // template by name and expects its components to be known by then.
    TaskItemRequirementViewTest() {
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Engine::RegisterPlatformUiInputTypes(types);
        Brask::UICore::RegisterUiFrameworkTypes(types);
        Tundralis::Gameplay::Tasks::RegisterTasksTypes(types);
        for (const char* name : {"TaskItemRequirementView.json", "TaskItemRequirementSubView.json"})
            host.WriteContent(std::string("templates/") + name, Tests::ShippedText(std::string("templates/") + name));
        host.GetRuntime().CreateScene("Hud");
        window = Engine::GameObject::Create("Window");
        observer = window->AddComponent<Observer>();
    }

    // The row comes by value and that copy is moved into Init, so the caller's shared_ptr still
    // points at the same row and can go on driving the view.
    TaskItemRequirementView& Show(std::shared_ptr<FakeRow> row) {
        Engine::GameObject* made = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("TaskItemRequirementView"),
                                                                 &window->GetTransform());
        auto* view = made->GetComponent<TaskItemRequirementView>();
        view->Init(std::move(row), *observer);
        return *view;
    }
    // Reads the child's own active flag, not that of its parents. A child that is not found counts
    // as inactive.
    static bool Active(TaskItemRequirementView& view, const std::string& child) {
        Engine::Transform* found = view.GetGameObject()->GetTransform().Find(child);
        return found != nullptr && found->GetGameObject()->IsActiveSelf();
    }
    static glm::vec2 Position(TaskItemRequirementView& view) {
        return view.GetGameObject()->GetComponent<Engine::RectTransform>()->GetAnchoredPosition();
    }
    // Adding 0.5 before the cast rounds to the nearest frame; plain truncation could lose one when
    // the division lands just under a whole number, such as 51.999 for 2.6 s.
    void Seconds(float seconds) { host.StepFrames(static_cast<int>(seconds / Frame + 0.5f), Frame); }

    Tests::TestHost host;
    Engine::GameObject* window = nullptr;
    Observer* observer = nullptr;
};

TEST_F(TaskItemRequirementViewTest, AnOpenRowShowsItsTextAndFindMark) {
    auto row = std::make_shared<FakeRow>("3");
    TaskItemRequirementView& view = Show(row);
    EXPECT_TRUE(Active(view, "Description"));
    EXPECT_TRUE(Active(view, "Find"));
    EXPECT_FALSE(Active(view, "Completed"));
    auto* text = view.GetGameObject()->GetTransform().Find("Description")->GetGameObject()->GetComponent<Engine::Text>();
    EXPECT_EQ(text->GetText(), "3");
    // No frame is stepped between the change and the check, so the text has to be updated by the
    // property's own notification.
    row->description.SetValue("1");
    EXPECT_EQ(text->GetText(), "1");
}

TEST_F(TaskItemRequirementViewTest, AMetRowShowsTheCheckMarkAndHidesAfterTheDelayAndTheSlide) {
    auto row = std::make_shared<FakeRow>("0", true);
    TaskItemRequirementView& view = Show(row);
    const glm::vec2 start = Position(view);
    EXPECT_TRUE(Active(view, "Completed"));
    EXPECT_FALSE(Active(view, "Description"));
    EXPECT_FALSE(Active(view, "Find"));
    // After 52 frames the row must still be active; 5 more, 2.85 s in all, must be enough to
    // finish both the delay and the slide.
    Seconds(2.6f);
    EXPECT_TRUE(view.GetGameObject()->IsActiveSelf());
    Seconds(0.25f);
    EXPECT_FALSE(view.GetGameObject()->IsActiveSelf());
    // Hidden in place, ready to come back.
    EXPECT_EQ(Position(view), start);
}

TEST_F(TaskItemRequirementViewTest, ARowOpenAgainMidSlideIsBackInPlaceAndShown) {
    auto row = std::make_shared<FakeRow>("0", true);
    TaskItemRequirementView& view = Show(row);
    const glm::vec2 start = Position(view);
    // 48 frames is a moment inside the slide. The assertion after it stops the test if the timing
    // changes, since the rest would prove nothing on a row that has not moved.
    Seconds(2.4f);
    ASSERT_NE(Position(view), start) << "the slide has not begun";
    row->completed.SetValue(false);
    EXPECT_EQ(Position(view), start);
    EXPECT_TRUE(view.GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(Active(view, "Description"));
    EXPECT_TRUE(Active(view, "Find"));
    // Runs to 3.4 s in all, past the 2.85 s by which a met row is hidden, so a slide or hide left
    // running after the row reopened would show up here.
    Seconds(1.0f);
    EXPECT_TRUE(view.GetGameObject()->IsActiveSelf());
    EXPECT_EQ(Position(view), start);
}

TEST_F(TaskItemRequirementViewTest, SubRowsAreMadeOnceAndReusedWhenTheListShrinksAndGrows) {
    auto row = std::make_shared<FakeRow>("4");
    std::vector<std::shared_ptr<FakeRow>> ingredients;
    for (const char* amount : {"2", "1", "5"}) {
        ingredients.push_back(std::make_shared<FakeRow>(amount));
        row->subRows.Add(ingredients.back());
    }
    TaskItemRequirementView& view = Show(row);
    ASSERT_EQ(view.SubRequirementViews().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(view.SubRequirementViews()[i]->ViewModel(), ingredients[i]);
    TaskItemRequirementView* first = view.SubRequirementViews()[0].Get();

    // Removing from the back keeps index 1 valid for the second call. The three views stay in the
    // list; the two without a row are only deactivated.
    row->subRows.RemoveAt(2);
    row->subRows.RemoveAt(1);
    ASSERT_EQ(view.SubRequirementViews().size(), 3u);
    EXPECT_TRUE(view.SubRequirementViews()[0]->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(view.SubRequirementViews()[1]->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(view.SubRequirementViews()[2]->GetGameObject()->IsActiveSelf());

    auto extra = std::make_shared<FakeRow>("7");
    // The new row becomes the second in the list, so it must take over the idle view at index 1
    // instead of adding a fourth, while the view at index 0 remains the same object.
    row->subRows.Add(extra);
    ASSERT_EQ(view.SubRequirementViews().size(), 3u);
    EXPECT_EQ(view.SubRequirementViews()[0].Get(), first);
    EXPECT_TRUE(view.SubRequirementViews()[1]->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(view.SubRequirementViews()[1]->ViewModel(), extra);
}

}  // namespace TaskItemRequirementViewTestsLocal
}  // namespace ViewModelTests
