/*
 * Checks how big objectives and their task lists choose an active range from the story's current
 * task, and how they show or hide an object to match. A fake story of ten named tasks stands in
 * for the session: UpdateState hands it over, and later moves reach the component through the
 * story's change event. Ranges are given by task name and include both ends; the result is the
 * index of the first range that holds the task, or -1. One table of cases drives both component
 * types, so their choices must agree.
 */
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/TaskSettings.h"
#include "tests/support/TestHost.h"
#include "world/objectives/BigObjective.h"
#include "world/objectives/BigObjectiveTaskList.h"

namespace BigObjectiveTestsLocal {

using Tundralis::Gameplay::BigObjective;
using Tundralis::Gameplay::BigObjectiveTaskConfig;
using Tundralis::Gameplay::BigObjectiveTaskList;
using Tundralis::Gameplay::BigObjectiveTaskListTaskConfig;
using Tundralis::Gameplay::Tasks::Task;
using Tundralis::Gameplay::Tasks::TaskSettings;

class NamedTask : public TaskSettings {
public:
    explicit NamedTask(const std::string& name) { SetName(name); }
    std::type_index TaskType() const override { return typeid(NamedTask); }
};

// The settings and scenes models the session hands over, unused by the objective.
struct Models {
    Tundralis::LocalSettingsCollection collection;
    // Built from collection, so it must stay declared after it: members are initialised in
    // declaration order.
    Tundralis::SettingsModel settings{collection};
    Tundralis::ScenesModel scenes{nullptr};
};

// The story of a scene with tasks "T0" to "T9" and a settable current index.
class Story : public Tundralis::IGameplaySessionTasks {
public:
    Story() {
        for (int i = 0; i < 10; ++i) owned.push_back(std::make_unique<NamedTask>("T" + std::to_string(i)));
        // The raw pointers stay valid because owned keeps the tasks alive on the heap. Position i
        // holds "Ti", so an index and the number in a name agree.
        for (const auto& task : owned) settings.push_back(task.get());
    }
    Task* CurrentTask() const override { return nullptr; }
    const std::vector<const TaskSettings*>& CurrentTaskSettings() const override { return settings; }
    int LatestReachedTaskIndex() const override { return 0; }
    int CurrentTaskIndex() const override { return current; }
    Engine::Event<Task*, Task*>& CurrentTaskChangedEvent() override { return changed; }
    // The index is stored before the event is raised, since listeners run inside Raise. They
    // receive null tasks and can learn the new position only from CurrentTaskIndex(). The event
    // fires even if the index is unchanged, and there is no upper bound, so 10 can stand for a
    // story past its last task.
    void MoveTo(int index) {
        current = index;
        changed.Raise(nullptr, nullptr);
    }

    std::vector<std::unique_ptr<NamedTask>> owned;
    std::vector<const TaskSettings*> settings;
    int current = 0;
    Engine::Event<Task*, Task*> changed;
};

BigObjectiveTaskConfig Range(const std::string& start, const std::string& end) {
    BigObjectiveTaskConfig config;
    config.SetRange(start, end);
    return config;
}

// One table row: the index the story moves to and the range expected to be active there, with -1
// for none.
struct RangeCase {
    const char* name;
    int task;
    int active;
};

// A big objective over [T3..T5] and [T5..T8] with a sign shown while active.
class BigObjectiveRanges : public ::testing::TestWithParam<RangeCase> {
protected:
    BigObjectiveRanges() {
        sign = Engine::GameObject::Create("Sign");
        objective = Engine::GameObject::Create("Generator")->AddComponent<BigObjective>();
        objective->Setup({Range("T3", "T5"), Range("T5", "T8")}, sign);
    }
    // As a member the host exists before the constructor body runs, which creates game objects.
    Tests::TestHost host;
    Models models;
    Story story;
    Engine::GameObject* sign = nullptr;
    BigObjective* objective = nullptr;
};

TEST_P(BigObjectiveRanges, TheFirstRangeHoldingTheCurrentTaskIsActive) {
    // Starting at task 0, outside both ranges, means the expected state has to come from the
    // change event and not from UpdateState.
    story.current = 0;
    objective->UpdateState(story, models.settings, models.scenes);
    story.MoveTo(GetParam().task);
    EXPECT_EQ(objective->GetActiveTask(), GetParam().active);
    EXPECT_EQ(sign->IsActiveSelf(), GetParam().active >= 0) << "re-checked on the task change";
}

// Task 5 lies in both ranges and gives 0, because the first match wins; 6 is past T5 and gives 1.
// Index 10 is one beyond T9. These cases also run the task list test further down, since
// GoogleTest pairs a suite with its cases only when it registers the tests.
INSTANTIATE_TEST_SUITE_P(Tasks, BigObjectiveRanges,
                         ::testing::Values(RangeCase{"BeforeBoth", 2, -1}, RangeCase{"SharedEndTaskTakesTheFirst", 5, 0},
                                           RangeCase{"InTheSecond", 6, 1}, RangeCase{"AfterBoth", 9, -1},
                                           RangeCase{"ChainFinished", 10, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BigObjective, AStartTaskOutsideTheSceneCountsAsStartedAndAMissingEndNeverMatches) {
    Tests::TestHost host;
    Story story;
    auto* objective = Engine::GameObject::Create("Radio")->AddComponent<BigObjective>();
    // No story task is called OtherScene, so the first range is open at its start and holds tasks
    // 0 to 2. The second starts at T0, but its end is not found either, so it holds nothing. Task
    // 0 therefore gives 0, and task 3 gives -1.
    objective->Setup({Range("OtherScene", "T2"), Range("T0", "Gone")}, nullptr);
    EXPECT_EQ(objective->GetActiveTask(), -1) << "dormant before the session's first call";
    Models models;
    objective->UpdateState(story, models.settings, models.scenes);
    EXPECT_EQ(objective->GetActiveTask(), 0);
    story.MoveTo(3);
    EXPECT_EQ(objective->GetActiveTask(), -1);
}

TEST(BigObjective, ADisabledObjectiveStopsFollowingTheStory) {
    Tests::TestHost host;
    Story story;
    auto* sign = Engine::GameObject::Create("Sign");
    auto* objective = Engine::GameObject::Create("Generator")->AddComponent<BigObjective>();
    // Start and end are the same task, so the range holds index 1 alone.
    objective->Setup({Range("T1", "T1")}, sign);
    Models models;
    objective->UpdateState(story, models.settings, models.scenes);
    EXPECT_FALSE(sign->IsActiveSelf());
    objective->SetEnabled(false);
    story.MoveTo(1);
    EXPECT_FALSE(sign->IsActiveSelf());
    objective->SetEnabled(true);
    // The index is already 1, but moving there again raises the event, and the enabled objective
    // reacts to that.
    story.MoveTo(1);
    EXPECT_TRUE(sign->IsActiveSelf());
}

BigObjectiveTaskListTaskConfig ListRange(const std::string& start, const std::string& end) {
    BigObjectiveTaskListTaskConfig config;
    config.SetRange(start, end);
    // Both ranges get the same group, so the groups cannot account for a different choice between
    // them.
    config.SetRequiredTasks({{"Fuel", "icon_fuel", {"T4", "T5"}}});
    return config;
}

// Uses the fixture's story and models; the fixture's own objective is never given the story here
// and stays dormant.
TEST_P(BigObjectiveRanges, ATaskListPicksTheSameRangesAsABigObjective) {
    auto* shown = Engine::GameObject::Create("Board");
    auto* list = Engine::GameObject::Create("TaskBoard")->AddComponent<BigObjectiveTaskList>();
    list->Setup({ListRange("T3", "T5"), ListRange("T5", "T8")}, shown);
    story.current = 0;
    list->UpdateState(story, models.settings, models.scenes);
    EXPECT_FALSE(shown->IsActiveSelf()) << "no range holds the first task";
    story.MoveTo(GetParam().task);
    EXPECT_EQ(list->GetActiveTask(), GetParam().active);
    EXPECT_EQ(shown->IsActiveSelf(), GetParam().active >= 0);
    EXPECT_EQ(list->DisableWhenInactive(), shown);
}

TEST(BigObjectiveTaskList, ReadsItsRangesAndTaskGroupsAndStaysDormantWithoutTheSession) {
    Tests::TestHost host;
    auto& types = Engine::TypeRegistry::Global();
    // The global registry outlives a single test, so the type may already be registered under this
    // name.
    if (!types.Contains("Tundralis.Gameplay.BigObjectiveTaskList"))
        types.Register<BigObjectiveTaskList>("Tundralis.Gameplay.BigObjectiveTaskList");
    // The scene has to be written before LoadScene("Yard") asks for it. The Fuse group leaves out
    // its icon key and must still load as the second group.
    host.WriteContent("scenes/Yard.json", R"({"objects": [{"name": "TaskBoard", "components": [
        {"$type": "Tundralis.Gameplay.BigObjectiveTaskList", "fields": {"_givenTasks": [
          {"_taskToStartShowWindow": "T1", "_taskToEnd": "T2", "_overrideTitleText": "Power", "_requiredTasks": [
            {"title": "Wires", "icon": "wire", "tasks": ["T1", "T2"]}, {"title": "Fuse", "tasks": ["T2"]}]}]}}]}]})");
    host.GetRuntime().LoadScene("Yard");
    const auto lists = host.GetRuntime().FindObjectsOfType<BigObjectiveTaskList>();
    ASSERT_EQ(lists.size(), 1u);
    auto* list = lists.front();
    ASSERT_EQ(list->GivenTasks().size(), 1u);
    const auto& groups = list->GivenTasks()[0].RequiredTasks();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Title, "Wires");
    EXPECT_EQ(groups[0].Tasks, (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(groups[1].Icon, "");
    EXPECT_EQ(list->GivenTasks()[0].OverrideTitleText(), "Power");
    EXPECT_EQ(list->GetActiveTask(), -1) << "dormant before the session's first call";
}

}  // namespace BigObjectiveTestsLocal
