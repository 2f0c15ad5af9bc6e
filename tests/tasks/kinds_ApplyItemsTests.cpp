/*
 * Checks when an ApplyItemsTask counts as done: when its object's level is above the target level,
 * or when the listed items have been applied to the object in full. Most tests place a fake
 * object, build the task from JSON settings and start it, then change the object's data directly
 * and ask CheckCompletion again. The object must be in the scene registry before the task is made,
 * and its data is shared with the model, so later changes reach the task.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tasks/kinds/ApplyItemsTask.h"
#include "tasks/requirements/ResourceTaskRequirement.h"
#include "tests/tasks/KindsTestSupport.h"

namespace KindsTests {
namespace ApplyItemsTestsLocal {

using Tundralis::UpgradableObjectId;
using Tundralis::UpgradableObjectState;

// The settings JSON and the camera test write this id as the bare number 201, so all of them must
// change together.
const auto Gate = static_cast<UpgradableObjectId>(201);
// This one is never placed in the scene; it only serves as the wrong id in an event.
const auto OtherGate = static_cast<UpgradableObjectId>(202);

class ApplyItemsTest : public KindsFixture {
protected:
    // The models holder owns the fake model, and the pointer is kept so that tests can edit its
    // data and raise its events.
    ApplyItemsTest() { objects = &models.Add<FakeUpgradableObjectsModel>(); }

    // The object registered in the scene with its data at the level.
    FakeObjectData& PlaceGate(int level) {
        auto* object = Spawn<FakeUpgradableObject>("Gate");
        object->id = Gate;
        SceneObjectsRegistry::Include<Tundralis::IUpgradableObject>(static_cast<int>(Gate), object);
        // The entry is created on first access. Callers get a reference to it and change the
        // applied amounts or the level while the task runs.
        FakeObjectData& data = objects->objects[Gate];
        data.level = level;
        return data;
    }

    ApplyItemsTask& Apply(int objectLevel, const std::string& resources) {
        AddTask("Apply", "ApplyItemsTaskSettings",
                R"("_objectId": 201, "_objectLevel": )" + std::to_string(objectLevel) + R"(, "_resourcesToApply": )" +
                    resources);
        return Make<ApplyItemsTask>("Apply");
    }

    FakeUpgradableObjectsModel* objects = nullptr;
};

// Level 3 is above the target of 2, so none of the 50 Wood is needed.
TEST_F(ApplyItemsTest, TargetAboveTheLevelCompletesAtOnceWithItemsMissing) {
    PlaceGate(3);
    ApplyItemsTask& task = Apply(2, R"([{"_id": 10, "_amount": 50}])");
    task.Start();
    EXPECT_FALSE(task.TaskRequirements()->at(0)->IsCompleted().Value());
    EXPECT_TRUE(task.CheckCompletion());
}

TEST_F(ApplyItemsTest, AnEmptyListCompletesAtOnce) {
    PlaceGate(1);
    ApplyItemsTask& task = Apply(1, "[]");
    // Level 1 only equals the target, so it is the empty list that completes the task, even before
    // its start.
    EXPECT_TRUE(task.CheckCompletion());
    task.Start();
    EXPECT_TRUE(task.TaskRequirements()->empty());
    EXPECT_TRUE(task.CheckCompletion());
}

TEST_F(ApplyItemsTest, CompletesOnceEveryItemIsAppliedInFull) {
    FakeObjectData& gate = PlaceGate(1);
    ApplyItemsTask& task = Apply(1, R"([{"_id": 10, "_amount": 5}, {"_id": 18, "_amount": 2}])");
    task.Start();
    auto& wood = dynamic_cast<ResourceTaskRequirement&>(*task.TaskRequirements()->at(0));
    // Held items count for the line, not for the task.
    inventory->Add(ItemId::Wood, 2, "Test");
    gate.applied[ItemId::Wood] = 3;
    // Adding zero leaves the held Wood at 2. Together with the 3 applied it covers the 5 asked, so
    // the line has nothing remaining.
    inventory->Add(ItemId::Wood, 0, "Test");
    EXPECT_EQ(wood.GetCountRemaining(), 0);
    EXPECT_FALSE(task.CheckCompletion());
    // The task counts applied items alone: 5 Wood and 2 Metal, with none of the held Wood
    // included.
    gate.applied[ItemId::Wood] = 5;
    gate.applied[ItemId::Metal] = 2;
    EXPECT_TRUE(task.CheckCompletion());
}

TEST_F(ApplyItemsTest, WithoutItsObjectThereAreNoLinesAndNoCompletion) {
    ApplyItemsTask& task = Apply(0, R"([{"_id": 10, "_amount": 5}])");
    task.Start();
    ASSERT_NE(task.TaskRequirements(), nullptr);
    EXPECT_TRUE(task.TaskRequirements()->empty());
    EXPECT_FALSE(task.CheckCompletion());
    EXPECT_EQ(*task.ProvideCameraTarget(), std::vector<ICameraFocusable*>{nullptr});
    // The missing object is reported once, although the start, the completion check and the camera
    // all ran without it.
    EXPECT_EQ(messages,
              std::vector<std::string>{"Object with id 201 of type IUpgradableObject is not found in the registry."});
}

TEST_F(ApplyItemsTest, OnlyItsOwnObjectsStateChangeRefreshesTheLines) {
    FakeObjectData& gate = PlaceGate(1);
    ApplyItemsTask& task = Apply(1, R"([{"_id": 10, "_amount": 5}])");
    task.Start();
    RaiseCounter line(task.TaskRequirements()->at(0)->RequirementUpdated());
    gate.applied[ItemId::Wood] = 5;
    // The data has already changed, so a task that ignored the id in the event would refresh its
    // line here.
    objects->stateChanged.Raise(OtherGate, UpgradableObjectState::Upgrading);
    EXPECT_EQ(line.count, 0);
    EXPECT_FALSE(task.TaskRequirements()->at(0)->IsCompleted().Value());
    objects->stateChanged.Raise(Gate, UpgradableObjectState::UpgradingNotStarted);
    // The task is already done by its applied items, so the lines are not asked.
    EXPECT_EQ(line.count, 0);
    // With 4 of 5 applied the task is open again, so the same event now reaches the line.
    gate.applied[ItemId::Wood] = 4;
    objects->stateChanged.Raise(Gate, UpgradableObjectState::UpgradingNotStarted);
    EXPECT_EQ(line.count, 1);
}

TEST_F(ApplyItemsTest, DisposeDropsTheSubscriptionsButKeepsTheProvider) {
    FakeObjectData& gate = PlaceGate(1);
    ApplyItemsTask& task = Apply(1, R"([{"_id": 10, "_amount": 5}])");
    task.Start();
    task.Dispose();
    EXPECT_EQ(objects->stateChanged.ListenerCount(), 0u);
    EXPECT_EQ(inventory->ItemChanged.ListenerCount(), 0u);
    ASSERT_NE(task.TaskDataRelatedProvider(), nullptr);
    EXPECT_FALSE(task.CheckCompletion());
    // A disposed task still reads the object's current data: level 2 is above the target of 1, so
    // the answer turns true.
    gate.level = 2;
    EXPECT_TRUE(task.CheckCompletion());
}

TEST_F(ApplyItemsTest, CameraTargetIsTheObject) {
    PlaceGate(1);
    ApplyItemsTask& task = Apply(1, "[]");
    // The task is never started here, so its camera target does not depend on Start.
    auto* object = SceneObjectsRegistry::Get<Tundralis::IUpgradableObject>(201, true);
    EXPECT_EQ(*task.ProvideCameraTarget(), std::vector<ICameraFocusable*>{object});
}

}  // namespace ApplyItemsTestsLocal
}  // namespace KindsTests
