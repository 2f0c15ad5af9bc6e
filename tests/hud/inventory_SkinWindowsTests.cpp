/*
 * Exercises the windows in which the player looks at a single skin, one that can equip or sell any
 * outfit piece and one for snowbike skins, plus the tab that lists the snowbike skins. The tests
 * call the view models' click handlers directly, with nothing on screen, then read back the texts,
 * the button states and what the equipment manager holds. Purchases go to a fake store that keeps
 * the completion callback, so a test decides when a purchase ends and whether it succeeds, even
 * after the window is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "crafting/idleloot/IStoreBuyer.h"
#include "hud/inventory/SkinWindowViewModel.h"
#include "hud/inventory/SnowbikeInventoryPreviewWindowViewModel.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/SnowbikeSkin.h"
#include "items/views/SnowbikeSkinsViewModel.h"
#include "tests/items/ViewsTestSupport.h"

namespace HudTests {
namespace SkinWindowsTestsLocal {

using Tundralis::ItemId;
using Tundralis::StoreProductName;
using Tundralis::UI::SkinWindowViewModel;
using Tundralis::UI::SnowbikeInventoryPreviewWindowViewModel;

// Prices every product at "$1.99" and keeps each purchase until the test completes it.
class Store : public Tundralis::IStoreBuyer {
public:
    void BuyProduct(StoreProductName product, std::function<void(bool)> completed) override {
        // Recorded at the click, before the outcome is known, so a purchase that later fails stays
        // in the list too.
        bought.push_back(product);
        pending = std::move(completed);
    }
    // None is what the Gun case below maps to; it gets an empty string instead of a price.
    std::string GetPrice(StoreProductName product) const override {
        return product == StoreProductName::None ? std::string() : "$1.99";
    }
    void Complete(bool success) {
        // The callback is moved out and the member cleared before the call, so a completion that
        // starts a new purchase can store its own callback without having it wiped. The explicit
        // null matters because a moved-from std::function is left in an unspecified state.
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done(success);
    }
    std::vector<StoreProductName> bought;
    // Room for one callback: a second BuyProduct before Complete replaces the first, which then
    // never runs.
    std::function<void(bool)> pending;
};

class SkinWindows : public ItemsTests::ViewsFixture {
protected:
    // The view model receives the address of the fixture's store, so the window must not use it
    // beyond the fixture's life.
    std::unique_ptr<SkinWindowViewModel> Make(Tundralis::IEquipment& skin, bool allowPurchase) {
        return std::make_unique<SkinWindowViewModel>(skin, nullptr, *inventory, settings, &store, allowPurchase);
    }
    Store store;
};

TEST_F(SkinWindows, AWornOutfitOffersToTakeItOffAndNeverToBuyIt) {
    Tundralis::Equipment& outfit = Create(ItemId::SkierOutfit, true);
    auto window = Make(outfit, true);
    EXPECT_EQ(window->HeaderText()->Value(), "ITEM DETAILS");
    EXPECT_EQ(window->EquipButtonText()->Value(), "UNEQUIP");
    EXPECT_FALSE(window->IsEquipStateActive()->Value());
    EXPECT_TRUE(window->IsEquipButtonVisible()->Value());
    EXPECT_FALSE(window->IsPurchaseButtonVisible()->Value()) << "owned";
    EXPECT_FALSE(window->IsPurchaseStateActive()->Value());
    // The price text is there although the purchase button is hidden, so visibility and price are
    // checked separately.
    EXPECT_EQ(window->PriceText(), "BUY $1.99");
    EXPECT_EQ(window->SetNameText(), "Skier");
    EXPECT_TRUE(window->IsDiscountLabelVisible());
    window->HandleEquipButtonClick();
    EXPECT_FALSE(Manager().IsEquipped(outfit)) << "the slot is left empty";
}

TEST_F(SkinWindows, ABoughtSkinIsMadeWornAndMarkedNewAndAFailedPurchaseChangesNothing) {
    // A display item stands for a skin the player does not own: the list of owned outfits is still
    // empty after the failed purchase below.
    Tundralis::Equipment* shown = Manager().CreateDisplayEquipment(ItemId::SkierOutfit);
    ASSERT_NE(shown, nullptr);
    auto window = Make(*shown, true);
    EXPECT_EQ(window->HeaderText()->Value(), "BUY ITEM");
    EXPECT_TRUE(window->IsPurchaseButtonVisible()->Value());
    EXPECT_FALSE(window->IsEquipButtonVisible()->Value());
    window->HandlePurchaseButtonClick();
    ASSERT_EQ(store.bought, std::vector<StoreProductName>{StoreProductName::Outfit});
    // A failure must leave the window in its buying state, because the same window starts the
    // second purchase below.
    store.Complete(false);
    EXPECT_TRUE(Manager().GetAllEquipmentWithId(ItemId::SkierOutfit).empty());
    EXPECT_EQ(window->HeaderText()->Value(), "BUY ITEM");

    window->HandlePurchaseButtonClick();
    store.Complete(true);
    const auto owned = Manager().GetAllEquipmentWithId(ItemId::SkierOutfit);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_TRUE(Manager().IsEquipped(*owned[0]));
    // The window has to swap the display item for the owned instance. The cast brings both sides
    // to the interface type before the addresses are compared.
    EXPECT_EQ(&window->Skin(), static_cast<Tundralis::IEquipment*>(owned[0]));
    EXPECT_EQ(window->HeaderText()->Value(), "ITEM DETAILS");
    EXPECT_EQ(window->EquipButtonText()->Value(), "UNEQUIP");
    EXPECT_TRUE(window->IsNewLabelVisible()->Value());
    EXPECT_FALSE(window->IsPurchaseButtonVisible()->Value());
}

TEST_F(SkinWindows, APurchaseThatEndsAfterTheWindowClosedStillGrantsTheSkin) {
    Tundralis::Equipment* shown = Manager().CreateDisplayEquipment(ItemId::SkierOutfit);
    auto window = Make(*shown, true);
    window->HandlePurchaseButtonClick();
    // The window is disposed and destroyed while the store still holds the callback, so granting
    // the skin may not depend on the window object.
    window->Dispose();
    window.reset();
    store.Complete(true);
    EXPECT_EQ(Manager().GetAllEquipmentWithId(ItemId::SkierOutfit).size(), 1u);
}

TEST_F(SkinWindows, WithoutPermissionThereIsNoPurchaseButtonAndNoPurchase) {
    Tundralis::Equipment* shown = Manager().CreateDisplayEquipment(ItemId::SkierOutfit);
    auto window = Make(*shown, false);
    EXPECT_FALSE(window->IsPurchaseButtonVisible()->Value());
    // The handler is called although its button is hidden, which shows that the permission is
    // checked on the click as well as for the visibility.
    window->HandlePurchaseButtonClick();
    EXPECT_TRUE(store.bought.empty());
}

// One skin, the product it must map to and whether its discount label shows; the name becomes the
// suffix of the test's name.
struct ProductCase {
    const char* name;
    ItemId id;
    StoreProductName product;
    bool discount;
};

class SkinProducts : public SkinWindows, public ::testing::WithParamInterface<ProductCase> {};

TEST_P(SkinProducts, EachSlotSellsAsItsProduct) {
    Tundralis::Equipment* shown = Manager().CreateDisplayEquipment(GetParam().id);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(SkinWindowViewModel::ProductOf(*shown), GetParam().product);
    EXPECT_EQ(Make(*shown, true)->IsDiscountLabelVisible(), GetParam().discount);
}

// Product and discount vary independently: the backpack is sold without a discount label, while
// the gun has no product and still reports the label. GoogleTest needs the names to be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Skins, SkinProducts,
                         ::testing::Values(ProductCase{"Outfit", ItemId::SkierOutfit, StoreProductName::Outfit, true},
                                           ProductCase{"Backpack", ItemId::SkierBackpack, StoreProductName::Backpack, false},
                                           ProductCase{"AxeSkin", ItemId::IceAxe, StoreProductName::ToolSkin, true},
                                           ProductCase{"Gun", ItemId::Handgun_block, StoreProductName::None, true}),
                         [](const ::testing::TestParamInfo<ProductCase>& info) { return std::string(info.param.name); });

// --- snowbike skins ---

class SnowbikeSkins : public ItemsTests::ViewsFixture {};

TEST_F(SnowbikeSkins, TheWornDefaultSkinCannotBeTakenOffAndAnotherSkinIsWornFromItsWindow) {
    Tundralis::Equipment& base = Create(ItemId::SnowbikeSkin_Base, true);
    Tundralis::Equipment& speeder = Create(ItemId::SnowbikeSkin_Speeder);
    // A dynamic_cast to a reference throws if the created item is not a snowbike skin, so a wrong
    // item fails the test here.
    SnowbikeInventoryPreviewWindowViewModel worn(dynamic_cast<Tundralis::SnowbikeSkin&>(base), *inventory, settings,
                                                 nullptr);
    EXPECT_EQ(worn.Title(), "Snowbike Skin");
    EXPECT_EQ(worn.EquipButtonLabel(), "Unequip");
    // The label still reads "Unequip" but the button is dead: the default skin leaves its slot
    // only when another skin takes it, as the click further down does.
    EXPECT_FALSE(worn.EquipButtonEnabled());
    EXPECT_EQ(worn.PreviewViewModel()->BikeName()->Value(), "Base Skin");
    EXPECT_EQ(worn.PreviewViewModel()->PreviewParent(), nullptr) << "no rig in the scene";

    SnowbikeInventoryPreviewWindowViewModel other(dynamic_cast<Tundralis::SnowbikeSkin&>(speeder), *inventory, settings,
                                                  nullptr);
    EXPECT_EQ(other.EquipButtonLabel(), "Equip");
    EXPECT_TRUE(other.EquipButtonEnabled());
    other.OnEquipButtonClicked();
    EXPECT_TRUE(Manager().IsEquipped(speeder));
    EXPECT_FALSE(Manager().IsEquipped(base));
}

TEST_F(SnowbikeSkins, EveryOwnedSkinIsARowNamedWithoutTheWordSkin) {
    Create(ItemId::SnowbikeSkin_Base, true);
    Create(ItemId::SnowbikeSkin_Speeder);
    Create(ItemId::SnowbikeSkin_Speeder);
    // Not a snowbike skin, so it must get no row.
    Create(ItemId::Handgun_block);
    std::vector<ItemId> tapped;
    // The callback captures the list by reference; the list is declared first and so outlives the
    // tab.
    Tundralis::SnowbikeSkinsViewModel tab(settings, *inventory, [&](Tundralis::IItem& item) { tapped.push_back(item.Id()); });
    std::vector<std::string> names;
    for (const auto& row : tab.SetViewModels()) names.push_back(row->Name());
    // The preview names these skins "Base Skin" and "Speeder skin", so the word is dropped
    // whichever way it is capitalised.
    EXPECT_EQ(names, (std::vector<std::string>{"Base", "Speeder", "Speeder"})) << "two instances make two rows";
    const auto& cell = tab.SetViewModels()[0]->SkinViewModel()->Value();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->ShowEquipped()->Value());
    cell->HandleClick();
    EXPECT_EQ(tapped, std::vector<ItemId>{ItemId::SnowbikeSkin_Base});
}

}  // namespace SkinWindowsTestsLocal
}  // namespace HudTests
