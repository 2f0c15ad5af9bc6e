/*
 * Exercises one row of the base level upgrade list, from the product it offers through start,
 * progress and claim to disposal. The fixture first registers two upgrades, a Bed that takes 4,000
 * s and a Chest that takes 30 s; the tests then tap a row's Handle methods or move the clock.
 * Results are read back from the row's observable values, from the craft model and the inventory,
 * and from lists that record get-more requests, focused items and callbacks. Crafts may also begin
 * outside the row, which shows that its state comes from the craft model and not from its own
 * taps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crafting/ICraftingItem.h"
#include "hud/traders/BaseLevelUpgradeCraftItemViewModel.h"
#include "hud/traders/BaseLevelUpgradeItemViewModel.h"
#include "hud/traders/BigCrafterRequiredItemViewModel.h"
#include "tests/hud/traders_BaseLevelTraderFixture.h"

namespace HudTests {
namespace BaseLevelUpgradeRowsTestsLocal {

using namespace Tundralis;
using Tundralis::UI::BaseLevelUpgradeItemFlags;
using Tundralis::UI::BaseLevelUpgradeItemViewModel;
using Tundralis::UI::TraderWindowItemState;

class BaseLevelUpgradeRowsTest : public BaseLevelTraderFixture {
protected:
    BaseLevelUpgradeRowsTest() {
        AddUpgrade(WorkshopId::BL_Bed, "BaseUpgrade_Bed", 2, 4000, 3);
        AddUpgrade(WorkshopId::BL_Chest, "BaseUpgrade_Chest", 1, 30, 1);
        Ready();
    }

    // Both callbacks append to the shared calls list, so a test can check their order against
    // events it records there itself. They capture the fixture, which outlives the rows because
    // the tests hold them as locals.
    std::shared_ptr<BaseLevelUpgradeItemViewModel> Row(WorkshopId workshop, BaseLevelUpgradeItemFlags flags = {}) {
        return std::make_shared<BaseLevelUpgradeItemViewModel>(
            RowContext(), workshop, [this](Engine::RectTransform*) { calls.push_back("origin"); },
            [this](Engine::RectTransform*, WorkshopId claimed) { calls.push_back("claimed " + std::string(Brask::EnumName(claimed))); },
            flags);
    }

    // Casting to a reference makes a product of another type throw std::bad_cast, which fails the
    // test at once.
    static const UI::IBaseLevelUpgradeCraftItemViewModel& Product(const BaseLevelUpgradeItemViewModel& row) {
        return dynamic_cast<const UI::IBaseLevelUpgradeCraftItemViewModel&>(*row.ResultingItemViewModel());
    }

    // Finishes the workshop's craft started elsewhere.
    void Finish(WorkshopId workshop, double seconds) {
        StartElsewhere(workshop);
        // The time must cover the whole duration, as 30 s does for the Chest; a shorter wait would
        // leave the craft running and a claim on it refused.
        Advance(seconds);
    }

    std::vector<std::string> calls;
};

TEST_F(BaseLevelUpgradeRowsTest, AnOwnedUpgradeOffersItsNextLevelAndAnUnownedOneItsStartingLevel) {
    Stats().CreateModificator("Test", ItemId::BaseUpgrade_Bed);
    // The Bed is owned at level 3 before its row is built, so the row offers 3 + 1 = 4. The Chest
    // has no modificator and falls back to its starting level, 1.
    Stats().GetGlobalStatModificator(ItemId::BaseUpgrade_Bed)->SetLevel(3);
    struct Case {
        WorkshopId workshop;
        bool isUpgrade;
        const char* label;
        const char* name;
        int level;
        int gain;
    };
    const Case cases[] = {
        {WorkshopId::BL_Bed, true, "Upgrade", "Bed", 4, 3},     // the owned level + 1, the recipe's gain
        {WorkshopId::BL_Chest, false, "Build", "Chest", 1, 1},  // the item's starting level and value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseLevelUpgradeItemFlags flags;
        // The flag changes together with ownership: the owned Bed is passed as an upgrade, the
        // unowned Chest as a first build.
        flags.isUpgrade = c.isUpgrade;
        auto row = Row(c.workshop, flags);
        EXPECT_EQ(row->StartButtonLabel()->Value(), c.label);
        EXPECT_FALSE(row->ShowUpgradeArrow()->Value());
        const auto& product = Product(*row);
        EXPECT_EQ(product.Name(), c.name);
        EXPECT_EQ(product.Level(), c.level);
        EXPECT_EQ(product.GlobalStatGain(), c.gain);
        EXPECT_EQ(product.GlobalStatUnit(), "Lvl");
        EXPECT_EQ(product.GlobalStatIcon(), "Sprites/Stats/BaseLevel");
        EXPECT_EQ(product.Count(), "1");
        EXPECT_FALSE(row->ResultingItemViewModel()->HasEnough()->Value());
        // Fatal on a mismatch, because the two lines below index into the list.
        ASSERT_EQ(row->RequiredItemsViewModels().size(), 2u);
        EXPECT_EQ(row->RequiredItemsViewModels()[0]->Name(), "Wood");
        EXPECT_EQ(row->RequiredItemsViewModels()[1]->Name(), "Metal");
    }
}

TEST_F(BaseLevelUpgradeRowsTest, AProductThatIsNoUpgradeIsLoggedAndLeavesItsCellEmpty) {
    // Level 2 and gain 5 are passed in, yet the cell reports level 0: without upgrade settings for
    // the item, the arguments are dropped too.
    UI::BaseLevelUpgradeCraftItemViewModel cell(items, nullptr, &statsSettings, ItemId::Rope, 2, 5);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "There is no base level upgrade settings for item Rope"));
    EXPECT_EQ(cell.Name(), "");
    EXPECT_EQ(cell.Icon(), "");
    EXPECT_EQ(cell.Level(), 0);
    EXPECT_EQ(cell.GlobalStatUnit(), "");
}

TEST_F(BaseLevelUpgradeRowsTest, ARequiredCellFollowsTheInventoryAndAsksForTheSourceOnlyWhileShort) {
    inventory->Add(ItemId::Wood, 1, "Test");
    UI::BigCrafterRequiredItemViewModel cell({ItemId::Wood, 2, false}, UI::CraftItemLook::Of(items, nullptr, ItemId::Wood),
                                             *inventory, &itemSource);
    // The text is the amount required, not the amount held, which is 1 here.
    EXPECT_EQ(cell.Count(), "2");
    EXPECT_FALSE(cell.HasEnough()->Value());
    cell.HandleFindButtonClick();
    EXPECT_EQ(itemSource.shown, std::vector<ItemId>{ItemId::Wood});

    // Another item's change reaches the same inventory but must not satisfy this cell, which still
    // has 1 Wood of 2.
    inventory->Add(ItemId::Metal, 5, "Test");
    EXPECT_FALSE(cell.HasEnough()->Value());
    inventory->Add(ItemId::Wood, 1, "Test");
    EXPECT_TRUE(cell.HasEnough()->Value());
    cell.HandleFindButtonClick();
    // The second tap came with 2 of 2 held, so the list keeps its single entry from the tap made
    // while short.
    EXPECT_EQ(itemSource.shown.size(), 1u);

    // Disposed, it no longer follows the inventory.
    cell.Dispose();
    inventory->Remove(ItemId::Wood, 2, "Test");
    // The inventory is down to 1 + 1 - 2 = 0 Wood, so the value still being true means it froze at
    // disposal.
    EXPECT_TRUE(cell.HasEnough()->Value());
}

TEST_F(BaseLevelUpgradeRowsTest, StartingWithoutEveryRequirementOpensGetMoreWithTheFullAmountsAndStartsNothing) {
    // One Wood of the two needed and no Metal, so both requirements are short.
    inventory->Add(ItemId::Wood, 1, "Test");
    auto row = Row(WorkshopId::BL_Bed);
    row->HandleStartButtonClick();
    ASSERT_EQ(getMore.size(), 1u);
    EXPECT_EQ(getMore[0].placement, "rew_GetRes_Craft_Popup");
    ASSERT_EQ(getMore[0].asked.size(), 2u);
    EXPECT_EQ(getMore[0].asked[0].Id(), ItemId::Wood);
    // The request is for the recipe's 2, not for the 1 still missing.
    EXPECT_EQ(getMore[0].asked[0].Amount(), 2);
    EXPECT_EQ(getMore[0].asked[1].Id(), ItemId::Metal);
    EXPECT_EQ(getMore[0].asked[1].Amount(), 1);
    EXPECT_EQ(crafts->GetCraftingItem(WorkshopId::BL_Bed), nullptr);
    EXPECT_EQ(row->CurrentState()->Value(), TraderWindowItemState::Idle);
}

TEST_F(BaseLevelUpgradeRowsTest, StartingWithEverythingPaysUnderTheUpgradesSourceAndASecondStartDoesNothing) {
    inventory->Add(ItemId::Wood, 3, "Test");
    inventory->Add(ItemId::Metal, 1, "Test");
    std::vector<std::string> paid;
    // Subscribed after the two Adds, so that paid holds just what the start takes.
    Engine::Subscription taken(inventory->ItemChanged, [&paid](ItemId item, int delta, const std::string& source) {
        paid.push_back(ItemIdText(item) + " " + std::to_string(delta) + " " + source);
    });
    auto row = Row(WorkshopId::BL_Bed);
    row->HandleStartButtonClick();
    ASSERT_NE(crafts->GetCraftingItem(WorkshopId::BL_Bed), nullptr);
    EXPECT_EQ(paid, (std::vector<std::string>{"Wood -2 BaseLevelUpgrades", "Metal -1 BaseLevelUpgrades"}));
    EXPECT_EQ(row->CurrentState()->Value(), TraderWindowItemState::InProgress);
    EXPECT_TRUE(getMore.empty());

    // The craft is recorded: a second tap with items to spare starts nothing and takes nothing.
    inventory->Add(ItemId::Metal, 1, "Test");
    // The Add above was reported through the same event, so the list is emptied before the tap is
    // judged.
    paid.clear();
    row->HandleStartButtonClick();
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(log.ContainsSubstring(Engine::LogLevel::Error, "An attempt to start"));
}

TEST_F(BaseLevelUpgradeRowsTest, ALockedRowFollowsNoCraftAndOnlyEverOpensGetMore) {
    BaseLevelUpgradeItemFlags flags;
    flags.isLocked = true;
    auto row = Row(WorkshopId::BL_Chest, flags);
    EXPECT_TRUE(row->IsLocked());
    row->HandleStartButtonClick();
    EXPECT_EQ(getMore.size(), 1u);

    inventory->Add(ItemId::Wood, 5, "Test");
    inventory->Add(ItemId::Metal, 5, "Test");
    row->HandleStartButtonClick();
    // With everything held there is nothing to ask for, and the lock still blocks the start, so
    // the count stays at 1.
    EXPECT_EQ(getMore.size(), 1u);
    EXPECT_EQ(crafts->GetCraftingItem(WorkshopId::BL_Chest), nullptr);

    // A craft started elsewhere leaves the locked row where it was.
    StartElsewhere(WorkshopId::BL_Chest);
    // 5 s into a 30 s craft, an unlocked row would be in progress and show a time.
    Advance(5);
    EXPECT_EQ(row->CurrentState()->Value(), TraderWindowItemState::Idle);
    EXPECT_EQ(row->TimeLeft()->Value(), "");
}

TEST_F(BaseLevelUpgradeRowsTest, ACraftStartedElsewhereRunsTheRowThroughItsStatesWithTheTimeLeft) {
    auto row = Row(WorkshopId::BL_Bed);
    // A control row on another workshop: it must stay idle while the Bed's craft changes state.
    auto other = Row(WorkshopId::BL_Chest);
    EXPECT_EQ(row->CurrentState()->Value(), TraderWindowItemState::Idle);
    StartElsewhere(WorkshopId::BL_Bed);
    EXPECT_EQ(row->CurrentState()->Value(), TraderWindowItemState::InProgress);
    EXPECT_EQ(other->CurrentState()->Value(), TraderWindowItemState::Idle);

    Advance(275);  // 3,725 s of 4,000 left
    // 3,725 = 3,600 + 2 * 60 + 5.
    EXPECT_EQ(row->TimeLeft()->Value(), "1h 2m 5s");
    EXPECT_FLOAT_EQ(row->Progress()->Value(), 1.0f - 3725.0f / 4000.0f);

    // 275 + 3,725 = 4,000, so the craft counts as completed exactly at its end, not a moment
    // later.
    Advance(3725);
    EXPECT_EQ(row->CurrentState()->Value(), TraderWindowItemState::Completed);
    row->HandleClaimButtonClick(nullptr, nullptr);
    EXPECT_EQ(row->CurrentState()->Value(), TraderWindowItemState::Idle);
    EXPECT_EQ(other->CurrentState()->Value(), TraderWindowItemState::Idle);
}

TEST_F(BaseLevelUpgradeRowsTest, AClaimHandsItsIconOverFirstThenTellsTheWindowAndFocusesOnlyAFirstBuild) {
    // The model's claim event goes into the same list as the row's callbacks, which is what makes
    // the order between them visible.
    Engine::Subscription claimed(crafts->CraftedItemsClaimed(), [this](WorkshopId, ItemId item, int count) {
        calls.push_back("items " + ItemIdText(item) + " x" + std::to_string(count));
    });
    Finish(WorkshopId::BL_Chest, 30);
    Row(WorkshopId::BL_Chest)->HandleClaimButtonClick(nullptr, nullptr);
    // The origin has to come before the items event, since whoever animates the items needs to
    // know by then where they start.
    EXPECT_EQ(calls, (std::vector<std::string>{"origin", "items BaseUpgrade_Chest x1", "claimed BL_Chest"}));
    EXPECT_EQ(focused, std::vector<ItemId>{ItemId::BaseUpgrade_Chest});
    ASSERT_NE(Stats().GetGlobalStatModificator(ItemId::BaseUpgrade_Chest), nullptr);

    // The next level of an owned upgrade raises it and leaves the camera alone.
    calls.clear();
    Finish(WorkshopId::BL_Chest, 30);
    BaseLevelUpgradeItemFlags upgrade;
    upgrade.isUpgrade = true;
    Row(WorkshopId::BL_Chest, upgrade)->HandleClaimButtonClick(nullptr, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"origin", "items BaseUpgrade_Chest x1", "claimed BL_Chest"}));
    // Still the one entry from the first build.
    EXPECT_EQ(focused.size(), 1u);
    // The first claim created the modificator at the starting level 1, and the second raised it by
    // one.
    EXPECT_EQ(Stats().GetGlobalStatModificator(ItemId::BaseUpgrade_Chest)->Level(), 2);
}

TEST_F(BaseLevelUpgradeRowsTest, AClaimOfACraftNotFinishedTellsNobody) {
    auto idle = Row(WorkshopId::BL_Chest);
    // Two refusals in turn: first with no craft at all, then with one that has its full 30 s to
    // run. Neither may even call the origin callback.
    idle->HandleClaimButtonClick(nullptr, nullptr);
    StartElsewhere(WorkshopId::BL_Chest);
    idle->HandleClaimButtonClick(nullptr, nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(focused.empty());
    EXPECT_FALSE(Stats().HasGlobalStatModificator(ItemId::BaseUpgrade_Chest));
    // A refused claim must leave the record in place, or the product would be lost.
    EXPECT_NE(crafts->GetCraftingItem(WorkshopId::BL_Chest), nullptr);
}

TEST_F(BaseLevelUpgradeRowsTest, SkipAndFocusTapsReachTheirWindowsAndADisposedRowIgnoresTaps) {
    auto row = Row(WorkshopId::BL_Bed);
    row->HandleSkipButtonClick();
    row->HandleFocusButtonClick();
    EXPECT_EQ(skipWindows.crafts, std::vector<WorkshopId>{WorkshopId::BL_Bed});
    EXPECT_EQ(focused, std::vector<ItemId>{ItemId::BaseUpgrade_Bed});

    row->Dispose();
    row->HandleSkipButtonClick();
    row->HandleFocusButtonClick();
    // The inventory is empty, so on a live row this tap would open the get-more window; the empty
    // getMore list below proves that it was ignored.
    row->HandleStartButtonClick();
    StartElsewhere(WorkshopId::BL_Bed);
    EXPECT_EQ(skipWindows.crafts.size(), 1u);
    EXPECT_EQ(focused.size(), 1u);
    EXPECT_TRUE(getMore.empty());
    // The craft started after disposal is running, but the row no longer hears of it.
    EXPECT_EQ(row->CurrentState()->Value(), TraderWindowItemState::Idle);
}

}  // namespace BaseLevelUpgradeRowsTestsLocal
}  // namespace HudTests
