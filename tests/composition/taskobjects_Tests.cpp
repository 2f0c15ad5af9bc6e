/*
 * Checks which scene objects are switched on or off by the progress of the task chain. Each test
 * brings a session to a chosen task, places objects with lockers, and only then creates the model,
 * which gathers the objects and applies their lock state at once. Results are read from the
 * model's own answer and from the object's active flag. The cases cover locking by number, by task
 * and during one task, later task changes, and lockers read from authored fields.
 */
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "composition/taskobjects/IndependentSceneObject.h"
#include "composition/taskobjects/ObjectTaskLocker.h"
#include "composition/taskobjects/TaskDependedObjectsModel.h"
#include "platform/core/FieldReader.h"
#include "player/world/ITaskObjectLocker.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/composition/session_Fixtures.h"

namespace SessionTests {
namespace TestsLocal {

using Tundralis::IndependentSceneObject;
using Tundralis::LockByTaskStrategy;
using Tundralis::LockMode;
using Tundralis::ObjectTaskLocker;
using Tundralis::TaskDependedObjectsModel;

// The expedition kind of locker: no task locker.
class OtherLocker : public Engine::Component, public Tundralis::ITaskObjectLocker {};

// Story T0..T9 numbered 0..9 in E1; objects made in the scene before the model.
class TaskObjectsTest : public SessionFixture {
protected:
    TaskObjectsTest() {
        // The registry is static and could still list objects of an earlier test, which the model
        // would gather as well.
        Tundralis::SceneObjectsRegistry::Clear();
        Tundralis::SceneObjectsRegistry::PauseExcluding(false);
    }
    ~TaskObjectsTest() override {
        // The model is null if the test never made one. It is disposed here, before the base
        // destructor disposes the session it follows.
        if (model) model->Dispose();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    // The session standing on task `reached` with every earlier task completed.
    void StartAt(int reached) {
        // The story and the save are both written before BuildSession, which loads them.
        WriteSimpleStory({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        std::string completed;
        // For reached 3 this joins Guid(0), Guid(1) and Guid(2) with commas; for 0 it stays empty.
        for (int i = 0; i < reached && i < 10; ++i) completed += (i ? "," : "") + Guid(i);
        // A value of 10 means the chain is finished: all ten tasks are completed, no task is
        // current, and the latest reached stays at the last one, Guid(9).
        SaveProgress(reached < 10 ? Guid(reached) : "", reached < 10 ? Guid(reached) : Guid(9), completed);
        BuildSession();
    }

    // An active object with a lockable component whose locker sits on the same object.
    ObjectTaskLocker& AddLocked(const std::string& name, LockMode mode,
                                LockByTaskStrategy strategy = LockByTaskStrategy::Deactivate) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        auto* locker = object->AddComponent<ObjectTaskLocker>();
        locker->SetLockModeType(mode);
        locker->SetLockStrategy(strategy);
        // The component finds its locker through this link, here to its own object; without it the
        // object would not be gathered.
        object->AddComponent<IndependentSceneObject>()->SetLockerObject(object);
        return *locker;
    }

    // Call it after StartAt and after the objects exist: it needs the settings and the session,
    // and the lock state is applied during construction.
    void MakeModel() { model = std::make_unique<TaskDependedObjectsModel>(*settings, *session); }

    // Reads the object's own flag, so a switched-off parent would not count.
    static bool IsOn(const ObjectTaskLocker& locker) { return locker.GetGameObject()->IsActiveSelf(); }

    std::unique_ptr<TaskDependedObjectsModel> model;
};

struct NumberCase {
    const char* name;
    LockMode mode;
    int unlock;  // absolute number, or task number for UseTask (-1: not set)
    int lock;
    int reached;
    bool unlocked;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const NumberCase& test, std::ostream* os) { *os << test.name; }

class TaskObjectsByNumber : public TaskObjectsTest, public ::testing::WithParamInterface<NumberCase> {};

// The object is unlocked when unlock <= reached < lock, so the unlock number is included and the
// lock number is not.
TEST_P(TaskObjectsByNumber, UnlockedFromTheUnlockNumberUntilTheLockNumber) {
    const NumberCase& test = GetParam();
    StartAt(test.reached);
    ObjectTaskLocker& locker = AddLocked("Bench", test.mode);
    if (test.mode == LockMode::UseIndex) {
        locker.SetAbsoluteTaskNumberToUnlock(test.unlock);
        locker.SetAbsoluteTaskNumberToLock(test.lock);
    } else {
        // A value of -1 leaves the task unset in the locker, which is not the same as naming task
        // 0.
        if (test.unlock >= 0) locker.SetTaskToUnlock(Guid(test.unlock));
        if (test.lock >= 0) locker.SetTaskToLock(Guid(test.lock));
    }
    // Confirms the starting point, so a failure further down concerns the locker and not the saved
    // progress.
    ASSERT_EQ(session->GetLatestReachedTaskAbsoluteNumber(), test.reached);
    MakeModel();
    ASSERT_EQ(model->ObjectsLockableByTasks().size(), 1u);
    // The model's answer and the object's state are checked apart, since a right answer could
    // still fail to be applied.
    EXPECT_EQ(model->CheckIsUnlocked(*model->ObjectsLockableByTasks()[0]), test.unlocked);
    EXPECT_EQ(IsOn(locker), test.unlocked);
}

// With 5 to 8 the object is off at 4, on at 5 and 7, and off again at 8. A lock number of 0 means
// it is not locked again, so it is still on at 9.
INSTANTIATE_TEST_SUITE_P(
    TaskObjectCases, TaskObjectsByNumber,
    ::testing::Values(NumberCase{"Index5To8At4", LockMode::UseIndex, 5, 8, 4, false},
                      NumberCase{"Index5To8At5", LockMode::UseIndex, 5, 8, 5, true},
                      NumberCase{"Index5To8At7", LockMode::UseIndex, 5, 8, 7, true},
                      NumberCase{"Index5To8At8", LockMode::UseIndex, 5, 8, 8, false},
                      NumberCase{"Index5NeverLockedAt4", LockMode::UseIndex, 5, 0, 4, false},
                      NumberCase{"Index5NeverLockedAt9", LockMode::UseIndex, 5, 0, 9, true},
                      NumberCase{"TaskNoneSetAt0", LockMode::UseTask, -1, -1, 0, true},
                      NumberCase{"Task3To6At2", LockMode::UseTask, 3, 6, 2, false},
                      NumberCase{"Task3To6At3", LockMode::UseTask, 3, 6, 3, true},
                      NumberCase{"Task3To6At6", LockMode::UseTask, 3, 6, 6, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct OnlyCase {
    const char* name;
    int current;     // 10: the chain is finished
    int taskOnUnlock;  // -1: not set
    bool unlocked;
};

void PrintTo(const OnlyCase& test, std::ostream* os) { *os << test.name; }

class TaskObjectsOnlyDuringTask : public TaskObjectsTest, public ::testing::WithParamInterface<OnlyCase> {};

TEST_P(TaskObjectsOnlyDuringTask, UnlockedDuringThatTaskOrOnceTheChainIsFinished) {
    // A current value of 10 takes the finished branch of StartAt.
    StartAt(GetParam().current);
    ObjectTaskLocker& locker = AddLocked("Npc", LockMode::UnlockOnTaskOnly);
    if (GetParam().taskOnUnlock >= 0) locker.SetTaskOnUnlock(Guid(GetParam().taskOnUnlock));
    MakeModel();
    EXPECT_EQ(IsOn(locker), GetParam().unlocked);
}

// The task must match exactly: at task 3 an object meant for task 2 is off. With no task set it
// stays off during a task, and a finished chain unlocks it whatever task is named.
INSTANTIATE_TEST_SUITE_P(TaskObjectCases, TaskObjectsOnlyDuringTask,
                         ::testing::Values(OnlyCase{"DuringIt", 2, 2, true}, OnlyCase{"DuringAnother", 3, 2, false},
                                           OnlyCase{"NotSet", 2, -1, false}, OnlyCase{"ChainFinished", 10, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskObjectsTest, TaskChangeAppliesTheLockStateAgainUntilDisposed) {
    StartAt(0);
    ObjectTaskLocker& fromFirst = AddLocked("FromFirst", LockMode::UseIndex);
    fromFirst.SetAbsoluteTaskNumberToUnlock(1);
    ObjectTaskLocker& fromSecond = AddLocked("FromSecond", LockMode::UseIndex);
    fromSecond.SetAbsoluteTaskNumberToUnlock(2);
    MakeModel();
    // Creating the model already applied the state for task 0; the session has to be started
    // before a task can be completed.
    session->StartTaskOnLoad();
    EXPECT_FALSE(IsOn(fromFirst));

    Current(*session).done = true;
    // Completing task 0 makes 1 the latest reached number, which meets the first locker's 1 but
    // not the second's 2.
    Frame();
    EXPECT_TRUE(IsOn(fromFirst));
    EXPECT_FALSE(IsOn(fromSecond));

    // After this the session moves on to number 2, which would unlock the second object if the
    // model still listened. The fixture destructor disposes the model again, so Dispose must
    // accept a repeated call.
    model->Dispose();
    Current(*session).done = true;
    Frame();
    EXPECT_FALSE(IsOn(fromSecond)) << "no longer followed";
}

TEST_F(TaskObjectsTest, NotInteractableLockLeavesTheObjectOn) {
    StartAt(0);
    ObjectTaskLocker& locker = AddLocked("Chest", LockMode::UseIndex, LockByTaskStrategy::MakeNotInteractable);
    locker.SetAbsoluteTaskNumberToUnlock(5);
    MakeModel();
    // The object counts as locked, yet this strategy leaves it active, so the active flag alone
    // does not tell whether it is unlocked.
    EXPECT_FALSE(model->CheckIsUnlocked(*model->ObjectsLockableByTasks()[0]));
    EXPECT_TRUE(IsOn(locker));
}

TEST_F(TaskObjectsTest, ObjectsWithoutATaskLockerAreLeftAlone) {
    StartAt(0);
    Engine::GameObject* withoutLocker = Engine::GameObject::Create("Plain");
    withoutLocker->AddComponent<IndependentSceneObject>();
    Engine::GameObject* foreign = Engine::GameObject::Create("ChunkGoal");
    foreign->AddComponent<OtherLocker>();
    // This object has a locker, but not an ObjectTaskLocker. It is gathered and reported as not
    // unlocked, and still must not be switched off.
    foreign->AddComponent<IndependentSceneObject>()->SetLockerObject(foreign);

    MakeModel();
    ASSERT_EQ(model->ObjectsLockableByTasks().size(), 1u) << "the object without locker is not gathered";
    EXPECT_FALSE(model->CheckIsUnlocked(*model->ObjectsLockableByTasks()[0]));
    EXPECT_TRUE(withoutLocker->IsActiveSelf());
    EXPECT_TRUE(foreign->IsActiveSelf());
}

// A locker authored without the number that locks it is never locked again,
// whether its mode is given by name, by number or left out; one authored
// with neither number is open from the start.
class TaskObjectsAuthored : public TaskObjectsTest, public ::testing::WithParamInterface<int> {};

TEST_P(TaskObjectsAuthored, WithoutALockNumberTheObjectIsNeverLockedAgain) {
    const int reached = GetParam();
    StartAt(reached);
    struct Authored {
        const char* fields;
        int unlock;
    };
    // The first three entries open at number 3 and the last two give no unlock number, which reads
    // as 0.
    const Authored authored[] = {{R"({"_lockMode": "UseIndex", "_absoluteTaskNumberToUnlock": 3})", 3},
                                 {R"({"_lockMode": 0, "_absoluteTaskNumberToUnlock": 3})", 3},
                                 {R"({"_absoluteTaskNumberToUnlock": 3})", 3},
                                 {R"({"_lockMode": "UseIndex"})", 0},
                                 {"{}", 0}};
    std::vector<std::pair<ObjectTaskLocker*, int>> lockers;
    for (const Authored& entry : authored) {
        // Starts in UseTask on purpose, so finding UseIndex afterwards proves that ReadFields set
        // it, even when the field is absent. The JSON text doubles as the object name and shows up
        // in failure messages.
        ObjectTaskLocker& locker = AddLocked(entry.fields, LockMode::UseTask);
        const nlohmann::json fields = nlohmann::json::parse(entry.fields);
        // The reader works on a pointer to the parsed fields, so they have to live as long as it
        // does.
        Engine::FieldReader reader(&fields, nullptr, "Gate");
        locker.ReadFields(reader);
        EXPECT_EQ(locker.LockModeType(), LockMode::UseIndex) << entry.fields;
        EXPECT_EQ(locker.AbsoluteTaskNumberToLock(), ObjectTaskLocker::NeverLocked) << entry.fields;
        lockers.emplace_back(&locker, entry.unlock);
    }
    // Made after the loop so that one model gathers the whole set.
    MakeModel();
    ASSERT_EQ(model->ObjectsLockableByTasks().size(), lockers.size());
    // With reached 2 the lockers opening at 3 are off and those opening at 0 are on; with 9 they
    // are all on, since none is locked again.
    for (const auto& [locker, unlock] : lockers)
        EXPECT_EQ(IsOn(*locker), reached >= unlock) << locker->GetGameObject()->GetName();
}

// The values lie at the start, just below the opening number, on it, and at the last task.
INSTANTIATE_TEST_SUITE_P(TaskObjectCases, TaskObjectsAuthored, ::testing::Values(0, 2, 3, 9));

}  // namespace TestsLocal
}  // namespace SessionTests
