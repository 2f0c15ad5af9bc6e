/*
 * Drives the facade that opens, hides and redraws HUD windows, using recording lambdas in place of
 * real screens. Screens are registered through static functions, so the registry is shared by all
 * facade objects and has to be emptied around each test. A call on the facade looks up the
 * registered opener and passes it the models, the facade and a request made of a strategy text and
 * an argument of any type. The tests then compare what the lambdas wrote down, or the warnings in
 * the host's log, with the expected calls.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "crafting/views/IResourcesFlightDestination.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/IGetMoreItemsWindowViewModel.h"
#include "shop/ISpecialOffersProcessor.h"
#include "tasks/kinds/ProgressableId.h"
#include "tasks/view_models/ITraderWindowsState.h"
#include "tests/support/TestHost.h"
#include "tests/tasks/TasksTestSupport.h"

namespace HudTests {
namespace UIFacadeModelTestsLocal {

using Tundralis::ItemId;
using Tundralis::UI::UIFacadeModel;
using Tundralis::UI::UIFacadeRequest;
using Tundralis::UI::UIFacadeScreen;

// Counts disposals and reports a fixed emptiness, which is what decides whether the facade opens
// the window or drops the view model.
class GetMore : public Tundralis::UI::IGetMoreItemsWindowViewModel {
public:
    explicit GetMore(bool empty) : empty(empty) {}
    bool IsEmpty() const override { return empty; }
    void Dispose() override { ++disposals; }
    bool empty;
    int disposals = 0;
};

// A minimal offer; the tests care about its address, not its answers.
class OfferProcessor : public Tundralis::ISpecialOffersProcessor {
public:
    Tundralis::SpecialOffer Offer() const override { return Tundralis::SpecialOffer::NoAds; }
    Tundralis::StoreProductName Product() const override { return Tundralis::StoreProductName::NoAds; }
    bool CanShow() const override { return true; }
};

class Destination : public Tundralis::UI::IResourcesFlightDestination {
public:
    Engine::RectTransform* GetDestination(ItemId) override { return nullptr; }
};

// The lambdas registered here capture the fixture and write to its members, so they must not stay
// registered once it is gone.
class UIFacadeTest : public ::testing::Test {
protected:
    UIFacadeTest() {
        // Clears whatever an earlier test left in the static registry.
        UIFacadeModel::UnregisterScreens();
        // A shop whose show is queued until the frame's commands run.
        UIFacadeModel::RegisterScreen(
            UIFacadeScreen::Shop,
            {[this](Tundralis::IModelsHolder&, UIFacadeModel&, const UIFacadeRequest& request) {
                 shown.push_back("shop " + request.strategy);
                 shopQueued = true;
             },
             [this](Tundralis::IModelsHolder&) { return shopQueued; }});
        // With null in place of the is-shown query the facade cannot tell that the inventory is
        // already open, so repeated calls open it again.
        UIFacadeModel::RegisterScreen(UIFacadeScreen::Inventory,
                                      {[this](Tundralis::IModelsHolder&, UIFacadeModel&, const UIFacadeRequest&) {
                                           shown.push_back("inventory");
                                       },
                                       nullptr});
        // Two steps: the first lambda makes the view model from the missing items, the second
        // shows the window for it.
        UIFacadeModel::RegisterGetMoreItems(
            {[this](const std::vector<Tundralis::ItemTypeAmountPair>& items, const std::string&,
                    Tundralis::IModelsHolder&) {
                 // Keeping a second owner lets the test read the disposal count after the facade
                 // has let go of the view model.
                 made = std::make_shared<GetMore>(items.empty());
                 return made;
             },
             [this](std::shared_ptr<Tundralis::UI::IGetMoreItemsWindowViewModel>, Tundralis::IModelsHolder&) {
                 shown.push_back("get more");
             }});
    }
    // The destructor body runs before the members are destroyed, so the lambdas leave the registry
    // while the members they write to still exist.
    ~UIFacadeTest() override { UIFacadeModel::UnregisterScreens(); }

    Tests::TestHost host;
    TasksTests::FakeModels models;
    // Declared after the models it is built on, so it is also destroyed before them.
    UIFacadeModel facade{models};
    std::vector<std::string> shown;
    bool shopQueued = false;
    std::shared_ptr<GetMore> made;
};

// The named opener and the general one share the same is-shown query. The first call sets
// shopQueued, so the second finds the shop already on its way and does nothing. Both inventory
// calls go through.
TEST_F(UIFacadeTest, TwoShopCallsInAFrameOpenOneShopAndOtherScreensOpenEveryTime) {
    facade.ShowShopWindow({"OnTop", {}});
    facade.Show(UIFacadeScreen::Shop, {"OnTop", {}});
    facade.Show(UIFacadeScreen::Inventory);
    facade.Show(UIFacadeScreen::Inventory);
    EXPECT_EQ(shown, (std::vector<std::string>{"shop OnTop", "inventory", "inventory"}));
    shopQueued = false;  // closed again
    facade.ShowShopWindow({"Default", {}});
    EXPECT_EQ(shown.back(), "shop Default");
}

TEST_F(UIFacadeTest, GetMoreItemsOpensNothingForItemsAlreadyHeldAndDisposesThatViewModel) {
    // No items makes an empty view model: the window is not shown, and the facade must dispose the
    // view model itself because no window will.
    facade.ShowGetMoreItemsWindow({}, "rew_GetRes_Scavenge_Popup");
    EXPECT_TRUE(shown.empty());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->disposals, 1);

    facade.ShowGetMoreItemsWindow({Tundralis::ItemTypeAmountPair(ItemId::Fuel, 5)}, "rew_GetRes_Scavenge_Popup");
    EXPECT_EQ(shown, std::vector<std::string>{"get more"});
    // This is a new view model, made by the second call. It now belongs to an open window, so the
    // facade must not have disposed it.
    EXPECT_EQ(made->disposals, 0);
}

TEST_F(UIFacadeTest, AScreenNotBuiltYetIsAWarningNamingIt) {
    facade.Show(UIFacadeScreen::NpcMap);
    // Comparing the whole list also proves that there was exactly one warning.
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{"[UIFacadeModel] NpcMapWindow cannot be opened: its screen is not built yet"});
    EXPECT_TRUE(shown.empty());
}

TEST_F(UIFacadeTest, TheTradingWindowsCountAsOpenWhileTheirScreensSayTheyAreOnTheStack) {
    // Captured by reference in the query below, so a later change is seen without registering
    // again.
    bool traderOnStack = false;
    UIFacadeModel::RegisterScreen(UIFacadeScreen::Trader, {[](Tundralis::IModelsHolder&, UIFacadeModel&, const UIFacadeRequest&) {},
                                                          [&](Tundralis::IModelsHolder&) { return traderOnStack; }});
    UIFacadeModel::RegisterScreen(UIFacadeScreen::WeaponTrader,
                                  {[](Tundralis::IModelsHolder&, UIFacadeModel&, const UIFacadeRequest&) {},
                                   [](Tundralis::IModelsHolder&) { return true; }});
    // Read through the interface that tasks code would hold, which the facade implements itself.
    const Tundralis::ITraderWindowsState& state = facade;
    EXPECT_FALSE(state.IsTraderWindowOpen());
    EXPECT_TRUE(state.IsWeaponTraderWindowOpen());
    // The answer flips with no other call in between: the facade asks the screen anew and keeps no
    // copy.
    traderOnStack = true;
    EXPECT_TRUE(state.IsTraderWindowOpen());
    EXPECT_FALSE(state.IsBigCrafterWindowOpen()) << "a screen not registered here";
    EXPECT_FALSE(state.IsBaseLevelUpgradesTraderWindowOpen()) << "a screen not registered here";
}

// Each named opener reaches its own screen with its argument; hiding reaches only a screen that can be hidden.
TEST_F(UIFacadeTest, NamedOpenersReachTheirScreensAndHideReachesOnlyARegisteredHide) {
    std::vector<std::string> calls;
    // Makes an opener that writes the screen's name, followed by the progressable id if the
    // request carries one. Id 7 on the companion screen gives "CompanionAbilitiesWindow 7".
    auto record = [&calls](UIFacadeScreen screen) {
        return Tundralis::UI::UIFacadeScreenOpener{
            [&calls, screen](Tundralis::IModelsHolder&, UIFacadeModel&, const UIFacadeRequest& request) {
                std::string call(Brask::EnumName(screen));
                // The pointer form of any_cast gives null for another type or an empty argument,
                // where the reference form would throw.
                if (const auto* id = std::any_cast<Tundralis::ProgressableId>(&request.arguments))
                    call += " " + std::to_string(static_cast<int>(*id));
                calls.push_back(call);
            },
            nullptr};
    };
    for (UIFacadeScreen screen : {UIFacadeScreen::Inventory, UIFacadeScreen::IdleLoot, UIFacadeScreen::CompanionAbilities,
                                  UIFacadeScreen::NpcMap})
        UIFacadeModel::RegisterScreen(screen, record(screen));
    // A hide is registered separately from the opener, so a screen can have one without the other.
    UIFacadeModel::RegisterScreenHide(UIFacadeScreen::Inventory,
                                      [&calls](Tundralis::IModelsHolder&) { calls.push_back("hide inventory"); });

    facade.ShowInventoryWindow();
    facade.ShowIdleLootWindow();
    facade.ShowCompanionAbilitiesWindow(static_cast<Tundralis::ProgressableId>(7));
    facade.ShowNpcMapWindow();
    facade.HideInventoryWindow();
    facade.Hide(UIFacadeScreen::IdleLoot);  // shown, but it has no hide of its own
    facade.Hide(UIFacadeScreen::Boosters);  // not built
    EXPECT_EQ(calls, (std::vector<std::string>{"InventoryWindow", "IdleLootWindow", "CompanionAbilitiesWindow 7",
                                               "NpcMapWindow", "hide inventory"}));
    // Hiding a screen that has no hide, or was never registered, is silent, unlike showing an
    // unregistered one.
    EXPECT_TRUE(host.GetLog().Messages(Engine::LogLevel::Warning).empty());

    UIFacadeModel::UnregisterScreens();
    facade.HideInventoryWindow();
    // Still the five calls listed above; a surviving hide would have added a sixth.
    EXPECT_EQ(calls.size(), 5u) << "unregistering drops the hides too";
}

// The offer pop-up and the special equipment open on top with what they carry;
// a redraw reaches the shop's redraw, and nothing without one.
TEST_F(UIFacadeTest, TheOfferAndEquipmentOpenersCarryTheirArgumentsAndARedrawNeedsTheShopsRedraw) {
    std::vector<std::string> calls;
    std::any offerArgument;
    std::any equipmentArgument;
    // Stores the request's argument in the caller's variable, so its type and value can be checked
    // after the call.
    auto record = [&calls](const char* name, std::any& argument) {
        return Tundralis::UI::UIFacadeScreenOpener{
            [&calls, &argument, name](Tundralis::IModelsHolder&, UIFacadeModel&, const UIFacadeRequest& request) {
                calls.push_back(std::string(name) + " " + request.strategy);
                argument = request.arguments;
            },
            nullptr};
    };
    UIFacadeModel::RegisterScreen(UIFacadeScreen::SpecialOffer, record("offer", offerArgument));
    UIFacadeModel::RegisterScreen(UIFacadeScreen::SpecialEquipments, record("equipment", equipmentArgument));
    OfferProcessor offer;
    Destination inventoryButton;
    // any_cast matches the exact stored type, so the checks below need pointers to the interfaces,
    // not to the local classes. A request holding an OfferProcessor pointer would make the cast
    // throw.
    Tundralis::ISpecialOffersProcessor* processor = &offer;
    Tundralis::UI::IResourcesFlightDestination* destination = &inventoryButton;
    facade.ShowSpecialOfferWindow(offer);
    facade.ShowSpecialEquipmentsWindow(destination);
    EXPECT_EQ(calls, (std::vector<std::string>{"offer OnTop", "equipment OnTop"}));
    EXPECT_EQ(std::any_cast<Tundralis::ISpecialOffersProcessor*>(offerArgument), processor);
    EXPECT_EQ(std::any_cast<Tundralis::UI::IResourcesFlightDestination*>(equipmentArgument), destination);

    // No redraw is registered yet. The call is dropped rather than kept for later, or the list at
    // the end would hold 7 twice.
    facade.RedrawShopWindow({"", std::any(7)});
    std::vector<int> redrawn;
    UIFacadeModel::RegisterShopRedraw([&redrawn](Tundralis::IModelsHolder&, const UIFacadeRequest& request) {
        redrawn.push_back(std::any_cast<int>(request.arguments));
    });
    facade.RedrawShopWindow({"", std::any(7)});
    // Unregistering the screens removes the redraw as well, so the 8 never arrives.
    UIFacadeModel::UnregisterScreens();
    facade.RedrawShopWindow({"", std::any(8)});
    EXPECT_EQ(redrawn, std::vector<int>{7});
}

}  // namespace UIFacadeModelTestsLocal
}  // namespace HudTests
