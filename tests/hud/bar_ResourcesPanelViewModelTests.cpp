#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "expeditions/IExpeditionActivity.h"
#include "hud/IFlyingResources.h"
#include "hud/IGetMoreItemsWindowViewModel.h"
#include "hud/bar/IStoryProgressNumbers.h"
#include "hud/bar/ResourcesPanelViewModel.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/strips/RegenerationTimerViewModel.h"
#include "spine/settings/remote/RemoteConfigSource.h"
#include "tests/hud/HudItemsFixture.h"
#include "tests/tasks/TasksTestSupport.h"

namespace HudTests {
namespace {

using Tundralis::ItemCategory;
using Tundralis::ItemId;
using Tundralis::UI::ResourcesPanelItem;
using Tundralis::UI::ResourcesPanelModels;
using Tundralis::UI::ResourcesPanelOptions;
using Tundralis::UI::ResourcesPanelViewModel;
using Tundralis::UI::UIFacadeModel;
using Tundralis::UI::UIFacadeRequest;
using Tundralis::UI::UIFacadeScreen;
using Task = Tundralis::Gameplay::Tasks::Task;

class FakeFlights : public Tundralis::IFlyingResources {
public:
    int GetPendingResources(ItemId id) const override {
        auto found = pending.find(id);
        return found != pending.end() ? found->second : 0;
    }
    Engine::Event<ItemId, int>& PendingResourceCountChanged() override { return changed; }
    void ScheduleFlight(ItemId id, int count) override {
        pending[id] += count;
        changed.Raise(id, count);
    }
    void ForceFinishFlight() override {}
    // One icon of `count` lands.
    void Land(ItemId id, int count) {
        pending[id] -= count;
        changed.Raise(id, -count);
    }

    std::map<ItemId, int> pending;
    Engine::Event<ItemId, int> changed;
};

class FakeStory : public Tundralis::UI::IStoryProgressNumbers {
public:
    std::optional<int> LatestReachedTaskNumber() const override { return reached; }
    int TaskNumber(std::string_view guid) const override {
        auto found = numbers.find(std::string(guid));
        return found != numbers.end() ? found->second : -1;
    }
    Engine::Event<Task*, Task*>* CurrentTaskChanged() override { return &changed; }
    void Reach(int number) {
        reached = number;
        changed.Raise(nullptr, nullptr);
    }

    std::optional<int> reached;
    std::map<std::string, int> numbers;
    Engine::Event<Task*, Task*> changed;
};

class FakeExpeditions : public Tundralis::Gameplay::Expeditions::IExpeditionActivity {
public:
    bool IsExpeditionActive() const override { return active; }
    bool active = false;
};

class GetMore : public Tundralis::UI::IGetMoreItemsWindowViewModel {
public:
    bool IsEmpty() const override { return false; }
    void Dispose() override {}
};

// The HUD's bar: every bar category, zero amounts hidden, currencies from a task on.
ResourcesPanelOptions HudOptions() {
    return {true, false, {},
            {ItemCategory::Currency, ItemCategory::Resource, ItemCategory::UniqueResource, ItemCategory::StoryItem,
             ItemCategory::Key}};
}

// A window's currency strip.
ResourcesPanelOptions CurrencyOptions(std::set<ItemId> excluded = {}) {
    return {false, true, std::move(excluded), {ItemCategory::Currency}};
}

std::vector<std::string> Names(const std::vector<ResourcesPanelItem>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(Tundralis::ItemIdText(item->GetItemId()));
    return names;
}

class ResourceBarTest : public HudItemsFixture {
protected:
    explicit ResourceBarTest(const std::string& catalogueFields = BarCatalogueFields)
        : HudItemsFixture(catalogueFields) {
        auto& remote = Brask::PellumoConfig::remoteConfig();
        _savedTaskToShow = remote.taskToShowCurrencies;
        _savedHideOnMove = remote.hideResourcesPanelOnMove;
        UIFacadeModel::UnregisterScreens();
        UIFacadeModel::RegisterScreen(UIFacadeScreen::Shop,
                                      {[this](Tundralis::IModelsHolder&, UIFacadeModel&, const UIFacadeRequest& request) {
                                           opened.push_back("shop " + request.strategy);
                                       },
                                       nullptr});
        UIFacadeModel::RegisterGetMoreItems(
            {[this](const std::vector<Tundralis::ItemTypeAmountPair>& items, const std::string& placement,
                    Tundralis::IModelsHolder&) {
                 for (const auto& pair : items)
                     opened.push_back("get more " + Tundralis::ItemIdText(pair.Id()) + " " +
                                      std::to_string(pair.Amount()) + " " + placement);
                 return std::make_shared<GetMore>();
             },
             [](std::shared_ptr<Tundralis::UI::IGetMoreItemsWindowViewModel>, Tundralis::IModelsHolder&) {}});
        UIFacadeModel::RegisterGetMoreItemsOpenCheck([this](Tundralis::IModelsHolder&) { return getMoreOpen; });
        models.inventory = inventory.get();
        models.time = &time;
        models.flyingResources = &flights;
        models.renewableItems = renewables.get();
        models.story = &story;
        models.uiFacade = &facade;
        models.expeditions = &expeditions;
    }
    ~ResourceBarTest() override {
        if (bar) bar->Dispose();
        UIFacadeModel::UnregisterScreens();
        auto& remote = Brask::PellumoConfig::remoteConfig();
        remote.taskToShowCurrencies = _savedTaskToShow;
        remote.hideResourcesPanelOnMove = _savedHideOnMove;
    }

    ResourcesPanelViewModel& Make(ResourcesPanelOptions options = HudOptions()) {
        bar = std::make_unique<ResourcesPanelViewModel>(models, std::move(options));
        return *bar;
    }
    void Add(ItemId id, int amount) { inventory->Add(id, amount, "Test"); }
    void Remove(ItemId id, int amount) { inventory->Remove(id, amount, "Test"); }
    std::vector<std::string> Recent() const {
        std::vector<std::string> names;
        auto* list = bar->RecentItems();
        for (int i = 0; i < list->Count(); ++i) names.push_back(Tundralis::ItemIdText((*list)[i]->GetItemId()));
        return names;
    }
    const ResourcesPanelItem& Static(ItemId id) const {
        for (const auto& item : bar->StaticItemViewModels())
            if (item->GetItemId() == id) return item;
        throw std::out_of_range("no such static item");
    }
    const ResourcesPanelItem& Listed(ItemId id) const {
        for (const auto& item : bar->ItemsViewModels())
            if (item->GetItemId() == id) return item;
        throw std::out_of_range("no such list item");
    }

    TasksTests::FakeModels holder;
    UIFacadeModel facade{holder};
    FakeFlights flights;
    FakeStory story;
    FakeExpeditions expeditions;
    ResourcesPanelModels models;
    std::unique_ptr<ResourcesPanelViewModel> bar;
    std::vector<std::string> opened;
    bool getMoreOpen = false;

private:
    int _savedTaskToShow = 0;
    int _savedHideOnMove = 0;
};

TEST_F(ResourceBarTest, TheStaticStripRunsCrystalGemsCoinsFuelAndOnlyCrystalHidesAtZero) {
    Make();
    EXPECT_EQ(Names(bar->StaticItemViewModels()), (std::vector<std::string>{"Crystal", "Gems", "Coins", "Fuel"}));
    EXPECT_FALSE(Static(ItemId::Crystal)->IsVisible()->Value());
    for (ItemId shown : {ItemId::Gems, ItemId::Coins, ItemId::Fuel}) {
        SCOPED_TRACE(Tundralis::ItemIdText(shown));
        EXPECT_TRUE(Static(shown)->IsVisible()->Value());
        EXPECT_EQ(Static(shown)->Amount()->Value(), "0");
        EXPECT_TRUE(Static(shown)->IsCurrencyItem()->Value());
    }
    EXPECT_NE(Static(ItemId::Fuel)->RegenerationTimer(), nullptr);  // the refilling one
    EXPECT_EQ(Static(ItemId::Coins)->RegenerationTimer(), nullptr);
    Add(ItemId::Crystal, 2);
    EXPECT_TRUE(Static(ItemId::Crystal)->IsVisible()->Value());
    // The list holds the other displayed categories, in the inventory's order; no currency, no equipment.
    EXPECT_EQ(Names(bar->ItemsViewModels()),
              (std::vector<std::string>{"Wood", "Rubber", "Metal", "Nail", "KeySilver", "Rope", "UnrefinedFuel",
                                        "Money"}));
}

TEST_F(ResourceBarTest, AWindowsCurrencyStripShowsEverythingButItsExclusions) {
    Make(CurrencyOptions({ItemId::Coins, ItemId::Fuel}));
    EXPECT_EQ(Names(bar->StaticItemViewModels()), (std::vector<std::string>{"Crystal", "Gems"}));
    EXPECT_TRUE(Static(ItemId::Crystal)->IsVisible()->Value());  // nothing hides at 0 here
    EXPECT_TRUE(bar->ItemsViewModels().empty());
    EXPECT_TRUE(bar->CanShowStatic()->Value());
    EXPECT_EQ(bar->VisibleItemsCount()->Value(), 2);
}

TEST_F(ResourceBarTest, TheCurrenciesAppearOnceTheirTaskIsReachedAndCountOnlyThen) {
    Brask::PellumoConfig::remoteConfig().taskToShowCurrencies = 5;
    story.reached = 3;
    Add(ItemId::Wood, 4);
    Make();
    EXPECT_FALSE(bar->CanShowStatic()->Value());
    EXPECT_EQ(bar->VisibleItemsCount()->Value(), 1);  // Wood only
    story.Reach(5);
    EXPECT_TRUE(bar->CanShowStatic()->Value());
    EXPECT_EQ(bar->VisibleItemsCount()->Value(), 5);

    story.reached.reset();  // a finished chain reaches nothing: shown
    Make();
    EXPECT_TRUE(bar->CanShowStatic()->Value());
}

TEST_F(ResourceBarTest, TheRecentStripKeepsTheThreeLatestAndRefillsInListOrder) {
    Add(ItemId::Rope, 1);
    Add(ItemId::Wood, 2);
    Make();
    EXPECT_EQ(Recent(), (std::vector<std::string>{"Wood", "Rope"}));  // filled from the list, in its order

    Add(ItemId::Metal, 3);
    EXPECT_EQ(Recent(), (std::vector<std::string>{"Wood", "Rope", "Metal"}));
    Add(ItemId::Nail, 1);  // the newest in, the oldest out
    EXPECT_EQ(Recent(), (std::vector<std::string>{"Rope", "Metal", "Nail"}));
    Add(ItemId::Metal, 1);  // already there: stays where it is
    EXPECT_EQ(Recent(), (std::vector<std::string>{"Rope", "Metal", "Nail"}));
    Add(ItemId::Crystal, 1);  // currencies never enter it
    EXPECT_EQ(Recent(), (std::vector<std::string>{"Rope", "Metal", "Nail"}));

    Remove(ItemId::Metal, 4);  // gone to 0: out, and the list fills the gap from its start
    EXPECT_EQ(Recent(), (std::vector<std::string>{"Rope", "Nail", "Wood"}));
    const ResourcesPanelItem& wood = (*bar->RecentItems())[2];
    EXPECT_EQ(wood->Amount()->Value(), "2");
}

TEST_F(ResourceBarTest, TheArrowShowsOnceMoreThanThreeListItemsAreHeld) {
    Make();
    for (ItemId id : {ItemId::Wood, ItemId::Metal, ItemId::Nail}) Add(id, 1);
    EXPECT_FALSE(bar->IsExtendArrowVisible()->Value());
    Add(ItemId::Rope, 1);
    EXPECT_TRUE(bar->IsExtendArrowVisible()->Value());
    Remove(ItemId::Rope, 1);
    EXPECT_FALSE(bar->IsExtendArrowVisible()->Value());
}

TEST_F(ResourceBarTest, VisibleItemsFollowTheListAndEachChangeAsksForAScrollRefresh) {
    Make();
    EXPECT_EQ(bar->VisibleItemsCount()->Value(), 4);  // the whole strip counts, Crystal hidden at 0 too
    int refreshes = 0;
    Engine::Subscription watch(bar->NeedRefreshItemsScrollRect()->Changed, [&] {
        if (bar->NeedRefreshItemsScrollRect()->Value()) ++refreshes;
    });
    Add(ItemId::Wood, 1);
    Add(ItemId::Wood, 1);  // no visibility change
    Add(ItemId::Money, 1);
    EXPECT_EQ(bar->VisibleItemsCount()->Value(), 6);
    Remove(ItemId::Wood, 2);
    EXPECT_EQ(bar->VisibleItemsCount()->Value(), 5);
    EXPECT_EQ(refreshes, 3);
}

TEST_F(ResourceBarTest, AGrantInFlightShowsTheOldAmountAndRisesWithEachLandingShare) {
    Add(ItemId::Coins, 10);
    Make();
    const ResourcesPanelItem& coins = Static(ItemId::Coins);
    std::vector<std::string> shown;
    int pulses = 0;
    Engine::Subscription amounts(coins->Amount()->Changed, [&] { shown.push_back(coins->Amount()->Value()); });
    Engine::Subscription gains(coins->IsItemGained()->Changed, [&] {
        if (coins->IsItemGained()->Value()) ++pulses;
    });
    // The feature adds the items first, then starts the flight for the same amount.
    Add(ItemId::Coins, 5);
    flights.ScheduleFlight(ItemId::Coins, 5);
    EXPECT_EQ(coins->Amount()->Value(), "10");
    flights.Land(ItemId::Coins, 2);
    flights.Land(ItemId::Coins, 3);
    EXPECT_EQ(shown, (std::vector<std::string>{"15", "10", "12", "15"}));
    EXPECT_EQ(pulses, 2);  // one per rise, none for the grant itself

    flights.ScheduleFlight(ItemId::Coins, 40);  // more in flight than held: never below 0
    EXPECT_EQ(coins->Amount()->Value(), "0");
}

TEST_F(ResourceBarTest, ARefillingCurrencyPulsesOnItsOwnGainsToo) {
    SetFuel(10, 0);
    Make();
    const ResourcesPanelItem& fuel = Static(ItemId::Fuel);
    int pulses = 0;
    Engine::Subscription gains(fuel->IsItemGained()->Changed, [&] {
        if (fuel->IsItemGained()->Value()) ++pulses;
    });
    Add(ItemId::Fuel, 1);
    Remove(ItemId::Fuel, 3);
    EXPECT_EQ(pulses, 1);
    EXPECT_EQ(fuel->Amount()->Value(), "8");
}

struct ClickCase {
    std::string name;
    ItemId item;
    int fuel;
    bool getMoreOpen;
    bool onExpedition;
    std::vector<std::string> opened;
};

class ResourceBarClickTest : public ResourceBarTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ResourceBarClickTest, ATapOffersMoreOfARefillingCurrencyElseOpensTheShop) {
    const ClickCase& c = GetParam();
    SetFuel(c.fuel, 0);
    getMoreOpen = c.getMoreOpen;
    expeditions.active = c.onExpedition;
    Make();
    Static(c.item)->HandleClick();
    EXPECT_EQ(opened, c.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Bar, ResourceBarClickTest,
    ::testing::Values(ClickCase{"FuelBelowItsMaximumAsksForTheMaximum", ItemId::Fuel, 12, false, false,
                                {"get more Fuel 30 rew_GetRes_ResPanel_popup"}},
                      ClickCase{"FullFuelOffersNothing", ItemId::Fuel, 30, false, false, {}},
                      ClickCase{"AnOpenGetMoreWindowIsNotOpenedAgain", ItemId::Fuel, 12, true, false, {}},
                      ClickCase{"CoinsOpenTheShopOnTop", ItemId::Coins, 30, false, false, {"shop OnTop"}},
                      ClickCase{"NoShopDuringAnExpedition", ItemId::Gems, 30, false, true, {}},
                      ClickCase{"FuelIsOfferedDuringAnExpedition", ItemId::Fuel, 0, false, true,
                                {"get more Fuel 30 rew_GetRes_ResPanel_popup"}}),
    [](const auto& info) { return info.param.name; });

class LockedCurrencyBarTest : public ResourceBarTest {
protected:
    LockedCurrencyBarTest()
        : ResourceBarTest(R"({"_currencies": [
            {"_id": "Coins", "_category": "Currency"},
            {"_id": "Gems", "_category": "Currency", "_isLockedVisibilityByTask": true,
             "_taskToUnlockVisibility": "g-7"}]})") {}
};

TEST_F(LockedCurrencyBarTest, ACurrencyLockedByATaskStaysHiddenUntilThatTaskIsReached) {
    story.numbers["g-7"] = 7;
    story.reached = 6;
    Make(CurrencyOptions());
    EXPECT_FALSE(Static(ItemId::Gems)->IsVisible()->Value());
    story.Reach(7);
    EXPECT_TRUE(Static(ItemId::Gems)->IsVisible()->Value());

    story.reached.reset();  // nothing reached yet: stays locked for good
    Make(CurrencyOptions());
    story.changed.Raise(nullptr, nullptr);
    EXPECT_FALSE(Static(ItemId::Gems)->IsVisible()->Value());
}

TEST_F(ResourceBarTest, TheArrowTogglesTheListCollapsingRefillsTheStripAndMovingCollapsesWhenAsked) {
    Add(ItemId::Wood, 1);
    Make();
    bar->HandleArrowButtonClick();
    EXPECT_TRUE(bar->IsExtended()->Value());
    Add(ItemId::Nail, 1);
    Add(ItemId::Metal, 1);
    Remove(ItemId::Wood, 1);
    Remove(ItemId::Nail, 1);  // the strip drops to [Metal]
    ASSERT_EQ(Recent(), std::vector<std::string>{"Metal"});
    Add(ItemId::Rope, 1);
    EXPECT_EQ(Recent(), (std::vector<std::string>{"Metal", "Rope"}));
    bar->HandleArrowButtonClick();
    EXPECT_FALSE(bar->IsExtended()->Value());

    bar->HandleArrowButtonClick();
    bar->HandleJoystickInput();  // the switch is off by default
    EXPECT_TRUE(bar->IsExtended()->Value());
    Brask::PellumoConfig::remoteConfig().hideResourcesPanelOnMove = 1;
    bar->HandleJoystickInput();
    EXPECT_FALSE(bar->IsExtended()->Value());
}

}  // namespace
}  // namespace HudTests
