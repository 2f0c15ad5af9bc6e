/*
 * Builds task sequences from a small two-episode story and checks which tasks end up in the list,
 * in what order, and where play resumes. Story writes and loads the assets and holds the fake
 * models and saved progress; a test sets the progress and then calls Build. The builder takes the
 * scene's base list, inserts extra blocks after their anchor tasks and creates the tasks. The
 * resulting sequence reads and writes the same progress, so tests look there for the effect of
 * Progress.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "framework/InvalidCastError.h"
#include "tasks/core/DefaultTaskDataRelatedProvider.h"
#include "tasks/core/TasksSequenceBuilder.h"
#include "tasks/core/TasksSettings.h"
#include "tests/tasks/TasksTestSupport.h"

namespace TasksTests {
namespace BuildTestsLocal {

using Tundralis::Scene;

const std::string A = GuidText(1), B = GuidText(2), C = GuidText(3), X = GuidText(11), Y = GuidText(12);
const std::string D = GuidText(4), E = GuidText(5), Z = GuidText(13);

// Base list [A, B, C] in the first episode and [D, E] in the second, a block
// [X, Y] anchored after A in the first and, on request, a block [Z] after C.
struct Story {
    // The first flag is the block's InjectOnLastTask, the string adds settings fields to X and Y
    // only, and the second flag adds the block with Z.
    explicit Story(bool blockMayFollowLastTask, const std::string& blockTaskFields = "", bool blockAfterLast = false) {
        content.AddTask("A", A);
        content.AddTask("B", B);
        content.AddTask("C", C);
        content.AddTask("D", D);
        content.AddTask("E", E);
        content.AddTask("X", X, blockTaskFields);
        content.AddTask("Y", Y, blockTaskFields);
        content.AddTask("Z", Z);
        content.AddList("E1", {"A", "B", "C"});
        content.AddList("E2", {"D", "E"});
        content.AddList("Block", {"X", "Y"});
        content.AddList("LastBlock", {"Z"});
        // Starts with a comma because it is appended as a second array entry. It leaves
        // InjectOnLastTask out, which the tests show to count as not allowed.
        const std::string lastBlock = R"(, {"_sceneTaskInfoData": [{"Scene": "E1_TheBeginning",
                                                                    "TaskToInsertAfter": "Tasks/C"}],
                                          "_taskSequence": "Lists/LastBlock"})";
        // The second episode gives its scene as a number, which has to stand for E2_TheRoad if the
        // test that enters that scene is to find D and E.
        content.AddAsset("Settings/Tasks", "Tundralis.Gameplay.Tasks.TasksSettings",
                         R"({"_episodes": [{"_episodeScene": "E1_TheBeginning", "_tasksSettings": "Lists/E1"},
                                           {"_episodeScene": 12, "_tasksSettings": "Lists/E2"}],
                             "_independentTasks": [{"_sceneTaskInfoData": [{"Scene": "E1_TheBeginning",
                                                                            "TaskToInsertAfter": "Tasks/A",
                                                                            "InjectOnLastTask": )" +
                             std::string(blockMayFollowLastTask ? "true" : "false") +
                             R"(}], "_taskSequence": "Lists/Block"})" + (blockAfterLast ? lastBlock : "") + "]}");
        settings = content.Load<TasksSettings>("Settings/Tasks");
    }

    // The sequence is given the story's models and progress, so it must not outlive the story;
    // tests declare it after the story. A further call replaces the contents of built instead of
    // adding to them.
    std::unique_ptr<TasksSequence> Build(Scene scene = Scene::E1_TheBeginning) {
        return TasksSequenceBuilder::BuildSequence(scene, *settings, &models, progress, built);
    }

    TasksContent content;
    const TasksSettings* settings = nullptr;
    FakeModels models;
    FakeProgress progress;
    std::vector<const TaskSettings*> built;
};

struct BuildCase {
    const char* name;
    bool blockMayFollowLastTask;
    bool blockAfterLast;
    std::string current;
    std::vector<std::string> completed;
    std::vector<std::string> expectedList;
    std::string expectedCurrent;
};

TEST(SequenceBuildTest, TheBlockGoesInAfterItsAnchorUnlessDoneOrTheStoryStandsOnTheLastTask) {
    // In the second case A and X are both done, but only X leaves the list: a done base task
    // stays. In the third, X and Y are open and lie before B, yet the saved B remains current. In
    // the fourth, standing on C drops the block anchored there, while X and Y, anchored after A,
    // remain.
    const std::vector<BuildCase> cases = {
        {"first start", false, false, "", {}, {A, X, Y, B, C}, A},
        {"a completed block task is left out", false, false, "", {A, X}, {A, Y, B, C}, Y},
        {"before the last base task every block is in", false, true, B, {A}, {A, X, Y, B, C, Z}, B},
        {"on the last base task only its own block is left out", false, true, C, {A, B}, {A, X, Y, B, C}, C},
        {"a block that may follow the last task stays in", true, false, C, {A, B}, {A, X, Y, B, C}, C},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Story story(test.blockMayFollowLastTask, "", test.blockAfterLast);
        ASSERT_NE(story.settings, nullptr);
        story.progress.current = test.current;
        story.progress.completed = test.completed;
        std::unique_ptr<TasksSequence> sequence = story.Build();

        EXPECT_EQ(Guids(story.built), test.expectedList);
        EXPECT_EQ(Guids(*sequence), test.expectedList);
        // Positions are counted over the finished list, inserted tasks included, so A, X, Y, B, C
        // get 0 to 4.
        for (int i = 0; i < sequence->TaskCount(); ++i)
            EXPECT_EQ(sequence->Tasks()[static_cast<size_t>(i)]->Index(), i);
        ASSERT_NE(sequence->CurrentTask(), nullptr);
        EXPECT_EQ(sequence->CurrentTask()->GetTaskId(), test.expectedCurrent);
        // Building alone already records the current task as the latest one, before any call to
        // Progress.
        EXPECT_EQ(story.progress.latest, test.expectedCurrent);
    }
}

TEST(SequenceBuildTest, TheInjectionIsLoggedAndSoIsItsAbsence) {
    Story story(false);
    story.Build();
    auto& log = story.content.host.GetLog();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[GameplaySessionModel] Injecting tasks for scene E1_TheBeginning"));
    EXPECT_FALSE(log.ContainsSubstring(Engine::LogLevel::Info, "no task injected"));

    // Cleared so that the second build is judged by its own log lines alone.
    log.Clear();
    story.progress.completed = {A, X, Y};
    story.Build();
    EXPECT_EQ(Guids(story.built), (std::vector<std::string>{A, B, C}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[GameplaySessionModel] no task injected for E1_TheBeginning"));
}

TEST(SequenceBuildTest, OnTheLastTaskTheChainEndsWithItUnlessABlockMayFollow) {
    {
        // Standing on C leaves out the block with Z, and the done X and Y are left out as well, so
        // C is the end of the list.
        Story story(false, "", true);
        story.progress.current = C;
        story.progress.completed = {A, X, Y, B};
        auto sequence = story.Build();
        sequence->Progress();
        EXPECT_TRUE(sequence->IsCompleted());
        EXPECT_EQ(sequence->CurrentTask(), nullptr);
        EXPECT_EQ(story.progress.completed, (std::vector<std::string>{A, X, Y, B, C}));
        EXPECT_EQ(sequence->GetTask(Z), nullptr);
    }
    {
        Story story(true);
        story.progress.current = C;
        story.progress.completed = {A, B};
        auto sequence = story.Build();
        // C is done now, but X and Y are still open earlier in the list, so the sequence goes back
        // to X. The latest task stays C, because X lies before it.
        sequence->Progress();
        ASSERT_NE(sequence->CurrentTask(), nullptr);
        EXPECT_EQ(sequence->CurrentTask()->GetTaskId(), X);
        EXPECT_EQ(AsTest(sequence->CurrentTask()).startedCount, 1);
        EXPECT_EQ(story.progress.latest, C);
    }
}

TEST(SequenceBuildTest, TheSkipFlagLeavesOutOnlyTheBlocksAfterTheLastBaseTask) {
    Story story(false, "", true);
    ASSERT_NE(story.settings, nullptr);
    const std::vector<const TaskSettings*> base = {story.content.Task("A"), story.content.Task("B"),
                                                   story.content.Task("C")};
    const auto inject = [&](bool skip) {
        return Guids(TasksSequenceBuilder::InjectTaskForThisSequence(Scene::E1_TheBeginning, *story.settings, base,
                                                                      skip, {}));
    };
    EXPECT_EQ(inject(false), (std::vector<std::string>{A, X, Y, B, C, Z}));
    EXPECT_EQ(inject(true), (std::vector<std::string>{A, X, Y, B, C}));

    // The skip follows the position: C first in the list keeps its block.
    const std::vector<const TaskSettings*> reordered = {base[2], base[1], base[0]};
    // With A now last, its block of X and Y is the one skipped, while Z follows C at the front.
    EXPECT_EQ(Guids(TasksSequenceBuilder::InjectTaskForThisSequence(Scene::E1_TheBeginning, *story.settings,
                                                                    reordered, true, {})),
              (std::vector<std::string>{C, Z, B, A}));
}

TEST(SequenceBuildTest, AFinishedBlockThatCanExpireIsSkippedBehindTheLatestTask) {
    // The player passed the anchor and reached C before the block existed.
    Story story(true, R"("_canExpire": true)");
    story.progress.current = C;
    story.progress.completed = {A, B};
    auto sequence = story.Build();
    // With _canExpire set, X and Y lie behind C, the latest task, and are marked completed without
    // being started. The same progress without the field starts X instead, as the test of the
    // chain's end shows.
    sequence->Progress();
    EXPECT_TRUE(sequence->IsCompleted());
    EXPECT_EQ(story.progress.completed, (std::vector<std::string>{A, B, C, X, Y}));
    EXPECT_EQ(AsTest(sequence->GetTask(X)).startedCount, 0);
}

TEST(SequenceBuildTest, ASceneWithoutEpisodeGivesAnEmptyCompletedSequence) {
    Story story(false);
    // The story has no episode for this scene. The caller still gets a sequence, not null, and an
    // empty one counts as completed.
    auto sequence = story.Build(Scene::E4_TheCure);
    EXPECT_TRUE(story.built.empty());
    EXPECT_EQ(sequence->TaskCount(), 0);
    EXPECT_TRUE(sequence->IsCompleted());
    EXPECT_EQ(sequence->CurrentTask(), nullptr);
}

TEST(SequenceBuildTest, EnteringTheNextEpisodeStartsItsFirstTask) {
    Story story(false);
    // C does not occur in the second episode's list, so the saved current task cannot be resumed
    // there and the first open task, D, is taken.
    story.progress.current = C;
    story.progress.latest = C;
    story.progress.completed = {A, X, Y, B, C};
    auto sequence = story.Build(Scene::E2_TheRoad);
    EXPECT_EQ(Guids(story.built), (std::vector<std::string>{D, E}));
    ASSERT_NE(sequence->CurrentTask(), nullptr);
    EXPECT_EQ(sequence->CurrentTask()->GetTaskId(), D);
    EXPECT_EQ(story.progress.latest, D);
    // Progress of the earlier scene is kept and still answers.
    EXPECT_TRUE(sequence->CheckTaskCompleted(A));
    // Five entries as before: starting D adds nothing to the completed list.
    EXPECT_EQ(story.progress.completed.size(), 5u);
}

TEST(SequenceBuildTest, TasksAreCreatedAsTheClassTheirSettingsName) {
    TasksContent content;
    content.AddTask("A", A);
    content.AddTask("Broken", B, "", "Tests.Tasks.BrokenTaskSettings");
    FakeModels models;
    const TaskSettings* a = content.Task("A");
    const TaskSettings* broken = content.Task("Broken");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(broken, nullptr);

    std::unique_ptr<Task> task =
        TasksSequenceBuilder::CreateTask(*a, 7, &models, std::make_unique<DefaultTaskDataRelatedProvider>());
    ASSERT_NE(dynamic_cast<TestTask*>(task.get()), nullptr);
    EXPECT_EQ(task->Index(), 7);
    // Compared by address: the task refers to the loaded settings object instead of holding a
    // copy.
    EXPECT_EQ(&task->Settings(), a);
    EXPECT_NE(task->TaskDataRelatedProvider(), nullptr);
    EXPECT_EQ(task->ToString(), "TestTask " + A);

    try {
        TasksSequenceBuilder::CreateTask(*broken, 0, &models, std::make_unique<DefaultTaskDataRelatedProvider>());
        ADD_FAILURE() << "a class that is no task was created";
    } catch (const Brask::InvalidCastError& error) {
        EXPECT_NE(std::string(error.what()).find(" does not implements or inherits "), std::string::npos);
    }
    // A kind given settings of another class refuses them.
    EXPECT_THROW(TestTask(0, &models, broken, std::make_unique<DefaultTaskDataRelatedProvider>()),
                 Brask::InvalidCastError);
}

}  // namespace BuildTestsLocal
}  // namespace TasksTests
