/*
 * Runs the big crafter window, its rows and slots, and the crafter prompts against a real craft
 * model, inventory and window stack. The path they follow is that of one batch: a row's start
 * button pays and queues it, the next craft update starts it, the clock finishes it, and a claim
 * pays out the product and frees its slot. Tests walk along that path with Advance for craft time
 * and Frames for the UI. Some build the view models directly from a context; others open the real
 * window through the facade and read its object tree. Flights, skips and opened screens go to
 * recorders.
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
#include "crafting/ICrafterWindows.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/MultiCrafter.h"
#include "crafting/RegisterCraftingTypes.h"
#include "crafting/Workshop.h"
#include "framework/BraskLogCapture.h"
#include "hud/crafters/BigCrafterCraftingSlotView.h"
#include "hud/crafters/BigCrafterCraftingSlotViewModel.h"
#include "hud/crafters/BigCrafterPromptGoWindow.h"
#include "hud/crafters/BigCrafterWindow.h"
#include "hud/crafters/BigCrafterWindowItemView.h"
#include "hud/crafters/BigCrafterWindowItemViewModel.h"
#include "hud/crafters/BigCrafterWindowViewModel.h"
#include "hud/crafters/CrafterPromptGoWindow.h"
#include "hud/crafters/CrafterPromptGoWindowViewModel.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/INpcLook.h"
#include "hud/RegisterHudTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/windows/CraftItemView.h"
#include "hud/windows/FindableCraftItemView.h"
#include "hud/windows/ICraftItemViewModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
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
namespace BigCrafterWindowTestsLocal {

using namespace Tundralis;

using CrafterWindowsFixtureShared::CrafterWindowsCatalogue;
using BigCrafterLook = CrafterWindowsFixtureShared::NpcLookStandIn;

// The kitchen's batches, in its order: 5 Rope for 2 Wood and 1 Metal (600 s for the batch), 1 Bolts for
// 1 Metal (30 s, listed from the unlock task on), 3 Nails for 1 Wood (60 s, gone at the gone task). Grandma
// makes Nails at a plain workshop and lists one without any recipe.
const char* const BigCrafterRecipes = R"({
  "_items": [{"_itemId": "Nail", "_workshopId": "GrandmaCraft_Bullet", "_duration": 10,
              "_requirements": {"_items": [{"_id": "Wood", "_count": 1}]}}],
  "_bigCrafterItems": [
    {"_itemId": "Rope", "_workshopId": "KitchenFood_Steak", "_duration": 600, "_itemAmountToCraft": 5,
     "_requirements": {"_items": [{"_id": "Wood", "_count": 2}, {"_id": "Metal", "_count": 1}]}},
    {"_itemId": "Bolts", "_workshopId": "KitchenFood_Soup", "_duration": 30, "_itemAmountToCraft": 1,
     "_requirements": {"_items": [{"_id": "Metal", "_count": 1}]}},
    {"_itemId": "Nail", "_workshopId": "KitchenFood_CoffeeCup", "_duration": 60, "_itemAmountToCraft": 3,
     "_requirements": {"_items": [{"_id": "Wood", "_count": 1}]}}],
  "_crafterItemsLocks": [
    {"_workshopId": "KitchenFood_Soup", "_taskToUnlock": "Tasks/Unlock"},
    {"_workshopId": "KitchenFood_CoffeeCup", "_taskToDisappear": "Tasks/Gone"}]})";

// A prompt template without the bubble.
const char* const BubblelessPrompt = R"({"name": "CrafterPromptGoWindow", "components": [
    {"$type": "Engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"$type": "Engine.Canvas"},
    {"$type": "Tundralis.UI.CrafterPromptGoWindow", "fields": {"_canvas": ".", "_rectTransform": "Panel",
        "_interactButton": "Panel/Button", "_crafterImage": "Panel/Portrait", "_title": "Panel/Title"}}],
  "children": [{"name": "Panel", "components": [{"$type": "Engine.RectTransform"}], "children": [
    {"name": "Button", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Image"}, {"$type": "Brask.UICore.UIButton"}]},
    {"name": "Portrait", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Image"}]},
    {"name": "Title", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Text"}]}]}]})";

// Called while the base fixture's arguments are evaluated, so the types are registered before the
// fixture gets any template that names them. The plain prompt uses the text above instead of a
// shipped template, which gives the tests a prompt without a bubble.
std::vector<std::pair<std::string, std::string>> BigCrafterTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    UI::RegisterHudTypes(types);
    RegisterCraftingTypes(types);
    RegisterSpineTypes(types);
    return {{"BigCrafterWindow", Tests::RequiredShippedText("templates/BigCrafterWindow.json")},
            {"BigCrafterPromptGoWindow", Tests::RequiredShippedText("templates/BigCrafterPromptGoWindow.json")},
            {"CrafterPromptGoWindow", BubblelessPrompt}};
}

// The kitchen (a big crafter over three workshops) and grandma (a converter), on a real window stack.
class BigCrafterWindowTest : public CrafterWindowsFixtureShared::CrafterWindowsFixture {
protected:
    // Both crafters are placed before MakeCrafts runs. The look members are already initialised
    // when this body starts, so passing their addresses is valid.
    BigCrafterWindowTest()
        : CrafterWindowsFixture(BigCrafterTemplates(), {"BigCrafterWindowItemView", "TraderRequiredItemView"},
                                CrafterWindowsCatalogue, BigCrafterRecipes) {
        kitchen = Crafter("Kitchen", CrafterId::KitchenFood, CrafterType::BigCrafter,
                          {WorkshopId::KitchenFood_Steak, WorkshopId::KitchenFood_Soup, WorkshopId::KitchenFood_CoffeeCup},
                          &kitchenLook);
        // GrandmaCraft_C4 has no entry in the recipes, which gives the tests a workshop with
        // nothing to make.
        grandma = Crafter("Grandma", CrafterId::GrandmaCraft, CrafterType::Converter,
                          {WorkshopId::GrandmaCraft_Bullet, WorkshopId::GrandmaCraft_C4}, &grandmaLook);
        MakeCrafts();
        models.Add(flights);
        models.Add(skips);
        models.Add(openers);
    }
    // Screen registrations are static, so they are cleared here to keep them from reaching the
    // next test.
    ~BigCrafterWindowTest() override { UI::UIFacadeModel::UnregisterScreens(); }

    // A crafter standing at (0, 0, 10) with a UI owner.
    MultiCrafter* Crafter(const char* name, CrafterId id, CrafterType type, const std::vector<WorkshopId>& workshops,
                          const BigCrafterLook* look) {
        return PlaceCrafter(name, id, type, workshops, look, glm::vec3{0, 0, 10});
    }
    // The story at `reached`: the soup unlocks at task 5, the coffee cup goes at task 3.
    UI::CrafterWindowContext Context() {
        return StoryContext(WorkshopId::KitchenFood_Soup, WorkshopId::KitchenFood_CoffeeCup);
    }
    // A bad index or a row of another class throws here, which fails the test instead of reading a
    // wrong object. The reference is good for as long as the window lives.
    static UI::BigCrafterWindowItemViewModel& Row(const UI::IBigCrafterWindowViewModel& window, size_t i) {
        return dynamic_cast<UI::BigCrafterWindowItemViewModel&>(*window.ItemsViewModels().at(i));
    }
    // Looks the slot up in the current list, so an index means something else after a claim: once
    // slot 0 is claimed, index 0 is the batch that stood behind it.
    static UI::IBigCrafterCraftingSlotViewModel& Slot(UI::IBigCrafterWindowViewModel& window, size_t i) {
        return *window.SlotsViewModels()->Value().at(i);
    }
    // Copies the states in queue order, so one comparison checks the number of slots, their order
    // and their progress.
    static std::vector<SlotState> States(UI::IBigCrafterWindowViewModel& window) {
        std::vector<SlotState> states;
        for (const auto& slot : window.SlotsViewModels()->Value()) states.push_back(slot->CurrentState()->Value());
        return states;
    }
    // Has no parent, so the position given is its world position, the one a flight should start
    // from.
    Engine::RectTransform* Icon(const char* name, const glm::vec3& at) {
        Engine::GameObject* icon = Engine::GameObject::Create(name);
        icon->GetTransform().SetPosition(at);
        return icon->AddComponent<Engine::RectTransform>();
    }

    // Declared as members because the crafters are given pointers to them. The name also ends up
    // in the window title, as in "COOK'S CRAFT".
    BigCrafterLook kitchenLook{"COOK", "Sprites/Npc/Cook"};
    BigCrafterLook grandmaLook{"GRANDMA", "Sprites/Npc/Grandma"};
    MultiCrafter* kitchen = nullptr;
    MultiCrafter* grandma = nullptr;
    // Notes each workshop a skip was asked for without finishing the craft, so a skipped batch
    // still has to run out its time.
    CrafterWindowsFixtureShared::CrafterSkips skips;
    // Notes the kind of screen a prompt asked for, in order.
    CrafterWindowsFixtureShared::CrafterOpeners openers;
};

// --- the product rows ---

struct StoryCase {
    const char* name;
    // The story position the case sets; the lists below say what the kitchen shows at that point.
    int reached;
    // Runs parallel to locked: entry i of both describes row i.
    std::vector<WorkshopId> listed;
    std::vector<bool> locked;
    // A friend defined inside the struct is found by gtest's argument-dependent lookup, which
    // makes failures print the case name.
    friend void PrintTo(const StoryCase& c, std::ostream* out) { *out << c.name; }
};

class BigCrafterStory : public BigCrafterWindowTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(BigCrafterStory, TheRowsAreTheProductsNotYetGoneLockedBeforeTheirUnlockTask) {
    // Set before Context() is called, so that the window is built for this point in the story.
    reached = GetParam().reached;
    UI::BigCrafterWindowViewModel window(Context(), *kitchen);
    std::vector<WorkshopId> listed;
    std::vector<bool> locked;
    for (size_t i = 0; i < window.ItemsViewModels().size(); ++i) {
        listed.push_back(Row(window, i).Workshop());
        locked.push_back(Row(window, i).IsLocked());
    }
    EXPECT_EQ(listed, GetParam().listed);
    EXPECT_EQ(locked, GetParam().locked);
}

// Both limits include the task itself. At 2 the coffee cup is still listed (2 < 3) and the soup is
// locked (2 < 5). At exactly 3 the cup is gone, and at exactly 5 the soup is open.
INSTANTIATE_TEST_SUITE_P(
    Story, BigCrafterStory,
    ::testing::Values(StoryCase{"BeforeBothTasks",
                                2,
                                {WorkshopId::KitchenFood_Steak, WorkshopId::KitchenFood_Soup, WorkshopId::KitchenFood_CoffeeCup},
                                {false, true, false}},
                      StoryCase{"AtTheGoneTask", 3, {WorkshopId::KitchenFood_Steak, WorkshopId::KitchenFood_Soup}, {false, true}},
                      StoryCase{"AtTheUnlockTask", 5, {WorkshopId::KitchenFood_Steak, WorkshopId::KitchenFood_Soup}, {false, false}}),
    [](const ::testing::TestParamInfo<StoryCase>& info) { return std::string(info.param.name); });

TEST_F(BigCrafterWindowTest, ARowShowsTheBatchAndEachRequirementAgainstTheInventory) {
    UI::BigCrafterWindowViewModel window(Context(), *kitchen);
    // Row 0 is the Rope batch, the recipe with two requirements, so one can be met while the other
    // is still short.
    UI::BigCrafterWindowItemViewModel& steak = Row(window, 0);
    ASSERT_NE(steak.ResultingItemViewModel(), nullptr);
    EXPECT_EQ(steak.ResultingItemViewModel()->Count(), "5") << "the batch size";
    EXPECT_EQ(steak.ResultingItemViewModel()->Icon(), "Sprites/Items/Rope");
    EXPECT_TRUE(steak.ResultingItemViewModel()->HasEnough()->Value()) << "the product cell checks nothing";
    ASSERT_EQ(steak.RequiredItemsViewModels().size(), 2u);
    EXPECT_EQ(steak.RequiredItemsViewModels()[0]->Name(), "Wood");
    EXPECT_EQ(steak.RequiredItemsViewModels()[0]->Count(), "2");
    EXPECT_EQ(steak.RequiredItemsViewModels()[1]->Name(), "Metal");
    EXPECT_FALSE(steak.RequiredItemsViewModels()[0]->HasEnough()->Value());
    // Exactly the 2 Wood needed: having just enough counts as enough, and the existing cell
    // changes without the window being rebuilt.
    inventory->Add(ItemId::Wood, 2, "Test");
    EXPECT_TRUE(steak.RequiredItemsViewModels()[0]->HasEnough()->Value());
    EXPECT_FALSE(steak.RequiredItemsViewModels()[1]->HasEnough()->Value());
    // Active although the Metal is missing. A shortage does not switch the button off; it is dealt
    // with at the click.
    EXPECT_TRUE(steak.IsStartButtonActive()->Value());
}

TEST_F(BigCrafterWindowTest, StartAsksForTheMissingItemsInFullLockedOrNotAndOtherwiseQueuesOnlyAnUnlockedRow) {
    // At 2 the soup row is still locked and the coffee cup row still exists, so rows 1 and 2 can
    // both be used below.
    reached = 2;
    UI::BigCrafterWindowViewModel window(Context(), *kitchen);
    // One Wood of the two needed. The request below still asks for 2, the full amount, and not for
    // the 1 that is missing.
    inventory->Add(ItemId::Wood, 1, "Test");
    Row(window, 0).HandleStartButtonClick();
    ASSERT_EQ(getMore.size(), 1u);
    EXPECT_EQ(getMore[0].placement, "rew_GetRes_Craft_Popup");
    EXPECT_EQ(getMore[0].asked, (std::vector<ItemTypeAmountPair>{{ItemId::Wood, 2}, {ItemId::Metal, 1}}))
        << "every short requirement with its full amount, in recipe order";
    // The shortage is looked at before the lock, so a locked row reaches the same request.
    Row(window, 1).HandleStartButtonClick();
    ASSERT_EQ(getMore.size(), 2u) << "a locked row short of items asks too";
    EXPECT_EQ(getMore[1].asked, (std::vector<ItemTypeAmountPair>{{ItemId::Metal, 1}}));

    // Enough Metal for the soup, which leaves the lock as the one reason to refuse.
    inventory->Add(ItemId::Metal, 5, "Test");
    Row(window, 1).HandleStartButtonClick();
    // Null means that the kitchen has no queue yet, so the refused click did not leave an empty
    // one behind.
    EXPECT_EQ(crafts->GetCrafterSlots(CrafterId::KitchenFood), nullptr) << "locked: nothing queued";
    EXPECT_EQ(inventory->GetAmount(ItemId::Metal), 5);
    EXPECT_TRUE(window.SlotsViewModels()->Value().empty());

    inventory->Add(ItemId::Wood, 1, "Test");
    // The second Wood completes the recipe. The click takes 2 Wood and 1 Metal, so the 5 Metal
    // become 4.
    Row(window, 0).HandleStartButtonClick();
    EXPECT_EQ(getMore.size(), 2u);
    EXPECT_EQ(States(window), (std::vector<SlotState>{SlotState::Pending})) << "queued at once";
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 0) << "paid when queued";
    EXPECT_EQ(inventory->GetAmount(ItemId::Metal), 4);
    EXPECT_FALSE(Row(window, 0).IsStartButtonActive()->Value());
    EXPECT_TRUE(Row(window, 2).IsStartButtonActive()->Value()) << "the other rows stay startable";
    // Pays for another Rope batch in full, so the refusal can come only from the batch already in
    // a slot.
    inventory->Add(ItemId::Wood, 2, "Test");
    Row(window, 0).HandleStartButtonClick();
    EXPECT_EQ(window.SlotsViewModels()->Value().size(), 1u) << "a product already in a slot is not queued twice";
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 2);

    // No time passes, but the craft model gets an update, and that is what moves the first pending
    // batch on.
    Advance(0);
    EXPECT_EQ(States(window), (std::vector<SlotState>{SlotState::InProgress})) << "first in line: it starts on the next update";
    ASSERT_NE(crafts->GetCraftingItem(WorkshopId::KitchenFood_Steak), nullptr);
}

TEST_F(BigCrafterWindowTest, AFullQueueTakesNoFifthBatch) {
    // The soup is unlocked at 5, so the lock cannot be what stops the fifth batch.
    reached = 5;
    UI::BigCrafterWindowViewModel window(Context(), *kitchen);
    // Four Rope batches need 8 Wood and 4 Metal, which leaves Metal to spare for the Bolts. A
    // shortage cannot explain the refusal either.
    inventory->Add(ItemId::Wood, 8, "Test");
    inventory->Add(ItemId::Metal, 14, "Test");
    // Four Rope batches at once: queued through the craft model, as another window may.
    for (int i = 0; i < 4; ++i) crafts->AddPendingSlot(WorkshopId::KitchenFood_Steak, CrafterId::KitchenFood);
    // The craft model accepts the same workshop four times, so the rule against queuing a product
    // twice belongs to the row and does not protect other callers.
    ASSERT_EQ(window.SlotsViewModels()->Value().size(), 4u);
    // Read after the four batches are in, so the comparison covers the fifth click alone.
    const int metal = inventory->GetAmount(ItemId::Metal);
    EXPECT_TRUE(Row(window, 1).IsStartButtonActive()->Value()) << "the queue's limit plays no part in the button";
    Row(window, 1).HandleStartButtonClick();
    EXPECT_EQ(window.SlotsViewModels()->Value().size(), 4u);
    EXPECT_EQ(inventory->GetAmount(ItemId::Metal), metal) << "nothing taken";
    // A full queue is refused silently: the click does not turn into a request for more items.
    EXPECT_TRUE(getMore.empty());
}

// --- the slots ---

struct TimeCase {
    float secondsLeft;
    const char* text;
};

// Needs no crafter or window, because TimeLeftText is static and works from the number alone.
class BigCrafterSlotTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(BigCrafterSlotTime, TheTimeLeftReadsMinutesAndSecondsFromAMinuteOnAndSecondsBelow) {
    EXPECT_EQ(UI::BigCrafterCraftingSlotViewModel::TimeLeftText(GetParam().secondsLeft), GetParam().text);
}

// Below a minute a started second counts whole, so 58.2 reads "59s". From 60 on the fraction is
// dropped, so 61.7 reads "01:01". There is no hour part: 3725 is 62 minutes and 5 seconds,
// "62:05". A time already past reads "0s".
INSTANTIATE_TEST_SUITE_P(Texts, BigCrafterSlotTime,
                         ::testing::Values(TimeCase{59.0f, "59s"}, TimeCase{58.2f, "59s"}, TimeCase{60.0f, "01:00"},
                                           TimeCase{61.7f, "01:01"}, TimeCase{3725.0f, "62:05"}, TimeCase{-4.0f, "0s"}));

TEST_F(BigCrafterWindowTest, ARunningBatchIsMeasuredAgainstTheRecipeDurationAlone) {
    UI::BigCrafterWindowViewModel window(Context(), *kitchen);
    inventory->Add(ItemId::Wood, 2, "Test");
    inventory->Add(ItemId::Metal, 1, "Test");
    Row(window, 0).HandleStartButtonClick();
    // The batch stays in the same slot through the whole test, so one reference can follow it from
    // pending to completed.
    UI::IBigCrafterCraftingSlotViewModel& slot = Slot(window, 0);
    EXPECT_EQ(slot.ItemIcon(), "Sprites/Items/Rope");
    EXPECT_EQ(slot.ItemCount(), 5);
    EXPECT_FLOAT_EQ(slot.Progress()->Value(), 0.0f);
    EXPECT_EQ(slot.TimeLeft()->Value(), "") << "nothing computed before the first running frame";
    Advance(0);
    // The batch began on the update just before, so 300 of its 600 s are over: progress 0.5 with
    // 300 s left, "05:00". Multiplying the duration by the 5 items would give 0.1 instead.
    Advance(300);
    EXPECT_EQ(slot.CurrentState()->Value(), SlotState::InProgress);
    EXPECT_FLOAT_EQ(slot.Progress()->Value(), 0.5f) << "a batch of 5 against the 600 s of the recipe";
    EXPECT_EQ(slot.TimeLeft()->Value(), "05:00");
    // The request names the workshop and is only noted here, so the batch still needs the other
    // 300 s to finish.
    slot.HandleSkipButtonClick();
    EXPECT_EQ(skips.skipped, (std::vector<WorkshopId>{WorkshopId::KitchenFood_Steak}));
    Advance(300);
    EXPECT_EQ(slot.CurrentState()->Value(), SlotState::Completed);
}

TEST_F(BigCrafterWindowTest, AClaimFliesFromTheSlotIconFreesTheSlotAndBringsTheStartButtonBack) {
    reached = 2;
    UI::BigCrafterWindowViewModel window(Context(), *kitchen);
    // Exactly what the three crafts use: 1 Wood for grandma's Nail, 2 Wood and 1 Metal for the
    // Rope, and 1 Wood for the coffee cup row.
    inventory->Add(ItemId::Wood, 4, "Test");
    inventory->Add(ItemId::Metal, 1, "Test");
    crafts->StartCraft(WorkshopId::GrandmaCraft_Bullet, ItemId::Nail, 1);
    Row(window, 0).HandleStartButtonClick();
    Row(window, 2).HandleStartButtonClick();
    ASSERT_EQ(States(window), (std::vector<SlotState>{SlotState::Pending, SlotState::Pending}));
    Advance(0);
    // One second more than the Rope's 600 s. The batches run one after the other, so the coffee
    // cup is under way but far from its 60 s.
    Advance(601);
    EXPECT_EQ(States(window), (std::vector<SlotState>{SlotState::Completed, SlotState::InProgress}))
        << "the second batch runs once the first is done";

    Advance(0);
    // Grandma's Nail was done after 10 s. The window sees claims of the shared craft model, so it
    // has to ignore those for workshops outside its own crafter.
    crafts->ClaimCraftResult(WorkshopId::GrandmaCraft_Bullet);
    EXPECT_TRUE(flights.flown.empty()) << "another crafter's claim, and no claim here yet";

    // The icon handed in gives the starting point for the flight. The window keeps that point for
    // later claims.
    Slot(window, 0).HandleClaimButtonClick(Icon("SlotIcon", {4, 5, 6}));
    EXPECT_EQ(inventory->GetAmount(ItemId::Rope), 5);
    ASSERT_EQ(flights.flown.size(), 1u);
    EXPECT_EQ(flights.flown[0].id, ItemId::Rope);
    EXPECT_EQ(flights.flown[0].count, 5);
    EXPECT_EQ(flights.flown[0].maxIcons, 10);
    EXPECT_EQ(flights.flown[0].from, glm::vec3(4, 5, 6));
    // The list shrinks instead of keeping a gap, so the coffee cup batch moves from index 1 to
    // index 0 while it is still running.
    ASSERT_EQ(window.SlotsViewModels()->Value().size(), 1u) << "the claimed slot is gone";
    EXPECT_EQ(dynamic_cast<UI::BigCrafterCraftingSlotViewModel&>(Slot(window, 0)).Workshop(), WorkshopId::KitchenFood_CoffeeCup);
    EXPECT_EQ(Slot(window, 0).CurrentState()->Value(), SlotState::InProgress);
    EXPECT_TRUE(Row(window, 0).IsStartButtonActive()->Value()) << "claimed: the product can be queued again";
    // Its batch is still in a slot, so this button stays off: the claim freed only the claimed
    // product.
    EXPECT_FALSE(Row(window, 2).IsStartButtonActive()->Value());

    // Claimed elsewhere while the window is open: from the same origin.
    Advance(61);
    // The 61 s just passed cover the batch's 60 s, so there is a result to claim. This goes
    // straight to the craft model with no icon, and the flight falls back to the point kept from
    // the first claim.
    crafts->ClaimCraftResult(WorkshopId::KitchenFood_CoffeeCup);
    ASSERT_EQ(flights.flown.size(), 2u);
    EXPECT_EQ(flights.flown[1].from, glm::vec3(4, 5, 6));
    EXPECT_EQ(flights.flown[1].count, 3);
}

TEST_F(BigCrafterWindowTest, AWorkshopWithoutARecipeIsLoggedAndOffersNothing) {
    // Set up before the window, because the missing recipe is logged while the view model is being
    // built.
    Brask::BraskLogCapture log;
    UI::BigCrafterWindowViewModel window(Context(), *grandma);
    EXPECT_EQ(window.TitleText(), "GRANDMA'S CRAFT");
    EXPECT_EQ(window.Picture(), "Sprites/Npc/Grandma");
    // The workshop without a recipe still takes a row, so row indices keep matching the crafter's
    // workshops.
    ASSERT_EQ(window.ItemsViewModels().size(), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "There are no craft settings for id: " + std::to_string(static_cast<int>(WorkshopId::GrandmaCraft_C4))));
    UI::BigCrafterWindowItemViewModel& c4 = Row(window, 1);
    EXPECT_EQ(c4.ResultingItemViewModel(), nullptr);
    // This row has no product and no requirements, so the click must end without a request and
    // without a queue being made.
    c4.HandleStartButtonClick();
    EXPECT_TRUE(getMore.empty());
    EXPECT_EQ(crafts->GetCrafterSlots(CrafterId::GrandmaCraft), nullptr);
}

// --- the window ---

TEST_F(BigCrafterWindowTest, TheFacadeOpensTheWindowWhoseSlotViewsFollowTheQueue) {
    UI::UIFacadeModel facade(models);
    facade.ShowBigCrafterWindow(*kitchen);
    // The window does not exist right after the request; these frames let it be made and bound.
    Frames(3);
    auto* window = ui->GetWindow<UI::BigCrafterWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(facade.IsBigCrafterWindowOpen());
    ASSERT_NE(window->ViewModel(), nullptr);
    EXPECT_EQ(window->ViewModel()->TitleText(), "COOK'S CRAFT");
    ASSERT_EQ(window->RowViews().size(), 3u) << "no story in the holder: every product is listed";
    // The four slot views exist from the start, as many as the queue holds, and are only switched
    // on and off as it fills.
    ASSERT_EQ(window->SlotViews().size(), 4u);
    for (const auto& slot : window->SlotViews()) EXPECT_FALSE(slot->GetGameObject()->IsActiveSelf()) << "nothing queued";

    inventory->Add(ItemId::Wood, 2, "Test");
    inventory->Add(ItemId::Metal, 1, "Test");
    UI::BigCrafterWindowItemView* steak = window->RowViews()[0].Get();
    steak->ViewModel()->HandleStartButtonClick();
    // Checked without a frame: the slot list is bound, so queuing shows the view at once.
    ASSERT_TRUE(window->SlotViews()[0]->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(window->SlotViews()[1]->GetGameObject()->IsActiveSelf());
    // The view has to hold the very view model of the queue's first slot, not an equal one built
    // beside it.
    EXPECT_EQ(window->SlotViews()[0]->ViewModel(), window->ViewModel()->SlotsViewModels()->Value()[0].get());
    Engine::Transform& slot = window->SlotViews()[0]->GetGameObject()->GetTransform();
    // Looks a part up by path on each call, so it always reads the present state. The path has to
    // exist, as a missing part is not checked for.
    auto shown = [&slot](const char* path) { return slot.Find(path)->GetGameObject()->IsActiveSelf(); };
    EXPECT_TRUE(shown("PendingIcon"));
    EXPECT_FALSE(shown("InProgress"));
    EXPECT_EQ(slot.Find("Amount")->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "5");
    Engine::Transform& row = steak->GetGameObject()->GetTransform();
    // The start button is really two objects that trade places, so both have to be checked.
    EXPECT_FALSE(row.Find("Start")->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(row.Find("StartInactive")->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(steak->RequiredItemViews().size(), 2u);

    Advance(0);
    Frames(1);
    EXPECT_TRUE(shown("InProgress"));
    EXPECT_TRUE(shown("InProgressIcon"));
    EXPECT_FALSE(shown("PendingIcon"));
    // Exactly the recipe's 600 s: the batch is complete at its duration and needs no further
    // update beyond it.
    Advance(600);
    EXPECT_TRUE(shown("Completed"));
    EXPECT_FALSE(shown("InProgress"));

    window->ViewModel()->HandleBackButtonClick();
    // Closing takes frames as well, so the window is looked up only after they have run.
    Frames(3);
    EXPECT_EQ(ui->GetWindow<UI::BigCrafterWindow>(), nullptr);
}

TEST_F(BigCrafterWindowTest, ACrafterGoneBeforeTheWindowIsMadeStillLeavesAWindowThatCloses) {
    UI::UIFacadeModel facade(models);
    facade.ShowBigCrafterWindow(*kitchen);
    // Falls between the request and the frames that make the window, so opening has to manage
    // without the crafter in the scene.
    Engine::Destroy(kitchen->GetGameObject());
    // Cleared because the object is being destroyed and the fixture would otherwise keep a pointer
    // to it.
    kitchen = nullptr;
    Frames(3);
    auto* window = ui->GetWindow<UI::BigCrafterWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->ViewModel(), nullptr);
    // The title is still complete, so a window opened this way is not left blank, and its back
    // button works as usual.
    EXPECT_EQ(window->ViewModel()->TitleText(), "COOK'S CRAFT");
    window->ViewModel()->HandleBackButtonClick();
    Frames(3);
    EXPECT_EQ(ui->GetWindow<UI::BigCrafterWindow>(), nullptr);
}

TEST_F(BigCrafterWindowTest, ASlotThatIsNotActiveShowsOnlyItsItem) {
    inventory->Add(ItemId::Metal, 1, "Test");
    UI::UIFacadeModel facade(models);
    facade.ShowBigCrafterWindow(*kitchen);
    Frames(3);
    auto* window = ui->GetWindow<UI::BigCrafterWindow>();
    ASSERT_NE(window, nullptr);
    // Borrows a slot view of the real window, so the part names checked below are those of the
    // shipped template.
    UI::BigCrafterCraftingSlotView* view = window->SlotViews()[0].Get();
    // A slot index the queue does not hold reads as not active.
    view->Init(std::make_shared<UI::BigCrafterCraftingSlotViewModel>(Context(), WorkshopId::KitchenFood_Soup,
                                                                     CrafterId::KitchenFood, 3, nullptr),
               *window);
    // The queue is empty, so index 3 has no batch behind it. The view model has to report that
    // instead of failing.
    ASSERT_EQ(view->ViewModel()->CurrentState()->Value(), SlotState::NotActive);
    Engine::Transform& slot = view->GetGameObject()->GetTransform();
    for (const char* part : {"PendingIcon", "InProgressIcon", "CompletedIcon", "InProgress", "Completed"})
        EXPECT_FALSE(slot.Find(part)->GetGameObject()->IsActiveSelf()) << part;
    // Icon and amount come from the workshop's recipe, 1 Bolts for the soup, so they show even
    // with no batch in the slot.
    EXPECT_EQ(slot.Find("Icon")->GetGameObject()->GetComponent<Engine::Image>()->GetSprite(), "Sprites/Items/Bolts");
    EXPECT_EQ(slot.Find("Amount")->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "1");
}

// --- the prompt ---

struct PromptCase {
    const char* name;
    CrafterType type;
    const char* title;
    // The name the openers recorder notes when the button is pressed.
    const char* opens;
    friend void PrintTo(const PromptCase& c, std::ostream* out) { *out << c.name; }
};

class CrafterPromptKinds : public BigCrafterWindowTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(CrafterPromptKinds, TheTitleComesFromTheTypeAndTheButtonOpensTheTypesScreen) {
    // Placed without workshops, because title, name, picture and screen depend on the type and the
    // look alone.
    MultiCrafter* crafter = Crafter("Npc", CrafterId::Electronics, GetParam().type, {}, &grandmaLook);
    UI::CrafterPromptGoWindowViewModel prompt(Context(), *crafter);
    EXPECT_EQ(prompt.TitleText(), GetParam().title);
    EXPECT_EQ(prompt.NameText(), "GRANDMA");
    EXPECT_EQ(prompt.CrafterImage(), "Sprites/Npc/Grandma");
    prompt.HandleInteractButtonClick();
    // Comparing the whole list also shows that one press opens one screen.
    EXPECT_EQ(openers.opened, (std::vector<std::string>{GetParam().opens}));
}

// The title does not identify the screen: both trader kinds of "TRADE" open different ones.
// Thermosuit has no title of its own and opens the same screen as a converter.
INSTANTIATE_TEST_SUITE_P(
    Types, CrafterPromptKinds,
    ::testing::Values(PromptCase{"Converter", CrafterType::Converter, "DISMANTLE", "Crafter"},
                      PromptCase{"Trader", CrafterType::Trader, "TRADE", "Trader"},
                      PromptCase{"BigCrafter", CrafterType::BigCrafter, "CRAFT", "BigCrafter"},
                      PromptCase{"WeaponTrader", CrafterType::WeaponTrader, "GUN SHOP", "WeaponTrader"},
                      PromptCase{"BaseLevelUpgradesTrader", CrafterType::BaseLevelUpgradesTrader, "TRADE",
                                 "BaseLevelUpgradesTrader"},
                      PromptCase{"Thermosuit", CrafterType::Thermosuit, "", "Crafter"}),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return std::string(info.param.name); });

TEST_F(BigCrafterWindowTest, ThePromptsBubbleFollowsTheFinishedCraftsOfItsOwnWorkshopsOnly) {
    // Covers grandma's Nail, the coffee cup batch and the Rope batch, which need 4 Wood and 1
    // Metal together.
    inventory->Add(ItemId::Wood, 5, "Test");
    inventory->Add(ItemId::Metal, 1, "Test");
    UI::CrafterPromptGoWindowViewModel prompt(Context(), *kitchen);
    EXPECT_FALSE(prompt.IsExclamationBubbleVisible()->Value());
    crafts->StartCraft(WorkshopId::GrandmaCraft_Bullet, ItemId::Nail, 1);
    // One second past the Nail's 10 s, so a finished craft exists while the kitchen has none.
    Advance(11);
    EXPECT_FALSE(prompt.IsExclamationBubbleVisible()->Value()) << "grandma's finished craft is not the kitchen's";

    // Queued first, so it runs first: after 61 s it is finished while the steak batch still has
    // its 600 s to go.
    crafts->AddPendingSlot(WorkshopId::KitchenFood_CoffeeCup, CrafterId::KitchenFood);
    crafts->AddPendingSlot(WorkshopId::KitchenFood_Steak, CrafterId::KitchenFood);
    Advance(0);
    Advance(61);
    EXPECT_TRUE(prompt.IsExclamationBubbleVisible()->Value());
    // Finishes the steak batch too. With two results waiting, claiming one must leave the bubble
    // on, and claiming the second turns it off.
    Advance(600);
    crafts->ClaimCraftResult(WorkshopId::KitchenFood_CoffeeCup);
    EXPECT_TRUE(prompt.IsExclamationBubbleVisible()->Value()) << "the steak batch is finished too";
    crafts->ClaimCraftResult(WorkshopId::KitchenFood_Steak);
    EXPECT_FALSE(prompt.IsExclamationBubbleVisible()->Value()) << "the last finished one claimed";
    // A foreign claim when nothing of the kitchen's is waiting must not change the bubble in
    // either direction.
    crafts->ClaimCraftResult(WorkshopId::GrandmaCraft_Bullet);
    EXPECT_FALSE(prompt.IsExclamationBubbleVisible()->Value());
}

TEST_F(BigCrafterWindowTest, ThePromptsBindTheirPartsAndOneWithoutABubbleBindsWithoutIt) {
    // World windows are opened for an owner and looked up by it again, so each prompt needs the
    // owner of its own crafter.
    auto* kitchenOwner = kitchen->GetComponent<Brask::UICore::UIOwner>();
    auto* grandmaOwner = grandma->GetComponent<Brask::UICore::UIOwner>();
    inventory->Add(ItemId::Wood, 1, "Test");
    crafts->AddPendingSlot(WorkshopId::KitchenFood_CoffeeCup, CrafterId::KitchenFood);
    Advance(0);
    // The batch is finished before the prompt exists, so the bubble has to come from the state
    // found at construction and not from an event.
    Advance(61);
    auto bigPrompt = std::make_shared<UI::CrafterPromptGoWindowViewModel>(Context(), *kitchen);
    auto plainPrompt = std::make_shared<UI::CrafterPromptGoWindowViewModel>(Context(), *grandma);
    // Init runs when the window is made, not here, so the lambda holds its own shared pointer to
    // keep the view model alive until then.
    ui->ShowWorldWindow<UI::BigCrafterPromptGoWindow>(kitchenOwner, [bigPrompt](UI::BigCrafterPromptGoWindow* w) { w->Init(bigPrompt); });
    ui->ShowWorldWindow<UI::CrafterPromptGoWindow>(grandmaOwner, [plainPrompt](UI::CrafterPromptGoWindow* w) { w->Init(plainPrompt); });
    Frames(3);
    UI::BigCrafterPromptGoWindow* big = nullptr;
    UI::CrafterPromptGoWindow* plain = nullptr;
    // Asserted because the returned pointers are used directly below.
    ASSERT_TRUE(ui->TryGetWorldWindow<UI::BigCrafterPromptGoWindow>(kitchenOwner, big));
    ASSERT_TRUE(ui->TryGetWorldWindow<UI::CrafterPromptGoWindow>(grandmaOwner, plain));
    Engine::Transform& panel = *big->GetGameObject()->GetTransform().Find("Panel");
    EXPECT_EQ(panel.Find("Name")->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "COOK");
    EXPECT_EQ(panel.Find("Title")->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "CRAFT");
    EXPECT_EQ(panel.Find("Portrait")->GetGameObject()->GetComponent<Engine::Image>()->GetSprite(), "Sprites/Npc/Cook");
    EXPECT_TRUE(panel.Find("Bubble")->GetGameObject()->IsActiveSelf());
    crafts->ClaimCraftResult(WorkshopId::KitchenFood_CoffeeCup);
    // No frame is run after the claim: the bubble is bound and goes off with it.
    EXPECT_FALSE(panel.Find("Bubble")->GetGameObject()->IsActiveSelf());

    // This template has no bubble part, so reaching the same view model here shows that binding
    // did not stop at the missing one.
    EXPECT_EQ(plain->ViewModel(), plainPrompt.get());
    EXPECT_EQ(plain->GetGameObject()->GetTransform().Find("Panel/Title")->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
              "DISMANTLE");
    plain->ViewModel()->HandleInteractButtonClick();
    EXPECT_EQ(openers.opened, (std::vector<std::string>{"Crafter"}));
}

}  // namespace BigCrafterWindowTestsLocal
}  // namespace HudTests
