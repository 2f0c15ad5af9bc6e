/*
 * Checks the resource bar's view model on its own, without any drawn views. The fixture supplies
 * the held items, the story progress, the flights of icons and a log of opened windows; Make
 * builds the bar from them, and the tests then change these inputs and read the bar's observable
 * values. Some tests fill the inventory before Make to check the initial state, others after it to
 * check the reactions. Remote config values are shared settings that two of the tests write
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hud/strips/RegenerationTimerViewModel.h"
#include "tests/hud/ResourceBarFixture.h"

namespace HudTests {
namespace ResourcesPanelViewModelTestsLocal {

TEST_F(ResourceBarTest, TheStaticStripRunsCrystalGemsCoinsFuelAndOnlyCrystalHidesAtZero) {
    Make();
    EXPECT_EQ(Names(bar->StaticItemViewModels()), (std::vector<std::string>{"Crystal", "Gems", "Coins", "Fuel"}));
    EXPECT_FALSE(Static(ItemId::Crystal)->IsVisible()->Value());
    for (ItemId shown : {ItemId::Gems, ItemId::Coins, ItemId::Fuel}) {
        // Names the item in the failure output, since the same checks run for three of them.
        SCOPED_TRACE(Tundralis::ItemIdText(shown));
        EXPECT_TRUE(Static(shown)->IsVisible()->Value());
        EXPECT_EQ(Static(shown)->Amount()->Value(), "0");
        EXPECT_TRUE(Static(shown)->IsCurrencyItem()->Value());
    }
    EXPECT_NE(Static(ItemId::Fuel)->RegenerationTimer(), nullptr);  // the refilling one
    EXPECT_EQ(Static(ItemId::Coins)->RegenerationTimer(), nullptr);
    // Going from 0 to 2 makes Crystal visible in the existing bar, without building it again.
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
    // With an empty list only the strip counts: four currencies less the two excluded ones.
    EXPECT_EQ(bar->VisibleItemsCount()->Value(), 2);
}

// The strip has two gates, the required task and the held amounts. Its four currencies add to the
// visible count only when the first gate opens, so the count goes from 1 for Wood to 1 + 4 = 5.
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

// Traces one strip of at most three places. Items gained after the bar is built join at the end
// and push out the first one, while a refill after a loss takes the first held list item that is
// not in the strip yet.
TEST_F(ResourceBarTest, TheRecentStripKeepsTheThreeLatestAndRefillsInListOrder) {
    // Rope is added before Wood on purpose: the bar does not exist yet, so the order of these
    // gains is lost and the list order decides.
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

    // Metal was gained as 3 and then 1, so removing 4 empties it. Wood, pushed out earlier, is
    // still held and comes first in the list, so it takes the free place at the end.
    Remove(ItemId::Metal, 4);  // gone to 0: out, and the list fills the gap from its start
    EXPECT_EQ(Recent(), (std::vector<std::string>{"Rope", "Nail", "Wood"}));
    // The refilled entry carries the amount held now, not one from the time it left the strip.
    const ResourcesPanelItem& wood = (*bar->RecentItems())[2];
    EXPECT_EQ(wood->Amount()->Value(), "2");
}

TEST_F(ResourceBarTest, TheArrowShowsOnceMoreThanThreeListItemsAreHeld) {
    Make();
    // Three held items fit into the recent strip, so there is nothing more to extend to; the
    // fourth is what makes the arrow useful.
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
    // Only a change to true is counted as a request, so the flag falling back to false does not
    // add to the total.
    Engine::Subscription watch(bar->NeedRefreshItemsScrollRect()->Changed, [&] {
        if (bar->NeedRefreshItemsScrollRect()->Value()) ++refreshes;
    });
    Add(ItemId::Wood, 1);
    Add(ItemId::Wood, 1);  // no visibility change
    Add(ItemId::Money, 1);
    EXPECT_EQ(bar->VisibleItemsCount()->Value(), 6);
    Remove(ItemId::Wood, 2);
    EXPECT_EQ(bar->VisibleItemsCount()->Value(), 5);
    // Wood appearing, Money appearing and Wood disappearing make three; the second Wood changes
    // only an amount.
    EXPECT_EQ(refreshes, 3);
}

// The shown amount is the held one less what is still in flight. With 10 held, the grant makes it
// 15, the flight of 5 takes it to 10, and landings of 2 and 3 bring it to 12 and 15.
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

    // 15 held less 40 in flight would be -25, which is shown as 0.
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
    // For Fuel the plain gain from 10 to 11 pulses without any flight, unlike Coins; the loss to 8
    // does not.
    Add(ItemId::Fuel, 1);
    Remove(ItemId::Fuel, 3);
    EXPECT_EQ(pulses, 1);
    EXPECT_EQ(fuel->Amount()->Value(), "8");
}

// One tap and its expected outcome. The fuel amount and the two flags describe the state before
// the tap; an empty list of opened windows means that the tap must do nothing.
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
    // Set before the bar is built, together with the fuel and the window flag, so the tap meets
    // the complete state.
    expeditions.active = c.onExpedition;
    Make();
    Static(c.item)->HandleClick();
    EXPECT_EQ(opened, c.opened);
}

// The amount asked for is the maximum of 30, not the missing part: with 12 held the request still
// says 30, not 18. An expedition blocks the shop but not the offer of Fuel.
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
    // Replaces the fixture's currencies with two, of which only Gems carries a task lock, so Coins
    // needs no task.
    LockedCurrencyBarTest()
        : ResourceBarTest(R"({"_currencies": [
            {"_id": "Coins", "_category": "Currency"},
            {"_id": "Gems", "_category": "Currency", "_isLockedVisibilityByTask": true,
             "_taskToUnlockVisibility": "g-7"}]})") {}
};

TEST_F(LockedCurrencyBarTest, ACurrencyLockedByATaskStaysHiddenUntilThatTaskIsReached) {
    // The lock names its task by text, and progress is compared by number: g-7 stands at 7, so
    // having reached 6 is not enough.
    story.numbers["g-7"] = 7;
    story.reached = 6;
    // A window's strip does not hide currencies at zero, so the lock is the only thing that can
    // hide Gems here.
    Make(CurrencyOptions());
    EXPECT_FALSE(Static(ItemId::Gems)->IsVisible()->Value());
    story.Reach(7);
    EXPECT_TRUE(Static(ItemId::Gems)->IsVisible()->Value());

    // An empty progress value has the opposite effect on the strip as a whole, which is then
    // shown; a single locked currency stays hidden.
    story.reached.reset();  // nothing reached yet: stays locked for good
    Make(CurrencyOptions());
    // Announces a story change without any progress, so the lock is evaluated again and must give
    // the same answer.
    story.changed.Raise(nullptr, nullptr);
    EXPECT_FALSE(Static(ItemId::Gems)->IsVisible()->Value());
}

TEST_F(ResourceBarTest, TheArrowTogglesTheListCollapsingRefillsTheStripAndMovingCollapsesWhenAsked) {
    Add(ItemId::Wood, 1);
    Make();
    // The handler works with a single held item, although the arrow itself would not be visible
    // yet.
    bar->HandleArrowButtonClick();
    EXPECT_TRUE(bar->IsExtended()->Value());
    // The strip goes from [Wood] to [Wood, Nail] and [Wood, Nail, Metal], and then loses Wood and
    // Nail with nothing else held to refill it.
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
    // Changed after the bar was built and still effective, so the switch is read when the input
    // arrives and not stored at construction.
    Brask::PellumoConfig::remoteConfig().hideResourcesPanelOnMove = 1;
    bar->HandleJoystickInput();
    EXPECT_FALSE(bar->IsExtended()->Value());
}

}  // namespace ResourcesPanelViewModelTestsLocal
}  // namespace HudTests
