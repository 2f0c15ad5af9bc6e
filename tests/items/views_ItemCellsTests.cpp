/*
 * Checks the view models behind single item cells: live inventory cells, equipment cells, previews
 * built from an id, and combat stats. Most tests put items into the fixture's inventory, build a
 * view model on them, change the inventory or the equipment through Manager(), and read the
 * published values back. Live cells react to events until Dispose, whereas previews are built
 * without an inventory and keep what they were given. Order matters inside a test: a cell or
 * subscription has to exist before the change it is expected to follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/views/CombatStatViewModel.h"
#include "items/views/EquipmentItemPreviewViewModel.h"
#include "items/views/EquipmentItemViewModel.h"
#include "items/views/InventoryItemViewModel.h"
#include "items/views/ItemPreviewViewModel.h"
#include "tests/items/ViewsTestSupport.h"

namespace ItemsTests {
namespace ItemCellsTestsLocal {

using Tundralis::EquipmentItemPreviewViewModel;
using Tundralis::EquipmentItemViewModel;
using Tundralis::IItem;
using Tundralis::InventoryItemViewModel;
using Tundralis::ItemCategory;
using Tundralis::ItemId;
using Tundralis::ItemPreviewViewModel;

class ItemCells : public ViewsFixture {};

TEST_F(ItemCells, ACellFollowsItsOwnItemsAmountAndShowsNoneUntilTheFirstChangeWhenAskedTo) {
    inventory->Add(ItemId::Wood, 4, "Test");
    // The fourth argument decides whether the amount is shown from the start. With false the cell
    // still listens, so the amount appears at the first change of this item.
    InventoryItemViewModel silent(*inventory->Get(ItemId::Wood), *inventory, settings, false, nullptr, true);
    EXPECT_EQ(silent.Amount()->Value(), "");
    InventoryItemViewModel counted(*inventory->Get(ItemId::Wood), *inventory, settings, true, nullptr, true);
    EXPECT_EQ(counted.Amount()->Value(), "4");
    EXPECT_EQ(counted.Icon()->Value(), "Icons/Wood");
    EXPECT_EQ(counted.Background()->Value(), "Bg/Common");
    EXPECT_EQ(counted.TextBackgroundColor()->Value().b, 0x99 / 255.0f) << "the settings' gradient tint";

    // Metal changes while the Wood cell is still silent. A cell that reacted to every inventory
    // event would fill in its amount here.
    inventory->Add(ItemId::Metal, 2, "Test");
    EXPECT_EQ(silent.Amount()->Value(), "") << "another item's change is not this cell's";
    // 4 + 1200 = 1204, chosen above 1000 so that a live cell's plain digits can be told from a
    // preview's kilo form.
    inventory->Add(ItemId::Wood, 1200, "Test");
    EXPECT_EQ(silent.Amount()->Value(), "1204") << "plain digits, not kilo form";
    EXPECT_EQ(silent.ItemCount(), 1204);

    silent.Dispose();
    // Both cells watch the same Wood item, so the drop from 1204 to 1200 shows the difference: the
    // disposed cell keeps its last text while the other one moves on.
    inventory->Remove(ItemId::Wood, 4, "Test");
    EXPECT_EQ(silent.Amount()->Value(), "1204") << "a disposed cell stops following";
    EXPECT_EQ(counted.Amount()->Value(), "1200");
}

TEST_F(ItemCells, ATapRunsTheOwnersHandlerThenReadsTheBadgeAgain) {
    inventory->Add(ItemId::Wood, 1, "Test");
    IItem& wood = *inventory->Get(ItemId::Wood);
    ASSERT_TRUE(wood.IsNew());
    std::vector<ItemId> tapped;
    // The handler captures the test's locals by reference, so they have to outlive every click. It
    // marks the item seen itself; the cell then has to read IsNew after the handler returns, or
    // the badge would stay lit until some later event.
    InventoryItemViewModel cell(wood, *inventory, settings, true,
                                [&](IItem& item) {
                                    tapped.push_back(item.Id());
                                    inventory->SetSeen(item);
                                },
                                true);
    EXPECT_TRUE(cell.IsNew()->Value());
    cell.HandleClick();
    EXPECT_EQ(tapped, std::vector<ItemId>{ItemId::Wood});
    EXPECT_FALSE(cell.IsNew()->Value()) << "the handler marked it seen";

    inventory->Add(ItemId::Metal, 1, "Test");
    InventoryItemViewModel hidden(*inventory->Get(ItemId::Metal), *inventory, settings, true, nullptr, false);
    EXPECT_FALSE(hidden.IsNew()->Value()) << "a cell that does not show the badge never shows it";
    // This cell was built with a null handler, so the click also checks that HandleClick copes
    // with having no owner to call, and that its second look at the item does not switch on a
    // badge that was turned off.
    hidden.HandleClick();
    EXPECT_FALSE(hidden.IsNew()->Value());
}

// One row of the kilo table: the name becomes the test's suffix, count goes into the preview, and
// shown is the exact text expected back.
struct KiloCase {
    const char* name;
    int count;
    std::string shown;
};

// WithParamInterface is mixed in rather than TestWithParam because the fixture already brings the
// gtest Test base, and a second one would make it ambiguous.
class PreviewAmounts : public ItemCells, public ::testing::WithParamInterface<KiloCase> {};

TEST_P(PreviewAmounts, AnItemPreviewWritesItsCountInKiloForm) {
    // ItemCount has to return the raw count even where the text loses digits: 1299 is written 1.2K
    // but still counts as 1299.
    ItemPreviewViewModel preview(ItemId::Wood, GetParam().count, items, settings.backgrounds);
    EXPECT_EQ(preview.Amount()->Value(), GetParam().shown);
    EXPECT_EQ(preview.ItemCount(), GetParam().count);
    EXPECT_FALSE(preview.IsNew()->Value());
}

// The rows sit on the edges of the format. 999 is the last plain number and 1000 drops its zero
// decimal to give 1K. 1299 separates truncation from rounding, which would give 1.3K. The
// generator's names must be unique and made of letters, digits or underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Views, PreviewAmounts,
                         ::testing::Values(KiloCase{"Below1000", 999, "999"}, KiloCase{"Exactly1000", 1000, "1K"},
                                           KiloCase{"Truncated1250", 1250, "1.2K"},
                                           KiloCase{"Truncated1299", 1299, "1.2K"}, KiloCase{"Zero", 0, "0"},
                                           KiloCase{"NegativeIsEmpty", -3, ""}),
                         [](const ::testing::TestParamInfo<KiloCase>& info) { return std::string(info.param.name); });

TEST_F(ItemCells, PreviewsCopyTakeOverridesAndAGenericCategoryCellKeepsANegativeSign) {
    // Only the icon is overridden here; the background still comes from the item's own look-up.
    ItemPreviewViewModel coins(ItemId::Coins, 1500, items, settings.backgrounds, "Icons/Special", "");
    EXPECT_EQ(coins.Icon()->Value(), "Icons/Special");
    EXPECT_EQ(coins.Background()->Value(), "Bg/Common");
    // Copying takes the id and the count, 1500 giving 1.5K, and looks the icon up afresh from the
    // settings. Code that needs a special icon on the copy cannot rely on it being carried over.
    ItemPreviewViewModel copy(coins, settings);
    EXPECT_EQ(copy.PreviewItemId(), ItemId::Coins);
    EXPECT_EQ(copy.Amount()->Value(), "1.5K");
    EXPECT_EQ(copy.Icon()->Value(), "Icons/Coins") << "the copy takes the item, not the other's override";

    // A category cell stands for no particular item, hence the Undefined id. Its negative amount
    // is written out as -5, unlike the item preview above, while UpdateAmount uses the same kilo
    // form for large values.
    ItemPreviewViewModel generic(ItemCategory::Resource, -5, settings);
    EXPECT_EQ(generic.PreviewItemId(), ItemId::Undefined);
    EXPECT_EQ(generic.Amount()->Value(), "-5");
    generic.UpdateAmount(2500);
    EXPECT_EQ(generic.Amount()->Value(), "2.5K");
}

// --- equipment cells ---

TEST_F(ItemCells, TheEquippedMarkMovesToTheNewPieceOnTheSingleEquipEvent) {
    // The second argument of Create asks for the piece to be equipped at once. Both handguns
    // compete for one slot and the vest uses another, so one equip can test a cell that loses its
    // mark, one that gains it and one that must not change.
    Tundralis::Equipment& first = Create(ItemId::Handgun_block, true);
    Tundralis::Equipment& second = Create(ItemId::Handgun_tactical);
    Tundralis::Equipment& vest = Create(ItemId::CompanionDog_WarmVest, true);
    EquipmentItemViewModel firstCell(first, *inventory, settings, true, nullptr, true);
    EquipmentItemViewModel secondCell(second, *inventory, settings, true, nullptr, true);
    EquipmentItemViewModel vestCell(vest, *inventory, settings, true, nullptr, true);
    EquipmentItemViewModel unmarked(first, *inventory, settings, false, nullptr, true);
    EXPECT_TRUE(firstCell.ShowEquipped()->Value());
    EXPECT_FALSE(secondCell.ShowEquipped()->Value());
    EXPECT_FALSE(unmarked.ShowEquipped()->Value()) << "a cell not asked to show the mark never does";
    EXPECT_EQ(firstCell.Amount()->Value(), "") << "equipment cells show no amount";

    // No separate unequip is made for the first gun. Its cell has to notice from the event about
    // the second gun that its own slot was taken, so a cell that ignored events about other pieces
    // would keep a stale mark.
    Manager().EquipItem(second);
    EXPECT_FALSE(firstCell.ShowEquipped()->Value()) << "another piece took its slot";
    EXPECT_TRUE(secondCell.ShowEquipped()->Value());
    EXPECT_TRUE(vestCell.ShowEquipped()->Value()) << "another slot is untouched";
    EXPECT_FALSE(unmarked.ShowEquipped()->Value());

    Manager().UnEquipItem(second);
    EXPECT_FALSE(secondCell.ShowEquipped()->Value());
    // Disposed while the mark is off, so that the next equip would visibly turn it on if the cell
    // were still subscribed.
    secondCell.Dispose();
    Manager().EquipItem(second);
    EXPECT_FALSE(secondCell.ShowEquipped()->Value()) << "a disposed cell stops following";
}

TEST_F(ItemCells, AnUpgradeOfThePieceRewritesItsLevelAndOnlyItsOwn) {
    Tundralis::Equipment& gun = Create(ItemId::Handgun_tactical);
    // The twin has the same item id as the gun, so a cell that matched events by id instead of by
    // piece would react to the wrong upgrade.
    Tundralis::Equipment& twin = Create(ItemId::Handgun_tactical);
    EquipmentItemViewModel cell(gun, *inventory, settings, true, nullptr, true);
    EXPECT_EQ(cell.Level()->Value(), "lv 3");
    EXPECT_EQ(cell.Background()->Value(), "Bg/Sniper") << "the piece's own background kind";
    // The level is raised before the event, because the cell takes the new level when it hears
    // EquipmentModified. The same order is used for the gun below, going from 3 to 4.
    twin.IncreaseLevel();
    Manager().EquipmentModified.Raise(twin, Tundralis::ResourceMovementType::Income, "Upgrade");
    EXPECT_EQ(cell.Level()->Value(), "lv 3");
    gun.IncreaseLevel();
    Manager().EquipmentModified.Raise(gun, Tundralis::ResourceMovementType::Income, "Upgrade");
    EXPECT_EQ(cell.Level()->Value(), "lv 4");
}

// One row for the level label: which item to create, and the two flags its cell must report.
struct LevelCase {
    const char* name;
    ItemId id;
    bool levelVisible;
    bool npc;
};

class EquipmentLevelLabel : public ItemCells, public ::testing::WithParamInterface<LevelCase> {};

// The two flags are independent. The NPC rifle is a gun whose level stays hidden, while the vest,
// outfit and special suit hide theirs without being NPC equipment, so neither flag can be derived
// from the other.
TEST_P(EquipmentLevelLabel, OnlyThePlayersGunsShowALevel) {
    EquipmentItemViewModel cell(Create(GetParam().id), *inventory, settings, true, nullptr, true);
    EXPECT_EQ(cell.IsLevelVisible(), GetParam().levelVisible);
    EXPECT_EQ(cell.IsNpcEquipment(), GetParam().npc);
}

INSTANTIATE_TEST_SUITE_P(Views, EquipmentLevelLabel,
                         ::testing::Values(LevelCase{"Pistol", ItemId::Handgun_block, true, false},
                                           LevelCase{"Shotgun", ItemId::Shotgun_classic, true, false},
                                           LevelCase{"NpcRifle", ItemId::NPC_Rifle_SR14, false, true},
                                           LevelCase{"DogVest", ItemId::CompanionDog_WarmVest, false, false},
                                           LevelCase{"Outfit", ItemId::SkierOutfit, false, false},
                                           LevelCase{"Special", ItemId::ThermoSuit, false, false}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// --- combat stats ---

TEST_F(ItemCells, ACombatStatFollowsTheStatOnlyWithAutomaticUpdateButAlwaysReportsTheChange) {
    Create(ItemId::Handgun_block, true);
    // Two view models watch the same stat and differ in the last argument, automatic update. The
    // name length differs too, so both label forms are covered.
    Tundralis::CombatStatViewModel follows(Tundralis::CombatStat::WeaponPower, *inventory, settings,
                                           Tundralis::StatNameLength::Short, true);
    Tundralis::CombatStatViewModel fixed(Tundralis::CombatStat::WeaponPower, *inventory, settings,
                                         Tundralis::StatNameLength::Full, false);
    EXPECT_EQ(follows.Label(), "WP");
    EXPECT_EQ(fixed.Label(), "Weapon power");
    EXPECT_EQ(fixed.Icon(), "Icons/WP");
    const int before = follows.StatValue()->Value();
    EXPECT_EQ(before, Manager().GetCombatStatValue(Tundralis::CombatStat::WeaponPower));
    std::vector<std::pair<int, int>> reported;
    // The subscription is on the model that does not update itself, proving that the report does
    // not depend on the shown value changing.
    fixed.StatValueUpdated().Subscribe([&](int oldValue, int newValue) { reported.emplace_back(oldValue, newValue); });

    Create(ItemId::Shotgun_classic, true);
    const int after = Manager().GetCombatStatValue(Tundralis::CombatStat::WeaponPower);
    // If the new gun left the stat unchanged, the following and the fixed model would look alike
    // and the checks below would prove nothing.
    ASSERT_NE(after, before);
    EXPECT_EQ(follows.StatValue()->Value(), after);
    EXPECT_EQ(fixed.StatValue()->Value(), before) << "left to the owner to animate";
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), std::make_pair(before, after));
    // Without automatic update the owner has to finish the job: the shown value stays at the old
    // number until SetValue is called with the new one.
    fixed.SetValue(after);
    EXPECT_EQ(fixed.StatValue()->Value(), after);
}

// --- equipment previews of offers ---

TEST_F(ItemCells, AnEquipmentPreviewShowsOnePieceItsStartingLevelAndItsOwnBackground) {
    // The piece is described by its id and a starting level of 4 alone, with none created in the
    // inventory. It is held by shared_ptr because the cast below works on shared pointers.
    auto preview = std::make_shared<EquipmentItemPreviewViewModel>(ItemId::Handgun_tactical, items, settings.backgrounds,
                                                                   4, true, "Icons/Offer", "Bg/Offer");
    EXPECT_EQ(preview->Level()->Value(), "lv 4");
    EXPECT_FALSE(preview->ShowEquipped()->Value());
    EXPECT_FALSE(preview->IsNpcEquipment());
    EXPECT_TRUE(preview->IsLevelVisible());
    EXPECT_EQ(preview->TargetNpcIcon(), "");
    EXPECT_EQ(preview->ItemCount(), 1);
    EXPECT_EQ(preview->Icon()->Value(), "Icons/Offer");
    EXPECT_EQ(preview->Background()->Value(), "Bg/Sniper") << "the piece's own background wins over the offer's";

    // The equipment cell finds it as an equipment view model.
    std::shared_ptr<Tundralis::IInventoryItemViewModel> cell = preview;
    // Both sides are converted to the same interface before comparing, since different base parts
    // of one object may have different addresses.
    EXPECT_EQ(std::dynamic_pointer_cast<Tundralis::IEquipmentItemViewModel>(cell).get(),
              static_cast<Tundralis::IEquipmentItemViewModel*>(preview.get()));

    // The level is again 4, but the fifth argument is now false, so the label is left without it.
    EquipmentItemPreviewViewModel unlevelled(ItemId::Handgun_tactical, items, settings.backgrounds, 4, false);
    EXPECT_EQ(unlevelled.Level()->Value(), "");
}

TEST_F(ItemCells, APreviewOfNoEquipmentKeepsTheAskedBackground) {
    // Wood is a known item but not equipment, so it has no background kind of its own to win over
    // the asked one, and its icon still comes from the item. Satchel goes further: no icon is
    // found either, and the preview must still be built and keep the background.
    EquipmentItemPreviewViewModel wood(ItemId::Wood, items, settings.backgrounds, 1, true, "", "Bg/Offer");
    EXPECT_EQ(wood.Background()->Value(), "Bg/Offer");
    EXPECT_EQ(wood.Icon()->Value(), "Icons/Wood");
    EquipmentItemPreviewViewModel unknown(ItemId::Satchel, items, settings.backgrounds, 1, true, "", "Bg/Offer");
    EXPECT_EQ(unknown.Background()->Value(), "Bg/Offer");
    EXPECT_EQ(unknown.Icon()->Value(), "");
}

}  // namespace ItemCellsTestsLocal
}  // namespace ItemsTests
