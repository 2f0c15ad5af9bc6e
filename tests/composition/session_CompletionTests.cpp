/*
 * Drives a session through starting, completing and running out of tasks, and checks what it asks
 * of the subsystems around it. Fakes and tasks append to one shared journal, so comparing that
 * list proves both the calls and their order. Tests write a story, build the session, start it and
 * step it frame by frame; a task counts as done once its flag is set and the next step runs.
 * Timing tests count gameplay frames, while the absence test pins the engine clock.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "tests/composition/session_Fixtures.h"

namespace SessionTests {
namespace CompletionTestsLocal {

class SessionCompletion : public SessionFixture {
protected:
    // Story [1, 2, 3] numbered 0..2, the session started on task 1 with every fake present.
    void StartOnFirstTask() {
        WriteSimpleStory({1, 2, 3});
        AddAllFakes();
        BuildSession();
        // Subscribed after BuildSession, because the session pointer is null until then, yet ahead
        // of the start, so a change raised by starting would be journalled too.
        session->CurrentTaskChanged.Subscribe([](Task* previous, Task* current) {
            Journal().push_back("Changed " + (previous ? previous->GetTaskId() : "-") + " " +
                                (current ? current->GetTaskId() : "-"));
        });
        session->StartTaskOnLoad();
        session->OnGameLoaded();
    }
};

TEST_F(SessionCompletion, StartReportsTheCurrentTaskAndRefreshesTheEntrances) {
    StartOnFirstTask();
    // No "Changed" entry appears: starting the first task does not raise CurrentTaskChanged. Task
    // index 0 is reported as level 1.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Start " + Guid(1), "LevelStart 1", "Scavenges"}));
}

TEST_F(SessionCompletion, CompletionRunsEveryStepInOrder) {
    StartOnFirstTask();
    Frame();
    // Drops the start entries so the comparison below holds just what one completion causes.
    Journal().clear();

    Current(*session).done = true;
    Frame();
    // The old task is closed before the new one starts, and CurrentTaskChanged comes last, so its
    // subscribers already see the new state.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"LevelComplete 1", "Complete " + Guid(1), "Start " + Guid(2),
                                                   "LevelStart 2", "Banner " + Guid(2), "RateUs " + Guid(2),
                                                   "Scavenges", "Upload", "Changed " + Guid(1) + " " + Guid(2)}));
    EXPECT_EQ(session->Data().CurrentTaskGuid(), Guid(2));
    EXPECT_EQ(session->Data().CompletedTasksGuids(), std::vector<std::string>{Guid(1)});
}

TEST_F(SessionCompletion, LastCompletionReportsNoNewTaskAndCompletesTheLevelOnce) {
    StartOnFirstTask();
    int levelCompleted = 0;
    session->LevelCompleted.Subscribe([&] { ++levelCompleted; });
    for (int i = 0; i < 3; ++i) {
        Current(*session).done = true;
        Frame();
    }
    EXPECT_EQ(Journal().back(), "Changed " + Guid(3) + " -");
    EXPECT_EQ(session->CurrentTask(), nullptr);
    // One past the last index: three tasks are numbered 0 to 2, so a finished chain stands at 3
    // with no current task.
    EXPECT_EQ(session->CurrentTaskIndex(), 3);
    // Further steps with no task left must not raise LevelCompleted again.
    Frame(2);
    EXPECT_EQ(levelCompleted, 1);
}

struct FocusCase {
    const char* name;
    bool autoShow;
    bool gameLoaded;
    bool focused;
};

void PrintTo(const FocusCase& test, std::ostream* os) { *os << test.name; }

class SessionNextTargetFocus : public SessionFixture, public ::testing::WithParamInterface<FocusCase> {};

// The next target is focused 2.5 s of gameplay clock after a completion.
TEST_P(SessionNextTargetFocus, FocusesTheNextTargetAfterTheDelay) {
    WriteSimpleStory({1, 2});
    AddAllFakes();
    BuildSession();
    session->StartTaskOnLoad();
    if (GetParam().gameLoaded) session->OnGameLoaded();
    Frame(20);  // past the start-of-play display
    session->EnableAutoShowTaskTarget(GetParam().autoShow);
    Current(*session).done = true;
    Frame();
    Journal().clear();

    // Nine frames of 0.25 s stop short of the 2.5 s delay and the next two pass it, so the focus
    // must fall between the two checks.
    Frame(9);  // 2.25 s
    EXPECT_TRUE(Journal().empty());
    Frame(2);  // 2.75 s
    const std::vector<std::string> expected =
        GetParam().focused ? std::vector<std::string>{"Focus"} : std::vector<std::string>{};
    EXPECT_EQ(Journal(), expected);
    Frame(20);
    EXPECT_EQ(Journal(), expected) << "shown once";
}

INSTANTIATE_TEST_SUITE_P(SessionCases, SessionNextTargetFocus,
                         ::testing::Values(FocusCase{"Shown", true, true, true},
                                           FocusCase{"CinematicSwitchedItOff", false, true, false},
                                           FocusCase{"BeforeGameplayStart", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionFixture, ClockAdvancesOnlyOnceTheTasksAreStarted) {
    WriteSimpleStory({1});
    BuildSession();
    // Time is static and may carry a value from earlier tests, so the checks compare against a
    // reading, not zero.
    const float before = GameplaySessionModel::Time();
    Frame(4);
    EXPECT_EQ(GameplaySessionModel::Time(), before);
    session->StartTaskOnLoad();
    Frame(4);
    // Four frames of 0.25 s make one second.
    EXPECT_FLOAT_EQ(GameplaySessionModel::Time(), before + 1.0f);
}

struct AbsenceCase {
    const char* name;
    int minutesAway;
    bool sniperActive;
    bool focused;
};

void PrintTo(const AbsenceCase& test, std::ostream* os) { *os << test.name; }

class SessionReturnAfterAbsence : public SessionFixture, public ::testing::WithParamInterface<AbsenceCase> {};

TEST_P(SessionReturnAfterAbsence, ShowsTheTargetAfterMoreThanFiveMinutes) {
    WriteSimpleStory({1});
    AddAllFakes();
    models.Add<FakeSniper>().active = GetParam().sniperActive;
    BuildSession();
    session->StartTaskOnLoad();
    Journal().clear();
    // A pinned clock makes the absence exact: six minutes is 360 s against a limit of 300 s.
    Engine::Clock::Set(1'700'000'000);
    session->OnApplicationFocus(false);
    Engine::Clock::Advance(GetParam().minutesAway * 60.0);
    session->OnApplicationFocus(true);
    // The clock is shared by the whole process, so it is handed back before the test ends.
    Engine::Clock::UseDeviceClock();
    EXPECT_EQ(Journal(), GetParam().focused ? std::vector<std::string>{"Focus"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(SessionCases, SessionReturnAfterAbsence,
                         ::testing::Values(AbsenceCase{"FourMinutes", 4, false, false},
                                           AbsenceCase{"SixMinutes", 6, false, true},
                                           AbsenceCase{"SixMinutesInSniperMode", 6, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace CompletionTestsLocal
}  // namespace SessionTests
