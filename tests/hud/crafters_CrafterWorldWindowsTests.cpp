/*
 * Drives the crafter UI from crafting model to window: the rows of one craft, the strip of running
 * crafts, the world windows shown at a crafter, and the separate crafter screen. The fixture
 * places two crafters over a small item and recipe set, and hands fakes for adverts, item flights
 * and screen openers to the same models holder that the windows read. Some tests build a view
 * model directly from a story context, while others walk the character in and out of a crafter and
 * look at the window stack. State moves through the shared inventory, the crafts model and a
 * hand-driven clock, so the order of adding items, starting crafts and advancing time matters in
 * each test. World windows need the windows model to be built before the character enters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICrafterWindows.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/MultiCrafter.h"
#include "crafting/RegisterCraftingTypes.h"
#include "crafting/Workshop.h"
#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "hud/crafters/CrafterCompactGoWindow.h"
#include "hud/crafters/CrafterCompactGoWindowViewModel.h"
#include "hud/crafters/CrafterGoWindow.h"
#include "hud/crafters/CrafterGoWindowItemCompactViewModel.h"
#include "hud/crafters/CrafterGoWindowItemsCompactView.h"
#include "hud/crafters/CrafterGoWindowItemsCompactViewModel.h"
#include "hud/crafters/CrafterGoWindowItemsViewModel.h"
#include "hud/crafters/CrafterGoWindowViewModel.h"
#include "hud/crafters/CrafterRows.h"
#include "hud/crafters/CrafterWindow.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/crafters/CrafterWindowItemView.h"
#include "hud/crafters/CrafterWindowItemViewModel.h"
#include "hud/crafters/CrafterWindowViewModel.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/ICompleteViewModel.h"
#include "hud/IItemsForAd.h"
#include "hud/INpcLook.h"
#include "hud/RegisterHudTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/windows/ICraftItemViewModel.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "hud/worldwindows/WorldWindowsModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/RegisterPlayerTypes.h"
#include "sdk/ads/IRewardedVideos.h"
#include "spine/models/ModelBase.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tests/hud/crafters_CrafterWindowsFixture.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/player/AvatarCharacter.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/ScriptedRewardedVideos.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/WoodForAdverts.h"
#include "tests/ui_framework/facade_Fixture.h"

namespace HudTests {
namespace CrafterWorldWindowsTestsLocal {

using namespace Tundralis;
using Tundralis::UI::CrafterWindowItemState;
using State = Tundralis::UI::CrafterWindowItemState;

using NpcStandIn = CrafterWindowsFixtureShared::NpcLookStandIn;

// The ids here are what the recipes below refer to, and the icon paths are compared literally in
// the advert and strip tests. Wood and Metal have no recipe, so they are only ever inputs.
const char* const Catalogue = R"({
    "_resources": [
        {"_id": "Wood", "_category": "Resource", "_namePlural": "Wood", "_icon": "Sprites/Items/Wood"},
        {"_id": "Metal", "_category": "Resource", "_namePlural": "Metal", "_icon": "Sprites/Items/Metal"},
        {"_id": "Nail", "_category": "Resource", "_namePlural": "Nails", "_icon": "Sprites/Items/Nail"},
        {"_id": "Bolts", "_category": "Resource", "_namePlural": "Bolts", "_icon": "Sprites/Items/Bolts"},
        {"_id": "LockPick", "_category": "Resource", "_namePlural": "Lock picks", "_icon": "Sprites/Items/LockPick"},
        {"_id": "Rope", "_category": "Resource", "_namePlural": "Rope", "_icon": "Sprites/Items/Rope"}]
})";

// The mechanic converts at three workshops (a nail is 2 Wood and 20 s, bolts 3 Metal, a lock pick 1 Metal),
// the trader at one (rope, 1 Wood). Lock picks are listed from the unlock task on, bolts until the gone task.
const char* const Recipes = R"({"_items": [
    {"_itemId": "Nail", "_workshopId": "MechanicCraft_Nails", "_duration": 20, "_requirements": {"_items": [{"_id": "Wood", "_count": 2}]}},
    {"_itemId": "Bolts", "_workshopId": "MechanicCraft_Bolts", "_duration": 30, "_requirements": {"_items": [{"_id": "Metal", "_count": 3}]}},
    {"_itemId": "LockPick", "_workshopId": "MechanicCraft_Lockpics", "_duration": 30, "_requirements": {"_items": [{"_id": "Metal", "_count": 1}]}},
    {"_itemId": "Rope", "_workshopId": "MechanicTrade_WireCutters", "_duration": 10, "_requirements": {"_items": [{"_id": "Wood", "_count": 1}]}}],
  "_crafterItemsLocks": [
    {"_workshopId": "MechanicCraft_Lockpics", "_taskToUnlock": "Tasks/Unlock"},
    {"_workshopId": "MechanicCraft_Bolts", "_taskToDisappear": "Tasks/Gone"}],
  "_buttonLabelOverrides": [{"_crafterId": "MechanicTrade", "_labelText": "SWAP"}],
  "_namesLabelOverrides": [{"_crafterId": "MechanicTrade", "_labelText": "Old Pete"}]})";

// Called as an argument to the base fixture's constructor, so all five registrations are finished
// before that fixture starts to build. The shipped JSON is read from the content files, which ties
// these tests to the real window layouts.
std::vector<std::pair<std::string, std::string>> Templates() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    UI::RegisterHudTypes(types);
    RegisterCraftingTypes(types);
    RegisterSpineTypes(types);
    RegisterPlayerTypes(types);
    return {{"CrafterGoWindow", Tests::RequiredShippedText("templates/CrafterGoWindow.json")},
            {"CrafterCompactGoWindow", Tests::RequiredShippedText("templates/CrafterCompactGoWindow.json")},
            {"CrafterWindow", Tests::RequiredShippedText("templates/CrafterWindow.json")}};
}

using Adverts = Tests::ScriptedRewardedVideos;

using ItemsForAd = Tests::WoodForAdverts;

// The mechanic (a converter over three workshops) and a trader (one workshop), on a real window stack.
class CrafterWindowsTest : public CrafterWindowsFixtureShared::CrafterWindowsFixture {
protected:
    // The two names in braces are the row views for the full window and the strip. The remaining
    // models are added in the body, after the base fixture has been built.
    CrafterWindowsTest()
        : CrafterWindowsFixture(Templates(), {"CrafterWindowItemView", "CrafterGoWindowItemCompactView"}, Catalogue, Recipes) {
        // The workshop order matters: Nails comes first, which makes its input, Wood, the item the
        // advert button offers. The look members have default initialisers, so they already exist
        // when their addresses are passed here.
        mechanic = Crafter("Mechanic", CrafterId::MechanicCraft, CrafterType::Converter,
                           {WorkshopId::MechanicCraft_Nails, WorkshopId::MechanicCraft_Bolts, WorkshopId::MechanicCraft_Lockpics},
                           {0, 0, 10}, &mechanicLook);
        trader = Crafter("Trader", CrafterId::MechanicTrade, CrafterType::Trader, {WorkshopId::MechanicTrade_WireCutters}, {5, 0, 10},
                         &traderLook);
        MakeCrafts();
        character = PlayerTests::MakeAvatarCharacter();
        interaction = std::make_unique<Gameplay::CharacterInteractionModel>(*character);
        models.Add(*interaction);
        models.Add(adverts);
        models.Add(itemsForAd);
        models.Add(flights);
        models.Add(crafterWindows);
        UI::RegisterCrafterRows();
    }
    ~CrafterWindowsTest() override {
        // The windows model borrows the holder and the interaction model, so it goes first. Left
        // to member order, adverts, itemsForAd and crafterWindows would be destroyed before it,
        // because they are declared after it.
        worldWindows.reset();
        // Rows are registered through free functions, not in an object the fixture owns, so the
        // entries must be taken out by hand to keep them from reaching the next test.
        UI::UnregisterWorldWindowRow(8);
        UI::UnregisterWorldWindowRow(10);
    }

    // A crafter with a UI owner standing at `at`.
    MultiCrafter* Crafter(const char* name, CrafterId id, CrafterType type, const std::vector<WorkshopId>& workshops,
                          const glm::vec3& at, const NpcStandIn* look) {
        return PlaceCrafter(name, id, type, workshops, look, at);
    }
    // The story at `reached`: lock picks unlock at task 5, bolts go at task 3.
    UI::CrafterWindowContext Context() {
        // The first argument is the workshop that appears and the second the one that goes. A test
        // that cares about the story position sets `reached` before calling this.
        return StoryContext(WorkshopId::MechanicCraft_Lockpics, WorkshopId::MechanicCraft_Bolts);
    }
    // Builds a fresh windows model, which is how a test imitates a scene start. On a second call
    // the new model is constructed while the old one still exists, and the old one is destroyed on
    // assignment, so a reference from an earlier call must not be kept.
    UI::WorldWindowsModel& Windows(bool inGameplayScene = true) {
        UI::WorldWindowsModel::Collaborators c;
        c.models = &models;
        c.inGameplayScene = inGameplayScene;
        c.interaction = interaction.get();
        worldWindows = std::make_unique<UI::WorldWindowsModel>(std::move(c));
        return *worldWindows;
    }
    // Looks a window up by its type and the crafter's UI owner, and gives null when there is none,
    // so tests can check for absence as well as presence.
    template <typename W>
    W* WindowOn(MultiCrafter* crafter) {
        W* window = nullptr;
        return ui->TryGetWorldWindow<W>(crafter->GetComponent<Brask::UICore::UIOwner>(), window) ? window : nullptr;
    }
    // Raises the same event the character sends on touching a trigger, then runs three frames so
    // the window stack has settled before the caller looks. Without a prior Windows() call there
    // is no windows model to react.
    void Enter(MultiCrafter* crafter) {
        character->TriggerEntered.Raise(*crafter);
        Frames(3);
    }
    void Leave(MultiCrafter* crafter) {
        character->TriggerExited.Raise(*crafter);
        Frames(3);
    }
    // Keeps the listed order, so comparing the result also checks the order of rows. The cast is
    // to a reference and throws std::bad_cast if a row is of another type.
    static std::vector<WorkshopId> WorkshopsOf(const UI::ICrafterGoWindowItemsViewModel& content) {
        std::vector<WorkshopId> listed;
        for (const auto& row : content.ItemsViewModels())
            listed.push_back(dynamic_cast<const UI::CrafterWindowItemViewModel&>(*row).Workshop());
        return listed;
    }

    Gameplay::Character* character = nullptr;
    // Lent both to the models holder and to each windows model, and built on the same character
    // whose triggers Enter and Leave raise.
    std::unique_ptr<Gameplay::CharacterInteractionModel> interaction;
    NpcStandIn mechanicLook{"MECHANIC", "Sprites/Npc/Mechanic"};
    NpcStandIn traderLook{"Pete", "Sprites/Npc/Pete"};
    MultiCrafter* mechanic = nullptr;
    MultiCrafter* trader = nullptr;
    // Null until Windows() is called; tests that work on view models alone never create it.
    std::unique_ptr<UI::WorldWindowsModel> worldWindows;
    Adverts adverts;
    ItemsForAd itemsForAd;
    // Records the name of each screen asked for in `opened`, so a button can be checked without
    // building the screen behind it.
    CrafterWindowsFixtureShared::CrafterOpeners crafterWindows;
};

// --- the full-size content ---

struct LockCase {
    // Also becomes the last part of the generated test name, so it must be unique within the suite
    // and hold only letters, digits and underscores.
    const char* name;
    int reached;
    // Expected workshops in the mechanic's own order, not sorted by when they unlock.
    std::vector<WorkshopId> listed;
    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const LockCase& c, std::ostream* out) { *out << c.name; }
};

class CrafterLocks : public CrafterWindowsTest, public ::testing::WithParamInterface<LockCase> {};

// Sets the story position before the context is made, then compares the whole list. The advert
// offer is checked at every position because it hangs on the first workshop, not on the locks.
TEST_P(CrafterLocks, TheContentListsTheWorkshopsTheStoryHasUnlockedAndNotYetRemoved) {
    reached = GetParam().reached;
    UI::CrafterGoWindowItemsViewModel content(Context(), *mechanic);
    EXPECT_EQ(WorkshopsOf(content), GetParam().listed);
    EXPECT_TRUE(content.IsGetButtonVisible()) << "the first workshop's input is offered whatever is listed";
    EXPECT_EQ(content.AdvertItem(), ItemId::Wood);
}

// The cases sit on the edges: at 2 bolts are still there and lock picks are not; at 3 bolts are
// already gone, so reaching the task itself counts; at 5 lock picks are in while bolts stay out.
INSTANTIATE_TEST_SUITE_P(
    Story, CrafterLocks,
    ::testing::Values(LockCase{"BeforeBothTasks", 2, {WorkshopId::MechanicCraft_Nails, WorkshopId::MechanicCraft_Bolts}},
                      LockCase{"AtTheGoneTask", 3, {WorkshopId::MechanicCraft_Nails}},
                      LockCase{"AtTheUnlockTask", 5, {WorkshopId::MechanicCraft_Nails, WorkshopId::MechanicCraft_Lockpics}}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

// Follows one advert from unavailable to rewarded, then checks that a claim made at another
// crafter starts no flight here.
TEST_F(CrafterWindowsTest, TheAdvertButtonGrantsTheInputAndClaimsFlyFromTheLastClaimedIcon) {
    adverts.ready = false;
    UI::CrafterGoWindowItemsViewModel content(Context(), *mechanic);
    EXPECT_EQ(content.ResourceForAdIcon(), "Sprites/Items/Wood");
    EXPECT_EQ(content.ResourceForAdAmountText(), "+50");
    EXPECT_TRUE(content.IsGetButtonLoading()->Value());
    content.HandleGetResourceButtonClick(nullptr);
    EXPECT_TRUE(adverts.shown.empty()) << "no video ready: nothing happens";
    // The event says true while adverts.ready is still false, so the loading state is shown to
    // follow the event's value. The flag is set afterwards for the click that follows.
    adverts.availability.Raise("rew_GetRes_Craft", true);
    EXPECT_FALSE(content.IsGetButtonLoading()->Value());
    adverts.ready = true;

    Engine::GameObject* origin = Engine::GameObject::Create("Origin");
    origin->GetTransform().SetPosition({7, 8, 9});
    auto* rect = origin->AddComponent<Engine::RectTransform>();
    // The button's rect is handed over with the click as the place the granted items fly from.
    content.HandleGetResourceButtonClick(rect);
    ASSERT_EQ(adverts.shown, (std::vector<std::string>{"rew_GetRes_Craft"}));
    // Plays the end of the video by calling the stored callback with true; the 50 Wood and the
    // flight are checked only after this.
    adverts.pending(true);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 50);
    ASSERT_EQ(flights.flown.size(), 1u);
    EXPECT_EQ(flights.flown[0].count, 50);
    // The cap on icons is separate from the amount: 50 Wood are counted but at most 10 icons are
    // asked for.
    EXPECT_EQ(flights.flown[0].maxIcons, 10);

    // A claim at the trader's workshop is no claim of this crafter.
    inventory->Add(ItemId::Wood, 1, "Test");
    crafts->StartCraft(WorkshopId::MechanicTrade_WireCutters, ItemId::Rope, 1);
    // One rope takes 10 s, so 11 s leaves it finished and ready to claim.
    Advance(11);
    crafts->ClaimCraftResult(WorkshopId::MechanicTrade_WireCutters);
    // The count is still the one from the advert, so the trader's rope added no flight.
    EXPECT_EQ(flights.flown.size(), 1u);
}

// --- a row ---

TEST_F(CrafterWindowsTest, ARowFollowsItsCraftFromShortOfItemsToClaimed) {
    Engine::GameObject* icon = Engine::GameObject::Create("ClaimedIcon");
    icon->GetTransform().SetPosition({1, 2, 3});
    // Written by the callback below through a captured reference, so it must outlive the row.
    Engine::RectTransform* claimedFrom = nullptr;
    UI::CrafterWindowItemViewModel row(Context(), WorkshopId::MechanicCraft_Nails,
                                       [&claimedFrom](Engine::RectTransform* from) { claimedFrom = from; });
    // The row is made before any Wood is held and is kept to the end, so every later state is
    // reached by reacting to changes and not by building a new row.
    EXPECT_EQ(row.CurrentState()->Value(), State::NotEnough);
    row.HandleCraftButtonClick();
    EXPECT_EQ(crafts->GetCraftingItem(WorkshopId::MechanicCraft_Nails), nullptr) << "nothing held: no craft";

    inventory->Add(ItemId::Wood, 7, "Test");
    EXPECT_EQ(row.CurrentState()->Value(), State::SelectAmount);
    EXPECT_EQ(row.MinSliderValue()->Value(), 1);
    EXPECT_EQ(row.MaxSliderValue()->Value(), 3) << "7 Wood make 3 nails";
    EXPECT_EQ(row.SliderValue()->Value(), 2) << "min(3, 3 / 2 + 1)";
    row.HandleSliderValueChanged(2.0f);  // the slider's echo of the default
    // A nail costs 2 Wood, so choosing 3 nails commits 6 of the 7 held and leaves the 1 checked
    // after the craft starts.
    row.HandleSliderValueChanged(3.0f);
    EXPECT_EQ(row.SliderValue()->Value(), 3);
    EXPECT_EQ(row.ResultingItemViewModel()->Value()->Count(), "3");

    row.HandleCraftButtonClick();
    EXPECT_EQ(row.CurrentState()->Value(), State::InProgress);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 1);
    EXPECT_FALSE(row.RequiredItemViewModel()->Value()->HasEnough()->Value()) << "a running craft's requirement looks short";
    // Keeps the pointer so that the check below compares identity: the requirement must be the
    // very same object, not an equal one made again.
    const auto requiredWhileRunning = row.RequiredItemViewModel()->Value();
    inventory->Add(ItemId::Wood, 10, "Test");
    EXPECT_EQ(row.RequiredItemViewModel()->Value(), requiredWhileRunning) << "inventory changes leave a running row alone";
    // With 11 Wood held an idle row would allow 5, so zero shows that the running state shuts the
    // slider range.
    EXPECT_EQ(row.MaxSliderValue()->Value(), 0);

    Advance(15);
    EXPECT_FLOAT_EQ(row.Progress()->Value(), 0.25f) << "15 s of 3 x 20 s";
    // Three nails take 60 s together, and 15 s have passed.
    EXPECT_EQ(row.TimeLeft()->Value(), Brask::TimeSpanExtensions::ToTimeString(Brask::TimeSpan::FromSeconds(45.0)));
    EXPECT_EQ(row.CompletedPanelViewModel()->Value(), nullptr);

    // Brings the total to 61 s, just past the 60 s the three nails need.
    Advance(46);
    EXPECT_EQ(row.CurrentState()->Value(), State::Completed);
    ASSERT_NE(row.CompletedPanelViewModel()->Value(), nullptr);
    EXPECT_EQ(row.CompletedPanelViewModel()->Value()->CountText(), "3");

    auto* rect = icon->AddComponent<Engine::RectTransform>();
    // One click does two things: it passes the icon's rect to the callback and moves the 3 nails
    // into the inventory.
    row.HandleClaimButtonClick(rect);
    EXPECT_EQ(claimedFrom, rect);
    EXPECT_EQ(inventory->GetAmount(ItemId::Nail), 3);
    EXPECT_EQ(row.CurrentState()->Value(), State::SelectAmount) << "11 Wood held";
    EXPECT_EQ(row.CompletedPanelViewModel()->Value(), nullptr);
    // The range is worked out again from the current stock once the row is idle: 11 Wood at 2 each
    // gives 5, with 1 left over.
    EXPECT_EQ(row.MaxSliderValue()->Value(), 5);
}

// The nails row holds 1 Wood and an advert gives 50, hence the 51 asked for. Both rows take a null
// claim callback because nothing is claimed here.
TEST_F(CrafterWindowsTest, GetMoreAsksForWhatAnAdvertGivesAndOpensNothingWhenNoneIsSold) {
    inventory->Add(ItemId::Wood, 1, "Test");
    UI::CrafterWindowItemViewModel nails(Context(), WorkshopId::MechanicCraft_Nails, nullptr);
    UI::CrafterWindowItemViewModel bolts(Context(), WorkshopId::MechanicCraft_Bolts, nullptr);
    // The bolts row is clicked first, so the empty list proves that this click opened nothing
    // before the nails click adds its entry.
    bolts.HandleGetMoreButtonClick();
    EXPECT_TRUE(getMore.empty()) << "Metal is not sold for adverts";
    nails.HandleGetMoreButtonClick();
    ASSERT_EQ(getMore.size(), 1u);
    EXPECT_EQ(getMore[0].placement, "rew_GetRes_Craft_Popup");
    EXPECT_EQ(getMore[0].asked, (std::vector<ItemTypeAmountPair>{{ItemId::Wood, 51}})) << "owned + one advert's amount";
}

// --- the strip ---

TEST_F(CrafterWindowsTest, TheStripListsTheCraftersItemsInWorkAndStopsUpdatingOffScreen) {
    // Enough for all three crafts: 3 nails take 6 Wood, the rope 1, and one batch of bolts all 3
    // Metal.
    inventory->Add(ItemId::Wood, 10, "Test");
    inventory->Add(ItemId::Metal, 3, "Test");
    // Started before the strip exists, so the strip has to pick up crafts already running; the
    // bolts below start afterwards and cover crafts added later.
    crafts->StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 3);
    UI::CrafterGoWindowItemsCompactViewModel strip(Context(), *mechanic);
    ASSERT_EQ(strip.ItemsViewModels()->Value().size(), 1u);
    crafts->StartCraft(WorkshopId::MechanicTrade_WireCutters, ItemId::Rope, 1);
    EXPECT_EQ(strip.ItemsViewModels()->Value().size(), 1u) << "the trader's craft is not the mechanic's";
    crafts->StartCraft(WorkshopId::MechanicCraft_Bolts, ItemId::Bolts, 1);
    ASSERT_EQ(strip.ItemsViewModels()->Value().size(), 2u);

    auto nails = strip.ItemsViewModels()->Value()[0];
    EXPECT_EQ(nails->CountText(), "3");
    EXPECT_EQ(nails->Icon(), "Sprites/Items/Nail");
    EXPECT_TRUE(nails->IsInProgressStateVisible()->Value());
    // The clock and the tick are moved separately to show that progress changes on the seconds
    // tick: 15 of 60 s is 0.25.
    Engine::Clock::Advance(15);
    time.SecondsTick.Raise(1);
    EXPECT_FLOAT_EQ(nails->Progress()->Value(), 0.25f) << "against 3 x 20 s";
    nails->HandleVisibilityChanged(false);
    Engine::Clock::Advance(15);
    time.SecondsTick.Raise(1);
    EXPECT_FLOAT_EQ(nails->Progress()->Value(), 0.25f) << "off screen: no update";
    nails->HandleVisibilityChanged(true);
    // Progress is read from the clock and not summed per tick, so the tick missed while hidden
    // costs nothing: 30 of 60 s gives 0.5 at once.
    time.SecondsTick.Raise(1);
    EXPECT_FLOAT_EQ(nails->Progress()->Value(), 0.5f) << "caught up on the next tick";

    // The total is now 61 s, past the nails' 60 s. The crafts model is updated before the tick so
    // that the row finds the craft finished.
    Engine::Clock::Advance(31);
    crafts->Update();
    time.SecondsTick.Raise(1);
    EXPECT_TRUE(nails->IsCompleteStateVisible()->Value());
    crafts->ClaimCraftResult(WorkshopId::MechanicCraft_Nails);
    // Bolts have also passed their 30 s by now, but they are unclaimed, so their row stays.
    ASSERT_EQ(strip.ItemsViewModels()->Value().size(), 1u) << "the claimed one is gone";
}

// --- the windows through their rows ---

TEST_F(CrafterWindowsTest, TheConverterWindowIsFullSizeAtTheCrafterAStripWhileAwayAndClosedWithNothingCrafting) {
    // Must come before the character enters, since this model is what opens and closes the
    // windows.
    Windows();
    Enter(mechanic);
    auto* window = WindowOn<UI::CrafterGoWindow>(mechanic);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WindowOn<UI::CrafterCompactGoWindow>(mechanic), nullptr);
    // Belongs to the first window only. That window closes when the character leaves, so the later
    // checks go through the pointer fetched again.
    UI::ICrafterGoWindowViewModel& vm = *window->ViewModel();
    EXPECT_EQ(vm.Title(), "MECHANIC TABLE");
    EXPECT_TRUE(vm.IsFullSizeViewVisible()->Value());
    ASSERT_NE(vm.ItemsViewModel()->Value(), nullptr);
    EXPECT_EQ(vm.ItemsViewModel()->Value()->ItemsViewModels().size(), 3u) << "no story in the holder: nothing is locked";
    Leave(mechanic);
    EXPECT_EQ(WindowOn<UI::CrafterGoWindow>(mechanic), nullptr) << "nothing crafting: closed";

    Enter(mechanic);
    window = WindowOn<UI::CrafterGoWindow>(mechanic);
    ASSERT_NE(window, nullptr);
    // Exactly the price of one nail, enough to leave a craft record behind when the character
    // walks off.
    inventory->Add(ItemId::Wood, 2, "Test");
    crafts->StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    Leave(mechanic);
    // Comparing with the earlier pointer shows that the same window switches to its strip instead
    // of being closed and opened again.
    ASSERT_EQ(WindowOn<UI::CrafterGoWindow>(mechanic), window) << "a craft runs: it stays";
    EXPECT_FALSE(window->ViewModel()->IsFullSizeViewVisible()->Value());
    EXPECT_TRUE(window->ViewModel()->IsCompactViewVisible()->Value());
    ASSERT_NE(window->ViewModel()->ItemsCompactViewModel()->Value(), nullptr);
    EXPECT_EQ(window->ViewModel()->ItemsCompactViewModel()->Value()->ItemsViewModels()->Value().size(), 1u);

    // Hidden by hand so that only the new windows model made next can bring it back. The nail is
    // never claimed, so its record is still there.
    ui->HideWorldWindow<UI::CrafterGoWindow>(mechanic->GetComponent<Brask::UICore::UIOwner>());
    Frames(3);
    Windows();
    Frames(3);
    EXPECT_NE(WindowOn<UI::CrafterGoWindow>(mechanic), nullptr) << "at scene start a crafter with a record shows its window";

    ui->HideWorldWindow<UI::CrafterGoWindow>(mechanic->GetComponent<Brask::UICore::UIOwner>());
    Frames(3);
    // Same record and same hidden window as before; the scene flag is the only difference, so it
    // alone decides the outcome.
    Windows(false);
    Frames(3);
    EXPECT_EQ(WindowOn<UI::CrafterGoWindow>(mechanic), nullptr) << "outside a gameplay scene the crafters are not reopened";
}

// The label and the name come from the recipe overrides, which win over the look's own "Pete",
// while the picture still comes from the look.
TEST_F(CrafterWindowsTest, TheTradersCompactWindowShowsItsOverridesAndItsInteractButtonOpensItsScreen) {
    Windows();
    Enter(trader);
    auto* window = WindowOn<UI::CrafterCompactGoWindow>(trader);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WindowOn<UI::CrafterGoWindow>(trader), nullptr);
    EXPECT_EQ(window->ViewModel()->TitleText(), "SWAP");
    EXPECT_EQ(window->ViewModel()->NameText(), "Old Pete");
    EXPECT_EQ(window->ViewModel()->Image(), "Sprites/Npc/Pete");
    EXPECT_FALSE(window->ViewModel()->IsProgressVisible()->Value());
    window->ViewModel()->HandleInteractButtonClick();
    // The trader's opener is recorded under its crafter type, not its object name or id.
    EXPECT_EQ(crafterWindows.opened, (std::vector<std::string>{"Trader"}));
    Leave(trader);
    EXPECT_EQ(WindowOn<UI::CrafterCompactGoWindow>(trader), nullptr);
}

// One crafter type with the fallback title and the screen its button should ask for.
struct KindCase {
    const char* name;
    CrafterType type;
    const char* title;
    const char* opens;
    friend void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }
};

class CrafterKinds : public CrafterWindowsTest, public ::testing::WithParamInterface<KindCase> {};

// GrandmaCraft has no entry in either override list, so the title falls back to the type and the
// name to the look. The crafter has no workshops, which shows that neither text depends on them.
TEST_P(CrafterKinds, WithoutAnOverrideTheTitleComesFromTheTypeAndTheButtonOpensTheTypesScreen) {
    MultiCrafter* crafter = Crafter("Grandma", CrafterId::GrandmaCraft, GetParam().type, {}, {9, 0, 10}, &mechanicLook);
    UI::CrafterCompactGoWindowViewModel vm(Context(), *crafter);
    EXPECT_EQ(vm.TitleText(), GetParam().title);
    EXPECT_EQ(vm.NameText(), "MECHANIC") << "the NPC's own name";
    vm.HandleInteractButtonClick();
    EXPECT_EQ(crafterWindows.opened, (std::vector<std::string>{GetParam().opens}));
}

// Four types open a screen of their own name; Thermosuit is the one that ends at the general
// Crafter screen.
INSTANTIATE_TEST_SUITE_P(
    Types, CrafterKinds,
    ::testing::Values(KindCase{"Trader", CrafterType::Trader, "TRADE", "Trader"},
                      KindCase{"BigCrafter", CrafterType::BigCrafter, "CRAFT", "BigCrafter"},
                      KindCase{"WeaponTrader", CrafterType::WeaponTrader, "TRADE", "WeaponTrader"},
                      KindCase{"BaseLevelUpgradesTrader", CrafterType::BaseLevelUpgradesTrader, "TRADE", "BaseLevelUpgradesTrader"},
                      KindCase{"Thermosuit", CrafterType::Thermosuit, "", "Crafter"}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// Walking into a crafter: the compact prompt for the trading kinds, the full
// window for a converter, neither for the custom-handled thermo-suit station.
struct RowKindCase {
    const char* name;
    CrafterType type;
    // The two flags are checked separately, so a case can expect one window, the other, or
    // neither.
    bool compact;
    bool full;
    friend void PrintTo(const RowKindCase& c, std::ostream* out) { *out << c.name; }
};

class CrafterRowKinds : public CrafterWindowsTest, public ::testing::WithParamInterface<RowKindCase> {};

// The crafter is placed after the windows model is built, so the choice of window must be made on
// entering and not from a list taken at the start.
TEST_P(CrafterRowKinds, TheCrafterTypePicksItsWorldWindow) {
    Windows();
    MultiCrafter* crafter = Crafter("Grandma", CrafterId::GrandmaCraft, GetParam().type, {}, {9, 0, 10}, &mechanicLook);
    Enter(crafter);
    EXPECT_EQ(WindowOn<UI::CrafterCompactGoWindow>(crafter) != nullptr, GetParam().compact);
    EXPECT_EQ(WindowOn<UI::CrafterGoWindow>(crafter) != nullptr, GetParam().full);
}

// Only Converter expects the full window. Every case uses the same crafter id and an empty
// workshop list, which leaves the type as the only thing that varies.
INSTANTIATE_TEST_SUITE_P(
    Types, CrafterRowKinds,
    ::testing::Values(RowKindCase{"Converter", CrafterType::Converter, false, true},
                      RowKindCase{"Trader", CrafterType::Trader, true, false},
                      RowKindCase{"BigCrafter", CrafterType::BigCrafter, true, false},
                      RowKindCase{"WeaponTrader", CrafterType::WeaponTrader, true, false},
                      RowKindCase{"BaseLevelUpgradesTrader", CrafterType::BaseLevelUpgradesTrader, true, false},
                      RowKindCase{"Thermosuit", CrafterType::Thermosuit, false, false}),
    [](const ::testing::TestParamInfo<RowKindCase>& info) { return std::string(info.param.name); });

// --- the NPC crafter screen window ---

TEST_F(CrafterWindowsTest, TheFacadeOpensTheCrafterWindowWithARowPerWorkshopReusedForTheNextCrafter) {
    // Takes the same models holder as the world windows and finds everything it needs there.
    UI::UIFacadeModel facade(models);
    facade.ShowCrafterWindow(*mechanic);
    Frames(3);
    auto* window = ui->GetWindow<UI::CrafterWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ViewModel()->Title(), "MECHANIC TABLE");
    ASSERT_EQ(window->RowViews().size(), 3u) << "every offered workshop, locked or not";
    for (const auto& row : window->RowViews()) EXPECT_TRUE(row->GetGameObject()->IsActiveSelf());

    // Gives the open window a new view model in place. The trader has one workshop, so row 0 is
    // bound again and the two spare rows are only switched off.
    window->Init(std::make_shared<UI::CrafterWindowViewModel>(Context(), *trader));
    ASSERT_EQ(window->RowViews().size(), 3u) << "rows are reused, not made again";
    EXPECT_TRUE(window->RowViews()[0]->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(window->RowViews()[1]->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(window->RowViews()[2]->GetGameObject()->IsActiveSelf());
    // Being active is not enough: the reused row must point at the trader's view model and no
    // longer at the mechanic's.
    EXPECT_EQ(window->RowViews()[0]->ViewModel(), window->ViewModel()->ItemsViewModels()[0].get());

    window->ViewModel()->HandleBackButtonClick();
    Frames(3);
    EXPECT_EQ(ui->GetWindow<UI::CrafterWindow>(), nullptr);
    // A static call, so the screen registrations do not belong to the local facade and have to be
    // taken back here.
    UI::UIFacadeModel::UnregisterScreens();
}

TEST_F(CrafterWindowsTest, TheCrafterWindowFliesClaimsFromTheLastClaimedIconOnly) {
    // Pays for two separate nails at 2 Wood each, one claimed through the model and one through
    // the row.
    inventory->Add(ItemId::Wood, 4, "Test");
    UI::CrafterWindowViewModel window(Context(), *mechanic);
    EXPECT_EQ(window.HeaderBackground(), "") << "no background settings in this holder";
    crafts->StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    Advance(21);
    // Claims straight from the crafts model, so the window is never given an icon to fly from.
    crafts->ClaimCraftResult(WorkshopId::MechanicCraft_Nails);
    EXPECT_TRUE(flights.flown.empty()) << "claimed elsewhere before any claim here: nothing flies";

    crafts->StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    Advance(21);
    Engine::GameObject* icon = Engine::GameObject::Create("ProductIcon");
    icon->GetTransform().SetPosition({4, 5, 6});
    // Claiming through the row hands over the icon's rect first, and its position (4, 5, 6)
    // becomes the start of the flight.
    window.ItemsViewModels()[0]->HandleClaimButtonClick(icon->AddComponent<Engine::RectTransform>());
    ASSERT_EQ(flights.flown.size(), 1u);
    EXPECT_EQ(flights.flown[0].id, ItemId::Nail);
    EXPECT_EQ(flights.flown[0].from, glm::vec3(4, 5, 6));
    EXPECT_EQ(flights.flown[0].maxIcons, 10);
}

}  // namespace CrafterWorldWindowsTestsLocal
}  // namespace HudTests
