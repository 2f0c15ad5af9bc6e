/*
 * Checks the task that asks for an object to be raised to a target level, running it against fake
 * models instead of a real scene. A test first writes the object's level, state and applied items,
 * then starts a task and compares its requirement lines, its completion and the blink component on
 * the object. The lines come from a cost table walked from the object's level up to the target,
 * while completion is read from the level itself. Assets are loaded once per test, on the first
 * request for a task.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

#include "tasks/kinds/UpgradeObjectTask.h"
#include "tasks/requirements/UpgradeObjectTaskRequirement.h"
#include "tests/tasks/KindsTestSupport.h"

namespace KindsTests {
namespace UpgradeObjectTestsLocal {

using Tundralis::ItemTypeAmountPair;
using Tundralis::UpgradableObjectId;
using Tundralis::UpgradableObjectState;

// The same number is written as _objectId in Declare and appears in the registry message expected
// for a missing object, so the three have to change together.
const auto Generator = static_cast<UpgradableObjectId>(301);
const auto OtherObject = static_cast<UpgradableObjectId>(302);

using Lines = std::vector<std::pair<ItemId, int>>;

class UpgradeObjectTest : public KindsFixture {
protected:
    UpgradeObjectTest() { objects = &models.Add<FakeUpgradableObjectsModel>(); }

    // The object's data at the level; its scene object only when placed.
    FakeObjectData& Data(int level, UpgradableObjectState state = UpgradableObjectState::UpgradingNotStarted) {
        // Indexing creates the entry on first use, so a test that never calls Data leaves the
        // object unknown to the model. Tests keep the returned reference and write progress
        // through it later; such a write raises no event.
        FakeObjectData& data = objects->objects[Generator];
        data.level = level;
        data.state = state;
        return data;
    }
    FakeUpgradableObject* Place() {
        auto* object = Spawn<FakeUpgradableObject>("Generator");
        object->id = Generator;
        SceneObjectsRegistry::Include<Tundralis::IUpgradableObject>(static_cast<int>(Generator), object);
        return object;
    }

    // A task asset for the object; every asset is written before the first task is made.
    void Declare(const std::string& name, int targetLevel, bool blink) {
        AddTask(name, "UpgradeObjectTaskSettings",
                R"("_objectId": 301, "_level": )" + std::to_string(targetLevel) +
                    R"(, "_makeTargetBlinkConstantly": )" + (blink ? "true" : "false"));
        _declared.push_back(name);
    }

    // Upgrades from level 1: wood and metal; from 2: wood again; from 3: nails.
    UpgradeObjectTask& Task(int targetLevel, bool blink = false, const std::string& name = "Upgrade") {
        // For a name already declared, the level and blink arguments have no effect, because
        // Declare has fixed the values. Task(2, false, "Second") then just picks the asset.
        if (std::find(_declared.begin(), _declared.end(), name) == _declared.end())
            Declare(name, targetLevel, blink);
        // A null table marks the first call. The asset is loaded empty and its rows are filled in
        // here, before any task is made, since a task's lines are drawn from them.
        if (table == nullptr) {
            AddAsset("Settings/Upgrades", "KindsTests.UpgradeTable", "{}");
            Load(R"("UpgradableObjects": "Settings/Upgrades")");
            table = settings->Local().UpgradableObjects<FakeUpgradeTable>();
            // The key holds the level an upgrade starts from, so going from 1 to 3 reads the rows
            // for 1 and 2 and not the row for 3.
            table->levels[{Generator, 1}] = {{ItemId::Wood, 5}, {ItemId::Metal, 2}};
            table->levels[{Generator, 2}] = {{ItemId::Wood, 3}};
            table->levels[{Generator, 3}] = {{ItemId::Nail, 4}};
        }
        return Make<UpgradeObjectTask>(name);
    }

    static Lines LinesOf(const UpgradeObjectTask& task) {
        Lines lines;
        for (const auto& entry : *task.TaskRequirements()) {
            const auto& line = dynamic_cast<const UpgradeObjectTaskRequirement&>(*entry);
            lines.emplace_back(line.ResourceId(), line.RequiredAmount());
        }
        return lines;
    }
    static UpgradeObjectTaskRequirement& Line(UpgradeObjectTask& task, size_t index) {
        return dynamic_cast<UpgradeObjectTaskRequirement&>(*task.TaskRequirements()->at(index));
    }
    static int Blinks(const Engine::Component& component) {
        int count = 0;
        // Components marked for destruction may still be in the list, so they are left out;
        // otherwise a blink just removed would be counted.
        for (const auto& other : component.GetGameObject()->Components())
            if (dynamic_cast<FakeBlink*>(other.get()) != nullptr && !other->IsMarkedForDestroy()) ++count;
        return count;
    }

    FakeUpgradableObjectsModel* objects = nullptr;
    FakeUpgradeTable* table = nullptr;

private:
    std::vector<std::string> _declared;
};

// ---- the level walk ----

struct WalkCase {
    const char* name;
    int level;
    UpgradableObjectState state;
    bool maxLevelReached;
    int target;
    Lines expected;
    // True for an empty list too, because the check starts from true and finds no unmet line.
    bool allMet;
};

class UpgradeObjectWalkTest : public UpgradeObjectTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(UpgradeObjectWalkTest, LinesSumTheUpgradesAhead) {
    const WalkCase& c = GetParam();
    FakeObjectData& data = Data(c.level, c.state);
    data.maxLevelReached = c.maxLevelReached;
    UpgradeObjectTask& task = Task(c.target);
    task.Start();
    ASSERT_NE(task.TaskRequirements(), nullptr);
    EXPECT_EQ(LinesOf(task), c.expected);
    bool allMet = true;
    for (const auto& line : *task.TaskRequirements()) allMet = allMet && line->IsCompleted().Value();
    EXPECT_EQ(allMet, c.allMet);
}

// Worked through the table: from 1 to 3 the sum is 5 + 3 wood and 2 metal. With the first upgrade
// running the walk begins at row 2, leaving 3 wood. From 3 to 6 only row 3 exists, so rows 4 and 5
// add nothing. At level 2 with the upgrade to 3 running no row is left, so the items of row 2 are
// listed with amount 0, which counts as met.
INSTANTIATE_TEST_SUITE_P(
    Walks, UpgradeObjectWalkTest,
    testing::Values(
        // Two levels needing wood: one line with the sum, in first-seen order.
        WalkCase{"TwoLevelsNeedingOneItemShareALine", 1, UpgradableObjectState::UpgradingNotStarted, false, 3,
                 {{ItemId::Wood, 8}, {ItemId::Metal, 2}}, false},
        WalkCase{"ARunningUpgradeStartsOneLevelUp", 1, UpgradableObjectState::Upgrading, false, 3,
                 {{ItemId::Wood, 3}}, false},
        WalkCase{"ALevelWithoutUpgradeIsSkipped", 3, UpgradableObjectState::UpgradingNotStarted, false, 6,
                 {{ItemId::Nail, 4}}, false},
        WalkCase{"ARunningLastUpgradeFallsBackToItsItemsAtZero", 2, UpgradableObjectState::Upgrading, false, 3,
                 {{ItemId::Wood, 0}}, true},
        WalkCase{"AMaxedObjectGetsNoFallback", 4, UpgradableObjectState::MaxLevelReached, true, 4, {}, true}),
    [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// ---- the lines and completion ----

TEST_F(UpgradeObjectTest, AppliedAndHeldItemsCountWhileFlyingOnesStillMiss) {
    FakeObjectData& data = Data(1);
    Declare("Second", 2, false);
    UpgradeObjectTask& task = Task(2);
    task.Start();
    UpgradeObjectTaskRequirement& wood = Line(task, 0);
    ASSERT_EQ(wood.ResourceId(), ItemId::Wood);
    EXPECT_EQ(wood.GetCountRemaining(), 5);
    // Of 5 wood, 2 are applied and 2 held, so 1 is missing. After 3 more are held the sum is 7,
    // and the remainder stops at 0 rather than going to -2.
    data.applied[ItemId::Wood] = 2;
    inventory->Add(ItemId::Wood, 2, "Test");
    EXPECT_EQ(wood.GetCountRemaining(), 1);
    EXPECT_FALSE(wood.IsCompleted().Value());
    inventory->Add(ItemId::Wood, 3, "Test");
    EXPECT_TRUE(wood.IsCompleted().Value());
    EXPECT_EQ(wood.GetCountRemaining(), 0);

    auto& flying = models.Add<FakeFlyingResources>();
    UpgradeObjectTask& second = Task(2, false, "Second");
    second.Start();
    // Pending items are taken off the held ones: 2 applied and 5 held less 3 flying make 4 of 5,
    // so 1 is missing.
    flying.SetPending(ItemId::Wood, 3);
    EXPECT_EQ(Line(second, 0).GetCountRemaining(), 1);
    EXPECT_FALSE(Line(second, 0).IsCompleted().Value());
}

TEST_F(UpgradeObjectTest, OnlyTheObjectsLevelCompletesTheTask) {
    FakeObjectData& data = Data(1);
    UpgradeObjectTask& task = Task(2);
    task.Start();
    data.applied[ItemId::Wood] = 5;
    data.applied[ItemId::Metal] = 2;
    objects->stateChanged.Raise(Generator, UpgradableObjectState::UpgradingNotStarted);
    EXPECT_TRUE(Line(task, 0).IsCompleted().Value());
    EXPECT_TRUE(Line(task, 1).IsCompleted().Value());
    EXPECT_FALSE(task.IsCompleted());
    // No event follows this write, yet completion is seen at once, so it is read from the object's
    // level when asked.
    data.level = 2;
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.CheckCompletion());
}

TEST_F(UpgradeObjectTest, OnlyListedItemsAndItsOwnObjectRefreshTheLines) {
    FakeObjectData& data = Data(1);
    UpgradeObjectTask& task = Task(2);
    task.Start();
    RaiseCounter updated(task.RequirementsUpdated());
    inventory->Add(ItemId::Nail, 1, "Test");
    EXPECT_EQ(updated.count, 0);
    inventory->Add(ItemId::Metal, 2, "Test");
    EXPECT_GT(updated.count, 0);
    EXPECT_TRUE(Line(task, 1).IsCompleted().Value());

    data.applied[ItemId::Wood] = 5;
    // The wood is already fully applied, so the line would turn met here if events of other
    // objects were accepted.
    objects->stateChanged.Raise(OtherObject, UpgradableObjectState::Upgrading);
    EXPECT_FALSE(Line(task, 0).IsCompleted().Value());
    objects->stateChanged.Raise(Generator, UpgradableObjectState::UpgradingNotStarted);
    EXPECT_TRUE(Line(task, 0).IsCompleted().Value());

    // Disposing has to drop both subscriptions, or the models would go on calling a task that is
    // gone.
    task.Dispose();
    EXPECT_EQ(inventory->ItemChanged.ListenerCount(), 0u);
    EXPECT_EQ(objects->stateChanged.ListenerCount(), 0u);
}

// The lines are rebuilt from the object's saved level and applied items, so a
// task made again after a reload shows the progress made before it.
TEST_F(UpgradeObjectTest, ATaskMadeAgainOverSavedDataKeepsTheProgress) {
    FakeObjectData& data = Data(1);
    Declare("Reloaded", 3, false);
    UpgradeObjectTask& before = Task(3);
    before.Start();
    EXPECT_EQ(LinesOf(before), (Lines{{ItemId::Wood, 8}, {ItemId::Metal, 2}}));
    before.Dispose();
    // The first upgrade finished; two wood already went into the next one.
    data.level = 2;
    // Row 2 asks for 3 wood and 2 are applied: the line keeps its required amount of 3 and only
    // the remainder falls to 1.
    data.applied[ItemId::Wood] = 2;
    UpgradeObjectTask& after = Task(3, false, "Reloaded");
    after.Start();
    EXPECT_EQ(LinesOf(after), (Lines{{ItemId::Wood, 3}}));
    EXPECT_EQ(Line(after, 0).GetCountRemaining(), 1);
    EXPECT_FALSE(after.IsCompleted());
}

TEST_F(UpgradeObjectTest, AMissingObjectIsLoggedOnceAndTheTaskNeverCompletes) {
    UpgradeObjectTask& task = Task(2, true);
    task.Start();
    ASSERT_NE(task.TaskRequirements(), nullptr);
    EXPECT_TRUE(task.TaskRequirements()->empty());
    // An empty list has no unmet line, yet the task stays open because there is no object level to
    // reach the target.
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(task.CheckCompletion());
    EXPECT_EQ(task.GetLogString(), "Fix object " + Tundralis::UpgradableObjectIdText(Generator));
    inventory->Add(ItemId::Wood, 1, "Test");
    objects->stateChanged.Raise(Generator, UpgradableObjectState::Upgrading);
    EXPECT_EQ(objects->loggedLookups, 1);
    // The camera asks the scene registry, which names what it misses.
    EXPECT_EQ(*task.ProvideCameraTarget(), std::vector<ICameraFocusable*>{nullptr});
    EXPECT_EQ(messages,
              std::vector<std::string>{"Object with id 301 of type IUpgradableObject is not found in the registry."});
}

// ---- blinking ----

TEST_F(UpgradeObjectTest, BlinksUntilCompleteAndRemovesOnlyTheBlinkItAdded) {
    FakeObjectData& data = Data(1);
    FakeUpgradableObject* object = Place();
    Declare("Kept", 3, true);
    UpgradeObjectTask& task = Task(2, true);
    task.Start();
    EXPECT_EQ(Blinks(*object), 1);
    EXPECT_FALSE(Line(task, 0).IsCompleted().Value());
    data.level = 2;
    task.Complete();
    EXPECT_EQ(Blinks(*object), 0);

    // This blink was there before the task started. Start adds no second one, and Complete must
    // leave it, so the count stays at 1 throughout.
    object->GetGameObject()->AddComponent<FakeBlink>();
    UpgradeObjectTask& kept = Task(3, true, "Kept");
    kept.Start();
    EXPECT_EQ(Blinks(*object), 1);
    data.level = 3;
    kept.Complete();
    EXPECT_EQ(Blinks(*object), 1);
}

TEST_F(UpgradeObjectTest, ABlinkingTaskOverARunningUpgradeForceCompletesItsLines) {
    Data(1, UpgradableObjectState::Upgrading);
    Place();
    Declare("Plain", 3, false);
    UpgradeObjectTask& blinking = Task(3, true);
    blinking.Start();
    ASSERT_EQ(LinesOf(blinking), (Lines{{ItemId::Wood, 3}}));
    // No wood is held or applied; the line is met only because the task blinks and the upgrade is
    // running at the start.
    EXPECT_TRUE(Line(blinking, 0).IsCompleted().Value());
    // Without blinking the running upgrade leaves the lines to the items.
    UpgradeObjectTask& plain = Task(3, false, "Plain");
    plain.Start();
    EXPECT_FALSE(Line(plain, 0).IsCompleted().Value());
}

}  // namespace UpgradeObjectTestsLocal
}  // namespace KindsTests
