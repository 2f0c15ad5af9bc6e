/*
 * Drives the big-objective header, the two world windows registered as rows 6 and 7, and the task
 * list inside the second one. Story stands in for the running game: tests set its current index
 * and completed names, and the rows and view models read them back. The world fixtures put a
 * component with a T1 to T3 range on an owner, call the row's start function, let a few frames
 * pass and then look the window up. The task list tests skip the rows and build the window by
 * hand, so its parts and its view model are supplied directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "hud/UIModelPersistentAdapter.h"
#include "hud/windows/BigObjectiveHeader.h"
#include "hud/windows/BigObjectiveMicroTask.h"
#include "hud/windows/BigObjectiveRows.h"
#include "hud/windows/BigObjectiveTaskListWindow.h"
#include "hud/windows/BigObjectiveWindow.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "platform/core/FieldReader.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "spine/models/ModelBase.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/ITaskLookup.h"
#include "tasks/core/TaskSettings.h"
#include "tests/tasks/TasksTestSupport.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "world/objectives/BigObjective.h"
#include "world/objectives/BigObjectiveTaskConfig.h"
#include "world/objectives/BigObjectiveTaskList.h"
#include "world/objectives/BigObjectiveTaskListTaskConfig.h"

namespace HudTests {
namespace BigObjectiveWindowsTestsLocal {

using Tundralis::Gameplay::BigObjective;
using Tundralis::Gameplay::BigObjectiveTaskConfig;
using Tundralis::Gameplay::Tasks::Task;
using Tundralis::Gameplay::Tasks::TaskSettings;
using Tundralis::UI::BigObjectiveWindow;

// Task settings whose private-looking fields are filled the way loaded data fills them, from JSON
// through ReadFields; only the name is set directly.
class StoryTask : public TaskSettings {
public:
    StoryTask(int index, const std::string& name, const std::string& description, const std::string& icon) {
        SetName(name);
        // The index becomes the last digit of the GUID, so it has to stay within 0 to 9 to keep
        // the usual length: index 3 gives an id ending in 0003. The task list fixture relies on
        // this when it names T0 by its GUID.
        const std::string id = "00000000-0000-0000-0000-00000000000" + std::to_string(index);
        const nlohmann::json fields = {{"_id", id}, {"_description", description}, {"_mainIcon", icon}};
        // The reader is given a pointer to `fields`, which is why the JSON is a named local that
        // lives until ReadFields returns.
        Engine::FieldReader reader(&fields, nullptr, name);
        ReadFields(reader);
    }
    std::type_index TaskType() const override { return typeid(StoryTask); }
};

// Tasks "T0" to "T5" ("Fix T<i>", icon "Icons/T<i>"), a settable current
// index, and the completed ones.
class Story : public Tundralis::ModelBase,
              public Tundralis::IGameplaySessionTasks,
              public Tundralis::Gameplay::Tasks::ITaskLookup {
public:
    Story() {
        for (int i = 0; i < 6; ++i) {
            const std::string name = "T" + std::to_string(i);
            owned.push_back(std::make_unique<StoryTask>(i, name, "Fix " + name, "Icons/" + name));
        }
        // Raw pointers to tasks that `owned` keeps on the heap. Position equals task index, so
        // settings[3] is T3, which the group setup further down depends on.
        for (const auto& task : owned) settings.push_back(task.get());
    }
    // This story knows task settings but has no running Task objects, so there is no current one
    // to return whatever the index says.
    Task* CurrentTask() const override { return nullptr; }
    const std::vector<const TaskSettings*>& CurrentTaskSettings() const override { return settings; }
    int LatestReachedTaskIndex() const override { return 0; }
    int CurrentTaskIndex() const override { return current; }
    Engine::Event<Task*, Task*>& CurrentTaskChangedEvent() override { return changed; }
    // By the task's name in `completed`.
    bool CheckTaskCompleted(const std::string& guid) const override {
        // Turns the GUID into a name and searches `completed` for it. With completed = {"T1"}, the
        // id ending in 1 belongs to T1 and gives true, the one ending in 2 gives false, and so
        // does a GUID that no task owns.
        for (const auto& task : owned)
            if (task->Guid() == guid)
                for (const std::string& done : completed)
                    if (done == task->GetName()) return true;
        return false;
    }
    // Finds nothing but counts the request, so a test can tell how many tasks were asked for. The
    // counter is mutable because the interface makes this method const.
    Task* GetTask(const std::string& guid) const override {
        ++lookups;
        (void)guid;
        return nullptr;
    }
    // Stores the index before raising the event, so a listener that reads CurrentTaskIndex sees
    // the new value. Assigning `current` directly changes the index without telling anyone; tests
    // use that before a window exists. Both event arguments are null because there are no running
    // tasks to pass.
    void MoveTo(int index) {
        current = index;
        changed.Raise(nullptr, nullptr);
    }

    std::vector<std::unique_ptr<StoryTask>> owned;
    std::vector<const TaskSettings*> settings;
    std::vector<std::string> completed;
    int current = 0;
    mutable int lookups = 0;
    Engine::Event<Task*, Task*> changed;
};

// Builds a range configuration from JSON text. Malformed text makes the parse throw, which fails
// the test at once. The task bounds are not part of this; fixtures that need them call SetRange
// afterwards.
BigObjectiveTaskConfig Config(const std::string& json) {
    const nlohmann::json fields = nlohmann::json::parse(json);
    Engine::FieldReader reader(&fields, nullptr, "Config");
    BigObjectiveTaskConfig config;
    config.ReadFields(reader);
    return config;
}

// `config` is the JSON input and the last three fields are the header expected from it. PrintTo
// makes a failure show the case name instead of the raw bytes of the struct.
struct HeaderCase {
    const char* name;
    const char* config;
    const char* description;
    const char* icon;
    float scale;
    friend void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }
};

class BigObjectiveHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(BigObjectiveHeaders, OverridesWinAndTheTaskToEndFillsTheRest) {
    Story story;
    // The header is worked out from the configuration and the list of task settings alone; no
    // window or world is needed. "_taskToEnd": "T3" is matched by name, which leads to "Fix T3"
    // and "Icons/T3" unless an override takes their place.
    const auto header = Tundralis::UI::BigObjectiveHeader::Of(Config(GetParam().config), story.CurrentTaskSettings());
    EXPECT_EQ(header.description, GetParam().description);
    EXPECT_EQ(header.icon, GetParam().icon);
    EXPECT_FLOAT_EQ(header.iconScale, GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, BigObjectiveHeaders,
    ::testing::Values(
        HeaderCase{"EmptyOverridesShowTheTaskToEnd", R"({"_taskToEnd": "T3"})", "Fix T3", "Icons/T3", 1.0f},
        HeaderCase{"OverridesReplaceTextAndIcon",
                   R"({"_taskToEnd": "T3", "_overrideText": "Repair the radio", "_overrideIcon": "Icons/Radio", "_taskIconScale": 1.5})",
                   "Repair the radio", "Icons/Radio", 1.5f},
        HeaderCase{"AScaleOfZeroOrBelowIsOne", R"({"_taskToEnd": "T1", "_taskIconScale": -2})", "Fix T1", "Icons/T1", 1.0f}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

std::vector<std::pair<std::string, std::string>> BigObjectiveTemplates() {
    // Called while the fixture's base arguments are evaluated, so the window type is registered
    // before the UI world receives a template that names it.
    Engine::TypeRegistry::Global().Register<BigObjectiveWindow>("Tundralis.UI.BigObjectiveWindow");
    return {{"Big", FacadeTests::WorldWindowTemplate("Big", "Tundralis.UI.BigObjectiveWindow")}};
}

// The UI world with the big-objective rows, the story and an owner in view.
class ObjectiveWorld : public ::testing::Test, public FacadeTests::FacadeWorld {
protected:
    // FacadeWorld is a base and is built first, so `ui` already exists when the adapter wraps it.
    // Members such as `models` are destroyed before that base, so the adapter's holder goes away
    // while the UI is still there.
    ObjectiveWorld(std::vector<std::pair<std::string, std::string>> templates, const char* ownerName)
        : FacadeWorld(std::move(templates)) {
        Tundralis::UI::RegisterBigObjectiveRows();
        models.Add<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        story = &models.Add<Story>();
        owner = MakeOwner(ownerName, {0, 0, 10});
    }
    // Rows are kept behind free functions, outside this fixture, so they would outlast it.
    // Removing both here lets the next test start without them.
    ~ObjectiveWorld() override {
        Tundralis::UI::UnregisterWorldWindowRow(6);
        Tundralis::UI::UnregisterWorldWindowRow(7);
    }

    Tundralis::LocalSettingsCollection collection;
    Tundralis::SettingsModel settings{collection};
    Tundralis::ScenesModel scenes{nullptr};
    TasksTests::FakeModels models;
    Story* story = nullptr;
    Brask::UICore::UIOwner* owner = nullptr;
};

class BigObjectiveWindowTest : public ObjectiveWorld {
protected:
    // UpdateState runs once, while the story is still at index 0. The tests below change the index
    // and call Start without another update, so the row's answer has to come from the story as it
    // is at that moment.
    BigObjectiveWindowTest() : ObjectiveWorld(BigObjectiveTemplates(), "Generator") {
        objective = owner->GetGameObject()->AddComponent<BigObjective>();
        BigObjectiveTaskConfig range = Config(R"({"_taskToEnd": "T3", "_overrideTitleText": "Generator"})");
        // T1 to T3 are indexes 1 to 3 with both ends included: 0 lies before the range, 2 inside
        // it, and 4 is the first index past it.
        range.SetRange("T1", "T3");
        objective->Setup({range}, nullptr);
        objective->UpdateState(*story, settings, scenes);
    }

    // Finds the row by its number rather than its position. ADD_FAILURE is used because gtest's
    // fatal assertions cannot appear in a function that returns a value; the returned Nothing only
    // completes the call.
    Tundralis::UI::WorldWindowStart Start() {
        for (const auto& row : Tundralis::UI::WorldWindowRows())
            if (row.row == 6) return row.start(*objective, models);
        ADD_FAILURE() << "no row 6";
        return Tundralis::UI::WorldWindowStart::Nothing;
    }
    // Null when the owner has no such window, so the same helper serves to check that a window
    // opened and that it closed.
    BigObjectiveWindow* Window() {
        BigObjectiveWindow* window = nullptr;
        return ui->TryGetWorldWindow<BigObjectiveWindow>(owner, window) ? window : nullptr;
    }

    BigObjective* objective = nullptr;
};

// At index 2 the current task is T2, yet the description must read "Fix T3": the header speaks of
// the task that ends the range. The title comes from the override given in the fixture. A second
// start with the window up must not open another.
TEST_F(BigObjectiveWindowTest, OutsideItsRangesTheObjectiveWaitsAndInsideItShowsItsHeader) {
    story->current = 0;
    EXPECT_EQ(Start(), Tundralis::UI::WorldWindowStart::Wait);
    story->current = 2;
    EXPECT_EQ(Start(), Tundralis::UI::WorldWindowStart::Shown);
    Frames(3);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->ViewModel()->TaskDescription(), "Fix T3");
    EXPECT_EQ(Window()->ViewModel()->TaskTitle(), "Generator");
    EXPECT_EQ(Start(), Tundralis::UI::WorldWindowStart::Nothing) << "a window is shown already";
}

TEST_F(BigObjectiveWindowTest, TheWindowClosesByItselfWhenTheStoryPassesTheEndOfTheRange) {
    story->current = 2;
    Start();
    Frames(3);
    ASSERT_NE(Window(), nullptr);
    // Counted while the window is open, so its view model's subscription is included and the count
    // after closing must be exactly one lower.
    const size_t listening = story->changed.ListenerCount();
    // MoveTo is needed here because the open window learns about progress from the event. Index 3
    // is T3, the inclusive end, so the window stays; index 4 closes it with no call to the row's
    // end function.
    story->MoveTo(3);
    Frames(3);
    EXPECT_NE(Window(), nullptr) << "the end task is still in the range";
    story->MoveTo(4);
    Frames(3);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(story->changed.ListenerCount(), listening - 1) << "the view model stopped following the story";
}

// --- the task list's world window (row 7) ---

std::vector<std::pair<std::string, std::string>> TaskListTemplates() {
    Engine::TypeRegistry::Global().Register<Tundralis::UI::BigObjectiveTaskListWindow>(
        "Tundralis.UI.BigObjectiveTaskListWindow");
    return {{"List", FacadeTests::WorldWindowTemplate("List", "Tundralis.UI.BigObjectiveTaskListWindow")}};
}

// A workbench list over T1..T3 whose one group names T0 by GUID, T2 by name
// and a task this scene does not have.
class TaskListRowTest : public ObjectiveWorld {
protected:
    // Unlike the single-objective fixture, this one leaves UpdateState to the tests, which call it
    // after each change of index and before starting the row.
    TaskListRowTest() : ObjectiveWorld(TaskListTemplates(), "Workbench") {
        list = owner->GetGameObject()->AddComponent<Tundralis::Gameplay::BigObjectiveTaskList>();
        const nlohmann::json fields = nlohmann::json::parse(R"({"_taskToEnd": "T3", "_requiredTasks": [
            {"title": "Power", "icon": "Icons/Power",
             "tasks": ["00000000-0000-0000-0000-000000000000", "T2", "Elsewhere"]}]})");
        Engine::FieldReader reader(&fields, nullptr, "Config");
        Tundralis::Gameplay::BigObjectiveTaskListTaskConfig range;
        range.ReadFields(reader);
        range.SetRange("T1", "T3");
        list->Setup({range}, nullptr);
    }

    // Copies the rows into a member so that the returned reference stays valid after the call;
    // calling Row again overwrites that copy. Row numbers start at 1, so row 7 sits at position 6.
    const Tundralis::UI::WorldWindowRow& Row() {
        rows = Tundralis::UI::WorldWindowRows();
        return rows[6];
    }
    Tundralis::UI::BigObjectiveTaskListWindow* Window() {
        Tundralis::UI::BigObjectiveTaskListWindow* window = nullptr;
        return ui->TryGetWorldWindow<Tundralis::UI::BigObjectiveTaskListWindow>(owner, window) ? window : nullptr;
    }

    Tundralis::Gameplay::BigObjectiveTaskList* list = nullptr;
    std::vector<Tundralis::UI::WorldWindowRow> rows;
};

TEST_F(TaskListRowTest, TheListWaitsOutsideItsRangesAndInsideShowsItsGroupsOfTheScenesTasks) {
    const Tundralis::UI::WorldWindowRow& row = Row();
    ASSERT_EQ(row.row, 7);
    ASSERT_TRUE(row.IsFilled());
    EXPECT_TRUE(row.matches(*list));
    story->current = 0;
    list->UpdateState(*story, settings, scenes);
    EXPECT_EQ(row.start(*list, models), Tundralis::UI::WorldWindowStart::Wait);

    story->current = 2;
    list->UpdateState(*story, settings, scenes);
    EXPECT_EQ(row.start(*list, models), Tundralis::UI::WorldWindowStart::Shown);
    Frames(3);
    ASSERT_NE(Window(), nullptr);
    const auto& model = *Window()->ViewModel();
    EXPECT_EQ(model.TaskDescription, "Fix T3");
    ASSERT_EQ(model.RequiredTasks.size(), 1u);
    EXPECT_EQ(model.RequiredTasks[0].Title, "Power");
    // Three entries go in and two come out, in their written order. T0 is kept although it lies
    // before the T1 to T3 range, so the range does not filter the required tasks.
    ASSERT_EQ(model.RequiredTasks[0].Tasks.size(), 2u) << "a task this scene lacks is left out";
    EXPECT_EQ(model.RequiredTasks[0].Tasks[0]->GetName(), "T0");
    EXPECT_EQ(model.RequiredTasks[0].Tasks[1]->GetName(), "T2");
    EXPECT_EQ(row.start(*list, models), Tundralis::UI::WorldWindowStart::Nothing) << "a window is shown already";

    // The story is still inside the range here, so it is the row's end function that takes the
    // window away.
    row.end(*list, models);
    Frames(3);
    EXPECT_EQ(Window(), nullptr);
}

// Setting up with an empty list replaces the fixture's range. The answer must be Nothing rather
// than Wait, since no later story progress could bring a list without ranges into view.
TEST_F(TaskListRowTest, AListWithoutRangesGetsNoWindowAndDoesNotWait) {
    list->Setup({}, nullptr);
    EXPECT_EQ(Row().start(*list, models), Tundralis::UI::WorldWindowStart::Nothing);
}

// --- the task list ---

class TaskListTest : public ::testing::Test {
protected:
    TaskListTest() {
        Engine::TypeRegistry::Global().Register<Tundralis::UI::BigObjectiveMicroTask>("Tundralis.UI.BigObjectiveMicroTask");
        // The type registry is shared by the whole process and another fixture may have registered
        // the platform types already, hence the check before adding them.
        if (!Engine::TypeRegistry::Global().Contains("Engine.Text")) Engine::RegisterPlatformUiTypes(Engine::TypeRegistry::Global());
        host.WriteContent("templates/Row.json", R"({"name": "Row", "components": [
            {"$type": "Engine.RectTransform"},
            {"$type": "Tundralis.UI.BigObjectiveMicroTask", "fields": {"_completeIcon": "Done", "_progress": "Progress"}}],
          "children": [{"name": "Done", "components": [{"$type": "Engine.RectTransform"}]},
                       {"name": "Progress", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Text"}]}]})");
        Engine::GameObject* object = Engine::GameObject::Create("TaskList");
        // The object stays inactive until SetParts has run, so the window first becomes active
        // with its row template and row parent in place.
        object->SetActive(false);
        window = object->AddComponent<Tundralis::UI::BigObjectiveTaskListWindow>();
        Tundralis::UI::BigObjectiveTaskListWindow::Parts parts;
        parts.templateTask = &host.GetRuntime().LoadTemplate("Row");
        rows = Engine::GameObject::Create("Rows")->AddComponent<Engine::RectTransform>();
        parts.parentTasks = rows;
        window->SetParts(parts);
        object->SetActive(true);
        // The first group covers T0 to T2 and the second only T3, so one of them can be finished
        // while the other is still partly done.
        groups.push_back({"Power", "Icons/Power", {story.settings[0], story.settings[1], story.settings[2]}});
        groups.push_back({"Roof", "Icons/Roof", {story.settings[3]}});
    }

    // Gives the label's text while the Progress object is active. "done" is this helper's own word
    // for a hidden label, not something the row displays.
    std::string ProgressOf(size_t row) const {
        Engine::Transform* progress = window->Rows()[row]->GetTransform()->Find("Progress");
        return progress->GetGameObject()->IsActiveSelf() ? progress->GetGameObject()->GetComponent<Engine::Text>()->GetText()
                                                         : std::string("done");
    }

    Tests::TestHost host;
    Story story;
    // Holds pointers to tasks owned by `story`, which is declared first and therefore destroyed
    // after it.
    std::vector<Tundralis::UI::BigObjectiveTaskGroup> groups;
    Tundralis::UI::BigObjectiveTaskListWindow* window = nullptr;
    Engine::RectTransform* rows = nullptr;
};

TEST_F(TaskListTest, EachGroupReadsDoneOverTotalUntilAllItsTasksAreDone) {
    // Of T0, T1 and T2 only T1 is complete, which reads "1/3". The second group has its single
    // task T3 complete, so it hides the label and shows the Done icon in place of "1/1".
    story.completed = {"T1", "T3"};
    window->Init(std::make_shared<Tundralis::UI::BigObjectiveTaskListWindowViewModel>(
        Config(R"({"_taskToEnd": "T3"})"), groups, &story, &story));
    ASSERT_EQ(window->Rows().size(), 2u);
    EXPECT_EQ(ProgressOf(0), "1/3");
    EXPECT_EQ(ProgressOf(1), "done");
    EXPECT_TRUE(window->Rows()[1]->GetTransform()->Find("Done")->GetGameObject()->IsActiveSelf());

    story.completed = {"T0", "T1", "T2", "T3"};
    // Changing `completed` raises no event, so the rows are rebuilt by an explicit call. The child
    // count is read with no frame in between: if the old rows were still waiting to be destroyed,
    // it would be 4 instead of 2.
    window->LoadTasks();
    ASSERT_EQ(window->Rows().size(), 2u) << "rebuilt from scratch, not added to";
    EXPECT_EQ(rows->GetTransform()->GetChildCount(), 2) << "the old rows are destroyed at once";
    EXPECT_EQ(ProgressOf(0), "done");
}

// With T0 complete, T1 is the first open task of row 0. Story finds no running task for it; had
// the walk gone on to T2, the counter would read 2.
TEST_F(TaskListTest, TappingARowLooksUpOnlyTheFirstUnfinishedTaskAndDoesNothingWhenItIsNotRunning) {
    story.completed = {"T0"};
    window->Init(std::make_shared<Tundralis::UI::BigObjectiveTaskListWindowViewModel>(
        Config(R"({"_taskToEnd": "T3"})"), groups, &story, &story));
    window->Rows()[0]->Click();
    EXPECT_EQ(story.lookups, 1) << "T1 is looked up, not found, and the walk stops";
    // The rows are not rebuilt after this change. Row 1 was unfinished when it was made, so the
    // tap has to check completion at the moment of the click.
    story.completed = {"T3"};
    window->Rows()[1]->Click();
    EXPECT_EQ(story.lookups, 1) << "a finished group does nothing";
}

}  // namespace BigObjectiveWindowsTestsLocal
}  // namespace HudTests
