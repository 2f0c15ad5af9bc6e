/*
 * Tests the trader's window at three levels: the list of trades, a single trade row, and the real
 * window opened through the facade. The fixture places a trader with three trades and a second
 * crafter that also makes Rope, so that the tests can tell filtering by workshop from filtering by
 * item. A claim through a row passes its icon on as the flight origin, has the craft model hand
 * out the batch and mark the trade as done, and then rebuilds the list without it. Rows from
 * before the rebuild are disposed, so a test that needs one afterwards keeps its own pointer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/MultiCrafter.h"
#include "crafting/RegisterCraftingTypes.h"
#include "crafting/Workshop.h"
#include "hud/crafters/CrafterClaimFlights.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/INpcLook.h"
#include "hud/RegisterHudTypes.h"
#include "hud/traders/TraderWindow.h"
#include "hud/traders/TraderWindowItemView.h"
#include "hud/traders/TraderWindowItemViewModel.h"
#include "hud/traders/TraderWindowViewModel.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/windows/CraftItemView.h"
#include "hud/windows/FindableCraftItemView.h"
#include "hud/windows/ICraftItemViewModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/Text.h"
#include "spine/models/ModelBase.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tests/hud/crafters_CrafterWindowsFixture.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"

namespace HudTests {
namespace TraderWindowTestsLocal {

using namespace Tundralis;
using State = Tundralis::UI::TraderWindowItemState;

using CrafterWindowsFixtureShared::CrafterWindowsCatalogue;
using TraderLook = CrafterWindowsFixtureShared::NpcLookStandIn;

// Pete's three trades, in his order: 2 Rope for 2 Wood and 1 Metal (20 s), 3 Nails for 1 Metal, 1 Bolts for
// 3 Wood, 1 Nail and 2 Metal. Another crafter makes Rope too. The plain recipe is no trade.
const char* const TraderRecipes = R"({
  "_items": [{"_itemId": "Nail", "_workshopId": "MechanicCraft_Nails", "_duration": 5, "_requirements": {"_items": [{"_id": "Wood", "_count": 1}]}}],
  "_bigCrafterItems": [
    {"_itemId": "Rope", "_workshopId": "MechanicTrade_TrailerSkis", "_duration": 20, "_itemAmountToCraft": 2,
     "_requirements": {"_items": [{"_id": "Wood", "_count": 2}, {"_id": "Metal", "_count": 1}]}},
    {"_itemId": "Nail", "_workshopId": "MechanicTrade_WireCutters", "_duration": 10, "_itemAmountToCraft": 3,
     "_requirements": {"_items": [{"_id": "Metal", "_count": 1}]}},
    {"_itemId": "Bolts", "_workshopId": "MechanicTrade_BurnerHead", "_duration": 10, "_itemAmountToCraft": 1,
     "_requirements": {"_items": [{"_id": "Wood", "_count": 3}, {"_id": "Nail", "_count": 1}, {"_id": "Metal", "_count": 2}]}},
    {"_itemId": "Rope", "_workshopId": "MechanicCraft_Bolts", "_duration": 10, "_itemAmountToCraft": 1,
     "_requirements": {"_items": [{"_id": "Wood", "_count": 1}]}}]})";

// Called as an argument of the fixture's base constructor, so the types are in the global registry
// before the base is built with the template.
std::vector<std::pair<std::string, std::string>> TraderTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    UI::RegisterHudTypes(types);
    RegisterCraftingTypes(types);
    RegisterSpineTypes(types);
    return {{"TraderWindow", Tests::RequiredShippedText("templates/TraderWindow.json")}};
}

// Pete the trader (three trades) and a mechanic with a Rope recipe of its own, on a real window stack.
class TraderWindowTest : public CrafterWindowsFixtureShared::CrafterWindowsFixture {
protected:
    // The order matters for the pointers: pete and mechanic are set in the body, after the base
    // and the members, look and skips among them, have been constructed. The models collection
    // receives flights and skips by the end, and the facade tests hand that collection to
    // UIFacadeModel.
    TraderWindowTest()
        : CrafterWindowsFixture(TraderTemplates(), {"TraderWindowItemView", "TraderRequiredItemView"},
                                CrafterWindowsCatalogue, TraderRecipes) {
        pete = Crafter("Pete", CrafterId::MechanicTrade,
                       {WorkshopId::MechanicTrade_TrailerSkis, WorkshopId::MechanicTrade_WireCutters, WorkshopId::MechanicTrade_BurnerHead});
        mechanic = Crafter("Mechanic", CrafterId::MechanicCraft, {WorkshopId::MechanicCraft_Bolts});
        MakeCrafts();
        models.Add(flights);
        models.Add(skips);
    }
    // A static call, so it belongs to no single facade object. It runs after every test here, also
    // after those that never opened a window, and keeps registered screens from carrying over into
    // the next one.
    ~TraderWindowTest() override { UI::UIFacadeModel::UnregisterScreens(); }

    // A trader with Pete's look, without a UI owner.
    MultiCrafter* Crafter(const char* name, CrafterId id, const std::vector<WorkshopId>& workshops) {
        // The look is passed by address and shared by both crafters; it is a member of the
        // fixture, so it lasts as long as the test.
        return PlaceCrafter(name, id, CrafterType::Trader, workshops, &look, std::nullopt);
    }
    UI::CrafterWindowContext Context() { return GetMoreContext(); }
    // Throws when the index is past the end or the row is of another type. The reference does not
    // keep the row alive, and a claim replaces the list, so fetch it again afterwards.
    static UI::TraderWindowItemViewModel& Row(UI::ITraderWindowViewModel& window, size_t i) {
        return dynamic_cast<UI::TraderWindowItemViewModel&>(*window.ItemsViewModels()->Value().at(i));
    }
    // Gives the workshops in list order, which the tests compare exactly, so a reordering fails as
    // well as a missing trade.
    static std::vector<WorkshopId> Listed(UI::ITraderWindowViewModel& window) {
        std::vector<WorkshopId> listed;
        for (size_t i = 0; i < window.ItemsViewModels()->Value().size(); ++i) listed.push_back(Row(window, i).Workshop());
        return listed;
    }
    static std::vector<bool> Locks(UI::ITraderWindowViewModel& window) {
        std::vector<bool> locks;
        for (const auto& row : window.ItemsViewModels()->Value()) locks.push_back(row->IsLocked());
        return locks;
    }
    // Makes a new object at a known position, so that a flight's starting point can be traced back
    // to the icon given with a claim.
    Engine::RectTransform* Icon(const glm::vec3& at) {
        Engine::GameObject* icon = Engine::GameObject::Create("ProductIcon");
        icon->GetTransform().SetPosition(at);
        return icon->AddComponent<Engine::RectTransform>();
    }
    // Starts, finishes and claims the first row's trade with enough of everything.
    void TradeFirst(UI::ITraderWindowViewModel& window, Engine::RectTransform* icon) {
        // Ten of each covers any of the three recipes, whose largest needs are 3 Wood, 2 Metal and
        // 1 Nail. Repeated calls add to what is already held.
        inventory->Add(ItemId::Wood, 10, "Test");
        inventory->Add(ItemId::Metal, 10, "Test");
        inventory->Add(ItemId::Nail, 10, "Test");
        // Copies the pointer, because the claim below rebuilds the list and would otherwise
        // release the row in the middle of its own call.
        auto first = window.ItemsViewModels()->Value().at(0);
        first->HandleStartButtonClick();
        // Longer than the slowest trade, which takes 20 s.
        Advance(30);
        first->HandleClaimButtonClick(icon, nullptr);
    }

    TraderLook look{"Pete", "Sprites/Npc/Pete"};
    MultiCrafter* pete = nullptr;
    MultiCrafter* mechanic = nullptr;
    CrafterWindowsFixtureShared::CrafterSkips skips;
};

// --- the list of trades ---

TEST_F(TraderWindowTest, TheTradesRunFromTheFirstUntradedOneWithOnlyItUnlockedAndAClaimMovesTheListOn) {
    UI::TraderWindowViewModel window(Context(), *pete);
    EXPECT_EQ(window.TitleText(), "Pete'S TRADE");
    EXPECT_EQ(window.Picture(), "Sprites/Npc/Pete");
    EXPECT_EQ(Listed(window), (std::vector<WorkshopId>{WorkshopId::MechanicTrade_TrailerSkis, WorkshopId::MechanicTrade_WireCutters,
                                                       WorkshopId::MechanicTrade_BurnerHead}));
    // A later trade stays locked until those before it are done, so a fresh list of three has a
    // single open row.
    EXPECT_EQ(Locks(window), (std::vector<bool>{false, true, true}));
    // Kept across the rebuild so that the old row can be checked once the list has dropped it.
    auto claimed = window.ItemsViewModels()->Value().at(0);

    TradeFirst(window, Icon({1, 2, 3}));
    EXPECT_TRUE(crafts->CheckWorkshopTraded(CrafterId::MechanicTrade, WorkshopId::MechanicTrade_TrailerSkis));
    EXPECT_EQ(inventory->GetAmount(ItemId::Rope), 2) << "the batch is claimed after the list moved on";
    EXPECT_EQ(Listed(window), (std::vector<WorkshopId>{WorkshopId::MechanicTrade_WireCutters, WorkshopId::MechanicTrade_BurnerHead}));
    EXPECT_EQ(Locks(window), (std::vector<bool>{false, true}));
    EXPECT_EQ(window.GetCurrentWorkshopId(), WorkshopId::MechanicTrade_WireCutters);
    // The index counts in the trader's full order, not in the shortened list: this workshop is now
    // second in the list but still has index 2.
    EXPECT_EQ(window.GetWorkshopIndex(WorkshopId::MechanicTrade_BurnerHead), 2);
    // Zero is also the index of the trader's first workshop, so the result alone does not tell a
    // foreign workshop from that one.
    EXPECT_EQ(window.GetWorkshopIndex(WorkshopId::MechanicCraft_Bolts), 0) << "a workshop of another crafter";

    // The old row saw its claim and was then disposed by the rebuild: it no longer follows the crafts.
    EXPECT_EQ(claimed->CurrentState()->Value(), State::Idle);
    // A live row for this workshop would turn to InProgress here.
    crafts->StartBigCraft(WorkshopId::MechanicTrade_TrailerSkis, true);
    EXPECT_EQ(claimed->CurrentState()->Value(), State::Idle);
}

TEST_F(TraderWindowTest, AClaimTheCraftModelRefusesLeavesTheTradeListedUntilItsTimeIsUp) {
    UI::TraderWindowViewModel window(Context(), *pete);
    inventory->Add(ItemId::Wood, 10, "Test");
    inventory->Add(ItemId::Metal, 10, "Test");
    window.ItemsViewModels()->Value().at(0)->HandleStartButtonClick();
    Advance(30);
    // The device clock moves back: the record is flagged crafted but its end lies ahead again.
    Engine::Clock::Set(CrafterWindowsFixtureShared::CrafterWindowsT0);
    window.ItemsViewModels()->Value().at(0)->HandleClaimButtonClick(Icon({1, 1, 1}), nullptr);
    // The trade is marked only when the model accepts the claim. Marking it first would drop the
    // row from the list while its product was still waiting, with no way left to claim it here.
    EXPECT_FALSE(crafts->CheckWorkshopTraded(CrafterId::MechanicTrade, WorkshopId::MechanicTrade_TrailerSkis));
    EXPECT_EQ(inventory->GetAmount(ItemId::Rope), 0);
    ASSERT_NE(crafts->GetCraftingItem(WorkshopId::MechanicTrade_TrailerSkis), nullptr) << "the product is still there to claim";
    EXPECT_EQ(Listed(window).front(), WorkshopId::MechanicTrade_TrailerSkis);

    // The clock stands at the fixture's start time again, so 30 s carries it past the end of the
    // 20 s craft a second time.
    Advance(30);
    window.ItemsViewModels()->Value().at(0)->HandleClaimButtonClick(Icon({1, 1, 1}), nullptr);
    EXPECT_TRUE(crafts->CheckWorkshopTraded(CrafterId::MechanicTrade, WorkshopId::MechanicTrade_TrailerSkis));
    EXPECT_EQ(inventory->GetAmount(ItemId::Rope), 2);
    EXPECT_EQ(Listed(window).front(), WorkshopId::MechanicTrade_WireCutters);
}

TEST_F(TraderWindowTest, ATraderWithEveryTradeDoneListsNothing) {
    for (WorkshopId workshop : {WorkshopId::MechanicTrade_TrailerSkis, WorkshopId::MechanicTrade_WireCutters,
                                WorkshopId::MechanicTrade_BurnerHead})
        crafts->AddTradedWorkshop(CrafterId::MechanicTrade, workshop);
    // Built after the trades are marked, so this checks the list as first made, not one emptied by
    // a claim.
    UI::TraderWindowViewModel window(Context(), *pete);
    EXPECT_EQ(window.GetCurrentWorkshopId(), WorkshopId::None);
    EXPECT_TRUE(window.ItemsViewModels()->Value().empty());
}

TEST_F(TraderWindowTest, ClaimedItemsFlyFromTheLastClaimedIconOnlyForThisTradersWorkshops) {
    UI::TraderWindowViewModel window(Context(), *pete);
    inventory->Add(ItemId::Wood, 5, "Test");
    // The other crafter's Rope recipe costs 1 Wood and takes 10 s, so the 11 s below finish it.
    crafts->StartBigCraft(WorkshopId::MechanicCraft_Bolts, false);
    Advance(11);
    // Claimed straight from the model, so no row has supplied an icon yet.
    crafts->ClaimCraftResult(WorkshopId::MechanicCraft_Bolts);
    EXPECT_TRUE(flights.flown.empty()) << "claimed elsewhere before any claim here: nothing flies";

    TradeFirst(window, Icon({4, 5, 6}));
    ASSERT_EQ(flights.flown.size(), 1u);
    EXPECT_EQ(flights.flown[0].id, ItemId::Rope);
    EXPECT_EQ(flights.flown[0].count, 2);
    // The icon's own position, handed over by the row before the model announced the items.
    EXPECT_EQ(flights.flown[0].from, glm::vec3(4, 5, 6));
    EXPECT_EQ(flights.flown[0].maxIcons, 10);

    // By now an origin is known and the item is Rope once more, so the workshop is the one thing
    // left that can keep this claim from flying.
    crafts->StartBigCraft(WorkshopId::MechanicCraft_Bolts, false);
    Advance(11);
    crafts->ClaimCraftResult(WorkshopId::MechanicCraft_Bolts);
    EXPECT_EQ(flights.flown.size(), 1u) << "the same item claimed at another crafter's workshop";
}

TEST_F(TraderWindowTest, TheRefundsOfAStoppedTradeDoNotFlyWhereACrafterTablesWould) {
    UI::TraderWindowViewModel window(Context(), *pete);
    // A second listener on the same crafter with an origin of its own, so each flight shows by its
    // position which of the two sent it.
    UI::CrafterClaimFlights table(crafts.get(), &flights, *pete);
    table.SetOrigin(Icon({7, 8, 9}));
    TradeFirst(window, Icon({4, 5, 6}));
    ASSERT_EQ(flights.flown.size(), 2u) << "the claim flies for both";
    inventory->Add(ItemId::Wood, 10, "Test");
    inventory->Add(ItemId::Metal, 10, "Test");
    inventory->Add(ItemId::Nail, 10, "Test");
    // The list has moved on, so this is the Nail trade, which takes 1 Metal.
    window.ItemsViewModels()->Value().at(0)->HandleStartButtonClick();
    // Guards the test: if nothing were running, stopping it would refund nothing and the checks
    // below would mean little.
    ASSERT_TRUE(crafts->CheckAnyCraftInProgress(std::vector<WorkshopId>{WorkshopId::MechanicTrade_WireCutters}));
    crafts->StopCraft(WorkshopId::MechanicTrade_WireCutters);
    ASSERT_GT(flights.flown.size(), 2u) << "the table's flights carry the refunds";
    // The first two flights belong to the claim; whatever follows is a refund and must start at
    // the table's origin.
    for (size_t i = 2; i < flights.flown.size(); ++i)
        EXPECT_EQ(flights.flown[i].from, glm::vec3(7, 8, 9)) << "a refund flew from the trader's icon";
    table.Dispose();
}

// --- one trade row ---

struct StartCase {
    // Becomes part of the generated test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    int wood;
    int metal;
    bool locked;
    // A craft is already running at the row's workshop before the tap.
    bool alreadyCrafting;
    std::vector<ItemTypeAmountPair> asked;  // empty: no get-more window
    // Whether the tap itself starts the trade; a craft that was already running does not count.
    bool starts;
};

// Adds the table's parameter to the window fixture, so each case gets its own inventory and craft
// model.
class TraderRowStarts : public TraderWindowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TraderRowStarts, StartOpensGetMoreForWhatIsShortAtItsFullAmountOrStartsAFreeUnlockedTrade) {
    const StartCase& c = GetParam();
    inventory->Add(ItemId::Wood, c.wood, "Test");
    inventory->Add(ItemId::Metal, c.metal, "Test");
    // This start takes no items: with 4 Wood added beforehand, the check at the end still expects
    // 4.
    if (c.alreadyCrafting) crafts->StartBigCraft(WorkshopId::MechanicTrade_TrailerSkis, true);
    // Null callbacks will do, as no case here claims anything.
    UI::TraderWindowItemViewModel row(Context(), WorkshopId::MechanicTrade_TrailerSkis, nullptr, nullptr, c.locked);
    row.HandleStartButtonClick();
    if (c.asked.empty()) {
        EXPECT_TRUE(getMore.empty());
    } else {
        ASSERT_EQ(getMore.size(), 1u);
        EXPECT_EQ(getMore[0].placement, "rew_GetRes_Craft_Popup");
        EXPECT_EQ(getMore[0].asked, c.asked);
    }
    const ICraftingItem* record = crafts->GetCraftingItem(WorkshopId::MechanicTrade_TrailerSkis);
    // A record may come from the tap or from the craft begun above, so either one accounts for it.
    EXPECT_EQ(record != nullptr, c.starts || c.alreadyCrafting);
    if (c.starts) {
        EXPECT_EQ(record->Count(), 2) << "the recipe's batch";
        // AllHeld starts with 2 Wood and ends with 0.
        EXPECT_EQ(inventory->GetAmount(ItemId::Wood), c.wood - 2);
        EXPECT_EQ(row.CurrentState()->Value(), State::InProgress);
    } else {
        EXPECT_EQ(inventory->GetAmount(ItemId::Wood), c.wood) << "nothing taken";
    }
}

// The recipe needs 2 Wood and 1 Metal. OneShort holds 1 Wood and is asked for 2, the full amount,
// while Metal is left out because enough is held. A lock does not stop the get-more window when
// something is short, but with everything held it blocks the start in silence. AlreadyCrafting
// holds enough for two batches, so the running craft, not a shortage, is what stops the tap.
INSTANTIATE_TEST_SUITE_P(
    Cases, TraderRowStarts,
    ::testing::Values(
        StartCase{"AllHeld", 2, 1, false, false, {}, true},
        StartCase{"OneShort", 1, 1, false, false, {{ItemId::Wood, 2}}, false},
        StartCase{"BothShort", 0, 0, false, false, {{ItemId::Wood, 2}, {ItemId::Metal, 1}}, false},
        StartCase{"LockedAllHeld", 2, 1, true, false, {}, false},
        StartCase{"LockedShort", 2, 0, true, false, {{ItemId::Metal, 1}}, false},
        StartCase{"AlreadyCrafting", 4, 2, false, true, {}, false}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(TraderWindowTest, ARowFollowsItsOwnCraftWithTheTimeLeftRoundedUpAndTheExactProgress) {
    inventory->Add(ItemId::Wood, 10, "Test");
    inventory->Add(ItemId::Metal, 10, "Test");
    UI::TraderWindowItemViewModel row(Context(), WorkshopId::MechanicTrade_TrailerSkis, nullptr, nullptr, false);
    // Listens to the same craft model for another workshop, to show that a row ignores crafts that
    // are not its own.
    UI::TraderWindowItemViewModel other(Context(), WorkshopId::MechanicTrade_WireCutters, nullptr, nullptr, false);
    EXPECT_EQ(row.CurrentState()->Value(), State::Idle);
    row.HandleStartButtonClick();
    EXPECT_EQ(row.CurrentState()->Value(), State::InProgress);
    EXPECT_EQ(other.CurrentState()->Value(), State::Idle) << "another workshop's craft";

    Advance(4);
    // After 4 of 20 s, 16 are left: 1 - 16 / 20 = 0.2.
    EXPECT_FLOAT_EQ(row.Progress()->Value(), 1.0f - 16.0f / 20.0f);
    EXPECT_EQ(row.TimeLeft()->Value(), "16s");
    // 4 + 16 = 20, the exact end of the craft.
    Advance(16);
    EXPECT_EQ(row.CurrentState()->Value(), State::Completed);
    // The tap is passed on even when the craft is complete; the row itself does not filter by
    // state.
    row.HandleSkipButtonClick();
    EXPECT_EQ(skips.skipped, (std::vector<WorkshopId>{WorkshopId::MechanicTrade_TrailerSkis}));

    Engine::RectTransform* starting = nullptr;
    Engine::RectTransform* given = nullptr;
    // The claim offers its icon twice, first to the starting callback and then to the claimed one;
    // storing both shows that each got the same pointer.
    UI::TraderWindowItemViewModel claimed(Context(), WorkshopId::MechanicTrade_TrailerSkis,
                                          [&](Engine::RectTransform* icon) { starting = icon; },
                                          [&](Engine::RectTransform* icon) { given = icon; }, false);
    // The state is read from the model on construction, so a window opened late still shows a
    // product that is ready.
    EXPECT_EQ(claimed.CurrentState()->Value(), State::Completed) << "a row made over a finished craft";
    Engine::RectTransform* icon = Icon({0, 0, 0});
    claimed.HandleClaimButtonClick(icon, nullptr);
    EXPECT_EQ(starting, icon);
    EXPECT_EQ(given, icon);
    EXPECT_EQ(claimed.CurrentState()->Value(), State::Idle);
    EXPECT_EQ(inventory->GetAmount(ItemId::Rope), 2);
}

TEST_F(TraderWindowTest, ALockedRowFollowsNoCraft) {
    UI::TraderWindowItemViewModel row(Context(), WorkshopId::MechanicTrade_WireCutters, nullptr, nullptr, true);
    // Started with an empty inventory, and the trade takes 10 s, so after the 20 s below an
    // unlocked row would be Completed.
    crafts->StartBigCraft(WorkshopId::MechanicTrade_WireCutters, true);
    Advance(20);
    EXPECT_EQ(row.CurrentState()->Value(), State::Idle);
    ASSERT_EQ(row.RequiredItemsViewModels().size(), 1u) << "its cells are shown all the same";
    // The recipe's batch of 3, shown although the row is locked.
    EXPECT_EQ(row.ResultingItemViewModel()->Count(), "3");
}

TEST_F(TraderWindowTest, AWorkshopWithoutATradeRecipeOffersNothing) {
    // This workshop appears among the plain recipes but not among the big crafter ones, and trade
    // rows are filled from the latter.
    UI::TraderWindowItemViewModel row(Context(), WorkshopId::MechanicCraft_Nails, nullptr, nullptr, false);
    // The product may be null, so code that shows a row has to check it before use.
    EXPECT_EQ(row.ResultingItemViewModel(), nullptr);
    EXPECT_TRUE(row.RequiredItemsViewModels().empty());
    // Enough for the plain recipe's 1 Wood, so a shortage cannot be the reason that nothing
    // starts.
    inventory->Add(ItemId::Wood, 5, "Test");
    row.HandleStartButtonClick();
    EXPECT_EQ(crafts->GetCraftingItem(WorkshopId::MechanicCraft_Nails), nullptr);
}

// --- the window ---

TEST_F(TraderWindowTest, TheFacadeOpensTheWindowAndItsRowsReuseTheirCellsAcrossAClaim) {
    UI::UIFacadeModel facade(models);
    facade.ShowTraderWindow(*pete);
    // The window is looked up after a few frames, not directly after the call that shows it.
    Frames(3);
    auto* window = ui->GetWindow<UI::TraderWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->ViewModel(), nullptr);
    EXPECT_FALSE(window->EmptyWindowText()->IsActiveSelf());
    ASSERT_EQ(window->RowViews().size(), 3u);
    // A plain pointer is enough because row views are reused, not destroyed, when the list
    // changes; the checks after the claim depend on that.
    UI::TraderWindowItemView* first = window->RowViews()[0].Get();
    // One cell each for Wood and Metal.
    EXPECT_EQ(first->RequiredItemViews().size(), 2u);
    const Engine::Transform* locked = first->GetGameObject()->GetTransform().Find("Locked");
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(window->RowViews()[1]->GetGameObject()->GetTransform().Find("Locked")->GetGameObject()->IsActiveSelf());

    // The claim goes through the row view: the rebuilt list rebinds it while its tap runs.
    inventory->Add(ItemId::Wood, 10, "Test");
    inventory->Add(ItemId::Metal, 10, "Test");
    // Starts through the view model; the claim below goes through the button instead, since
    // rebinding during that tap is what is being tested.
    window->ViewModel()->ItemsViewModels()->Value()[0]->HandleStartButtonClick();
    Advance(30);
    const Engine::Transform* claim = first->GetGameObject()->GetTransform().Find("Completed/Claim");
    ASSERT_NE(claim, nullptr);
    // Checked in the whole hierarchy, so the Completed group above the button must be showing too.
    EXPECT_TRUE(claim->GetGameObject()->IsActiveInHierarchy());
    claim->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_EQ(inventory->GetAmount(ItemId::Rope), 2);
    ASSERT_EQ(window->RowViews().size(), 3u) << "row views are kept";
    EXPECT_TRUE(window->RowViews()[0]->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(window->RowViews()[1]->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(window->RowViews()[2]->GetGameObject()->IsActiveSelf()) << "two trades left";
    // The view that was tapped now shows the next trade: same view, new view model.
    EXPECT_EQ(first->ViewModel(), window->ViewModel()->ItemsViewModels()->Value()[0].get());
    ASSERT_EQ(first->RequiredItemViews().size(), 2u) << "one requirement now: the second cell is kept, hidden";
    EXPECT_TRUE(first->RequiredItemViews()[0]->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(first->RequiredItemViews()[1]->GetGameObject()->IsActiveSelf());
    // This view had a single cell for the Nail trade and grew to three when it was bound to the
    // Bolts trade.
    EXPECT_EQ(window->RowViews()[1].Get()->RequiredItemViews().size(), 3u) << "the bolts trade needs a third cell";

    // Closing takes effect within the frames that follow, after which the lookup finds no window.
    window->ViewModel()->HandleBackButtonClick();
    Frames(3);
    EXPECT_EQ(ui->GetWindow<UI::TraderWindow>(), nullptr);
}

TEST_F(TraderWindowTest, TheEmptyTextShowsTheListAsItWasWhenTheWindowWasBound) {
    // Two of three trades are marked before opening, which leaves one row and so no empty text
    // when the window is bound.
    crafts->AddTradedWorkshop(CrafterId::MechanicTrade, WorkshopId::MechanicTrade_TrailerSkis);
    crafts->AddTradedWorkshop(CrafterId::MechanicTrade, WorkshopId::MechanicTrade_WireCutters);
    UI::UIFacadeModel facade(models);
    facade.ShowTraderWindow(*pete);
    Frames(3);
    auto* window = ui->GetWindow<UI::TraderWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->EmptyWindowText()->IsActiveSelf());
    // Trades the last one, Bolts, which is why the helper also adds Nails.
    TradeFirst(*window->ViewModel(), Icon({0, 0, 0}));
    EXPECT_TRUE(window->ViewModel()->ItemsViewModels()->Value().empty());
    EXPECT_FALSE(window->EmptyWindowText()->IsActiveSelf()) << "emptied after binding";
    // The row view did follow the change and is hidden, so the text alone keeps its value from
    // binding.
    EXPECT_FALSE(window->RowViews()[0]->GetGameObject()->IsActiveSelf());

    crafts->AddTradedWorkshop(CrafterId::MechanicTrade, WorkshopId::MechanicTrade_BurnerHead);
    // Init binds again with a new view model whose list is empty from the start, and that is when
    // the text is worked out anew.
    window->Init(std::make_shared<UI::TraderWindowViewModel>(Context(), *pete));
    EXPECT_TRUE(window->EmptyWindowText()->IsActiveSelf());
}

}  // namespace TraderWindowTestsLocal
}  // namespace HudTests
