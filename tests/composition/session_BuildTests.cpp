/*
 * Checks how the gameplay session builds its task list from story settings and saved progress.
 * Each test writes tasks, lists and a story through the fixture, saves some progress, builds the
 * session and then compares the resulting tasks, indices and numbers. The progress must be saved
 * before the session is built, because building is when the saved values are applied.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/composition/session_Fixtures.h"

namespace SessionTests {
namespace BuildTestsLocal {

// E1: base [1, 2, 3]; block [11, 12] after 1; block [13] after 3 (the last).
struct InjectionCase {
    const char* name;
    // Guid of the task the player stands on; empty when there is no progress.
    std::string current;
    // Guids of the finished tasks, joined by commas.
    std::string completed;
    bool lastBlockMayFollowLastTask;
    std::vector<int> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const InjectionCase& test, std::ostream* os) { *os << test.name; }

class SessionInjection : public SessionFixture, public ::testing::WithParamInterface<InjectionCase> {};

TEST_P(SessionInjection, BuildsTheBaseListWithTheBlocksAfterTheirAnchors) {
    const InjectionCase& test = GetParam();
    // Creates the tasks of the base list and of both blocks up front, as the lists refer to them
    // by number.
    AddTasks({1, 2, 3, 11, 12, 13});
    AddList("E1", {1, 2, 3});
    AddList("AfterFirst", {11, 12});
    AddList("AfterLast", {13});
    // Both blocks name E1 and the task they follow. Only the second one carries InjectOnLastTask,
    // filled in from the case.
    WriteStory(R"({"_episodes": [{"_episodeScene": "E1_TheBeginning", "_tasksSettings": "Lists/E1"}],
        "_independentTasks": [
          {"_sceneTaskInfoData": [{"Scene": "E1_TheBeginning", "TaskToInsertAfter": "Tasks/T1"}],
           "_taskSequence": "Lists/AfterFirst"},
          {"_sceneTaskInfoData": [{"Scene": "E1_TheBeginning", "TaskToInsertAfter": "Tasks/T3",
                                   "InjectOnLastTask": )" +
               std::string(test.lastBlockMayFollowLastTask ? "true" : "false") +
               R"(}], "_taskSequence": "Lists/AfterLast"}]})");
    SaveProgress(test.current, test.current, test.completed);

    BuildSession();
    std::vector<std::string> expected;
    for (int number : test.expected) expected.push_back(Guid(number));
    EXPECT_EQ(TaskGuids(), expected);
    // Stops the test on a size mismatch, since the loop below indexes the settings by the expected
    // count.
    ASSERT_EQ(session->CurrentTaskSettings().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(session->CurrentTaskSettings()[i]->Guid(), expected[i]);
}

// A finished task is dropped only if it came from a block: with 1 and 11 completed, the base task
// 1 stays while 11 goes, giving 1, 12, 2, 3, 13. A block whose anchor is already behind the player
// is still inserted, as 11 and 12 are when standing on 3.
INSTANTIATE_TEST_SUITE_P(
    SessionCases, SessionInjection,
    ::testing::Values(
        InjectionCase{"NoProgress", "", "", false, {1, 11, 12, 2, 3, 13}},
        // Standing on the last base task only the block after it is left out.
        InjectionCase{"OnLastBaseTask", Guid(3), Guid(1) + "," + Guid(2), false, {1, 11, 12, 2, 3}},
        InjectionCase{"OnLastBaseTaskBlockMayFollow", Guid(3), "", true, {1, 11, 12, 2, 3, 13}},
        InjectionCase{"CompletedInjectedTaskLeftOut", Guid(2), Guid(1) + "," + Guid(11), false, {1, 12, 2, 3, 13}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionFixture, RestoresTheSavedCurrentAndCompletedTasks) {
    WriteSimpleStory({1, 2, 3});
    SaveProgress(Guid(2), Guid(2), Guid(1));
    BuildSession();
    EXPECT_EQ(session->CurrentTask()->GetTaskId(), Guid(2));
    // Indices count from 0, so the second task of the list has index 1.
    EXPECT_EQ(session->CurrentTaskIndex(), 1);
    EXPECT_EQ(session->LatestReachedTaskIndex(), 1);
    EXPECT_EQ(session->GetLatestReachedTaskAbsoluteNumber(), 1);
    EXPECT_TRUE(session->CheckTaskCompleted(Guid(1)));
    EXPECT_FALSE(session->CheckTaskCompleted(Guid(2)));
    EXPECT_EQ(session->GetTask(Guid(3))->Index(), 2);
    EXPECT_EQ(session->GetTask("unknown"), nullptr);
}

// The story's tasks belong to another scene than the one built, so the session has an empty chain
// that still has to report its end.
TEST_F(SessionFixture, SceneWithoutTasksRunsAnEmptyFinishedChain) {
    WriteSimpleStory({1, 2});
    models.Add<FakeLevels>();
    BuildSession(Scene::E2_TheRoad);
    EXPECT_EQ(session->CurrentTask(), nullptr);
    EXPECT_EQ(session->CurrentTaskIndex(), 0);
    EXPECT_TRUE(session->CurrentTaskSettings().empty());
    // No task reached: one past the game's last task (numbers 0 and 1).
    EXPECT_EQ(session->GetLatestReachedTaskAbsoluteNumber(), 2);

    int levelCompleted = 0;
    session->LevelCompleted.Subscribe([&] { ++levelCompleted; });
    Frame();
    EXPECT_EQ(levelCompleted, 0) << "nothing runs before the tasks are started";
    session->StartTaskOnLoad();
    // Three frames but one event: the end of an empty chain is raised once and not again on each
    // frame.
    Frame(3);
    EXPECT_EQ(levelCompleted, 1);
    EXPECT_TRUE(Journal().empty());
}

}  // namespace BuildTestsLocal
}  // namespace SessionTests
