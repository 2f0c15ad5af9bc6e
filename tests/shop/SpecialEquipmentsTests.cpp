/*
 * Checks the purchase of special equipment, first on the view model alone and then through the
 * window opened by the facade. A tap on a row asks the fake store, which keeps the callback until
 * the test answers. That answer runs the rest synchronously: bonus items go to the inventory,
 * flights are written down as text and the row becomes owned. The same world of fakes serves both
 * fixtures and must outlive every view model, since the collaborators are raw pointers and lambdas
 * into it. The screen tests add the shipped templates and step frames between an action and the
 * check of what is drawn.
 */
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/CraftSettings.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "crafting/ItemCraftSettings.h"
#include "crafting/views/IResourcesFlightDestination.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/gameplay/RectFlightDestination.h"
#include "hud/UIModelPersistentAdapter.h"
#include "items/IInventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "shop/equipment/SpecialEquipmentsRowView.h"
#include "shop/equipment/SpecialEquipmentsWindow.h"
#include "shop/equipment/SpecialEquipmentsWindowViewModel.h"
#include "shop/RegisterShopTypes.h"
#include "spine/models/ModelBase.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/entity/UIEntityNotification.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/widgets/UIButton.h"

namespace SpecialEquipmentsTestsLocal {

using Tundralis::ItemId;
using Tundralis::ItemTypeAmountPair;
using Tundralis::SpecialEquipmentsRow;
using Tundralis::SpecialEquipmentsWindowViewModel;
using Tundralis::StoreProductName;

// A store that prices each product and holds each purchase until the test answers it.
class Store : public Tundralis::ModelBase, public Tundralis::IStoreBuyer, public Tundralis::IStorePurchases {
public:
    // Only the latest callback is kept, so a second purchase before the answer would replace the
    // first one. The full list of requests stays in asked, where the tests see whether a tap
    // reached the store at all.
    void BuyProduct(StoreProductName product, std::function<void(bool)> completed) override {
        asked.push_back(product);
        pending = std::move(completed);
        pendingProduct = product;
    }
    std::string GetPrice(StoreProductName product) const override {
        // The price is built from the product's number, so each product gets its own text:
        // rifle_A15Custom gives "$100" and sniper_42 gives "$102".
        return "$" + std::to_string(static_cast<int>(product));
    }
    // Having an entry is what counts as owned; the stored bool is not read.
    bool WasNonConsumablePurchased(StoreProductName product) const override { return owned.count(product) > 0; }
    // Answer does not raise this event. What the tests see after a purchase therefore comes from
    // the callback alone.
    Engine::Event<Tundralis::StoreProductCategory>& PurchaseCompleted() override { return completed; }
    // The store's answer; a success records the product as the store model does.
    void Answer(bool success) {
        // Emptied before the callback runs, so a purchase started from inside it is not wiped out
        // afterwards, and a second answer with nothing waiting fails at the assertion.
        auto callback = std::exchange(pending, nullptr);
        ASSERT_TRUE(callback != nullptr) << "no purchase is waiting";
        // Recorded before the callback, so a view model that asks for ownership while handling the
        // answer already finds the product owned.
        if (success) owned[pendingProduct] = true;
        callback(success);
    }
    std::vector<StoreProductName> asked;
    std::map<StoreProductName, bool> owned;
    std::function<void(bool)> pending;
    StoreProductName pendingProduct = StoreProductName::None;
    Engine::Event<Tundralis::StoreProductCategory> completed;
};

class Inventory : public Tundralis::ModelBase, public Tundralis::IInventory {
public:
    // Item, amount and source go into one text such as "Gems 50 SpecialEquipments", so a single
    // comparison checks all three along with the order of the calls.
    void Add(ItemId id, int amount, const std::string& source) override {
        added.push_back(Tundralis::ItemIdText(id) + " " + std::to_string(amount) + " " + source);
    }
    void Remove(const ItemTypeAmountPair&, const std::string&) override {}
    int GetAmount(ItemId) const override { return 0; }
    std::vector<std::string> added;
};

// It offers no rectangle to fly to. Only its address matters, which the flight recorder compares
// to see that the right destination was passed on.
class Destination : public Tundralis::UI::IResourcesFlightDestination {
public:
    Engine::RectTransform* GetDestination(ItemId) override { return nullptr; }
};

// What the screen is made over: a store, an inventory, the recipes of two
// special weapons with bonus items, and the flights written down.
struct SpecialEquipmentsWorld {
    SpecialEquipmentsWorld() {
        // The rifle is the only equipment given a recipe here; the handgun and the sniper rifle
        // have none, which is how the tests get rows without a bonus.
        auto rifle = std::make_unique<Tundralis::SpecialEquipmentCraftSettings>(
            ItemId::Rifle_A15custom, Tundralis::WorkshopId::MechanicCraft_Nails, 1.0f,
            std::vector<Tundralis::ItemCraftRequirement>{});
        rifle->SetStoreProductName(StoreProductName::rifle_A15Custom);
        // Two of the four entries are no real bonus: Undefined has no item and Wood has the amount
        // 0. Expected lists hold just Gems 50 and Metal 20, in this order.
        rifle->SetBonusItems({ItemTypeAmountPair(ItemId::Gems, 50), ItemTypeAmountPair(ItemId::Undefined, 3),
                              ItemTypeAmountPair(ItemId::Wood, 0), ItemTypeAmountPair(ItemId::Metal, 20)});
        recipes._equipment.push_back(std::move(rifle));
        // The recipe was pushed straight into the list, so the lookups are rebuilt after that and
        // before a view model reads the recipes.
        recipes.RebuildLookups();
    }

    // Builds a new set on each call, so a test can change a field, as the one with the destroyed
    // destination does, without touching other view models. The pointers and the captured this
    // stay owned by the world.
    SpecialEquipmentsWindowViewModel::Collaborators Collaborators() {
        SpecialEquipmentsWindowViewModel::Collaborators c;
        // One object plays both roles, so a purchase answered through the buyer is visible at once
        // through the purchases.
        c.store = &store;
        c.purchases = &store;
        c.recipes = &recipes;
        c.inventory = &inventory;
        c.flyToDestination = [this](ItemId id, int count, glm::vec3, Tundralis::UI::IResourcesFlightDestination& to) {
            flights.push_back(Tundralis::ItemIdText(id) + " " + std::to_string(count) +
                              (&to == &destination ? " to the button" : " elsewhere"));
        };
        // The icon limit is written down too, so the tests pin the cap of 10 as well as the
        // amount: 50 gems still fly as at most 10 icons.
        c.flyToItemsPanel = [this](ItemId id, int count, glm::vec3, int maxIcons) {
            flights.push_back(Tundralis::ItemIdText(id) + " " + std::to_string(count) + " to the bar, at most " +
                              std::to_string(maxIcons));
        };
        c.destination = &destination;
        c.hideWindow = [this] { ++hidden; };
        return c;
    }

    Tundralis::CraftSettings recipes;
    Store store;
    Inventory inventory;
    Destination destination;
    std::vector<std::string> flights;
    int hidden = 0;
};

class SpecialEquipmentsTest : public ::testing::Test, public SpecialEquipmentsWorld {};

TEST_F(SpecialEquipmentsTest, ARowPerEquipmentTheStoreGrantsWithItsPriceOwnershipAndBonus) {
    // Set before the view model is built, so the sniper rifle's row is owned from the start
    // without a purchase.
    store.owned[StoreProductName::sniper_42] = true;
    SpecialEquipmentsWindowViewModel model(Collaborators());
    struct Expected {
        StoreProductName product;
        ItemId item;
        std::string price;
        bool owned;
        std::vector<ItemTypeAmountPair> bonus;
    };
    // Rows do not depend on recipes: the handgun and the sniper rifle have none and still appear,
    // with an empty bonus list. The order matters, since rows are bought by index.
    const std::vector<Expected> expected = {
        {StoreProductName::rifle_A15Custom, ItemId::Rifle_A15custom, "$100", false,
         {ItemTypeAmountPair(ItemId::Gems, 50), ItemTypeAmountPair(ItemId::Metal, 20)}},
        {StoreProductName::handgun_tactical, ItemId::Handgun_tactical, "$101", false, {}},
        {StoreProductName::sniper_42, ItemId::Sniper_42, "$102", true, {}},
    };
    // An assertion, because the loop below indexes the rows by the expected size.
    ASSERT_EQ(model.Rows().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const SpecialEquipmentsRow& row = model.Rows()[i];
        EXPECT_EQ(row.product, expected[i].product);
        EXPECT_EQ(row.item, expected[i].item);
        EXPECT_EQ(row.price, expected[i].price);
        EXPECT_EQ(row.owned, expected[i].owned);
        EXPECT_EQ(row.bonusItems, expected[i].bonus) << "no item and no amount are no bonus";
    }
}

TEST_F(SpecialEquipmentsTest, APurchaseThatWentThroughFliesTheEquipmentAddsTheBonusAndMarksTheRowOwned) {
    SpecialEquipmentsWindowViewModel model(Collaborators());
    int redraws = 0;
    // Declared after the view model and the counter, so at the end of the test it is destroyed
    // before both.
    Engine::Subscription redraw(model.RowsChanged(), [&redraws] { ++redraws; });
    model.HandleBuyButtonClick(0, glm::vec3(1.0f, 2.0f, 0.0f));
    EXPECT_TRUE(model.IsBuying());
    // Both taps come while the first purchase waits, one on the same row and one on another.
    // Neither may reach the store, so the block covers the whole screen and not just the tapped
    // row.
    model.HandleBuyButtonClick(0, glm::vec3(0.0f));
    model.HandleBuyButtonClick(1, glm::vec3(0.0f));
    EXPECT_EQ(store.asked, std::vector<StoreProductName>{StoreProductName::rifle_A15Custom}) << "one purchase at a time";

    store.Answer(true);
    EXPECT_FALSE(model.IsBuying());
    // Only the bonus is added by the view model. The rifle itself is missing from this list
    // although it does fly to the button below.
    EXPECT_EQ(inventory.added, (std::vector<std::string>{"Gems 50 SpecialEquipments", "Metal 20 SpecialEquipments"}));
    EXPECT_EQ(flights, (std::vector<std::string>{"Rifle_A15custom 1 to the button", "Gems 50 to the bar, at most 10",
                                                 "Metal 20 to the bar, at most 10"}));
    EXPECT_TRUE(model.Rows()[0].owned);
    // One redraw for the whole purchase: none for the refused taps and none per bonus item.
    EXPECT_EQ(redraws, 1);

    // Owned equipment is never charged again.
    model.HandleBuyButtonClick(0, glm::vec3(0.0f));
    EXPECT_EQ(store.asked.size(), 1u);
    // There are three rows, so index 7 is out of range and has to be ignored without asking the
    // store.
    model.HandleBuyButtonClick(7, glm::vec3(0.0f));
    EXPECT_EQ(store.asked.size(), 1u) << "no such row";
}

TEST_F(SpecialEquipmentsTest, AFailedPurchaseGrantsNothingAndCanBeTriedAgain) {
    SpecialEquipmentsWindowViewModel model(Collaborators());
    model.HandleBuyButtonClick(1, glm::vec3(0.0f));
    store.Answer(false);
    EXPECT_TRUE(inventory.added.empty());
    EXPECT_TRUE(flights.empty());
    EXPECT_FALSE(model.Rows()[1].owned);
    EXPECT_FALSE(model.IsBuying());
    // The refusal ended the waiting state and left the row unowned, so the same row may be asked
    // for again and the store sees a second request.
    model.HandleBuyButtonClick(1, glm::vec3(0.0f));
    EXPECT_EQ(store.asked.size(), 2u);
}

TEST_F(SpecialEquipmentsTest, AnAnswerAfterTheWindowWentStillAddsTheBonusButFliesNothing) {
    // Held by pointer so the test can destroy the view model while the store still keeps its
    // callback.
    auto model = std::make_unique<SpecialEquipmentsWindowViewModel>(Collaborators());
    model->HandleBuyButtonClick(0, glm::vec3(0.0f));
    model->Dispose();
    model->HandleBuyButtonClick(1, glm::vec3(0.0f));
    EXPECT_EQ(store.asked.size(), 1u) << "a disposed screen buys nothing";
    // From here the callback outlives the view model. It must reach the inventory through what it
    // holds itself and touch nothing of the destroyed object, or the bonus already paid for would
    // be lost.
    model.reset();
    store.Answer(true);
    EXPECT_EQ(inventory.added, (std::vector<std::string>{"Gems 50 SpecialEquipments", "Metal 20 SpecialEquipments"}))
        << "the bonus belongs to the purchase";
    EXPECT_TRUE(flights.empty());
}

std::string ShippedEquipmentTemplate(const std::string& name) {
    std::ifstream in(Tests::ShippedContentDir() / "templates" / (name + ".json"));
    // The function returns a string, so ASSERT cannot be used; a missing file is reported and an
    // empty template is returned.
    EXPECT_TRUE(in.good()) << "no shipped template " << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Registers the types as a side effect of building the list. The call is evaluated as the argument
// of the FacadeWorld constructor, so the types are known before that base is set up; in the body
// of the fixture's constructor it would be too late for this.
std::vector<std::pair<std::string, std::string>> EquipmentTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiTypes(types);
    Engine::RegisterPlatformUiInputTypes(types);
    Brask::UICore::RegisterUiFrameworkTypes(types);
    Tundralis::RegisterShopTypes(types);
    return {{"SpecialEquipmentsWindow", ShippedEquipmentTemplate("SpecialEquipmentsWindow")},
            {"SpecialEquipmentsRowView", ShippedEquipmentTemplate("SpecialEquipmentsRowView")}};
}

// The facade's screen over the shipped templates; the world is declared
// before the UI, which releases the window (and its view model) first.
class SpecialEquipmentsScreenTest : public ::testing::Test,
                                    public SpecialEquipmentsWorld,
                                    public FacadeTests::FacadeWorld {
protected:
    SpecialEquipmentsScreenTest() : FacadeWorld(EquipmentTemplates()) {
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        // The facade is given its collaborators through this holder: the UI by way of the adapter,
        // then the store and the inventory. The recipes are not added, and the bonus text is
        // checked on a window that gets its view model directly.
        models.Add(*adapter);
        models.Add(store);
        models.Add(inventory);
        facade = std::make_unique<Tundralis::UI::UIFacadeModel>(models);
    }

    Tundralis::SpecialEquipmentsWindow* Window() {
        // Null means that no such window is open, which the tests use to check both closing and a
        // refused opening.
        return ui->GetWindow<Tundralis::SpecialEquipmentsWindow>();
    }
    static std::string TextAt(Engine::Component& root, const std::string& path) {
        Engine::Transform* found = root.GetGameObject()->GetTransform().Find(path);
        auto* text = found != nullptr ? found->GetGameObject()->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<no text at " + path + ">";
    }
    // A path that is not found reads as inactive, the same as an object that is switched off.
    static bool ActiveAt(Engine::Component& root, const std::string& path) {
        Engine::Transform* found = root.GetGameObject()->GetTransform().Find(path);
        return found != nullptr && found->GetGameObject()->IsActiveSelf();
    }

    // Members are destroyed in reverse order, so the facade goes first, then the adapter, and the
    // holder both are tied to goes last.
    Tests::ModelsByType models;
    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    std::unique_ptr<Tundralis::UI::UIFacadeModel> facade;
};

TEST_F(SpecialEquipmentsScreenTest, TheButtonOpensTheScreenOnTopWhoseRowsBuyAndShowOwnership) {
    facade->ShowSpecialEquipmentsWindow(&destination);
    // Frames are stepped before the window is looked up, as the call is not expected to have it
    // ready on return. The same is done after the close tap further down.
    Frames(3);
    Tundralis::SpecialEquipmentsWindow* window = Window();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->RowViews().size(), 3u);
    Tundralis::SpecialEquipmentsRowView* rifle = window->RowViews()[0].Get();
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(TextAt(*rifle, "Name"), "Rifle_A15custom");
    EXPECT_EQ(TextAt(*rifle, "Buy/Price"), "$100");
    EXPECT_TRUE(ActiveAt(*rifle, "Buy"));
    EXPECT_FALSE(ActiveAt(*rifle, "Owned"));

    // The tap runs the whole chain from the template's button through the row and window to the
    // store, which then holds the purchase.
    rifle->BuyButton()->onClick().Invoke();
    ASSERT_EQ(store.asked, std::vector<StoreProductName>{StoreProductName::rifle_A15Custom});
    store.Answer(true);
    Frames(1);
    ASSERT_EQ(window->RowViews().size(), 3u) << "rows are reused, not made again";
    EXPECT_EQ(window->RowViews()[0].Get(), rifle);
    // Buy and Owned trade places on the same row object, so a bought row can no longer be tapped.
    EXPECT_FALSE(ActiveAt(*rifle, "Buy"));
    EXPECT_TRUE(ActiveAt(*rifle, "Owned"));

    window->GetGameObject()->GetTransform().Find("Panel/Close")->GetGameObject()->GetComponent<Brask::UICore::UIButton>()
        ->onClick()
        .Invoke();
    Frames(3);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(SpecialEquipmentsScreenTest, ARowShowsItsBonusAndASecondViewModelReusesTheRows) {
    // Made directly from the template and not through the facade, so the test has to send the
    // created notification and can choose the view model itself.
    Engine::GameObject* made = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("SpecialEquipmentsWindow"));
    auto* window = made != nullptr ? made->GetComponent<Tundralis::SpecialEquipmentsWindow>() : nullptr;
    ASSERT_NE(window, nullptr);
    window->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
    window->Init(std::make_shared<SpecialEquipmentsWindowViewModel>(Collaborators()));
    ASSERT_EQ(window->RowViews().size(), 3u);
    Tundralis::SpecialEquipmentsRowView* rifle = window->RowViews()[0].Get();
    // The bonus texts are joined by two spaces. The dropped Undefined and Wood entries leave no
    // gap, and a row without a bonus shows an empty text.
    EXPECT_EQ(TextAt(*rifle, "Bonus"), "+50 Gems  +20 Metal");
    EXPECT_EQ(TextAt(*window->RowViews()[1].Get(), "Bonus"), "");

    // A tap after the window took another view model buys through the new one.
    auto second = std::make_shared<SpecialEquipmentsWindowViewModel>(Collaborators());
    // The three row objects stay and are bound to the new view model. A button still tied to the
    // first one would leave second idle after the tap below.
    window->Init(second);
    ASSERT_EQ(window->RowViews().size(), 3u);
    EXPECT_EQ(window->RowViews()[0].Get(), rifle);
    window->RowViews()[1].Get()->BuyButton()->onClick().Invoke();
    EXPECT_TRUE(second->IsBuying());
    store.Answer(true);
    EXPECT_FALSE(ActiveAt(*window->RowViews()[1].Get(), "Buy"));
    EXPECT_TRUE(ActiveAt(*window->RowViews()[1].Get(), "Owned"));
}

TEST_F(SpecialEquipmentsScreenTest, ADestinationThatWentGetsNoFlight) {
    Engine::GameObject* holder = Engine::GameObject::Create("InventoryButton");
    // A real component on an object of its own, so the destination can be destroyed while a
    // purchase is waiting.
    auto* button = holder->AddComponent<Tundralis::UI::RectFlightDestination>();
    SpecialEquipmentsWindowViewModel::Collaborators c = Collaborators();
    c.destination = button;
    SpecialEquipmentsWindowViewModel model(std::move(c));
    // Row 1 is the handgun, which has no bonus here, so the flight of the equipment itself is the
    // only one this purchase could ask for.
    model.HandleBuyButtonClick(1, glm::vec3(0.0f));
    Engine::Destroy(holder);
    // A frame passes so that the destruction has been carried out before the answer comes. The
    // view model must then notice that its destination is gone, skip the flight and still mark the
    // row owned.
    Frames(1);
    store.Answer(true);
    EXPECT_TRUE(flights.empty()) << "the HUD's button is gone";
    EXPECT_TRUE(model.Rows()[1].owned);
}

TEST_F(SpecialEquipmentsScreenTest, WithoutAUIModelTheScreenOnlyWarns) {
    // An empty holder gives this second facade no UI to open the window in. The lookup below asks
    // the fixture's own UI, which must stay without a window too.
    Tests::ModelsByType bare;
    Tundralis::UI::UIFacadeModel lonely(bare);
    lonely.ShowSpecialEquipmentsWindow(&destination);
    Frames(3);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "SpecialEquipmentsWindow not opened: no UI"));
}

}  // namespace SpecialEquipmentsTestsLocal
