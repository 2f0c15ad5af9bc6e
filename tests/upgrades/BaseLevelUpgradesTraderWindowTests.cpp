#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/IGameplayCameraFocus.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "hud/traders/BaseLevelUpgradeItemViewModel.h"
#include "items/views/GlobalStatViewModel.h"
#include "items/views/IStatViewModel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/hud/traders_BaseLevelTraderFixture.h"
#include "upgrades/BaseLevelUpgradeUnlocksSettings.h"
#include "upgrades/BaseLevelUpgradesModel.h"
#include "upgrades/UpgradableObject.h"
#include "upgrades/UpgradableObjectLevel.h"
#include "upgrades/windows/BaseLevelUpgradesTraderWindowViewModel.h"

namespace UpgradesTests {
namespace BaseLevelUpgradesTraderWindowTestsLocal {

using namespace Tundralis;
using Tundralis::UI::BaseLevelUpgradeItemViewModel;

// Records which objects the window asks to focus. The two flags are checked in the call itself, so
// a wrong one fails whichever test caused it.
struct Camera : Gameplay::IGameplayCameraFocus {
    void FocusObject(const std::vector<Gameplay::ICameraFocusable*>& objects, bool hideOverlay, bool ignoreZone) override {
        focused.push_back(objects);
        EXPECT_FALSE(hideOverlay);
        EXPECT_FALSE(ignoreZone);
    }
    std::vector<std::vector<Gameplay::ICameraFocusable*>> focused;
};

// Records the flights instead of playing them, so a test can compare item, start point and icon
// limit.
struct Flights : IItemsPanelFlights {
    void StartFlightToItemsPanel(ItemId id, int count, glm::vec3 from, int maxIcons) override {
        flown.push_back({id, count, from, maxIcons});
    }
    struct Flight {
        ItemId id;
        int count;
        glm::vec3 from;
        int maxIcons;
    };
    std::vector<Flight> flown;
};

// The base-level trader Ruth over five workshops: two for the bed, then the chest, the sofa and the armchair
// (upgrades of the catalogue); the base-level upgrades model keeps the seen workshops and acquire order.
class BaseLevelUpgradesTraderWindowTest : public HudTests::BaseLevelTraderFixture {
protected:
    BaseLevelUpgradesTraderWindowTest() {
        // The registry is shared by the whole process, so objects of an earlier test could still
        // be found in it. The destructor clears it again for the next one.
        SceneObjectsRegistry::Clear();
        // The 60 and the 30 are the times a test has to advance before it can claim the craft. The
        // last argument, true for the armchair alone, goes with the row that later shows its
        // highest level as reached.
        AddUpgrade(WorkshopId::BL_Bed, "BaseUpgrade_Bed", 2, 60, 3);
        AddUpgrade(WorkshopId::BL_Bed_2, "BaseUpgrade_Bed", 2, 60, 3);
        AddUpgrade(WorkshopId::BL_Chest, "BaseUpgrade_Chest", 1, 30, 1);
        AddUpgrade(WorkshopId::BL_Sofa, "BaseUpgrade_Sofa", 1, 30, 1);
        AddUpgrade(WorkshopId::BL_Armchair, "BaseUpgrade_Armchair", 1, 30, 1, true);
        trader.SetWorkshops({WorkshopId::BL_Bed, WorkshopId::BL_Bed_2, WorkshopId::BL_Chest, WorkshopId::BL_Sofa,
                             WorkshopId::BL_Armchair});
    }
    ~BaseLevelUpgradesTraderWindowTest() override {
        // The window goes first because it was given a plain pointer to the upgrades model, which
        // must not vanish under it.
        window.reset();
        upgrades.reset();
        SceneObjectsRegistry::Clear();
    }

    // Opens the window anew; calling it twice imitates closing and reopening. The lookups are
    // rebuilt on the first call alone, so locks have to be added to `recipes` before that.
    void Open() {
        if (upgrades == nullptr) {
            recipes.RebuildLookups();
            // A test may have called `Ready()` itself, and it must not run a second time.
            if (crafts == nullptr) Ready();
            BaseLevelUpgradesModel::Collaborators c;
            c.stats = &Stats();
            c.unlocks = &unlocks;
            c.craft = &recipes;
            upgrades = std::make_unique<BaseLevelUpgradesModel>(c);
            upgrades->LoadSync();
        }
        // The old window is gone before its successor is built, so two of them never work on the
        // same models.
        window.reset();
        BaseLevelUpgradesTraderWindowContext c;
        // Fills just the inherited part of the context; the trader window's own fields follow one
        // by one.
        static_cast<UI::CraftWindowModels&>(c) = RowContext();
        c.flights = &flights;
        c.upgrades = upgrades.get();
        c.stats = &Stats();
        c.statsSettings = &statsSettings;
        c.unlocks = &unlocks;
        c.camera = &camera;
        // Reads the member at each call, so a test can move the task progress by changing
        // `reached`.
        c.latestReachedTaskNumber = [this] { return reached; };
        // Tasks are told apart by address: the unlock task is number 5, the disappear task 8, and
        // anything else, null included, -1.
        c.taskNumber = [this](const Engine::ScriptableObject* task) {
            return task == &unlockTask ? 5 : task == &goneTask ? 8 : -1;
        };
        window = std::make_unique<BaseLevelUpgradesTraderWindowViewModel>(c, trader);
    }

    // A missing row or one of another type throws here and fails the test, instead of handing back
    // a broken reference.
    BaseLevelUpgradeItemViewModel& Row(size_t index) {
        return dynamic_cast<BaseLevelUpgradeItemViewModel&>(*window->ItemsViewModels()->Value().at(index));
    }
    std::vector<WorkshopId> Listed() {
        std::vector<WorkshopId> listed;
        for (size_t i = 0; i < window->ItemsViewModels()->Value().size(); ++i) listed.push_back(Row(i).Workshop());
        return listed;
    }
    std::vector<WorkshopId> Badged() {
        std::vector<WorkshopId> badged;
        for (size_t i = 0; i < window->ItemsViewModels()->Value().size(); ++i)
            if (Row(i).ShowNewUpgradeNotification()->Value()) badged.push_back(Row(i).Workshop());
        return badged;
    }
    // The modificator has to exist before its level can be set, so the order of the two calls
    // matters.
    void Own(ItemId item, int level) {
        Stats().CreateModificator("Test", item);
        Stats().GetGlobalStatModificator(item)->SetLevel(level);
    }
    // Call it before the first `Open()`, which is when the lookups take in the locks. A null
    // `gone` means the workshop stays open once unlocked.
    void LockByTask(WorkshopId workshop, const Engine::ScriptableObject* unlock, const Engine::ScriptableObject* gone) {
        WorkshopLockSettings lock;
        lock._workshopId = workshop;
        lock._taskToUnlock = unlock;
        lock._taskToDisappear = gone;
        recipes._crafterItemsLocks.push_back(lock);
    }

    TraderStandIn trader;
    BaseLevelUpgradeUnlocksSettings unlocks;
    std::unique_ptr<BaseLevelUpgradesModel> upgrades;
    std::unique_ptr<BaseLevelUpgradesTraderWindowViewModel> window;
    // This and the members below are declared after the window and would by default be destroyed
    // before it; the destructor's explicit reset lets the window go first.
    Camera camera;
    Flights flights;
    TaskStandIn unlockTask;
    TaskStandIn goneTask;
    // One short of the unlock task's 5, so task locks are closed at the start.
    int reached = 4;
};

TEST_F(BaseLevelUpgradesTraderWindowTest, EachItemIsOfferedAtItsFirstUntradedWorkshopAndAClaimBringsUpTheNext) {
    Open();
    EXPECT_EQ(window->TitleText(), "IMPROVEMENTS");
    EXPECT_EQ(window->Picture(), "Sprites/Npc/Ruth");
    // Five workshops give four rows: the bed's second workshop stays hidden as long as its first
    // is untraded.
    EXPECT_EQ(Listed(), (std::vector<WorkshopId>{WorkshopId::BL_Bed, WorkshopId::BL_Chest, WorkshopId::BL_Sofa,
                                                 WorkshopId::BL_Armchair}));

    // The craft is started without the window, which must still pick it up and let the finished
    // bed be claimed from its row.
    StartElsewhere(WorkshopId::BL_Bed);
    Advance(60);
    Engine::GameObject* iconObject = Engine::GameObject::Create("Icon");
    auto* icon = iconObject->AddComponent<Engine::RectTransform>();
    // An unusual position, so that the flight's start point below can only come from this icon.
    iconObject->GetTransform().SetPosition({4, 5, 0});
    Row(0).HandleClaimButtonClick(icon, nullptr);

    EXPECT_TRUE(crafts->CheckWorkshopTraded(CrafterId::BaseLevelUpgrades, WorkshopId::BL_Bed));
    // The owned bed (level 1) now comes first, at its second workshop, as an upgrade.
    EXPECT_EQ(Listed(), (std::vector<WorkshopId>{WorkshopId::BL_Bed_2, WorkshopId::BL_Chest, WorkshopId::BL_Sofa,
                                                 WorkshopId::BL_Armchair}));
    EXPECT_TRUE(Row(0).IsUpgrade());
    EXPECT_EQ(Row(0).StartButtonLabel()->Value(), "Upgrade");
    // The claimed bed flew from the claimed row's icon, not from an earlier one.
    ASSERT_EQ(flights.flown.size(), 1u);
    EXPECT_EQ(flights.flown[0].id, ItemId::BaseUpgrade_Bed);
    EXPECT_EQ(flights.flown[0].from, glm::vec3(4, 5, 0));
    EXPECT_EQ(flights.flown[0].maxIcons, 10);
}

TEST_F(BaseLevelUpgradesTraderWindowTest, OwnedUpgradesComeByRisingLevelTheLatestAcquiredFirstAndUnownedLast) {
    Ready();
    // The upgrades model must exist before the items are acquired, because it is what remembers
    // their order.
    Open();
    Own(ItemId::BaseUpgrade_Chest, 2);
    Own(ItemId::BaseUpgrade_Bed, 1);
    Own(ItemId::BaseUpgrade_Sofa, 1);
    Open();
    // Level comes before time of acquiring: the chest was first but has level 2, so it follows
    // both items of level 1. Of those, the sofa was acquired after the bed and leads. The armchair
    // is not owned.
    EXPECT_EQ(Listed(), (std::vector<WorkshopId>{WorkshopId::BL_Sofa, WorkshopId::BL_Bed, WorkshopId::BL_Chest,
                                                 WorkshopId::BL_Armchair}));
}

TEST_F(BaseLevelUpgradesTraderWindowTest, ANewUpgradeIsBadgedOnceAndALockedOneIsMarkedSeenWithoutItsBadge) {
    BaseLevelUpgradeWorkshopLockSettings lock;
    lock._workshopId = WorkshopId::BL_Sofa;
    // Far above the level reached in this test, so the sofa stays locked throughout.
    lock._baseLevelToUnlock = 50;
    recipes._baseLevelUpgradeLockSettings.push_back(lock);
    Open();
    EXPECT_TRUE(Row(2).IsLocked());
    // The maxed-out armchair is never new.
    EXPECT_EQ(Badged(), (std::vector<WorkshopId>{WorkshopId::BL_Bed, WorkshopId::BL_Chest}));
    EXPECT_TRUE(Row(3).IsMaxLevelReached()->Value());
    // Opening the window marks the locked sofa as seen even though it got no badge, so it will not
    // be announced later either.
    EXPECT_TRUE(upgrades->GetUnseenUpgrades({WorkshopId::BL_Sofa}).empty());

    // The marks live in the upgrades model, which this second call keeps; a new window alone
    // brings no badge back.
    Open();
    EXPECT_TRUE(Badged().empty());
}

TEST_F(BaseLevelUpgradesTraderWindowTest, ATaskLockOpensAtItsTaskAndClosesOnlyAtADisappearTask) {
    LockByTask(WorkshopId::BL_Chest, &unlockTask, nullptr);
    LockByTask(WorkshopId::BL_Sofa, &unlockTask, &goneTask);
    struct Case {
        int reached;
        bool chestLocked;
        bool sofaLocked;
    };
    // At 4 both are locked, and reaching task 5 exactly opens both. At 8 the sofa closes again,
    // while the chest, having no disappear task, stays open however far the tasks go.
    const Case cases[] = {{4, true, true}, {5, false, false}, {7, false, false}, {8, false, true}, {100000, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        reached = c.reached;
        Open();
        EXPECT_EQ(window->CheckIsWorkshopLocked(WorkshopId::BL_Chest), c.chestLocked);
        EXPECT_EQ(window->CheckIsWorkshopLocked(WorkshopId::BL_Sofa), c.sofaLocked);
        // The row must agree with the window's own answer, since it is what the player sees.
        EXPECT_EQ(Row(1).IsLocked(), c.chestLocked);
        // A workshop without any lock entry is open at every stage.
        EXPECT_FALSE(window->CheckIsWorkshopLocked(WorkshopId::BL_Bed));
    }
}

TEST_F(BaseLevelUpgradesTraderWindowTest, ABaseLevelLockOpensOnceTheBaseLevelReachesIt) {
    BaseLevelUpgradeWorkshopLockSettings lock;
    lock._workshopId = WorkshopId::BL_Chest;
    lock._baseLevelToUnlock = 2;
    recipes._baseLevelUpgradeLockSettings.push_back(lock);
    Open();
    // The two kinds of lock are asked separately, so a level lock must not pass for a task lock.
    EXPECT_TRUE(window->CheckIsWorkshopLockedByBaseLevel(WorkshopId::BL_Chest));
    EXPECT_FALSE(window->CheckIsWorkshopLockedByTask(WorkshopId::BL_Chest));
    Own(ItemId::BaseUpgrade_Bed, 1);  // starting stat value 2
    ASSERT_GE(Stats().GetGlobalStatValue(GlobalStat::BaseLevel), 2);
    // The same window is asked again without reopening: the lock follows the current stat and not
    // the value at opening.
    EXPECT_FALSE(window->CheckIsWorkshopLockedByBaseLevel(WorkshopId::BL_Chest));
}

TEST_F(BaseLevelUpgradesTraderWindowTest, TheBaseLevelStatReportsChangesAndLeavesItsValueToTheView) {
    Open();
    const std::shared_ptr<IStatViewModel> stat = window->StatViewModel();
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat->Label(), "Base lvl");
    EXPECT_EQ(stat->Icon(), "Sprites/Stats/BaseLevel");
    const int before = stat->StatValue()->Value();
    std::vector<std::pair<int, int>> reported;
    Engine::Subscription s(stat->StatValueUpdated(), [&](int from, int to) { reported.emplace_back(from, to); });
    // A second view model on the same stat, for contrast: this one updates its own value, while
    // the window's leaves it as it was.
    GlobalStatViewModel follows(GlobalStat::BaseLevel, *inventory, &statsSettings, StatNameLength::Short, true);

    Own(ItemId::BaseUpgrade_Bed, 1);
    const int after = Stats().GetGlobalStatValue(GlobalStat::BaseLevel);
    ASSERT_NE(after, before);
    EXPECT_EQ(stat->StatValue()->Value(), before);
    ASSERT_FALSE(reported.empty());
    // The last report must lead from the value before the purchase to the final one, whatever was
    // reported on the way.
    EXPECT_EQ(reported.back(), std::make_pair(before, after));
    EXPECT_EQ(follows.StatValue()->Value(), after);
    EXPECT_EQ(follows.Label(), "Lvl");
}

TEST_F(BaseLevelUpgradesTraderWindowTest, AFirstBuildClaimTurnsTheCameraToTheUpgradedObjectsCurrentLevel) {
    unlocks.AddCameraTarget(ItemId::BaseUpgrade_Chest, UpgradableObjectId::WindowBroken1);
    auto* object = Engine::GameObject::Create("Window");
    // Kept inactive until id and levels are set, so the object is complete when it wakes up.
    object->SetActive(false);
    std::vector<UpgradableObjectLevel*> levels;
    for (int i = 0; i < 2; ++i)
        levels.push_back(Engine::GameObject::Create("Level" + std::to_string(i), &object->GetTransform())
                             ->AddComponent<UpgradableObjectLevel>());
    auto* upgradable = object->AddComponent<UpgradableObject>();
    upgradable->SetId(UpgradableObjectId::WindowBroken1);
    upgradable->SetLevels(levels);
    object->SetActive(true);
    // Levels are counted from 0, so this selects the second one, `levels[1]`, which the camera
    // must turn to below.
    upgradable->SetLevel(1, false);
    Open();

    StartElsewhere(WorkshopId::BL_Chest);
    Advance(30);
    // There is no icon to fly from here; the claim and the camera turn must work without one.
    Row(1).HandleClaimButtonClick(nullptr, nullptr);
    ASSERT_EQ(camera.focused.size(), 1u);
    EXPECT_EQ(camera.focused[0], (std::vector<Gameplay::ICameraFocusable*>{levels[1]}));

    // The sofa has no object in the scene: the focus button does nothing.
    unlocks.AddCameraTarget(ItemId::BaseUpgrade_Sofa, UpgradableObjectId::WindowBroken2);
    Row(2).HandleFocusButtonClick();
    EXPECT_EQ(camera.focused.size(), 1u);
}

TEST_F(BaseLevelUpgradesTraderWindowTest, WithoutTheUpgradesModelNoRowIsOfferedAndDisposalStopsTheRows) {
    Open();
    ASSERT_FALSE(window->ItemsViewModels()->Value().empty());
    // Holds its own reference to the row, so the row can still be questioned after the window is
    // disposed.
    auto first = window->ItemsViewModels()->Value().front();
    window->Dispose();
    StartElsewhere(WorkshopId::BL_Bed);
    // The craft started after the disposal must not reach the row; a row that still listened would
    // have left `Idle`.
    EXPECT_EQ(first->CurrentState()->Value(), UI::TraderWindowItemState::Idle);

    // Only the crafting part is filled in and the upgrades model stays null, which must give an
    // empty list and not a crash.
    BaseLevelUpgradesTraderWindowContext bare;
    static_cast<UI::CraftWindowModels&>(bare) = RowContext();
    BaseLevelUpgradesTraderWindowViewModel empty(bare, trader);
    EXPECT_TRUE(empty.ItemsViewModels()->Value().empty());
}

}  // namespace BaseLevelUpgradesTraderWindowTestsLocal
}  // namespace UpgradesTests
