/*
 * Checks the list model behind the inventory window's tabs: which sections a tab shows, how cells
 * are sorted, and when sections are rebuilt. Each test fills the inventory, builds a list through
 * Make, changes items or equipment, and compares the cells with the rebuilds recorded in the
 * fixture. The lists made in one test share the same click and update records, so a test clears
 * them just before the step it measures. Much of the checking is about cell identity, because
 * pieces that have not changed are expected to keep their cell objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "items/inventory/Equipment.h"
#include "items/views/EquipmentItemViewModel.h"
#include "items/views/ItemListViewModel.h"
#include "tests/items/ViewsTestSupport.h"

namespace ItemsTests {
namespace ItemListTestsLocal {

using Tundralis::EquipmentType;
using Tundralis::InventoryTabType;
using Tundralis::ItemCategory;
using Tundralis::ItemId;
using Tundralis::ItemListViewModel;

// Kinds kept out of every list built by Make. DogVest is not among them, so the dog's gear does
// appear in the equipment tab.
const std::set<EquipmentType> WindowExclusions{EquipmentType::Outfit, EquipmentType::Backpack, EquipmentType::ToolSkin,
                                               EquipmentType::SnowBikeSkin};

class ItemList : public ViewsFixture {
protected:
    // The subscription is made after construction, so the list's first fill is not recorded. The
    // raw pointer stays valid when the unique_ptr is returned, as moving it does not move the
    // list. Both lambdas use the fixture, which outlives the lists the tests hold as locals.
    std::unique_ptr<ItemListViewModel> Make(InventoryTabType tab) {
        auto list = std::make_unique<ItemListViewModel>(*inventory, settings, tab,
                                                        [this](Tundralis::IItem& item) { clicked.push_back(item.Id()); },
                                                        WindowExclusions);
        list->CategoryUpdate()->Changed.Subscribe([this, raw = list.get()] { updates.push_back(raw->CategoryUpdate()->Value()); });
        return list;
    }
    // Returns the kinds in the container's own iteration order, which the tests take as the order
    // of the sections.
    static std::vector<EquipmentType> Types(const ItemListViewModel& list) {
        std::vector<EquipmentType> types;
        for (const auto& [type, cells] : list.EquipmentTypeLists()) types.push_back(type);
        return types;
    }
    // Identifies pieces by guid, because two pieces may share an item id. The cast is to a
    // reference, so a cell of another type throws instead of being skipped.
    static std::vector<std::string> Guids(const ItemListViewModel& list, EquipmentType type) {
        std::vector<std::string> guids;
        for (const auto& cell : list.EquipmentTypeLists().at(type))
            guids.push_back(dynamic_cast<Tundralis::EquipmentItemViewModel&>(*cell).EquipmentItem().Guid());
        return guids;
    }
    // Item ids of one category in cell order, enough here because stackable items have one cell
    // per id.
    static std::vector<ItemId> Ids(const ItemListViewModel& list, ItemCategory category) {
        std::vector<ItemId> ids;
        for (const auto& cell : list.ItemLists().at(category)) ids.push_back(cell->PreviewItemId());
        return ids;
    }

    std::vector<ItemId> clicked;
    std::vector<ItemCategory> updates;
};

// The vest is created first yet must come last, and the weak pistol is created before the two
// strong ones yet must sort after them. The strong pair ties on power, so creation order decides:
// strongA, then strongB.
TEST_F(ItemList, TheEquipmentTabSortsByPowerKeepsTiesInOrderAndListsTheDogsKindsLast) {
    Tundralis::Equipment& vest = Create(ItemId::CompanionDog_WarmVest);
    Tundralis::Equipment& weak = Create(ItemId::Handgun_block);
    Tundralis::Equipment& strongA = Create(ItemId::Handgun_tactical);
    Tundralis::Equipment& strongB = Create(ItemId::Handgun_tactical);
    Create(ItemId::Shotgun_classic);
    Create(ItemId::SkierOutfit);
    auto list = Make(InventoryTabType::Equipment);

    EXPECT_EQ(Types(*list), (std::vector<EquipmentType>{EquipmentType::Shotgun, EquipmentType::Pistol,
                                                        EquipmentType::DogVest}))
        << "the most powerful piece's kind first, outfits left out, the dog last";
    EXPECT_EQ(Guids(*list, EquipmentType::Pistol), (std::vector<std::string>{strongA.Guid(), strongB.Guid(), weak.Guid()}));
    EXPECT_EQ(Guids(*list, EquipmentType::DogVest), std::vector<std::string>{vest.Guid()});
    EXPECT_EQ(list->EquipmentTypeNames().at(EquipmentType::Pistol), "HANDGUNS") << "a later record of a kind wins";
    EXPECT_EQ(list->ActiveCategories()->Value(), std::vector<ItemCategory>{ItemCategory::Equipment});

    // Index 2 is the weak pistol after sorting, so the click also proves that the cell at a
    // position is bound to the piece listed there.
    list->EquipmentTypeLists().at(EquipmentType::Pistol)[2]->HandleClick();
    EXPECT_EQ(clicked, std::vector<ItemId>{ItemId::Handgun_block});
}

// An excluded kind must leave no entry at all, not an entry with an empty list, or the view would
// have a section with nothing in it.
TEST_F(ItemList, OnlyExcludedKindsLeaveTheEquipmentTabEmpty) {
    Create(ItemId::SkierOutfit);
    auto list = Make(InventoryTabType::Equipment);
    EXPECT_TRUE(list->EquipmentTypeLists().empty());
}

TEST_F(ItemList, TheResourcesTabListsPresentItemsOfItsFourCategoriesInIdOrder) {
    // Metal goes in before Wood, so the expected Wood, Metal order can only come from sorting by
    // id.
    inventory->Add(ItemId::Metal, 2, "Test");
    inventory->Add(ItemId::Wood, 1, "Test");
    inventory->Add(ItemId::Toolbox, 1, "Test");
    inventory->Add(ItemId::Coins, 50, "Test");
    auto list = Make(InventoryTabType::Resources);
    EXPECT_EQ(list->ActiveCategories()->Value(),
              (std::vector<ItemCategory>{ItemCategory::Resource, ItemCategory::UniqueResource, ItemCategory::StoryItem,
                                         ItemCategory::Blueprint}));
    std::vector<ItemId> resources = Ids(*list, ItemCategory::Resource);
    EXPECT_EQ(resources, (std::vector<ItemId>{ItemId::Wood, ItemId::Metal}));
    EXPECT_EQ(Ids(*list, ItemCategory::StoryItem), std::vector<ItemId>{ItemId::Toolbox});
    // A category of this tab with no items keeps an empty list, whereas Currency, which is not
    // part of the tab, has no entry at all. Callers may therefore use at() for the active
    // categories.
    EXPECT_TRUE(list->ItemLists().at(ItemCategory::Blueprint).empty());
    EXPECT_FALSE(list->ItemLists().contains(ItemCategory::Currency)) << "currencies are the bar's";
    EXPECT_FALSE(list->CategoryNames().contains(ItemCategory::Resource)) << "the first section has no header";
    EXPECT_EQ(list->CategoryNames().at(ItemCategory::StoryItem), "STORY ITEMS");
}

TEST_F(ItemList, ASectionIsRebuiltOnlyWhenAnItemAppearsOrRunsOut) {
    inventory->Add(ItemId::Wood, 3, "Test");
    auto list = Make(InventoryTabType::Resources);
    updates.clear();

    // Metal goes from 0 to 3, so it appears and its section has to be rebuilt.
    inventory->Add(ItemId::Metal, 3, "Test");
    EXPECT_EQ(updates, (std::vector<ItemCategory>{ItemCategory::Undefined, ItemCategory::Resource}))
        << "through Undefined, so the view hears every rebuild";
    EXPECT_EQ(Ids(*list, ItemCategory::Resource), (std::vector<ItemId>{ItemId::Wood, ItemId::Metal}));

    updates.clear();
    // Index 1 is Metal, after Wood. The cell is held across the next change to show that this same
    // object is updated: 3 + 2 = 5.
    const auto cell = list->ItemLists().at(ItemCategory::Resource)[1];
    inventory->Add(ItemId::Metal, 2, "Test");
    EXPECT_TRUE(updates.empty()) << "3 to 5 changes only the cell";
    EXPECT_EQ(cell->Amount()->Value(), "5");

    // Removing all 3 brings Wood to zero. Its cell was made when the list was built, and the
    // rebuild for Metal must not have lost track of it.
    inventory->Remove(ItemId::Wood, 3, "Test");
    EXPECT_EQ(updates.back(), ItemCategory::Resource) << "an item listed at the rebuild that runs out leaves";
    EXPECT_EQ(Ids(*list, ItemCategory::Resource), std::vector<ItemId>{ItemId::Metal});

    updates.clear();
    inventory->Add(ItemId::Coins, 10, "Test");
    EXPECT_TRUE(updates.empty()) << "a category not shown is not followed";
}

TEST_F(ItemList, EquippingRebuildsTheEquipmentTabButNotTheResourcesTab) {
    Tundralis::Equipment& gun = Create(ItemId::Handgun_block);
    auto equipment = Make(InventoryTabType::Equipment);
    // Copying the pointer keeps the old cell alive, so a replacement could not reuse its address
    // and pass the comparison by chance.
    const auto before = equipment->EquipmentTypeLists().at(EquipmentType::Pistol)[0];
    Manager().EquipItem(gun);
    const auto after = equipment->EquipmentTypeLists().at(EquipmentType::Pistol)[0];
    EXPECT_EQ(before.get(), after.get()) << "the same pieces keep their cells";
    EXPECT_TRUE(after->ShowEquipped()->Value());

    auto resources = Make(InventoryTabType::Resources);
    // Both lists write to the same record, so a needless rebuild of the resources list would show
    // up as extra entries beside the equipment pair.
    updates.clear();
    Manager().UnEquipItem(gun);
    EXPECT_EQ(updates, (std::vector<ItemCategory>{ItemCategory::Undefined, ItemCategory::Equipment}))
        << "only the equipment list's rebuild";

    resources->UpdateTab(InventoryTabType::Equipment);
    EXPECT_EQ(resources->ActiveCategories()->Value(), std::vector<ItemCategory>{ItemCategory::Equipment});
    resources->UpdateTab(InventoryTabType::Skins);
    EXPECT_TRUE(resources->ActiveCategories()->Value().empty()) << "the skins tabs have contents of their own";
}

// An equip announces the tab's rebuild, but a kind whose pieces are the same,
// in the same order, keeps its cells, each showing what a new cell would.
TEST_F(ItemList, AnEquipRenewsOnlyTheKindsWhosePiecesChanged) {
    Tundralis::Equipment& pistol = Create(ItemId::Handgun_block);
    Tundralis::Equipment& shotgun = Create(ItemId::Shotgun_classic);
    auto list = Make(InventoryTabType::Equipment);
    const auto pistolCell = list->EquipmentTypeLists().at(EquipmentType::Pistol)[0];
    const auto shotgunCell = list->EquipmentTypeLists().at(EquipmentType::Shotgun)[0];
    ASSERT_TRUE(shotgunCell->IsNew()->Value());
    // Marked seen through the manager, not by a click on the cell, so the cell has to pick the
    // change up from the piece itself.
    Manager().SetSeen(static_cast<Tundralis::IEquipment&>(shotgun));

    updates.clear();
    // A second pistol of the same id arrives already equipped. That changes the pistol list but
    // not the shotgun list, which separates renewed cells from kept ones in a single step.
    Tundralis::Equipment& second = Create(ItemId::Handgun_block, true);
    EXPECT_EQ(updates.back(), ItemCategory::Equipment);
    const std::vector<std::string> pistols = Guids(*list, EquipmentType::Pistol);
    ASSERT_EQ(pistols.size(), 2u);
    // Both pistols have the same id, so the equipped one is recognised by guid and the loop does
    // not depend on which comes first. The older pistol gets a new cell as well, because a kind is
    // renewed as a whole.
    for (size_t i = 0; i < pistols.size(); ++i) {
        const auto& cell = list->EquipmentTypeLists().at(EquipmentType::Pistol)[i];
        EXPECT_NE(cell.get(), pistolCell.get()) << "a new piece renews its kind";
        EXPECT_EQ(cell->ShowEquipped()->Value(), pistols[i] == second.Guid()) << pistols[i];
    }
    EXPECT_NE(std::find(pistols.begin(), pistols.end(), pistol.Guid()), pistols.end());
    ASSERT_EQ(list->EquipmentTypeLists().at(EquipmentType::Shotgun).size(), 1u);
    EXPECT_EQ(list->EquipmentTypeLists().at(EquipmentType::Shotgun)[0].get(), shotgunCell.get());
    EXPECT_FALSE(shotgunCell->IsNew()->Value()) << "a kept cell re-reads its piece";

    // This time no list of pieces changes, so the mark has to appear on the cell already held and
    // the list must still contain that cell.
    Manager().EquipItem(shotgun);
    EXPECT_TRUE(shotgunCell->ShowEquipped()->Value());
    EXPECT_EQ(list->EquipmentTypeLists().at(EquipmentType::Shotgun)[0].get(), shotgunCell.get());
}

TEST_F(ItemList, ADisposedListFollowsNothing) {
    auto resources = Make(InventoryTabType::Resources);
    auto equipment = Make(InventoryTabType::Equipment);
    resources->Dispose();
    equipment->Dispose();
    // Cleared after Dispose, so anything announced while disposing is not counted against the
    // steps below.
    updates.clear();
    inventory->Add(ItemId::Wood, 3, "Test");
    Manager().EquipItem(Create(ItemId::Handgun_block));
    EXPECT_TRUE(updates.empty());
    // The Resource entry can still be looked up after Dispose, but the Wood added since then must
    // not have produced a cell.
    EXPECT_FALSE(resources->ItemLists().at(ItemCategory::Resource).size() > 0);
}

}  // namespace ItemListTestsLocal
}  // namespace ItemsTests
