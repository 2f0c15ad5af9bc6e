/*
 * Checks how a TasksSequence moves through its tasks and what it writes to the saved progress on
 * the way. Chain turns task names into settings, tasks and a sequence, and the tests read the
 * outcome both from the sequence and from the FakeProgress it shares. The sequence settles its
 * current and latest reached task while it is constructed, so a saved state has to be in
 * FakeProgress before Make runs. After that the tests step it with Progress or TrySetCurrentTask,
 * or change the saved fields directly.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tasks/core/TasksSequenceBuilder.h"
#include "tests/tasks/TasksTestSupport.h"

namespace TasksTests {
namespace ProgressTestsLocal {

// The numbers follow the formula in Make, where the first letter of a name gives its GUID: "C" is
// 'C' - 'A' + 1 = 3. Change both together, or the expected GUIDs no longer name the tasks built.
const std::string A = GuidText(1), B = GuidText(2), C = GuidText(3), D = GuidText(4);
const std::string Elsewhere = GuidText(99);

// A sequence over tasks named "A", "B", ... in the given order; the listed ones can expire.
struct Chain {
    // The sequence is handed a pointer to progress and its tasks are created with one to models,
    // so the Chain must outlive what is returned.
    std::unique_ptr<TasksSequence> Make(const std::vector<std::string>& names,
                                        const std::vector<std::string>& expiring = {}) {
        std::vector<const TaskSettings*> list;
        for (const auto& name : names) {
            const bool canExpire = std::find(expiring.begin(), expiring.end(), name) != expiring.end();
            content.AddTask(name, GuidText(name[0] - 'A' + 1), canExpire ? R"("_canExpire": true)" : "");
        }
        for (const auto& name : names) list.push_back(content.Task(name));
        return std::make_unique<TasksSequence>(TasksSequenceBuilder::CreateTasks(list, &models), &progress);
    }

    TasksContent content;
    FakeModels models;
    FakeProgress progress;
};

class SequenceProgressTest : public ::testing::Test {
protected:
    Chain chain;
    FakeProgress& progress = chain.progress;
};

// One saved state and what building a sequence must turn it into. An empty current means that no
// task was saved. The order in expectedCompleted matters, because skipped tasks are appended
// behind the saved ones.
struct AssignCase {
    const char* name;
    std::vector<std::string> tasks;
    std::vector<std::string> expiring;
    std::string current;
    std::vector<std::string> completed;
    std::string expectedCurrent;  // empty: the sequence is completed
    std::string expectedLatest;
    std::vector<std::string> expectedCompleted;
};

TEST(SequenceAssignTest, TheFirstUncompletedTaskBecomesCurrentAndExpiredOnesAreSkipped) {
    const std::vector<std::string> abc = {"A", "B", "C"}, abcd = {"A", "B", "C", "D"};
    // Behind means at a lower index than the latest reached task. With A and C completed, C at
    // index 2 is the latest, so an expiring B at index 1 is skipped and appended, which gives A,
    // C, B and a completed sequence. With A and B completed, C becomes both current and latest, so
    // it is not behind and stays although it can expire.
    const std::vector<AssignCase> cases = {
        {"first start", abc, {}, "", {}, A, A, {}},
        {"an expiring task behind the latest one is skipped", abc, {"B"}, "", {A, C}, "", C, {A, C, B}},
        {"a task that cannot expire is current again", abc, {}, "", {A, C}, B, C, {A, C}},
        {"two expiring tasks are skipped in one go", abcd, {"B", "C"}, "", {A, D}, "", D, {A, D, B, C}},
        {"an expiring task ahead of the latest one is not skipped", abcd, {"C"}, "", {A, B}, C, C, {A, B}},
        {"a saved current task stays current", abc, {}, C, {}, C, C, {}},
        {"an unknown saved current task is replaced", abc, {}, Elsewhere, {A}, B, B, {A}},
        {"completions of another scene change nothing", abc, {}, "", {Elsewhere}, A, A, {Elsewhere}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Chain chain;
        chain.progress.current = test.current;
        chain.progress.completed = test.completed;
        auto sequence = chain.Make(test.tasks, test.expiring);

        if (test.expectedCurrent.empty()) {
            EXPECT_TRUE(sequence->IsCompleted());
            EXPECT_EQ(sequence->CurrentTask(), nullptr);
        } else {
            EXPECT_FALSE(sequence->IsCompleted());
            ASSERT_NE(sequence->CurrentTask(), nullptr);
            EXPECT_EQ(sequence->CurrentTask()->GetTaskId(), test.expectedCurrent);
        }
        EXPECT_EQ(chain.progress.latest, test.expectedLatest);
        EXPECT_EQ(chain.progress.completed, test.expectedCompleted);
        // Building the sequence runs no task's start or completion, not even for a skipped task
        // that is now listed as completed.
        for (const auto& task : sequence->Tasks()) {
            EXPECT_EQ(AsTest(task.get()).startedCount, 0);
            EXPECT_EQ(AsTest(task.get()).completedCount, 0);
        }
    }
}

TEST_F(SequenceProgressTest, ProgressCompletesTheCurrentTaskThenStartsTheNext) {
    auto sequence = chain.Make({"A", "B", "C"});
    TestTask& a = AsTest(sequence->GetTask(A));
    TestTask& b = AsTest(sequence->GetTask(B));

    // One call does the whole step: A completes and is recorded, then B becomes current, latest
    // reached and started. Both references stay usable, because the sequence keeps its completed
    // tasks.
    sequence->Progress();
    EXPECT_EQ(a.completedCount, 1);
    EXPECT_EQ(a.TaskDataRelatedProvider(), nullptr);  // disposed by its completion
    EXPECT_EQ(b.startedCount, 1);
    EXPECT_EQ(sequence->CurrentTask(), &b);
    EXPECT_EQ(sequence->LatestReachedTask(), &b);
    EXPECT_EQ(progress.completed, (std::vector<std::string>{A}));
    EXPECT_TRUE(sequence->CheckTaskCompleted(A));
    EXPECT_TRUE(sequence->CheckTaskCompleted(&a.Settings()));
    EXPECT_FALSE(sequence->CheckTaskCompleted(B));
    EXPECT_FALSE(sequence->CheckTaskCompleted(static_cast<const TaskSettings*>(nullptr)));

    sequence->Progress();
    sequence->Progress();
    EXPECT_TRUE(sequence->IsCompleted());
    EXPECT_EQ(sequence->CurrentTask(), nullptr);
    // The saved current GUID keeps the last task; the latest reached stays on it.
    EXPECT_EQ(progress.current, C);
    EXPECT_EQ(sequence->LatestReachedTask()->GetTaskId(), C);
    EXPECT_EQ(progress.completed, (std::vector<std::string>{A, B, C}));

    // The saved current GUID is still C at this point, yet C must not be recorded a second time.
    sequence->Progress();  // nothing left to complete
    EXPECT_EQ(progress.completed.size(), 3u);
}

TEST_F(SequenceProgressTest, TheLatestReachedTaskOnlyMovesForward) {
    progress.current = C;
    auto sequence = chain.Make({"A", "B", "C", "D"});
    EXPECT_EQ(progress.latest, C);

    // Index 1 lies behind the latest reached index 2, so the update below must not move it back.
    // Index 3 later moves it on to D.
    sequence->TrySetCurrentTask(1);
    EXPECT_EQ(progress.current, B);
    EXPECT_EQ(AsTest(sequence->GetTask(B)).startedCount, 0);  // setting the current task starts nothing
    sequence->UpdateLatestTaskReached();
    EXPECT_EQ(progress.latest, C);

    sequence->TrySetCurrentTask(3);
    sequence->UpdateLatestTaskReached();
    EXPECT_EQ(progress.latest, D);

    // Four tasks have the indices 0 to 3, so these are the nearest values outside on either side.
    for (int outside : {-1, 4}) {
        sequence->TrySetCurrentTask(outside);
        EXPECT_EQ(progress.current, D);
    }
}

// Asked again and again, the current task follows the saved GUID whoever
// moves it: the sequence, or the saved data behind its back.
TEST_F(SequenceProgressTest, TheCurrentTaskFollowsTheSavedGuidWhoeverMovesIt) {
    auto sequence = chain.Make({"A", "B", "C"});
    EXPECT_EQ(sequence->CurrentTask(), sequence->GetTask(A));
    EXPECT_EQ(sequence->CurrentTask(), sequence->GetTask(A));
    progress.current = C;
    EXPECT_EQ(sequence->CurrentTask(), sequence->GetTask(C));
    // While a sequence is being built an unknown saved GUID is replaced, but afterwards it just
    // gives no current task until a valid one is set.
    progress.current = Elsewhere;
    EXPECT_EQ(sequence->CurrentTask(), nullptr);
    sequence->TrySetCurrentTask(1);
    EXPECT_EQ(sequence->CurrentTask(), sequence->GetTask(B));
}

TEST_F(SequenceProgressTest, LookupsByUnknownGuidGiveNothing) {
    auto sequence = chain.Make({"A", "B"});
    EXPECT_EQ(sequence->TaskCount(), 2);
    EXPECT_EQ(sequence->GetTask(Elsewhere), nullptr);
    EXPECT_EQ(sequence->GetTask(""), nullptr);
    EXPECT_EQ(sequence->GetTask(B)->Index(), 1);
    progress.latest = Elsewhere;
    EXPECT_EQ(sequence->LatestReachedTask(), nullptr);
    EXPECT_FALSE(sequence->CheckExpired(sequence->GetTask(A)));
}

// The list is put together by hand because Make would add the settings of "A" twice. Here the same
// settings object stands at index 0 and index 2.
TEST_F(SequenceProgressTest, ARepeatedGuidKeepsItsFirstTaskAndIsLogged) {
    chain.content.AddTask("A", A);
    chain.content.AddTask("B", B);
    std::vector<const TaskSettings*> list = {chain.content.Task("A"), chain.content.Task("B"), chain.content.Task("A")};
    TasksSequence sequence(TasksSequenceBuilder::CreateTasks(list, &chain.models), &progress);
    EXPECT_EQ(sequence.TaskCount(), 3);
    EXPECT_EQ(sequence.GetTask(A), sequence.Tasks()[0].get());
    EXPECT_TRUE(chain.content.host.GetLog().Contains(
        Engine::LogLevel::Error, "[TasksSequence] Duplicated task GUID " + A + " at index 2; the first task keeps it."));
    // Completion is recorded by GUID, so completing A also covers the task at index 2, and two
    // steps finish a sequence of three tasks.
    sequence.Progress();
    sequence.Progress();
    EXPECT_TRUE(sequence.IsCompleted());
    EXPECT_EQ(progress.completed, (std::vector<std::string>{A, B}));
}

}  // namespace ProgressTestsLocal
}  // namespace TasksTests
