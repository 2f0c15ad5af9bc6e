/*
 * Exercises the tasks that ask the player to reach a combat stat, a global stat or a craftable's
 * level, along with two of their view models. The fixture describes a small catalogue and its
 * recipes in JSON, adds fake models and registers a fake gun shop trader. A test declares its
 * task, makes it through Task, hands out weapons through Own and starts it; trades and level gains
 * then go through the craft model and the equipment. What is checked is the suggested workshop,
 * the requirement lines and completion. Declaring comes first, because both Task and Own load the
 * content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/IMultiCrafter.h"
#include "crafting/IWorkshopInfo.h"
#include "framework/BraskLogCapture.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "tasks/kinds/IBaseLevelUpgradesInfo.h"
#include "tasks/kinds/IWeaponAcquireOrder.h"
#include "tasks/kinds/IWeaponTraderInfo.h"
#include "tasks/kinds/ReachCombatStatTask.h"
#include "tasks/kinds/ReachCraftableLevelTask.h"
#include "tasks/kinds/ReachGlobalStatTask.h"
#include "tasks/requirements/CraftTaskRequirement.h"
#include "tasks/view_models/ReachCombatStatTaskViewModel.h"
#include "tasks/view_models/ReachCraftableLevelTaskViewModel.h"
#include "tests/tasks/KindsTestSupport.h"

namespace KindsTests {
namespace StatTasksTestsLocal {

using Tundralis::CraftModel;
using Tundralis::CrafterId;
using Tundralis::WorkshopId;

using Lines = std::vector<std::pair<ItemId, int>>;

// Gives the trader's list something to point to. The id is fixed at construction, so a different
// offer needs new entries.
class WorkshopEntry : public Tundralis::IWorkshopInfo {
public:
    explicit WorkshopEntry(Tundralis::WorkshopId id) : _id(id) {}
    Tundralis::WorkshopId WorkshopId() const override { return _id; }

private:
    Tundralis::WorkshopId _id;
};

// A trader of the scene with its workshops in authored order.
class FakeTrader : public Engine::Component,
                   public Tundralis::IMultiCrafter,
                   public Tundralis::ICrafterNPC,
                   public ICameraFocusable {
public:
    // Tests may change this to turn the same trader into another crafter. The registry key is
    // separate, so the trader must also be included again under the new id.
    Tundralis::CrafterId crafter = Tundralis::CrafterId::GunShop;
    // Owns the objects that infos points to. The two vectors run in parallel and have to be
    // cleared together, or infos is left with dangling pointers.
    std::vector<std::unique_ptr<WorkshopEntry>> entries;
    std::vector<const Tundralis::IWorkshopInfo*> infos;

    // Appends to the present offer and keeps the given order, which the suggestion tests depend
    // on. To replace the offer, clear both vectors first.
    void Offer(std::vector<WorkshopId> workshops) {
        for (WorkshopId workshop : workshops) {
            entries.push_back(std::make_unique<WorkshopEntry>(workshop));
            // The pointer is to the heap object, not to the vector's slot, so it stays valid when
            // entries grows and moves its elements.
            infos.push_back(entries.back().get());
        }
    }
    const Tundralis::IObjectLockableByTask* LockableObject() const override { return nullptr; }
    Tundralis::CrafterId CrafterId() const override { return crafter; }
    Tundralis::CrafterType CrafterType() const override { return Tundralis::CrafterType{}; }
    const Engine::ScriptableObject* NpcSettings() const override { return nullptr; }
    const std::vector<const Tundralis::IWorkshopInfo*>& WorkshopsInfo() const override { return infos; }
};

class FakeAcquireOrder : public Tundralis::ModelBase, public Tundralis::IWeaponAcquireOrder {
public:
    // A higher index means the weapon was acquired later. Tests fill this by hand, since Own does
    // not touch it.
    std::map<ItemId, int> order;
    // Looks up without inserting, and answers -1 for a weapon that has no index, which keeps it
    // apart from 0, the first weapon acquired.
    int GetWeaponAcquireIndex(ItemId weapon) const override {
        auto found = order.find(weapon);
        return found != order.end() ? found->second : -1;
    }
};

// Holds the suggestion that the combat stat task writes, so a test can compare it with the task's
// own answer.
class FakeTraderInfo : public Tundralis::ModelBase, public Tundralis::IWeaponTraderInfo {
public:
    WorkshopId last = WorkshopId::None;
    WorkshopId LastSuggestedUpgradeWorkshop() const override { return last; }
    void SetLastSuggestedUpgradeWorkshop(WorkshopId workshop) override { last = workshop; }
};

// The counterpart of FakeTraderInfo for base level tasks. It is kept apart so that each kind of
// task can be checked against its own record; a test can also seed it to stand for an earlier
// suggestion.
class FakeBaseInfo : public Tundralis::ModelBase, public Tundralis::IBaseLevelUpgradesInfo {
public:
    WorkshopId last = WorkshopId::None;
    WorkshopId LastSuggestedUpgradeWorkshop() const override { return last; }
    void SetLastSuggestedUpgradeWorkshop(WorkshopId workshop) override { last = workshop; }
};

// Three handguns and a shotgun, each with upgrade recipes at the gun shop:
// two for the block handgun, one (maxed out) for the revolver.
class StatTasksTest : public KindsFixture {
protected:
    StatTasksTest() {
        // The constructor only fills in the settings and loads nothing, so a test can still
        // declare tasks afterwards.
        withEquipment = true;
        // The block handgun's power of 10 is what the tests count on: it passes a target of 5,
        // meets 10 exactly and is far from 500, which even all four guns together (10 + 15 + 15 +
        // 12 = 52) would not reach. The shotgun alone starts at level 2, so it loses to a level 1
        // handgun when the lowest level is sought.
        catalogueJson = R"({
            "_resources": [
                {"_id": "Wood", "_namePlural": "Wood"}, {"_id": "Metal", "_namePlural": "Metal"},
                {"_id": "Nail", "_namePlural": "Nails"}],
            "_guns": [
                {"_id": "Handgun_block", "_category": "Equipment", "_equipmentSlot": "Gun", "_startingLevel": 1,
                 "_startingWeaponPower": 10},
                {"_id": "Handgun_tactical", "_category": "Equipment", "_equipmentSlot": "Gun", "_startingLevel": 1,
                 "_startingWeaponPower": 15},
                {"_id": "Handgun_Revolver", "_category": "Equipment", "_equipmentSlot": "Gun", "_startingLevel": 1,
                 "_startingWeaponPower": 15},
                {"$type": "Tundralis.ShotgunSettings", "_id": "Shotgun_classic", "_category": "Equipment",
                 "_equipmentSlot": "Gun", "_startingLevel": 2, "_startingWeaponPower": 12}]
        })";
        craftType = "Tundralis.CraftSettings";
        // The upgrade recipes differ in resource or count, so the lines a task shows tell which
        // recipe it took. The tactical handgun's upgrade sits at GunShop_Handgun_block4, so a
        // weapon must be matched by the recipe's item id and not by the workshop's name.
        craftFields = R"({
            "_items": [
                {"_itemId": "Nail", "_workshopId": "MechanicCraft_Nails", "_requirements": {"_items": [{"_id": "Wood", "_count": 2}]}},
                {"_itemId": "Metal", "_workshopId": "MechanicCraft_Bolts", "_requirements": {"_items": [{"_id": "Nail", "_count": 4}]}}],
            "_equipmentUpgrades": [
                {"$type": "Tundralis.WeaponUpgradeCraftSettings", "fields": {"_itemId": "Handgun_block",
                 "_workshopId": "GunShop_Handgun_block2", "_craftType": "WeaponUpgrade",
                 "_requirements": {"_items": [{"_id": "Wood", "_count": 3}]}}},
                {"$type": "Tundralis.WeaponUpgradeCraftSettings", "fields": {"_itemId": "Handgun_block",
                 "_workshopId": "GunShop_Handgun_block3", "_craftType": "WeaponUpgrade",
                 "_requirements": {"_items": [{"_id": "Wood", "_count": 50}]}}},
                {"$type": "Tundralis.WeaponUpgradeCraftSettings", "fields": {"_itemId": "Handgun_tactical",
                 "_workshopId": "GunShop_Handgun_block4", "_craftType": "WeaponUpgrade",
                 "_requirements": {"_items": [{"_id": "Metal", "_count": 2}]}}},
                {"$type": "Tundralis.WeaponUpgradeCraftSettings", "fields": {"_itemId": "Handgun_Revolver",
                 "_workshopId": "GunShop_Handgun_revolver", "_craftType": "WeaponUpgrade", "_isMaxedOut": true,
                 "_requirements": {"_items": [{"_id": "Nail", "_count": 1}]}}},
                {"$type": "Tundralis.WeaponUpgradeCraftSettings", "fields": {"_itemId": "Shotgun_classic",
                 "_workshopId": "GunShop_Shotgun_classic", "_craftType": "WeaponUpgrade",
                 "_requirements": {"_items": [{"_id": "Nail", "_count": 6}]}}}]
        })";
        acquire = &models.Add<FakeAcquireOrder>();
        traderInfo = &models.Add<FakeTraderInfo>();
        baseInfo = &models.Add<FakeBaseInfo>();
        trader = Spawn<FakeTrader>("GunShop");
        // The order matters: block2 stands before block3, and the tests expect the earlier of the
        // two to be suggested for the block handgun.
        trader->Offer({WorkshopId::GunShop_Handgun_block2, WorkshopId::GunShop_Handgun_block3,
                       WorkshopId::GunShop_Handgun_block4, WorkshopId::GunShop_Handgun_revolver,
                       WorkshopId::GunShop_Shotgun_classic});
        // Here the trader is registered for the gun shop only. A test that needs one for base
        // level upgrades includes it itself.
        SceneObjectsRegistry::Include<Tundralis::IMultiCrafter>(static_cast<int>(CrafterId::GunShop), trader);
    }

    // Counts the guid up before use, so tasks of one test get 1, 2 and so on and never share one.
    void Declare(const std::string& name, const std::string& kind, const std::string& fields) {
        AddTask(name, kind, fields, ++_guid);
    }
    // Loads the content, makes sure the craft model exists, and only then makes the task, so the
    // task can find the craft model among the models. Later calls reuse the same craft model and
    // with it the trades already recorded.
    template <typename T>
    T& Task(const std::string& name) {
        // Has to run before the lines below, which dereference the craft settings and the
        // inventory. Own calls it too, so it runs more than once in a test.
        Load();
        if (crafts == nullptr) {
            crafts = &models.Add<CraftModel>(*craftSettings, *inventory, CraftModel::Collaborators{});
            crafts->LoadSync();
        }
        return Make<T>(name);
    }
    // Creates a gun of the given id and returns the first one the manager lists under that id, so
    // the result is clearly the new gun only if none was owned before. It may be called before or
    // after a task starts, and the tests use both orders.
    Tundralis::Equipment& Own(ItemId gun) {
        Load();
        auto& equipment = *dynamic_cast<Tundralis::EquipmentManager*>(inventory->EquipmentManager());
        equipment.CreateNewEquipment("Test", gun, false);
        return *equipment.GetAllEquipmentWithId(gun).front();
    }

    FakeAcquireOrder* acquire = nullptr;
    FakeTraderInfo* traderInfo = nullptr;
    FakeBaseInfo* baseInfo = nullptr;
    FakeTrader* trader = nullptr;
    CraftModel* crafts = nullptr;
    // Lives as long as the fixture, so errors logged while a task is made or started can still be
    // checked afterwards.
    Brask::BraskLogCapture log;

private:
    int _guid = 0;
};

// One starting situation and the suggestion expected from it. A case that expects None also
// expects no lines.
struct SuggestionCase {
    const char* name;
    std::vector<ItemId> owned;         // in acquiring order
    // Workshops already traded at the gun shop when the task starts.
    std::vector<WorkshopId> traded;
    WorkshopId expected;
    Lines lines;
};

class CombatSuggestionTest : public StatTasksTest, public testing::WithParamInterface<SuggestionCase> {};

// The target of 500 is out of reach for the guns owned, so the task is never completed and has to
// look for an upgrade.
TEST_P(CombatSuggestionTest, TheUpgradeOfTheLowestOwnedWeaponIsSuggested) {
    const SuggestionCase& c = GetParam();
    Declare("Power", "ReachCombatStatTaskSettings", R"("_combatStat": "WeaponPower", "_requiredValue": 500, "_crafterId": "GunShop")");
    auto& task = Task<ReachCombatStatTask>("Power");
    for (size_t i = 0; i < c.owned.size(); ++i) {
        Own(c.owned[i]);
        // The position in the case's list becomes the acquire index, which decides between weapons
        // of equal level.
        acquire->order[c.owned[i]] = static_cast<int>(i);
    }
    // Trades are recorded before Start so that the first list already takes them into account. A
    // trade made after the start has its own test below.
    for (WorkshopId workshop : c.traded) crafts->AddTradedWorkshop(CrafterId::GunShop, workshop);
    task.Start();
    EXPECT_EQ(task.SuggestedWorkshop(), c.expected);
    // The task also stores its suggestion in the shared trader info. Where None is expected, the
    // record simply keeps its initial value.
    EXPECT_EQ(traderInfo->last, c.expected);
    EXPECT_EQ(RequiredLines<CraftTaskRequirement>(task), c.lines);
}

// In the first case both handguns are level 1 with indices 0 and 1, so the tactical one wins and
// its recipe asks for 2 Metal. Once block4 is traded, the block handgun is next, with 3 Wood from
// block2; the 50 Wood of block3 never show. Against the shotgun, the block handgun wins by level 1
// to 2 although it was acquired first.
INSTANTIATE_TEST_SUITE_P(
    Suggestions, CombatSuggestionTest,
    testing::Values(
        SuggestionCase{"EqualLevelsGoToTheWeaponAcquiredLater", {ItemId::Handgun_block, ItemId::Handgun_tactical}, {},
                       WorkshopId::GunShop_Handgun_block4, {{ItemId::Metal, 2}}},
        SuggestionCase{"OnlyTheFirstWorkshopOfAnItemCounts", {ItemId::Handgun_block}, {},
                       WorkshopId::GunShop_Handgun_block2, {{ItemId::Wood, 3}}},
        SuggestionCase{"ATradedWorkshopIsSkipped", {ItemId::Handgun_block, ItemId::Handgun_tactical},
                       {WorkshopId::GunShop_Handgun_block4}, WorkshopId::GunShop_Handgun_block2, {{ItemId::Wood, 3}}},
        SuggestionCase{"AMaxedUpgradeIsSkipped", {ItemId::Handgun_Revolver}, {}, WorkshopId::None, {}},
        SuggestionCase{"TheLowestLevelWinsOverALaterAcquiredWeapon", {ItemId::Handgun_block, ItemId::Shotgun_classic}, {},
                       WorkshopId::GunShop_Handgun_block2, {{ItemId::Wood, 3}}},
        SuggestionCase{"NoOwnedWeaponSuggestsNone", {}, {}, WorkshopId::None, {}}),
    [](const testing::TestParamInfo<SuggestionCase>& info) { return std::string(info.param.name); });

// Listeners to the update are meant to find the new lines in place, so the order of the two events
// is checked as well as their number.
TEST_F(StatTasksTest, ATradeRebuildsTheListThenReportsTheUpdate) {
    Declare("Power", "ReachCombatStatTaskSettings", R"("_combatStat": "WeaponPower", "_requiredValue": 500, "_crafterId": "GunShop")");
    auto& task = Task<ReachCombatStatTask>("Power");
    Own(ItemId::Handgun_block);
    Own(ItemId::Handgun_tactical);
    acquire->order = {{ItemId::Handgun_block, 0}, {ItemId::Handgun_tactical, 1}};
    task.Start();
    ASSERT_EQ(task.SuggestedWorkshop(), WorkshopId::GunShop_Handgun_block4);
    std::vector<std::string> events;
    // Subscribed after Start, so events raised while the first list is built are not recorded.
    Engine::Subscription rebuilt(task.RequirementsRebuilt(), [&] { events.push_back("rebuilt"); });
    Engine::Subscription updated(task.RequirementsUpdated(), [&] { events.push_back("updated"); });
    // The tactical handgun has no untraded recipe after this, so the suggestion moves to the block
    // handgun at block2 with its 3 Wood.
    crafts->AddTradedWorkshop(CrafterId::GunShop, WorkshopId::GunShop_Handgun_block4);
    EXPECT_EQ(events, (std::vector<std::string>{"rebuilt", "updated"}));
    EXPECT_EQ(task.SuggestedWorkshop(), WorkshopId::GunShop_Handgun_block2);
    EXPECT_EQ(RequiredLines<CraftTaskRequirement>(task), (Lines{{ItemId::Wood, 3}}));
}

// The block handgun's power of 10 is already above the target of 5 when the task starts.
TEST_F(StatTasksTest, AStatReachedAtTheStartMeetsTheListWithoutARebuildAndCompletes) {
    Declare("Power", "ReachCombatStatTaskSettings", R"("_combatStat": "WeaponPower", "_requiredValue": 5, "_crafterId": "GunShop")");
    auto& task = Task<ReachCombatStatTask>("Power");
    Own(ItemId::Handgun_block);
    // Attached before Start, since a rebuild during the start is exactly what must not happen.
    RaiseCounter rebuilt(task.RequirementsRebuilt());
    task.Start();
    EXPECT_EQ(rebuilt.count, 0);
    EXPECT_TRUE(task.IsCompleted());
    // None is expected even though the owned handgun still has untraded recipes: with the stat
    // reached there is nothing left to suggest.
    EXPECT_EQ(task.SuggestedWorkshop(), WorkshopId::None);
    EXPECT_EQ(task.GetLogString(), "Reach 5 WeaponPower");
}

// The list must be empty rather than null, as it is dereferenced here. Completion does not depend
// on the lines: a gun given after the start brings the power to exactly 10, and meeting the target
// is enough.
TEST_F(StatTasksTest, AnotherTraderShowsNoLinesYetCompletesOnItsStat) {
    Declare("Power", "ReachCombatStatTaskSettings", R"("_combatStat": "WeaponPower", "_requiredValue": 10, "_crafterId": "MechanicCraft")");
    auto& task = Task<ReachCombatStatTask>("Power");
    task.Start();
    EXPECT_TRUE(task.TaskRequirements()->empty());
    EXPECT_FALSE(task.IsCompleted());
    Own(ItemId::Handgun_block);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(StatTasksTest, TheBaseLevelSuggestionIsTheLastUntradedWorkshopWithARecipe) {
    trader->crafter = CrafterId::BaseLevelUpgrades;
    // This destroys the objects that infos points to, so infos is cleared right after, before
    // anything reads it.
    trader->entries.clear();
    trader->infos.clear();
    // Workbench_Axe and None have no recipe in the craft settings and are passed over, which
    // leaves Bolts as the last candidate and Nails as the one before it.
    trader->Offer({WorkshopId::MechanicCraft_Nails, WorkshopId::MechanicCraft_Bolts, WorkshopId::Workbench_Axe,
                   WorkshopId::None});
    SceneObjectsRegistry::Include<Tundralis::IMultiCrafter>(static_cast<int>(CrafterId::BaseLevelUpgrades), trader);
    Declare("Base", "ReachGlobalStatTaskSettings", R"("_globalStat": "BaseLevel", "_requiredValue": 3, "_crafterId": "BaseLevelUpgrades")");
    auto& task = Task<ReachGlobalStatTask>("Base");
    task.Start();
    EXPECT_EQ(task.SuggestedWorkshop(), WorkshopId::MechanicCraft_Bolts);
    EXPECT_EQ(baseInfo->last, WorkshopId::MechanicCraft_Bolts);
    EXPECT_EQ(RequiredLines<CraftTaskRequirement>(task), (Lines{{ItemId::Nail, 4}}));
    // With Bolts traded, Nails is the last workshop left, and the line changes from 4 Nail to the
    // 2 Wood of its recipe.
    crafts->AddTradedWorkshop(CrafterId::BaseLevelUpgrades, WorkshopId::MechanicCraft_Bolts);
    EXPECT_EQ(task.SuggestedWorkshop(), WorkshopId::MechanicCraft_Nails);
    EXPECT_EQ(RequiredLines<CraftTaskRequirement>(task), (Lines{{ItemId::Wood, 2}}));
    EXPECT_EQ(task.GetLogString(), "Reach 3 BaseLevel");
}

TEST_F(StatTasksTest, ATraderMissingFromTheSceneFallsBackToTheLastSuggestion) {
    // Set before the task is made, and with no trader registered for base level upgrades in this
    // test. The suggestion can therefore come only from this stored value.
    baseInfo->last = WorkshopId::MechanicCraft_Nails;
    Declare("Base", "ReachGlobalStatTaskSettings", R"("_globalStat": "BaseLevel", "_requiredValue": 3, "_crafterId": "BaseLevelUpgrades")");
    auto& task = Task<ReachGlobalStatTask>("Base");
    task.Start();
    EXPECT_EQ(task.SuggestedWorkshop(), WorkshopId::MechanicCraft_Nails);
    EXPECT_EQ(RequiredLines<CraftTaskRequirement>(task), (Lines{{ItemId::Wood, 2}}));
}

// The lines follow the workshop id and completion follows the item id. The settings name a handgun
// together with the nail workshop, so the list shows that workshop's 2 Wood and none of the
// handgun's upgrade recipes.
TEST_F(StatTasksTest, ACraftableLevelTaskListsTheWorkshopsRecipeAndCompletesOnTheItemsLevel) {
    Declare("Level", "ReachCraftableLevelTaskSettings",
            R"("_requiredValue": 2, "_itemId": "Handgun_block", "_crafterId": "GunShop", "_workshopId": "MechanicCraft_Nails")");
    auto& task = Task<ReachCraftableLevelTask>("Level");
    Tundralis::Equipment& gun = Own(ItemId::Handgun_block);
    task.Start();
    EXPECT_EQ(RequiredLines<CraftTaskRequirement>(task), (Lines{{ItemId::Wood, 2}}));
    EXPECT_FALSE(task.IsCompleted());
    // Takes the gun from its starting level 1 to the target of 2.
    gun.IncreaseLevel();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetLogString(), "Reach 2 level for item Handgun_block");
}

// The requirement list stays null here, unlike the empty list of a stat task that has no lines to
// show, so callers have to tell the two apart.
TEST_F(StatTasksTest, ACraftableLevelTaskWithoutTheItemIsLoggedAndNeverCompletes) {
    Declare("Level", "ReachCraftableLevelTaskSettings",
            R"("_requiredValue": 1, "_itemId": "Handgun_block", "_crafterId": "GunShop", "_workshopId": "MechanicCraft_Nails")");
    auto& task = Task<ReachCraftableLevelTask>("Level");
    task.Start();
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "There is no item Handgun_block crafted yet"));
    EXPECT_EQ(task.TaskRequirements(), nullptr);
    // A new handgun is level 1 and would meet the target, but it arrives after Start, and the task
    // does not pick it up.
    Own(ItemId::Handgun_block);
    EXPECT_FALSE(task.IsCompleted());
}

// The text is compared only when the bar is visible, so hidden cases leave it empty.
struct LevelBarCase {
    const char* name;
    // Counted on top of the starting level 1, so two gains reach the target of 3.
    int levelsGained;
    bool visible;
    const char* text;
};

class CraftableLevelBarTest : public StatTasksTest, public testing::WithParamInterface<LevelBarCase> {};

TEST_P(CraftableLevelBarTest, TheBarShowsOnlyTheLastLevelBeforeTheTarget) {
    Declare("Level", "ReachCraftableLevelTaskSettings",
            R"("_requiredValue": 3, "_itemId": "Handgun_block", "_crafterId": "GunShop", "_workshopId": "MechanicCraft_Nails")");
    auto& task = Task<ReachCraftableLevelTask>("Level");
    Tundralis::Equipment& gun = Own(ItemId::Handgun_block);
    // Levels are raised before the task starts and the view is built, so the view's first values
    // are tested and not its reaction to a change.
    for (int i = 0; i < GetParam().levelsGained; ++i) gun.IncreaseLevel();
    task.Start();
    Tundralis::UI::Tasks::ReachCraftableLevelTaskViewModel view(task, models);
    EXPECT_EQ(view.IsProgressBarVisible().Value(), GetParam().visible);
    if (GetParam().visible) {
        EXPECT_EQ(view.ProgressText().Value(), GetParam().text);
    }
    view.Dispose();
}

// Zero gains leave level 1, two short of 3, and the bar is hidden. One gain gives level 2 and 0/1,
// two give 1/1, and a third makes level 4, where the text is held at 1/1.
INSTANTIATE_TEST_SUITE_P(Gaps, CraftableLevelBarTest,
                         testing::Values(LevelBarCase{"TwoLevelsBelowHidesTheBar", 0, false, ""},
                                         LevelBarCase{"OneLevelBelowReadsZeroOfOne", 1, true, "0/1"},
                                         LevelBarCase{"AtTheTargetReadsOneOfOne", 2, true, "1/1"},
                                         LevelBarCase{"PastTheTargetStaysAtOneOfOne", 3, true, "1/1"}),
                         [](const testing::TestParamInfo<LevelBarCase>& info) { return std::string(info.param.name); });

// A target of zero cannot be used as a divisor, so the bar is expected to be full at 1.0. The text
// is not capped and shows the real power against the target, 10/0.
TEST_F(StatTasksTest, ARequiredValueOfZeroFillsTheStatBar) {
    Declare("Power", "ReachCombatStatTaskSettings", R"("_combatStat": "WeaponPower", "_requiredValue": 0, "_crafterId": "GunShop")");
    auto& task = Task<ReachCombatStatTask>("Power");
    Own(ItemId::Handgun_block);
    task.Start();
    Tundralis::UI::Tasks::ReachCombatStatTaskViewModel view(task, models);
    EXPECT_TRUE(view.IsProgressBarVisible().Value());
    EXPECT_EQ(view.Progress().Value(), 1.0f);
    EXPECT_EQ(view.ProgressText().Value(), "10/0");
    view.Dispose();
}

}  // namespace StatTasksTestsLocal
}  // namespace KindsTests
