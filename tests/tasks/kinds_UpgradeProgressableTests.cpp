/*
 * Runs the task that asks for a progressable to be upgraded to a target level against fakes for
 * its level, its upgrade costs and its workshop. Tests set the level, state or running upgrade
 * before Start to shape the requirement lines, then change them or raise the start event to see
 * how the lines react. The first request for a task loads the assets and fills the cost table.
 * Completion follows the progressable's level, not the lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tasks/IProgressableUpgradeSettings.h"
#include "tasks/IProgressableWorkshop.h"
#include "tasks/kinds/IProgressableUpgrades.h"
#include "tasks/kinds/ProgressableId.h"
#include "tasks/kinds/UpgradeProgressableTask.h"
#include "tasks/requirements/UpgradeProgressableTaskItemRequirement.h"
#include "tests/tasks/KindsTestSupport.h"

namespace KindsTests {
namespace UpgradeProgressableTestsLocal {

using Tundralis::ItemTypeAmountPair;
using Tundralis::ProcessingState;
using Tundralis::ProgressableId;

// Equals the _progressableId written by Declare and the id under which the workshop is registered.
const auto Stove = static_cast<ProgressableId>(11);
const auto OtherProgressable = static_cast<ProgressableId>(12);

using Lines = std::vector<std::pair<ItemId, int>>;

class FakeUpgrading : public Tundralis::IUpgradingProgressable {
public:
    ProgressableId Id() const override { return Stove; }
    int TargetLevel() const override { return 0; }
    std::int64_t DoneTime() const override { return 0; }
    bool IsDone() const override { return false; }
};

// One progressable's level, state and running upgrade.
class FakeProgressables : public Tundralis::ModelBase, public Tundralis::IProgressableUpgrades {
public:
    int level = 1;
    int maxLevel = 10;
    ProcessingState state = ProcessingState::Idle;
    // Independent of state. The walk cases vary state alone, while the force-completion tests set
    // this flag and leave state at Idle.
    bool upgrading = false;
    Engine::Event<ProgressableId> started;

    int GetCurrentLevel(ProgressableId id) const override { return id == Stove ? level : 1; }
    // Derived from the level, so level 4 with maxLevel 4 is maxed, while the walk cases with
    // maxLevel 10 are not.
    bool CheckMaxLevelReached(ProgressableId id) const override { return GetCurrentLevel(id) >= maxLevel; }
    ProcessingState GetProgressableState(ProgressableId id) const override {
        return id == Stove ? state : ProcessingState::Idle;
    }
    const Tundralis::IUpgradingProgressable* GetUpgradingProgressable(ProgressableId id) const override {
        return id == Stove && upgrading ? &_record : nullptr;
    }
    Engine::Event<ProgressableId>& UpgradeStarted() override { return started; }

private:
    FakeUpgrading _record;
};

// (progressable, level reached) -> items, filled by the test after loading.
class FakeProgressableUpgrades : public Engine::ScriptableObject, public Tundralis::IProgressableUpgradeSettings {
public:
    ENGINE_CLASS(FakeProgressableUpgrades, ScriptableObject)
    std::map<std::pair<ProgressableId, int>, std::vector<ItemTypeAmountPair>> levels;

    const std::vector<ItemTypeAmountPair>* GetUpgradeForLevel(ProgressableId id, int level) const override {
        auto found = levels.find({id, level});
        return found != levels.end() ? &found->second : nullptr;
    }
};

class FakeWorkshop : public Engine::Component, public Tundralis::IProgressableWorkshop {};

class UpgradeProgressableTest : public KindsFixture {
protected:
    UpgradeProgressableTest() {
        // The name has to equal the class name given to AddAsset, and the registration has to come
        // before Load, which creates the asset from it.
        Engine::TypeRegistry::Global().Register<FakeProgressableUpgrades>("KindsTests.ProgressableUpgrades");
        progressables = &models.Add<FakeProgressables>();
    }

    void Declare(const std::string& name, int targetLevel) {
        AddTask(name, "UpgradeProgressableTaskSettings",
                R"("_progressableId": 11, "_level": )" + std::to_string(targetLevel));
        _declared.push_back(name);
    }

    // Upgrades reaching level 2: wood and metal; 3: wood again; 4: nails.
    UpgradeProgressableTask& Task(int targetLevel, const std::string& name = "Upgrade") {
        // An undeclared name is declared on the spot, in time for the first load only; a second
        // task, such as Reloaded, is declared by the test beforehand.
        if (std::find(_declared.begin(), _declared.end(), name) == _declared.end()) Declare(name, targetLevel);
        if (table == nullptr) {
            AddAsset("Settings/Progressables", "KindsTests.ProgressableUpgrades", "{}");
            Load(R"("Progressables": "Settings/Progressables")");
            table = settings->Local().Progressables<FakeProgressableUpgrades>();
            // Rows are keyed by the level an upgrade leads to, so a walk from level 1 to 3 reads
            // rows 2 and 3: 5 + 3 wood and 2 metal.
            table->levels[{Stove, 2}] = {{ItemId::Wood, 5}, {ItemId::Metal, 2}};
            table->levels[{Stove, 3}] = {{ItemId::Wood, 3}};
            table->levels[{Stove, 4}] = {{ItemId::Nail, 4}};
        }
        return Make<UpgradeProgressableTask>(name);
    }

    static Lines LinesOf(const UpgradeProgressableTask& task) { return RequiredLines<UpgradeProgressableTaskItemRequirement>(task); }
    static bool AllMet(const UpgradeProgressableTask& task) { return AllLinesMet(task); }

    FakeProgressables* progressables = nullptr;
    FakeProgressableUpgrades* table = nullptr;

private:
    std::vector<std::string> _declared;
};

struct WalkCase {
    const char* name;
    int level;
    ProcessingState state;
    int maxLevel;
    int target;
    Lines expected;
    bool allMet;
};

class UpgradeProgressableWalkTest : public UpgradeProgressableTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(UpgradeProgressableWalkTest, LinesSumTheUpgradesUpToTheTarget) {
    const WalkCase& c = GetParam();
    progressables->level = c.level;
    progressables->state = c.state;
    progressables->maxLevel = c.maxLevel;
    UpgradeProgressableTask& task = Task(c.target);
    task.Start();
    ASSERT_NE(task.TaskRequirements(), nullptr);
    EXPECT_EQ(LinesOf(task), c.expected);
    EXPECT_EQ(AllMet(task), c.allMet);
}

// InProgress and Complete both push the first row one further. At level 2 with Complete and target
// 4 the walk begins at row 4, giving 4 nails. At level 2 with InProgress and target 3 it would
// begin past the target, so the items of row 3 appear with amount 0 and count as met. The maxed
// case has no line at all, which also counts as met.
INSTANTIATE_TEST_SUITE_P(
    Walks, UpgradeProgressableWalkTest,
    testing::Values(
        // A progressable never upgraded is at level 1: its walk starts at 2 and includes the target.
        WalkCase{"TwoLevelsNeedingOneItemShareALine", 1, ProcessingState::Idle, 10, 3,
                 {{ItemId::Wood, 8}, {ItemId::Metal, 2}}, false},
        WalkCase{"ARunningUpgradeStartsOneLevelFurther", 1, ProcessingState::InProgress, 10, 3,
                 {{ItemId::Wood, 3}}, false},
        WalkCase{"AnUnclaimedUpgradeStartsOneLevelFurther", 2, ProcessingState::Complete, 10, 4,
                 {{ItemId::Nail, 4}}, false},
        WalkCase{"ARunningLastUpgradeFallsBackToTheNextItemsAtZero", 2, ProcessingState::InProgress, 10, 3,
                 {{ItemId::Wood, 0}}, true},
        WalkCase{"AMaxedProgressableGetsNoFallback", 4, ProcessingState::Idle, 4, 4, {}, true}),
    [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST_F(UpgradeProgressableTest, HeldItemsCountWhileFlyingOnesStillMissAndTheLevelCompletes) {
    auto& flying = models.Add<FakeFlyingResources>();
    UpgradeProgressableTask& task = Task(2);
    task.Start();
    auto& wood = dynamic_cast<UpgradeProgressableTaskItemRequirement&>(*task.TaskRequirements()->at(0));
    inventory->Add(ItemId::Wood, 5, "Test");
    EXPECT_TRUE(wood.IsCompleted().Value());
    // Held items still flying are taken off: 5 held less 2 pending leaves 3 of 5. The line falls
    // from met to unmet although the inventory has not changed.
    flying.SetPending(ItemId::Wood, 2);
    EXPECT_EQ(wood.GetCountRemaining(), 2);
    EXPECT_FALSE(wood.IsCompleted().Value());
    EXPECT_FALSE(task.IsCompleted());
    // The level alone decides: no metal was collected and the wood line is unmet, yet the task is
    // complete.
    progressables->level = 2;
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetLogString(), "Upgrade progressable " + Tundralis::ProgressableIdName(Stove));
}

TEST_F(UpgradeProgressableTest, OnlyItsOwnUpgradeStartForceCompletesAndStopsItemUpdates) {
    UpgradeProgressableTask& task = Task(3);
    task.Start();
    progressables->started.Raise(OtherProgressable);
    EXPECT_FALSE(AllMet(task));
    progressables->upgrading = true;
    progressables->started.Raise(Stove);
    EXPECT_TRUE(AllMet(task));
    // While it runs, item changes leave the force-completed lines alone.
    RaiseCounter updated(task.RequirementsUpdated());
    inventory->Add(ItemId::Wood, 1, "Test");
    EXPECT_EQ(updated.count, 0);
    task.Dispose();
    EXPECT_EQ(progressables->started.ListenerCount(), 0u);
    EXPECT_EQ(inventory->ItemChanged.ListenerCount(), 0u);
}

TEST_F(UpgradeProgressableTest, StartingOverARunningUpgradeForceCompletesTheLines) {
    progressables->upgrading = true;
    UpgradeProgressableTask& task = Task(3);
    task.Start();
    // Needed because AllMet is also true for a task without lines. State is still Idle, so the
    // walk begins at row 2 as usual.
    ASSERT_FALSE(task.TaskRequirements()->empty());
    EXPECT_TRUE(AllMet(task));
}

// The lines come from the saved level, so a task made again after a reload shows the progress made before it.
TEST_F(UpgradeProgressableTest, ATaskMadeAgainOverASavedLevelKeepsTheProgress) {
    Declare("Reloaded", 4);
    UpgradeProgressableTask& before = Task(4);
    before.Start();
    EXPECT_EQ(LinesOf(before), (Lines{{ItemId::Wood, 8}, {ItemId::Metal, 2}, {ItemId::Nail, 4}}));
    before.Dispose();
    // With level 3 saved only row 4 lies ahead, so wood and metal vanish from the lines rather
    // than showing as met.
    progressables->level = 3;
    UpgradeProgressableTask& after = Task(4, "Reloaded");
    after.Start();
    EXPECT_EQ(LinesOf(after), (Lines{{ItemId::Nail, 4}}));
}

TEST_F(UpgradeProgressableTest, CameraTargetIsTheWorkshopAndAMissingOneIsNamed) {
    UpgradeProgressableTask& task = Task(2);
    // The task is not started: the target can be asked for before that. A missing workshop gives a
    // list holding one null, not an empty list.
    EXPECT_EQ(*task.ProvideCameraTarget(), std::vector<ICameraFocusable*>{nullptr});
    EXPECT_EQ(messages,
              std::vector<std::string>{"Object with id 11 of type IProgressableWorkshop is not found in the registry."});
    auto* workshop = Spawn<FakeWorkshop>("Stove");
    SceneObjectsRegistry::Include<Tundralis::IProgressableWorkshop>(11, workshop);
    // The same task now finds the workshop, so the earlier null was not kept.
    EXPECT_EQ(*task.ProvideCameraTarget(), std::vector<ICameraFocusable*>{workshop});
}

}  // namespace UpgradeProgressableTestsLocal
}  // namespace KindsTests
