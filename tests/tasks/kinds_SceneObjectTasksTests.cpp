/*
 * Runs the tasks bound to scene objects, the radio task and the one that never finishes by itself
 * against fake components. A test typically declares an asset, registers a fake in
 * SceneObjectsRegistry under the id or GUID the task looks for, makes the task and then changes
 * the fake's fields to play the part of the game. Start and CheckCompletion are called by hand,
 * which shows which of them causes an effect such as a blink or an activation. The messages list
 * tells whether a missing object was reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "tasks/kinds/ApproachPointOfInterestTask.h"
#include "tasks/kinds/DestroyObjectTask.h"
#include "tasks/kinds/DestructibleObjectGroupTask.h"
#include "tasks/kinds/ListenToRadioTask.h"
#include "tasks/kinds/UnfinishableTask.h"
#include "tests/tasks/KindsTestSupport.h"

namespace KindsTests {
namespace SceneObjectTasksTestsLocal {

using Tundralis::RadioState;

// Matches the "_objectId": 4 in this file's assets; a fake placed under another id would not be
// found.
const auto Target = static_cast<TaskObjectId>(4);

class SceneObjectTasksTest : public KindsFixture {
protected:
    template <typename T, typename I>
    T* Place(const std::string& name) {
        T* object = Spawn<T>(name);
        SceneObjectsRegistry::IncludeTaskObject<I>(Target, object);
        return object;
    }

    // A component marked for destroy can still be in the list, so it is left out and a removal
    // counts without running a frame.
    static int Blinks(const Engine::Component& component) {
        int count = 0;
        for (const auto& other : component.GetGameObject()->Components())
            if (dynamic_cast<FakeBlink*>(other.get()) != nullptr && !other->IsMarkedForDestroy()) ++count;
        return count;
    }
};

// ---- approach a point of interest ----

TEST_F(SceneObjectTasksTest, ApproachCompletesWhenVisitedOrNoLongerInspectable) {
    struct Case {
        const char* name;
        bool visited;
        bool inspectable;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"neither", false, true, false},
        {"visited", true, true, true},
        {"no longer inspectable", false, false, true},
    };
    AddTask("Approach", "ApproachPointOfInterestTaskSettings", R"("_objectId": 4)");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The id stays 4 in each pass, so the previous point has to leave the registry before the
        // next one is placed.
        SceneObjectsRegistry::Clear();
        auto* point = Place<FakePoint, Tundralis::Gameplay::IPointOfInterest>("Point");
        point->visited = test.visited;
        point->inspectable = test.inspectable;
        auto& task = Make<ApproachPointOfInterestTask>("Approach");
        task.Start();
        EXPECT_EQ(task.CheckCompletion(), test.expected);
    }
}

TEST_F(SceneObjectTasksTest, ApproachStaysCompletedWhenThePointIsReset) {
    AddTask("Approach", "ApproachPointOfInterestTaskSettings", R"("_objectId": 4)");
    auto* point = Place<FakePoint, Tundralis::Gameplay::IPointOfInterest>("Point");
    auto& task = Make<ApproachPointOfInterestTask>("Approach");
    task.Start();
    point->inspectable = false;
    EXPECT_TRUE(task.IsCompleted());
    // This is the same state as the "neither" case above, which does not complete a fresh task.
    // The answer stays true because the task keeps a completion once reached, even with the
    // registry emptied.
    point->inspectable = true;
    point->visited = false;
    EXPECT_TRUE(task.IsCompleted());
    SceneObjectsRegistry::Clear();
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(SceneObjectTasksTest, ApproachActivatesThePointAndRemovesOnlyTheBlinkItAdded) {
    AddTask("Blinking", "ApproachPointOfInterestTaskSettings", R"("_objectId": 4, "_makeTargetBlinkConstantly": true)");
    {
        auto* point = Place<FakePoint, Tundralis::Gameplay::IPointOfInterest>("Point");
        point->GetGameObject()->SetActive(false);
        auto& task = Make<ApproachPointOfInterestTask>("Blinking");
        task.Start();
        EXPECT_TRUE(point->GetGameObject()->IsActiveSelf());
        EXPECT_EQ(Blinks(*point), 1);
        task.Complete();
        EXPECT_EQ(Blinks(*point), 0);
    }
    SceneObjectsRegistry::Clear();
    auto* point = Place<FakePoint, Tundralis::Gameplay::IPointOfInterest>("Blinking point");
    // This blink was there before the task, so the count stays at 1 throughout, where the first
    // point went from 0 to 1 and back. The task must not take away a blink it did not add.
    point->GetGameObject()->AddComponent<FakeBlink>();
    auto& task = Make<ApproachPointOfInterestTask>("Blinking");
    task.Start();
    EXPECT_EQ(Blinks(*point), 1);
    task.Complete();
    EXPECT_EQ(Blinks(*point), 1);
}

TEST_F(SceneObjectTasksTest, ApproachWithoutItsPointLogsAndNeverCompletes) {
    AddTask("Approach", "ApproachPointOfInterestTaskSettings", R"("_objectId": 4)");
    auto& task = Make<ApproachPointOfInterestTask>("Approach");
    task.Start();
    EXPECT_FALSE(task.CheckCompletion());
    // The answer is a list with one null entry, not an absent value. The radio and unfinishable
    // tasks below can return no list at all, so the two results have to be told apart.
    EXPECT_EQ(*task.ProvideCameraTarget(), std::vector<ICameraFocusable*>{nullptr});
    const std::string missing = "Object with TASK ID 4 of type IPointOfInterest is not found in the registry.";
    EXPECT_EQ(messages, (std::vector<std::string>{missing, missing}));
}

// ---- destroy one object ----

TEST_F(SceneObjectTasksTest, DestroyCompletesOnceTheTargetIsNoLongerAlive) {
    AddTask("Destroy", "DestroyObjectTaskSettings", R"("_objectId": 4, "_makeTargetBlinkConstantly": true)");
    auto* target = Place<FakeDestructible, Tundralis::IDestructibleObject>("Crate");
    auto& task = Make<DestroyObjectTask>("Destroy");
    task.Start();
    // The blink comes with the first check, not with Start, and the second check must not add
    // another.
    EXPECT_EQ(Blinks(*target), 0);
    EXPECT_FALSE(task.CheckCompletion());
    EXPECT_EQ(Blinks(*target), 1);
    EXPECT_FALSE(task.CheckCompletion());
    EXPECT_EQ(Blinks(*target), 1);
    target->alive = false;
    EXPECT_TRUE(task.CheckCompletion());
    // Not alive is not the same as gone: the object is still in the scene and still serves as the
    // camera target.
    EXPECT_EQ(*task.ProvideCameraTarget(), std::vector<ICameraFocusable*>{target});
}

TEST_F(SceneObjectTasksTest, DestroyTreatsATargetGoneFromTheSceneAsDestroyed) {
    AddTask("Destroy", "DestroyObjectTaskSettings", R"("_objectId": 4)");
    auto* target = Place<FakeDestructible, Tundralis::IDestructibleObject>("Crate");
    auto& task = Make<DestroyObjectTask>("Destroy");
    // This check finds the target while it exists, and that matters: a target that was found and
    // then vanished counts as destroyed, while one never found, as in the next test, keeps the
    // task waiting.
    EXPECT_FALSE(task.CheckCompletion());
    Engine::Runtime::Current().Destroy(target->GetGameObject());
    host.StepFrames(1);
    EXPECT_TRUE(task.CheckCompletion());
    EXPECT_TRUE(messages.empty());
}

TEST_F(SceneObjectTasksTest, DestroyWithoutItsTargetLogsAndWaits) {
    AddTask("Destroy", "DestroyObjectTaskSettings", R"("_objectId": 4, "_makeTargetBlinkConstantly": true)");
    auto& task = Make<DestroyObjectTask>("Destroy");
    EXPECT_FALSE(task.CheckCompletion());
    EXPECT_FALSE(task.CheckCompletion());
    EXPECT_EQ(messages, std::vector<std::string>{
                            "Object with TASK ID 4 of type IDestructibleObject is not found in the registry."});
}

// ---- clear a group ----

TEST_F(SceneObjectTasksTest, GroupActivatesOnTheFirstCheckAndReportsProgress) {
    AddTask("Group", "DestructibleObjectGroupTaskSettings", R"("_objectId": 4, "_makeTargetBlinkConstantly": true)");
    auto* group = Place<FakeGroup, Tundralis::IDestructibleObjectGroup>("Group");
    group->total = 3;
    auto& task = Make<DestructibleObjectGroupTask>("Group");
    RaiseCounter progress(task.OnProgressChanged);
    task.Start();
    EXPECT_EQ(group->activated, 0);
    EXPECT_FALSE(task.CheckCompletion());
    EXPECT_FALSE(task.CheckCompletion());
    EXPECT_EQ(group->activated, 1);
    EXPECT_EQ(group->blinks, 1);
    // The count is set before the event is raised, so that a handler reading the progress would
    // see 1 of 3.
    group->cleared = 1;
    group->childDestroyed.Raise();
    EXPECT_EQ(progress.count, 1);
    EXPECT_EQ(task.GetProgress(), 1);
    EXPECT_EQ(task.GetGoal(), 3);
    // Completion follows the group's own flag: cleared is still 1 of 3 here, and the task is done
    // all the same.
    group->completed = true;
    EXPECT_TRUE(task.CheckCompletion());
    task.Complete();
    // After Complete the task no longer passes the group's event on, so the count stays at 1.
    group->childDestroyed.Raise();
    EXPECT_EQ(progress.count, 1);
}

TEST_F(SceneObjectTasksTest, GroupWithoutItsGroupNeverCompletesAndShowsNothingDone) {
    AddTask("Group", "DestructibleObjectGroupTaskSettings", R"("_objectId": 4)");
    auto& task = Make<DestructibleObjectGroupTask>("Group");
    task.Start();
    EXPECT_FALSE(task.CheckCompletion());
    EXPECT_EQ(task.GetProgress(), 0);
    EXPECT_EQ(task.GetGoal(), 0);
    EXPECT_EQ(*task.ProvideCameraTarget(), std::vector<ICameraFocusable*>{nullptr});
    // Unlike the point of interest and the single target, an absent group is not logged.
    EXPECT_TRUE(messages.empty());
}

// ---- listen to the radio ----

TEST_F(SceneObjectTasksTest, RadioCompletesOnlyWhenPlayed) {
    AddTask("Radio", "ListenToRadioTaskSettings", "");
    auto& task = Make<ListenToRadioTask>("Radio");
    task.Start();
    EXPECT_EQ(task.State(), RadioState::ToPlay);
    // Played comes last, so the three false answers come from a task that has not completed yet.
    // Finished is a state of its own and does not count as Played.
    const std::vector<std::pair<RadioState, bool>> cases = {{RadioState::ToPlay, false},
                                                            {RadioState::Finished, false},
                                                            {RadioState::Undefined, false},
                                                            {RadioState::Played, true}};
    for (const auto& [state, expected] : cases) {
        task.UpdateState(state);
        EXPECT_EQ(task.CheckCompletion(), expected) << static_cast<int>(state);
    }
}

TEST_F(SceneObjectTasksTest, RadioTargetsItsSpotOutsideAScavenge) {
    auto& scavenges = models.Add<FakeScavengeActivity>();
    AddTask("Radio", "ListenToRadioTaskSettings", "");
    auto* spot = Spawn<FakeRadioSpot>("Radio");
    SceneObjectsRegistry::IncludeGuidOwner<Tundralis::IRadioSpot>(RadioGuid, spot);

    auto& story = Make<ListenToRadioTask>("Radio");
    EXPECT_EQ(*story.ProvideCameraTarget(), std::vector<ICameraFocusable*>{spot});

    // An active scavenge leaves the task without a target although the spot is registered, and
    // nothing is logged for it: the single message expected at the end belongs to the missing
    // spot.
    scavenges.active = true;
    auto& scavenge = Make<ListenToRadioTask>("Radio");
    EXPECT_FALSE(scavenge.ProvideCameraTarget().has_value());

    scavenges.active = false;
    SceneObjectsRegistry::Clear();
    auto& missing = Make<ListenToRadioTask>("Radio");
    EXPECT_FALSE(missing.ProvideCameraTarget().has_value());
    EXPECT_EQ(messages, std::vector<std::string>{"Object with GUID " + RadioGuid +
                                                 " of type IRadioSpot is not found in the registry."});
}

// ---- never by itself ----

TEST_F(SceneObjectTasksTest, UnfinishableCompletesOnlyThroughItsSources) {
    AddTask("End", "UnfinishableTaskSettings", R"("_description": "To be continued")");
    auto& task = Make<UnfinishableTask>("End");
    task.Start();
    EXPECT_FALSE(task.CheckCompletion());
    EXPECT_FALSE(task.ProvideCameraTarget().has_value());
    // Completion has to come from outside; the check then reports it.
    task.Complete();
    EXPECT_TRUE(task.CheckCompletion());
}

}  // namespace SceneObjectTasksTestsLocal
}  // namespace KindsTests
