/*
 * Checks the resources pack offer from the inside out: what a pack contains, how its view model
 * buys it, how its view shows it, and when the HUD offers it at all. A purchase runs from the
 * button click to PackStore, which holds the callback until the test calls Answer; the results are
 * then read from the recording inventory, the flights, the store's count and the owner's callback.
 * The rule tests put the same fakes under a HUD view model and drive it with interaction events.
 * Most expectations rest on the small item catalogue below.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "crafting/IInteractable.h"
#include "hud/IUpgradableResourcePacks.h"
#include "hud/offers/IResourcesPackViewModel.h"
#include "hud/offers/ResourcesPack.h"
#include "hud/offers/ResourcesPackView.h"
#include "hud/offers/ResourcesPackViewModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/IInventory.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "sdk/notifications/IUpgradableObjectData.h"
#include "sdk/notifications/IUpgradableObjectsModel.h"
#include "spine/settings/remote/ResourcesPackSettings.h"
#include "tasks/IUpgradableRequirementsDataProvider.h"
#include "tests/hud/gameplay_HudFixture.h"
#include "tests/player/AvatarCharacter.h"
#include "tests/support/RecordingInventory.h"
#include "ui_framework/widgets/UIButton.h"

namespace HudViewModelTests {
namespace ResourcesPackTestsLocal {

using Tundralis::ItemId;
using Tundralis::ItemTypeAmountPair;
using Tundralis::StoreProductName;
using Tundralis::UpgradableObjectId;
using Tundralis::UpgradableObjectState;
using Tundralis::UI::ResourcesPack;
using Tundralis::UI::ResourcesPackViewModel;

// The category decides which multiplier applies to an item. Coins are listed to show that a
// currency gives nothing, and Nail is left out because the contents test needs an item the
// catalogue lacks.
constexpr const char* PackItemsFields = R"({
    "_resources": [{"_id": "Wood", "_category": "Resource"}, {"_id": "Metal", "_category": "Resource"}],
    "_uniqueResources": [{"_id": "UnrefinedFuel", "_category": "UniqueResource"}],
    "_currencies": [{"_id": "Coins", "_category": "Currency"}]})";

using Inventory = Tests::RecordingInventory;

class Flights : public Tundralis::ModelBase, public Tundralis::IItemsPanelFlights {
public:
    // Writes each flight as one line, such as "Wood 12 at most 10", so a test can compare item,
    // amount and icon limit at once. The start position is ignored.
    void StartFlightToItemsPanel(ItemId id, int count, glm::vec3, int maxIcons) override {
        flown.push_back(Tundralis::ItemIdText(id) + " " + std::to_string(count) + " at most " + std::to_string(maxIcons));
    }
    std::vector<std::string> flown;
};

// The store's side: prices, a purchase held until answered (raising the
// category's event first, as the store model does) and the packs it counts.
class PackStore : public Tundralis::ModelBase,
                  public Tundralis::IStoreBuyer,
                  public Tundralis::IStorePurchases,
                  public Tundralis::IUpgradableResourcePacks {
public:
    // Holds one callback only: a second purchase before Answer would replace the first. The record
    // in asked shows whether the offer let a second one through.
    void BuyProduct(StoreProductName product, std::function<void(bool)> completed) override {
        asked.push_back(product);
        pending = std::move(completed);
    }
    // The price is made from the product's enum number, so each product has its own; "$21" in the
    // tests is ResourcesPack2. Renumbering the enum changes those expectations.
    std::string GetPrice(StoreProductName product) const override { return "$" + std::to_string(static_cast<int>(product)); }
    bool WasNonConsumablePurchased(StoreProductName) const override { return false; }
    Engine::Event<Tundralis::StoreProductCategory>& PurchaseCompleted() override { return completed; }
    // A pack is available until its first counted purchase: 0 < 1 holds, 1 < 1 does not.
    bool IsUpgradableResourcePackAvailable(UpgradableObjectId id) const override { return counted[id] < 1; }
    void RecordUpgradableResourcePackPurchase(UpgradableObjectId id) override { ++counted[id]; }
    void Answer(bool success) {
        // Emptying the slot before the call lets the callback start another purchase without
        // having it wiped afterwards, and makes a second Answer fail the assertion instead of
        // replaying the first.
        auto callback = std::exchange(pending, nullptr);
        ASSERT_TRUE(callback != nullptr) << "no purchase is waiting";
        // The category event is raised only on success and before the callback, so its listeners
        // run while the offer has not yet handled the answer.
        if (success) completed.Raise(Tundralis::StoreProductCategory::ResourcesPacks);
        callback(success);
    }
    std::vector<StoreProductName> asked;
    std::function<void(bool)> pending;
    // Mutable because the const availability check uses operator[], which inserts a zero for an
    // unknown id. An empty map therefore means that nothing was recorded and nothing was even
    // asked.
    mutable std::map<UpgradableObjectId, int> counted;
    Engine::Event<Tundralis::StoreProductCategory> completed;
};

// Plays both the upgrade's data and its requirements, so a test sets the two sides in one place.
// The defaults describe an object whose upgrade has not started and for which no pack was bought.
class Depot : public Tundralis::IUpgradableObjectData, public Tundralis::IUpgradableRequirementsDataProvider {
public:
    int Level() const override { return 1; }
    UpgradableObjectState State() const override { return state; }
    bool IsMaxLevelReached() const override { return false; }
    std::vector<ItemTypeAmountPair> RequiredItems() const override { return required; }
    int ResourcesPackPurchasesCount() const override { return packsBought; }
    // An item counts as done once the applied amount reaches the required one. With nothing
    // required the loop finds no gap and the answer is true.
    bool AreAllRequiredItemsApplied() const override {
        for (const ItemTypeAmountPair& item : required)
            if (GetAppliedItemsCount(item.Id()) < item.Amount()) return false;
        return true;
    }
    // An item that is not required asks for 0, so callers can query any id.
    int GetItemsRequirement(ItemId id) const override {
        for (const ItemTypeAmountPair& item : required)
            if (item.Id() == id) return item.Amount();
        return 0;
    }
    int GetAppliedItemsCount(ItemId id) const override {
        // Looks up with find because operator[] would insert and cannot be used on a const map.
        auto found = applied.find(id);
        return found == applied.end() ? 0 : found->second;
    }
    UpgradableObjectState state = UpgradableObjectState::UpgradingNotStarted;
    int packsBought = 0;
    std::vector<ItemTypeAmountPair> required;
    std::map<ItemId, int> applied;
};

class Upgradables : public Tundralis::ModelBase, public Tundralis::IUpgradableObjectsModel {
public:
    Tundralis::IUpgradableObjectData* GetUpgradableObject(UpgradableObjectId id, bool) override {
        // Hands out the address of a member, so replacing the depot by assignment keeps earlier
        // pointers valid and shows them the new values. Any other id gets null.
        return id == UpgradableObjectId::FakeCampNearestTownOne ? &depot : nullptr;
    }
    Engine::Event<UpgradableObjectId, UpgradableObjectState>& UpgradableObjectStateChanged() override { return changed; }
    const std::string& GetPackName(UpgradableObjectId id) const override {
        // The method returns a reference, so the empty answer needs a string that outlives the
        // call.
        static const std::string none;
        return id == UpgradableObjectId::FakeCampNearestTownOne ? packName : none;
    }
    Depot depot;
    std::string packName = "ResourcesPack2";
    Engine::Event<UpgradableObjectId, UpgradableObjectState> changed;
};

// Stands for the object the player is next to. Its id has to match the one Upgradables knows, or
// no depot would be found for it.
class Spot : public Tundralis::IUpgradableObject, public Tundralis::Gameplay::IInteractable {
public:
    UpgradableObjectId Id() const override { return UpgradableObjectId::FakeCampNearestTownOne; }
    bool IsInteractable() const override { return interactable; }
    bool interactable = true;
};

void ReadPackItems(Tundralis::ItemsSettings& items) {
    // The reader points at this local, so it must stay in scope for as long as the fields are
    // being read.
    const nlohmann::json fields = nlohmann::json::parse(PackItemsFields);
    Engine::FieldReader reader(&fields, nullptr, "Items");
    items.ReadFields(reader);
}

TEST(ResourcesPackContents, TheMissingPartOfEachResourceTimesItsCategorysMultiplierRoundedUp) {
    Tundralis::ItemsSettings items;
    ReadPackItems(items);
    Inventory inventory;
    // Leaves 10 - 4 = 6 Wood missing and no Metal at all, since 30 of 30 are held.
    inventory.held = {{ItemId::Wood, 4}, {ItemId::Metal, 30}};
    // Each entry takes a different path: partly held, fully held, a unique resource, a currency,
    // and an item outside the catalogue.
    const std::vector<ItemTypeAmountPair> required = {
        ItemTypeAmountPair(ItemId::Wood, 10), ItemTypeAmountPair(ItemId::Metal, 30),
        ItemTypeAmountPair(ItemId::UnrefinedFuel, 3), ItemTypeAmountPair(ItemId::Coins, 500),
        ItemTypeAmountPair(ItemId::Nail, 5)};
    struct Case {
        const char* name;
        float resources;
        float unique;
        std::vector<ItemTypeAmountPair> contents;
    };
    // The amount is the missing part times the multiplier, rounded up: 6 x 1.25 = 7.5 gives 8
    // Wood, and 3 x 0.5 = 1.5 gives 2 UnrefinedFuel. A multiplier of 0 drops the entry instead of
    // listing it with 0. 6 x 1e30 does not fit an int, and converting such a float is undefined in
    // C++, so the amount has to be capped first.
    const Case cases[] = {
        {"the missing part once", 1.0f, 0.0f, {ItemTypeAmountPair(ItemId::Wood, 6)}},
        {"unique resources by their own multiplier", 1.0f, 1.0f,
         {ItemTypeAmountPair(ItemId::Wood, 6), ItemTypeAmountPair(ItemId::UnrefinedFuel, 3)}},
        {"rounded up", 1.25f, 0.5f, {ItemTypeAmountPair(ItemId::Wood, 8), ItemTypeAmountPair(ItemId::UnrefinedFuel, 2)}},
        {"absurd multipliers stay within an int", 1e30f, 0.0f, {ItemTypeAmountPair(ItemId::Wood, ResourcesPack::MaxItemAmount)}},
        {"nothing", 0.0f, 0.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tundralis::ResourcesPackSettings settings;
        settings.productName = "ResourcesPack3";
        settings.resourcesMultiplier = c.resources;
        settings.uniqueResourcesMultiplier = c.unique;
        ResourcesPack pack(settings, &items, &inventory, required);
        // The product is found from the text in the settings, so the name there must match a known
        // product.
        EXPECT_EQ(pack.Product(), StoreProductName::ResourcesPack3);
        EXPECT_EQ(pack.Items(), c.contents) << "held metal, coins and an item the catalogue lacks give nothing";
    }
    Tundralis::ResourcesPackSettings unknown;
    // A name that matches no product gives None rather than failing.
    unknown.productName = "ResourcesPack99";
    EXPECT_EQ(ResourcesPack(unknown, &items, &inventory, required).Product(), StoreProductName::None);
}

// The pack's view model over the fakes, as the HUD makes it.
class ResourcesPackOfferTest : public ::testing::Test {
protected:
    // The catalogue is read before any test makes a pack, because a pack's contents depend on its
    // items' categories.
    ResourcesPackOfferTest() { ReadPackItems(items); }
    std::shared_ptr<ResourcesPackViewModel> Make() {
        // The multipliers stay at their defaults, which turn the 12 missing Wood into exactly 12
        // in the pack.
        Tundralis::ResourcesPackSettings settings;
        settings.productName = "ResourcesPack2";
        ResourcesPackViewModel::Collaborators c;
        // One fake fills both roles, so the purchase and the count of packs end up in the same
        // object.
        c.store = &store;
        c.packs = &store;
        c.inventory = &inventory;
        c.flights = &flights;
        c.purchased = [this](UpgradableObjectId id) { purchased.push_back(id); };
        return std::make_shared<ResourcesPackViewModel>(
            UpgradableObjectId::FakeCampNearestTownOne,
            ResourcesPack(settings, &items, &inventory, {ItemTypeAmountPair(ItemId::Wood, 12)}), std::move(c));
    }

    // The offer is given pointers to these members, so they have to live at least as long as the
    // purchase it starts.
    Tundralis::ItemsSettings items;
    PackStore store;
    Inventory inventory;
    Flights flights;
    std::vector<UpgradableObjectId> purchased;
};

TEST_F(ResourcesPackOfferTest, ABoughtPackAddsItsItemsCountsItFliesThemAndTellsItsOwner) {
    auto offer = Make();
    EXPECT_EQ(offer->PriceText(), "$21");
    offer->HandleBuyButtonClick(glm::vec3(0.0f));
    // The store has not answered yet, so this click must be dropped; the list of asked products
    // below would otherwise hold two entries.
    offer->HandleBuyButtonClick(glm::vec3(0.0f));
    EXPECT_EQ(store.asked, std::vector<StoreProductName>{StoreProductName::ResourcesPack2}) << "one purchase at a time";
    EXPECT_TRUE(offer->IsBuying());
    store.Answer(true);
    EXPECT_EQ(inventory.added, std::vector<std::string>{"Wood 12 ResourcesPack"});
    EXPECT_EQ(store.counted[UpgradableObjectId::FakeCampNearestTownOne], 1);
    // The flight carries the full 12 items while the number of icons is limited to 10.
    EXPECT_EQ(flights.flown, std::vector<std::string>{"Wood 12 at most 10"});
    EXPECT_EQ(purchased, std::vector<UpgradableObjectId>{UpgradableObjectId::FakeCampNearestTownOne});
    EXPECT_FALSE(offer->IsBuying());
}

TEST_F(ResourcesPackOfferTest, AFailedPurchaseGrantsNothingAndAnAnswerAfterDisposalStillGrantsThePack) {
    auto offer = Make();
    offer->HandleBuyButtonClick(glm::vec3(0.0f));
    store.Answer(false);
    EXPECT_TRUE(inventory.added.empty());
    EXPECT_TRUE(store.counted.empty());
    EXPECT_TRUE(purchased.empty());

    // The same offer can be clicked again, so a failed answer must have ended its buying state.
    offer->HandleBuyButtonClick(glm::vec3(0.0f));
    offer->Dispose();
    // The store still holds the callback although the view model is gone, so the callback needs
    // its own hold on whatever grants the pack. Reaching it through the destroyed offer would
    // touch freed memory.
    offer.reset();
    store.Answer(true);
    EXPECT_EQ(inventory.added, std::vector<std::string>{"Wood 12 ResourcesPack"}) << "the pack belongs to the purchase";
    EXPECT_EQ(store.counted[UpgradableObjectId::FakeCampNearestTownOne], 1);
    // Only the grant and the count survive disposal; the flight and the owner's callback belong to
    // the offer on screen and are skipped.
    EXPECT_TRUE(flights.flown.empty());
    EXPECT_TRUE(purchased.empty());
}

// The offer's view on a scene object; the fakes outlive the host.
class ResourcesPackViewTest : public ResourcesPackOfferTest {
protected:
    ResourcesPackViewTest() {
        Engine::GameObject* root = Engine::GameObject::Create("ResourcesPackView");
        view = root->AddComponent<Tundralis::UI::ResourcesPackView>();
        Engine::GameObject* buy = Engine::GameObject::Create("Buy");
        buy->GetTransform().SetParent(&root->GetTransform());
        parts.buyButton = buy->AddComponent<Brask::UICore::UIButton>();
        parts.priceText = buy->AddComponent<Engine::Text>();
        parts.itemsText = root->AddComponent<Engine::Text>();
        view->SetParts(parts);
        // The parts were set after the component was added, so switching the object off and on
        // lets the view enable itself again with them in place.
        root->SetActive(false);
        root->SetActive(true);
    }

    // As a member of the derived fixture it is destroyed before the base's store, inventory and
    // flights.
    Tests::TestHost host;
    Tundralis::UI::ResourcesPackView* view = nullptr;
    Tundralis::UI::ResourcesPackView::Parts parts;
};

TEST_F(ResourcesPackViewTest, TheViewShowsThePackAndItsPriceAndItsButtonBuysIt) {
    auto offer = Make();
    view->Init(offer, nullptr);
    EXPECT_EQ(parts.itemsText->GetText(), "+12 Wood");
    EXPECT_EQ(parts.priceText->GetText(), "$21");
    // Goes through the button's own event, so it also proves that the view connected the button to
    // the offer.
    parts.buyButton->onClick().Invoke();
    EXPECT_EQ(store.asked, std::vector<StoreProductName>{StoreProductName::ResourcesPack2});
    store.Answer(true);
    EXPECT_EQ(purchased.size(), 1u);

    // Disabled, the button no longer reaches the offer.
    view->GetGameObject()->SetActive(false);
    // The first purchase has been answered by now, so the rule of one purchase at a time cannot be
    // what holds this click back.
    parts.buyButton->onClick().Invoke();
    EXPECT_EQ(store.asked.size(), 1u);
}

// The HUD's offer rule over a depot that asks for 10 Wood and 2 Unrefined fuel.
class ResourcesPackRuleTest : public HudViewModelFixture {
public:
    // The members are public because the case table's lambdas reach them through a reference to
    // this class. The models go into the fixture's container before a test calls Build, and the
    // pointers here only refer to them.
    ResourcesPackRuleTest() : HudViewModelFixture(PackItemsFields) {
        character = PlayerTests::MakeAvatarCharacter();
        interaction = &models.Add<Tundralis::Gameplay::CharacterInteractionModel>(*character);
        upgradables = &models.Add<Upgradables>();
        store = &models.Add<PackStore>();
        inventory = &models.Add<Inventory>();
        flights = &models.Add<Flights>();
        // None of this is applied or held at the start, so standing at the object is enough for an
        // offer unless a test changes something.
        upgradables->depot.required = {ItemTypeAmountPair(ItemId::Wood, 10), ItemTypeAmountPair(ItemId::UnrefinedFuel, 2)};
    }

    Tundralis::Gameplay::Character* character = nullptr;
    Tundralis::Gameplay::CharacterInteractionModel* interaction = nullptr;
    Upgradables* upgradables = nullptr;
    PackStore* store = nullptr;
    Inventory* inventory = nullptr;
    Flights* flights = nullptr;
    Spot spot;
};

TEST_F(ResourcesPackRuleTest, StandingAtTheObjectOffersItsPackOfWhatIsStillMissingAndBuyingItHidesTheOffer) {
    upgradables->depot.applied = {{ItemId::Wood, 3}};
    inventory->held = {{ItemId::Wood, 2}};
    auto& vm = Build();
    // The flag is down and there is no view model until an interaction starts; building the HUD
    // alone offers nothing.
    EXPECT_FALSE(vm.IsResourcesPackViewVisible().Value());
    EXPECT_EQ(vm.ResourcesPackViewModel(), nullptr);

    interaction->InteractionStarted.Raise(spot);
    ASSERT_TRUE(vm.IsResourcesPackViewVisible().Value());
    auto offer = vm.ResourcesPackViewModel();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->UpgradableObjectId(), UpgradableObjectId::FakeCampNearestTownOne);
    // 10 asked, 3 handed over, 2 held: 5 Wood; the shipped second pack doubles nothing and gives unique resources once.
    EXPECT_EQ(offer->Items(), (std::vector<ItemTypeAmountPair>{ItemTypeAmountPair(ItemId::Wood, 5),
                                                                ItemTypeAmountPair(ItemId::UnrefinedFuel, 2)}));
    EXPECT_EQ(offer->PriceText(), "$21");

    offer->HandleBuyButtonClick(glm::vec3(0.0f));
    // The store counts the pack during this call, which is what makes it unavailable and takes the
    // offer down.
    store->Answer(true);
    EXPECT_EQ(inventory->added, (std::vector<std::string>{"Wood 5 ResourcesPack", "UnrefinedFuel 2 ResourcesPack"}));
    EXPECT_FALSE(vm.IsResourcesPackViewVisible().Value()) << "bought once: no second offer";
    EXPECT_EQ(vm.ResourcesPackViewModel(), nullptr);
    // The depot's own packsBought is still 0, but the store's count is now 1, so its availability
    // check says no.
    interaction->InteractionStarted.Raise(spot);
    EXPECT_FALSE(vm.IsResourcesPackViewVisible().Value());
}

TEST_F(ResourcesPackRuleTest, TheOfferAppliesOnlyWhileEveryConditionHolds) {
    struct Case {
        const char* name;
        std::function<void(ResourcesPackRuleTest&)> arrange;
    };
    // Each entry spoils one condition of a setup that would otherwise produce an offer. Handing
    // everything over and holding everything are separate entries because the first is read from
    // the depot and the second from the inventory; either way nothing is missing.
    const Case cases[] = {
        {"the upgrade runs", [](ResourcesPackRuleTest& t) { t.upgradables->depot.state = UpgradableObjectState::Upgrading; }},
        {"a pack was bought in this run", [](ResourcesPackRuleTest& t) { t.upgradables->depot.packsBought = 1; }},
        {"the store counted one", [](ResourcesPackRuleTest& t) { t.store->counted[UpgradableObjectId::FakeCampNearestTownOne] = 1; }},
        {"everything handed over",
         [](ResourcesPackRuleTest& t) { t.upgradables->depot.applied = {{ItemId::Wood, 10}, {ItemId::UnrefinedFuel, 2}}; }},
        {"the object is not interactable", [](ResourcesPackRuleTest& t) { t.spot.interactable = false; }},
        {"its pack is not in the remote table", [](ResourcesPackRuleTest& t) { t.upgradables->packName = "ResourcesPack9"; }},
        {"no pack for the object", [](ResourcesPackRuleTest& t) { t.upgradables->packName.clear(); }},
        {"everything missing is held", [](ResourcesPackRuleTest& t) {
             t.inventory->held = {{ItemId::Wood, 10}, {ItemId::UnrefinedFuel, 2}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything a previous case may have changed is put back first, so no case passes because
        // of the one before it. A new changeable field needs its reset here as well.
        upgradables->depot = Depot();
        upgradables->depot.required = {ItemTypeAmountPair(ItemId::Wood, 10), ItemTypeAmountPair(ItemId::UnrefinedFuel, 2)};
        upgradables->packName = "ResourcesPack2";
        store->counted.clear();
        inventory->held.clear();
        spot.interactable = true;
        // Runs after the reset and before Build, so the HUD view model sees the changed condition
        // from the start.
        c.arrange(*this);
        auto& vm = Build();
        interaction->InteractionStarted.Raise(spot);
        EXPECT_FALSE(vm.IsResourcesPackViewVisible().Value());
        EXPECT_EQ(vm.ResourcesPackViewModel(), nullptr);
    }
}

TEST_F(ResourcesPackRuleTest, EveryNewOfferRisesTheFlagSoTheViewTakesIt) {
    auto& vm = Build();
    std::vector<bool> seen;
    // Declared after the list it writes to, so it unsubscribes before that list is destroyed.
    Engine::Subscription watch(vm.IsResourcesPackViewVisible().Changed,
                               [&] { seen.push_back(vm.IsResourcesPackViewVisible().Value()); });
    interaction->InteractionStarted.Raise(spot);
    auto first = vm.ResourcesPackViewModel();
    // The interaction starts again without having ended. The flag has to drop and rise once more,
    // giving true, false, true, because going from true to true would show a watcher of the flag
    // no change and leave it with the first offer.
    interaction->InteractionStarted.Raise(spot);
    EXPECT_NE(vm.ResourcesPackViewModel(), first);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST_F(ResourcesPackRuleTest, LeavingTheObjectOrItsUpgradeStartingHidesTheOffer) {
    auto& vm = Build();
    interaction->InteractionStarted.Raise(spot);
    ASSERT_TRUE(vm.IsResourcesPackViewVisible().Value());
    interaction->InteractionEnded.Raise(spot);
    EXPECT_FALSE(vm.IsResourcesPackViewVisible().Value());

    interaction->InteractionStarted.Raise(spot);
    ASSERT_TRUE(vm.IsResourcesPackViewVisible().Value());
    // The state is set before the event is raised, so a handler that reads the depot and one that
    // uses the event's argument both see Upgrading.
    upgradables->depot.state = UpgradableObjectState::Upgrading;
    upgradables->changed.Raise(UpgradableObjectId::FakeCampNearestTownOne, UpgradableObjectState::Upgrading);
    EXPECT_FALSE(vm.IsResourcesPackViewVisible().Value());
}

}  // namespace ResourcesPackTestsLocal
}  // namespace HudViewModelTests
