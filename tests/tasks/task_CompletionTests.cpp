/*
 * Checks when a task counts as complete, what its completion does to the inventory and when it
 * frames its target with the camera. The fixture registers fake models, and Make builds a sequence
 * and hands it to the fake session, through which a task looks up its follow-ups. A test adds its
 * task settings first, then calls Make, and then sets flags on the TestTask objects or steps the
 * sequence. The fakes record the calls they receive, and those records are compared in order.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tasks/core/TasksSequenceBuilder.h"
#include "tests/tasks/TasksTestSupport.h"

namespace TasksTests {
namespace CompletionTestsLocal {

const std::string ExpeditionGuid = "0a1b2c3d-0000-0000-0000-000000000001";
const std::string SegmentOne = "0a1b2c3d-0000-0000-0000-0000000000a1";
const std::string SegmentTwo = "0a1b2c3d-0000-0000-0000-0000000000a2";

// Gives one entry for "_additionalCompletionSources", which holds once the given segment of the
// shared expedition is done. The segment goes into the JSON text as it is, so it must not need
// escaping.
std::string Source(const std::string& segment) {
    return R"({"$type": "Tundralis.Gameplay.Tasks.ExpeditionSegmentCompletedTaskCompletionSource",
               "fields": {"_expeditionId": ")" +
           ExpeditionGuid + R"(", "_segmentId": ")" + segment + R"("}})";
}

// Tasks in a session: the session model finds follow-ups in the sequence.
class TaskCompletionTest : public ::testing::Test {
protected:
    // No FakeExpeditions is added here. Tests that need it add it themselves, and the test of
    // expedition sources relies on its absence.
    void SetUp() override {
        session = &models.Add<FakeSession>();
        inventory = &models.Add<FakeInventory>();
        camera = &models.Add<FakeCamera>();
        ui = &models.Add<FakeUi>();
    }

    // Builds the sequence over the named tasks (added with AddTask before).
    TasksSequence& Make(const std::vector<std::string>& names) {
        std::vector<const TaskSettings*> list;
        for (const auto& name : names) list.push_back(content.Task(name));
        sequence = std::make_unique<TasksSequence>(TasksSequenceBuilder::CreateTasks(list, &models), &progress);
        // The session holds a plain pointer, so it has to be set again whenever the line above
        // replaces the sequence.
        session->sequence = sequence.get();
        return *sequence;
    }

    // The GUID must belong to a task of the current sequence: GetTask gives null for others, and
    // nothing checks for that here.
    TestTask& Get(const std::string& guid) { return AsTest(sequence->GetTask(guid)); }

    TasksContent content;
    FakeModels models;
    FakeSession* session = nullptr;
    FakeInventory* inventory = nullptr;
    FakeCamera* camera = nullptr;
    FakeUi* ui = nullptr;
    FakeProgress progress;
    // Declared last so that it is destroyed first, while the progress, models and settings it was
    // built on still exist.
    std::unique_ptr<TasksSequence> sequence;
};

// The two expected results differ where follow-ups alone complete a task: it then counts as
// complete but is not displayed as such.
struct CompletionCase {
    const char* name;
    bool own;
    bool followUpsDone;       // whether both follow-ups report completed
    const char* sources;      // the "_additionalCompletionSources" value
    bool expectedCompletion;
    bool expectedDisplayed;
};

TEST_F(TaskCompletionTest, FollowUpsOwnConditionAndSourcesEachComplete) {
    // The cases keep pointers into these four strings, so the strings must live as long as the
    // cases do.
    const std::string none = "[]";
    const std::string both = "[" + Source(SegmentOne) + ", " + Source(SegmentOne) + "]";
    const std::string oneFalse = "[" + Source(SegmentOne) + ", " + Source(SegmentTwo) + "]";
    const std::string withEmpty = "[" + Source(SegmentOne) + ", null]";
    const std::vector<CompletionCase> cases = {
        {"nothing holds", false, false, none.c_str(), false, false},
        {"own condition", true, false, none.c_str(), true, true},
        {"follow-ups done, own never held", false, true, none.c_str(), true, false},
        {"every source holds", false, false, both.c_str(), true, true},
        {"one source of two fails", false, false, oneFalse.c_str(), false, false},
        {"an empty source entry", false, false, withEmpty.c_str(), false, false},
    };
    auto& expeditions = models.Add<FakeExpeditions>();
    // SegmentTwo is left out, which makes the second source of oneFalse fail while its first one
    // holds.
    expeditions.done = {{ExpeditionGuid, SegmentOne}};
    int number = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case takes a block of ten GUID numbers: the third uses 30 for T3 itself and 31 and
        // 32 for its follow-ups T3B and T3C, so no two cases share a GUID.
        ++number;
        const std::string name = "T" + std::to_string(number);
        content.AddTask(name + "B", GuidText(number * 10 + 1));
        content.AddTask(name + "C", GuidText(number * 10 + 2));
        content.AddTask(name, GuidText(number * 10),
                        R"("_followUpTasks": ["Tasks/)" + name + R"(B", "Tasks/)" + name +
                            R"(C"], "_additionalCompletionSources": )" + test.sources);
    }
    // The checking loop counts up again from here and must arrive at the same GUIDs as the loop
    // that added the tasks.
    number = 0;
    std::vector<std::string> names;
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "T" + std::to_string(i + 1);
        names.insert(names.end(), {name, name + "B", name + "C"});
    }
    Make(names);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ++number;
        TestTask& task = Get(GuidText(number * 10));
        task.ownCompletion = test.own;
        // The follow-ups have neither sources nor follow-ups of their own, so this flag alone
        // decides whether they are complete.
        Get(GuidText(number * 10 + 1)).ownCompletion = test.followUpsDone;
        Get(GuidText(number * 10 + 2)).ownCompletion = test.followUpsDone;
        EXPECT_EQ(task.CheckCompletion(), test.expectedCompletion);
        EXPECT_EQ(task.CheckCompletionDisplayed(), test.expectedDisplayed);
        EXPECT_EQ(task.CanShowTarget(), !test.expectedDisplayed);
    }
}

// B is done in both lists, so the other entry decides: a task outside the sequence cannot be found
// and an empty path names none. Either one counts as unfinished rather than being passed over.
TEST_F(TaskCompletionTest, OneUnfinishedOrUnknownFollowUpKeepsTheTaskOpen) {
    content.AddTask("Outside", GuidText(9));
    content.AddTask("B", GuidText(2));
    content.AddTask("A", GuidText(1), R"("_followUpTasks": ["Tasks/B", "Tasks/Outside"])");
    content.AddTask("D", GuidText(4), R"("_followUpTasks": ["Tasks/B", ""])");
    Make({"A", "B", "D"});  // "Outside" belongs to no sequence
    Get(GuidText(2)).ownCompletion = true;
    EXPECT_FALSE(Get(GuidText(1)).AreFollowUpTasksCompleted());
    EXPECT_FALSE(Get(GuidText(4)).AreFollowUpTasksCompleted());

    // Without a session nothing can be looked up.
    session->sequence = nullptr;
    // Get still works because it reads the fixture's own sequence, not the one the session has
    // lost.
    EXPECT_FALSE(Get(GuidText(1)).CheckCompletion());
}

TEST_F(TaskCompletionTest, ACompletedFollowUpStillCountsAfterItsDisposal) {
    content.AddTask("A", GuidText(1));
    content.AddTask("B", GuidText(2), R"("_followUpTasks": ["Tasks/A"])");
    Make({"A", "B"});
    Get(GuidText(1)).ownCompletion = true;
    sequence->Progress();
    TestTask& a = Get(GuidText(1));
    // Clearing the flag leaves the recorded completion as the one remaining reason for A to count
    // as complete, and for B to be complete through it.
    a.ownCompletion = false;
    EXPECT_EQ(a.TaskDataRelatedProvider(), nullptr);
    EXPECT_TRUE(a.CheckCompletion());
    EXPECT_FALSE(a.CanShowTarget());
    EXPECT_TRUE(Get(GuidText(2)).CheckCompletion());
}

// A asks B, B asks C and C asks A again, while S asks itself. The check has to stop at a task it
// is already asking about, and such a repeat must not count as completed, or the whole ring would
// complete itself.
TEST_F(TaskCompletionTest, ACycleOfFollowUpsEnds) {
    content.AddTask("A", GuidText(1), R"("_followUpTasks": ["Tasks/B"])");
    content.AddTask("B", GuidText(2), R"("_followUpTasks": ["Tasks/C"])");
    content.AddTask("C", GuidText(3), R"("_followUpTasks": ["Tasks/A"])");
    content.AddTask("S", GuidText(4), R"("_followUpTasks": ["Tasks/S"])");
    Make({"A", "B", "C", "S"});
    TestTask& a = Get(GuidText(1));
    EXPECT_FALSE(a.CheckCompletion());
    EXPECT_FALSE(Get(GuidText(4)).CheckCompletion());

    // Through the cycle a task still completes when the rest of it is done.
    Get(GuidText(3)).ownCompletion = true;
    EXPECT_TRUE(a.CheckCompletion());
    EXPECT_TRUE(Get(GuidText(2)).CheckCompletion());
    Get(GuidText(4)).ownCompletion = true;
    EXPECT_TRUE(Get(GuidText(4)).CheckCompletion());
}

TEST_F(TaskCompletionTest, ExpeditionSourcesNeedTheExpeditionProgress) {
    content.AddTask("A", GuidText(1), R"("_additionalCompletionSources": [)" + Source(SegmentOne) + "]");
    Make({"A"});
    EXPECT_FALSE(Get(GuidText(1)).AreAdditionalConditionsCompleted());

    FakeModels withExpeditions;
    auto& expeditions = withExpeditions.Add<FakeExpeditions>();
    // Asking the source directly lets the test choose the models: first with nothing done, then
    // with the segment done, and last with none at all, which gives false instead of failing.
    const auto& source = *Get(GuidText(1)).Settings().AdditionalCompletionSources().front();
    EXPECT_FALSE(source.IsCompleted(&withExpeditions));
    expeditions.done = {{ExpeditionGuid, SegmentOne}};
    EXPECT_TRUE(source.IsCompleted(&withExpeditions));
    EXPECT_FALSE(source.IsCompleted(nullptr));
}

// ---- completion inventory changes -------------------------------------------

struct InventoryCase {
    const char* name;
    std::map<int, int> held;
    const char* changes;
    std::vector<InventoryCall> expected;
};

TEST_F(TaskCompletionTest, CompletionTakesThenGivesItemsButNeverMoreThanHeld) {
    // This text goes along with every inventory call of a completion, so its literal value is
    // pinned below.
    const std::string tag = Task::CompletionSource;
    EXPECT_EQ(tag, "TaskCompletion");
    // Removals run first whatever the order in the JSON, and each is cut to what is still held.
    // With 9 of item 10, three removals of 4 take 4, 4 and then 1. With 3 held, a removal of 5
    // takes 3 before the 1 is added; adding first would have let it take 4.
    const std::vector<InventoryCase> cases = {
        {"removals before additions",
         {{10, 8}},
         R"({"_itemsToAdd": [{"_id": 18, "_amount": 2}], "_itemsToRemove": [{"_id": 10, "_amount": 5}]})",
         {{"Remove", 10, 5, tag}, {"Add", 18, 2, tag}}},
        {"a removal of more than held takes what is held",
         {{10, 3}},
         R"({"_itemsToRemove": [{"_id": 10, "_amount": 5}], "_itemsToAdd": [{"_id": 10, "_amount": 1}]})",
         {{"Remove", 10, 3, tag}, {"Add", 10, 1, tag}}},
        {"nothing held, nothing removed",
         {},
         R"({"_itemsToRemove": [{"_id": 42, "_amount": 1}]})",
         {}},
        {"non-positive amounts are skipped",
         {{10, 9}},
         R"({"_itemsToRemove": [{"_id": 10, "_amount": 0}, {"_id": 10, "_amount": -2}, {"_id": 10, "_amount": 4},
                                {"_id": 10, "_amount": 4}, {"_id": 10, "_amount": 4}],
             "_itemsToAdd": [{"_id": 61, "_amount": 0}, {"_id": 61, "_amount": -1}, {"_id": 61, "_amount": 7}]})",
         {{"Remove", 10, 4, tag}, {"Remove", 10, 4, tag}, {"Remove", 10, 1, tag}, {"Add", 61, 7, tag}}},
        {"no changes", {{10, 1}}, "{}", {}},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        content.AddTask("T" + std::to_string(i), GuidText(static_cast<int>(i) + 1),
                        std::string(R"("_completionInventoryChanges": )") + cases[i].changes);
    std::vector<std::string> names;
    for (size_t i = 0; i < cases.size(); ++i) names.push_back("T" + std::to_string(i));
    Make(names);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Each Progress call completes the next task, so case i always meets task i. The stock
        // must be set and the old calls cleared before that step.
        inventory->amounts = cases[i].held;
        inventory->calls.clear();
        sequence->Progress();
        EXPECT_EQ(inventory->calls, cases[i].expected);
        for (const auto& [id, amount] : inventory->amounts) EXPECT_GE(amount, 0) << "item " << id;
    }
}

TEST_F(TaskCompletionTest, SkippedTasksGiveNothingAndNoInventoryIsNoFailure) {
    const std::string changes = R"("_completionInventoryChanges": {"_itemsToAdd": [{"_id": 10, "_amount": 1}]})";
    content.AddTask("A", GuidText(1), changes);
    content.AddTask("B", GuidText(2), changes + R"(, "_canExpire": true)");
    content.AddTask("C", GuidText(3), changes);
    // C is the latest reached task here, so the expiring B is skipped while the sequence is built.
    // It counts as completed, but its items are not given.
    progress.completed = {GuidText(1), GuidText(3)};
    Make({"A", "B", "C"});
    EXPECT_TRUE(sequence->IsCompleted());
    EXPECT_TRUE(inventory->calls.empty());

    FakeModels bare;
    std::vector<const TaskSettings*> list = {content.Task("A")};
    // A fresh progress is needed because the fixture's one already lists A as completed, which
    // would leave nothing to step through.
    FakeProgress own;
    TasksSequence alone(TasksSequenceBuilder::CreateTasks(list, &bare), &own);
    alone.Progress();
    EXPECT_TRUE(alone.IsCompleted());
    EXPECT_TRUE(inventory->calls.empty());
}

// ---- camera target --------------------------------------------------------

struct Focusable : ICameraFocusable {};

TEST_F(TaskCompletionTest, ShowTargetFocusesTheTargetWithTheTaskFlags) {
    // The two tasks carry opposite flags, so a mix-up of the two on their way to the camera would
    // show.
    content.AddTask("A", GuidText(1), R"("_ignoreModifyingZone": true, "_disableActiveRendererModifiers": false)");
    content.AddTask("B", GuidText(2), R"("_ignoreModifyingZone": false, "_disableActiveRendererModifiers": true)");
    Make({"A", "B"});
    Focusable first, second;
    TestTask& a = Get(GuidText(1));
    TestTask& b = Get(GuidText(2));

    a.ShowTarget();  // no target sequence at all
    EXPECT_TRUE(camera->calls.empty());

    // The null entry is expected to reach the camera unchanged: the task does not filter its
    // target list.
    a.target = std::vector<ICameraFocusable*>{nullptr, &first};
    a.ShowTarget();
    b.target = std::vector<ICameraFocusable*>{&second};
    // The overlay state is read at the moment of the call, so the request of a, made before this
    // line, keeps false and that of b gets true.
    ui->overlay = true;
    b.ShowTarget();
    ASSERT_EQ(camera->calls.size(), 2u);
    EXPECT_TRUE(camera->calls[0].ignoreModifyingZone);
    EXPECT_FALSE(camera->calls[0].disableActiveRendererModifiers);
    EXPECT_EQ(camera->calls[0].objects, (std::vector<ICameraFocusable*>{nullptr, &first}));
    EXPECT_FALSE(camera->calls[0].shouldHideOverlay);
    EXPECT_FALSE(camera->calls[1].ignoreModifyingZone);
    EXPECT_TRUE(camera->calls[1].disableActiveRendererModifiers);
    EXPECT_TRUE(camera->calls[1].shouldHideOverlay);

    // A second disposal must be harmless. The target of a is still set, so the unchanged call
    // count shows that it is the missing provider that stops the request.
    a.Dispose();
    a.Dispose();
    a.ShowTarget();  // the provider is gone
    EXPECT_EQ(camera->calls.size(), 2u);
}

}  // namespace CompletionTestsLocal
}  // namespace TasksTests
