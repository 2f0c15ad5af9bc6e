/*
 * Drives the crafting model from start to claim on a clock moved by hand, and checks what it
 * leaves in the inventory, the event list, the analytics and the log. The fixture's constructor
 * prepares catalogue, inventory and recipes. Tests on it call Model() to get a loaded model with
 * recording handlers attached, then set the clock and call Update() where a frame is needed. Tests
 * about saved state write the model's data, restart and call Model() again, which replaces the
 * earlier model. Two parameterised suites reuse the fixture, one for stopping a craft part way and
 * one for repairing loaded data.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "crafting/CraftCompletionTimeProvider.h"
#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICraftAnalytics.h"
#include "crafting/IFlyingResources.h"
#include "crafting/Workshop.h"
#include "framework/BraskLogCapture.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "tests/items/ItemsTestSupport.h"

namespace CraftingTests {
namespace CraftModelTestsLocal {

using namespace Tundralis;

// Start of every pinned timeline here, in whole seconds. Expected done times are written as
// offsets from it, so T0 + 61 reads as 61 seconds after the start.
constexpr std::int64_t T0 = 1'800'000'000;

// Each tool family has two levels, so a test can tell the level-1 tool from another one, and a
// shovel from a tool that is not a shovel.
const char* const Catalogue = R"({
    "_resources": [
        {"_id": "Wood", "_namePlural": "Wood"}, {"_id": "Nail", "_namePlural": "Nails"},
        {"_id": "Rope", "_namePlural": "Rope"}, {"_id": "Metal", "_namePlural": "Metal"},
        {"_id": "Fiber", "_namePlural": "Fiber"}, {"_id": "Plastic", "_namePlural": "Plastic"}],
    "_gatheringTools": [
        {"_id": "GatheringTool1", "_category": "GatheringTool", "_type": "Main", "_level": 1},
        {"_id": "GatheringTool2", "_category": "GatheringTool", "_type": "Main", "_level": 2}],
    "_shovelTools": [
        {"_id": "Shovel1", "_category": "Shovel", "_type": "Shovel", "_level": 1},
        {"_id": "Shovel2", "_category": "Shovel", "_type": "Shovel", "_level": 2}]
})";

// Stores a copy of each event, so a test can read the fields after the model's call has returned
// and can also prove that nothing was reported.
struct RecordingAnalytics : ICraftAnalytics {
    void AddCraftStart(const CraftStartEvent& event) override { starts.push_back(event); }
    void AddCraftClaim(const CraftClaimEvent& event) override { claims.push_back(event); }
    void AddTimeSkipped(const TimeSkippedEvent& event) override { skips.push_back(event); }
    std::vector<CraftStartEvent> starts;
    std::vector<CraftClaimEvent> claims;
    std::vector<TimeSkippedEvent> skips;
};

// The craft engine on a pinned clock, over a small catalogue and a recipe book of
// nails (2 Wood each, 20.5 s), rope with a claim cost, a tool and two big-crafter batches.
class CraftModelTest : public ItemsTests::InventoryFixture {
protected:
    // The order matters: the clock is pinned before anything can read it, the catalogue exists
    // before the inventory that is built on it, and the recipes are complete before the lookups
    // are rebuilt.
    CraftModelTest() {
        Engine::Clock::Set(T0);
        items = LoadCatalogue(Catalogue);
        inventory = std::make_unique<InventoryModel>(items, nullptr);
        inventory->LoadSync();
        // In a requirement the number is the amount per unit, and the flag tells when it is paid:
        // false is taken at the start, true is spent on the claim.
        AddRecipe(settings._items, ItemId::Nail, WorkshopId::MechanicCraft_Nails, 20.5f, {{ItemId::Wood, 2, false}});
        AddRecipe(settings._items, ItemId::Rope, WorkshopId::MechanicCraft_Bolts, 60.0f,
                  {{ItemId::Wood, 3, false}, {ItemId::Metal, 2, true}});
        AddRecipe(settings._items, static_cast<ItemId>(102), WorkshopId::Workbench_Axe, 30.0f, {{ItemId::Wood, 1, false}});
        // For a big crafter the duration and the requirements belong to the whole batch, and the
        // last argument is the batch size. One steak craft takes 300 s and 4 Wood and yields 5
        // Metal.
        settings._bigCrafterItems.push_back(std::make_unique<BigCrafterItemCraftSettings>(
            ItemId::Metal, WorkshopId::KitchenFood_Steak, 300.0f, std::vector<ItemCraftRequirement>{{ItemId::Wood, 4, false}}, 5));
        settings._bigCrafterItems.push_back(std::make_unique<BigCrafterItemCraftSettings>(
            ItemId::Fiber, WorkshopId::KitchenFood_Soup, 200.0f, std::vector<ItemCraftRequirement>{{ItemId::Wood, 1, false}}, 2));
        settings._bigCrafterItems.push_back(std::make_unique<BigCrafterItemCraftSettings>(
            ItemId::Plastic, WorkshopId::KitchenFood_CoffeeCup, 100.0f, std::vector<ItemCraftRequirement>{}, 1));
        // The recipes were pushed straight into the lists, so the lookups are rebuilt once, after
        // the last of them.
        settings.RebuildLookups();
    }
    // The clock is shared by the whole process. Without this, the pinned time would leak into
    // whichever test runs next.
    ~CraftModelTest() override { Engine::Clock::UseDeviceClock(); }

    static void AddRecipe(CraftSettings::RecipeList& list, ItemId item, WorkshopId workshop, float duration,
                          std::vector<ItemCraftRequirement> requirements) {
        list.push_back(std::make_unique<ItemCraftSettings>(item, workshop, duration, std::move(requirements)));
    }

    // Builds and loads a fresh model and attaches the recording handlers. A second call destroys
    // the previous model, so references returned earlier must not be used after it. The event list
    // is not emptied here; tests that call this twice clear it themselves.
    CraftModel& Model(int repair = 1) {
        CraftModel::Collaborators collaborators;
        collaborators.itemsSettings = items;
        collaborators.analytics = &analytics;
        collaborators.zoneName = "E1_TheBeginning";
        collaborators.shouldHandleCorruptedCrafterSaves = repair;
        // Only the kitchen workshops are mapped to a crafter. A claim at any other workshop
        // therefore raises CraftClaimed with the value -1, which shows up as "crafter -1".
        for (WorkshopId workshop : {WorkshopId::KitchenFood_Steak, WorkshopId::KitchenFood_Soup, WorkshopId::KitchenFood_CoffeeCup})
            collaborators.craftersByWorkshop.insert(workshop, CrafterId::KitchenFood);
        // The old subscriptions go before the old model is replaced, while the signals they are
        // attached to still exist.
        subscriptions.clear();
        model = std::make_unique<CraftModel>(settings, *inventory, std::move(collaborators));
        // Loading comes before the handlers are attached, so whatever the model raises while
        // loading is not in the event list.
        model->LoadSync();
        subscriptions.emplace_back(model->CraftStarted(), [this](WorkshopId w, ItemId i) { events.push_back("started " + WorkshopIdText(w) + " " + ItemIdText(i)); });
        subscriptions.emplace_back(model->CraftFinished(), [this](WorkshopId w, ItemId i) { events.push_back("finished " + WorkshopIdText(w) + " " + ItemIdText(i)); });
        subscriptions.emplace_back(model->CraftedItemsClaimed(), [this](WorkshopId w, ItemId i, int n) {
            events.push_back("claimed " + WorkshopIdText(w) + " " + ItemIdText(i) + " " + std::to_string(n));
        });
        subscriptions.emplace_back(model->CraftClaimed(), [this](CrafterId c) { events.push_back("crafter " + std::to_string(static_cast<int>(c))); });
        return *model;
    }

    // Must stay a void function, because ASSERT_TRUE returns from the function it is in. A failed
    // save ends only this helper; the calling test runs on, already marked as failed.
    void SaveGroup(ModelDataBase& data) {
        ASSERT_TRUE(data.Save());
        ASSERT_TRUE(Saving().SaveAll());  // with the group's list of keys
    }

    void Give(ItemId item, int amount) { inventory->Add(item, amount, "Test"); }
    int Have(ItemId item) const { return inventory->GetAmount(item); }

    const ItemsSettings* items = nullptr;
    std::unique_ptr<InventoryModel> inventory;
    // Declared before the model, like the inventory and the analytics. Members are destroyed in
    // reverse order, so all three outlive the model that was given them.
    CraftSettings settings;
    RecordingAnalytics analytics;
    std::unique_ptr<CraftModel> model;
    // One list for four signals, so a comparison checks the order between different signals as
    // well as their number and arguments.
    std::vector<std::string> events;
    // Declared last but one, so the subscriptions end before the model whose signals they follow
    // and before the event list their handlers write to.
    std::vector<Engine::Subscription> subscriptions;
    Brask::BraskLogCapture log;
};

TEST_F(CraftModelTest, AStartByItemTruncatesTheWholeDurationAndReportsThePerUnitOne) {
    CraftModel& crafts = Model();
    Give(ItemId::Wood, 10);
    crafts.StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 3);

    const ICraftingItem* record = crafts.GetCraftingItem(WorkshopId::MechanicCraft_Nails);
    ASSERT_NE(record, nullptr);
    // The duration is multiplied first and truncated afterwards: 20.5 x 3 = 61.5, which gives 61.
    // Truncating per unit would give 20 x 3 = 60.
    EXPECT_EQ(record->CraftDoneTime(), T0 + 61);
    EXPECT_EQ(record->Count(), 3);
    EXPECT_FALSE(record->IsCrafted());
    // The cost is per unit: 2 Wood x 3 nails = 6, taken at once from the 10.
    EXPECT_EQ(Have(ItemId::Wood), 4);
    ASSERT_EQ(analytics.starts.size(), 1u);
    const CraftStartEvent& start = analytics.starts[0];
    // The report carries the duration of a single unit, 20.5 cut to 20, although three were
    // started.
    EXPECT_EQ(start.Duration, 20);
    EXPECT_EQ(start.Source, "ResourceConverter");
    EXPECT_EQ(start.ZoneName, "E1_TheBeginning");
    ASSERT_EQ(start.Resources.size(), 1u);
    EXPECT_EQ(start.Resources[0].AmountBefore, 10);
    EXPECT_EQ(start.Resources[0].AmountAfter, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"started MechanicCraft_Nails Nail"}));
    EXPECT_EQ(crafts.GetWorkshopState(WorkshopId::MechanicCraft_Nails), ProcessingState::InProgress);
    // The total keeps its fraction, unlike the done time. Both 20.5 and 61.5 are exact in binary
    // floating point, so an exact comparison works.
    EXPECT_EQ(crafts.GetTotalCraftDuration(WorkshopId::MechanicCraft_Nails), 61.5f);
}

TEST_F(CraftModelTest, ASecondStartOrAStartWithoutRecipeChangesNothing) {
    CraftModel& crafts = Model();
    // Enough Wood for both starts, so the second one is refused because the workshop is busy and
    // not because stock ran out.
    Give(ItemId::Wood, 10);
    crafts.StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    crafts.StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "An attempt to start Nail craft in workshop MechanicCraft_Nails, but another items is in "
                             "crafting process already: Nail."));
    crafts.StartCraft(WorkshopId::MechanicCraft_Lockpics, ItemId::KeySilver, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Craft settings not found for item with id KeySilver"));
    EXPECT_EQ(crafts.GetCraftingItem(WorkshopId::MechanicCraft_Lockpics), nullptr);
    // Only the first start was paid for: 10 - 2 = 8.
    EXPECT_EQ(Have(ItemId::Wood), 8);
    EXPECT_EQ(analytics.starts.size(), 1u);
}

// The claim tests the clock, not the finished mark.
TEST_F(CraftModelTest, AClaimAtTheDoneTimeGrantsOnceAndRaisesInOrder) {
    CraftModel& crafts = Model();
    Give(ItemId::Wood, 10);
    Give(ItemId::Metal, 5);
    // Two ropes of 60 s are due at +120. The clock stops one second short of that first, to show
    // that an early claim logs the time left and keeps the record.
    crafts.StartCraft(WorkshopId::MechanicCraft_Bolts, ItemId::Rope, 2);
    Engine::Clock::Set(T0 + 119);
    crafts.ClaimCraftResult(WorkshopId::MechanicCraft_Bolts);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "An attempt to claim crafted item Rope when crafting is not finished, time left: 1"));
    EXPECT_NE(crafts.GetCraftingItem(WorkshopId::MechanicCraft_Bolts), nullptr);
    EXPECT_EQ(Have(ItemId::Rope), 0);

    Engine::Clock::Set(T0 + 120);
    // Drops the "started" entry, so the comparison below sees only what the claim raises.
    events.clear();
    crafts.ClaimCraftResult(WorkshopId::MechanicCraft_Bolts);
    EXPECT_EQ(crafts.GetCraftingItem(WorkshopId::MechanicCraft_Bolts), nullptr);
    EXPECT_EQ(Have(ItemId::Rope), 2);
    EXPECT_EQ(Have(ItemId::Metal), 3);  // the claim cost, once, not per unit
    EXPECT_EQ(crafts.GetCountEverCrafted(ItemId::Rope), 2);
    // The items are announced first and the crafter second. The claim went through without any
    // Update(), so no "finished" entry comes before them.
    EXPECT_EQ(events, (std::vector<std::string>{"claimed MechanicCraft_Bolts Rope 2", "crafter -1"}));
    ASSERT_EQ(analytics.claims.size(), 1u);
    EXPECT_EQ(analytics.claims[0].RewardAmount, 2);

    // The first claim removed the record, so a repeat finds nothing and can't grant the ropes
    // twice.
    crafts.ClaimCraftResult(WorkshopId::MechanicCraft_Bolts);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "An attempt to claim crafted item for workshop MechanicCraft_Bolts, but there is nothing "
                             "to claim."));
}

TEST_F(CraftModelTest, TheCompletionTimeFollowsTheWorkshopsRecord) {
    CraftModel& crafts = Model();
    const CraftCompletionTimeProvider provider(crafts, WorkshopId::MechanicCraft_Nails);
    // With no record in the workshop the provider answers 0. It was built before the craft
    // started, so the later values show that it asks the model on each call.
    EXPECT_EQ(provider.GetCompletionTimeStamp(), 0);
    // No Wood was given, yet the craft starts. StartCraft does not refuse for lack of stock, so a
    // caller has to check that beforehand.
    crafts.StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 2);
    EXPECT_EQ(provider.GetCompletionTimeStamp(), T0 + 41);
    Engine::Clock::Set(T0 + 41);
    crafts.ClaimCraftResult(WorkshopId::MechanicCraft_Nails);
    EXPECT_EQ(provider.GetCompletionTimeStamp(), 0);
}

// The percent is of one unit's duration, so it is below 0 while more than one unit is left.
TEST_F(CraftModelTest, TheSceneWorkshopShowsItsCraftsStateAndPercent) {
    host.GetRuntime().CreateScene("Base");
    Engine::GameObject* object = Engine::GameObject::Create("Nails");
    // The object stays inactive until the id is set, so the component does not become active with
    // the wrong workshop id.
    object->SetActive(false);
    Workshop* workshop = object->AddComponent<Workshop>();
    workshop->SetId(WorkshopId::MechanicCraft_Nails);
    object->SetActive(true);
    // States and percents share one list, which fixes their order relative to each other. It is
    // declared before the subscriptions, so it outlives the handlers that hold a reference to it.
    std::vector<std::string> seen;
    Engine::Subscription states(workshop->StateChanged, [&seen](ProcessingState state) {
        seen.push_back(std::string(Brask::EnumName(state)));
    });
    Engine::Subscription percents(workshop->PercentChanged, [&seen](WorkshopId, int percent) {
        seen.push_back(std::to_string(percent));
    });
    // Created after the subscriptions, so the states raised from here on are recorded, including
    // the first Idle.
    CraftModel& crafts = Model();
    crafts.StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 2);  // 20.5 s a unit, done at +41
    Engine::Clock::Set(T0 + 1);
    crafts.Update();
    Engine::Clock::Set(T0 + 31);
    crafts.Update();
    Engine::Clock::Set(T0 + 41);
    crafts.Update();
    crafts.Update();
    crafts.ClaimCraftResult(WorkshopId::MechanicCraft_Nails);
    // Percent is 100 x (1 - time left / 20.5), truncated. At +1, 40 s are left and give -95; at
    // +31, 10 s give 51; at +41, nothing is left and gives 100. The second Update() at +41 adds no
    // entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"Idle", "InProgress", "-95", "51", "100", "Complete", "Idle"}));
    EXPECT_EQ(workshop->CurrentState(), ProcessingState::Idle);
}

TEST(WorkshopToolTest, OnlyTheAxeAndTheShovelHaveAWorkbench) {
    Brask::BraskLogCapture log;
    EXPECT_EQ(Workshop::GetWorkshopIdForTool(GatheringToolType::Main), WorkshopId::Workbench_Axe);
    EXPECT_EQ(Workshop::GetWorkshopIdForTool(GatheringToolType::Shovel), WorkshopId::Workbench_Shovel);
    // Checked before the failing lookup, so it proves that the two valid tool types log nothing.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(Workshop::GetWorkshopIdForTool(GatheringToolType::Flamethrower), WorkshopId::None);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No workbench for tool type Flamethrower"));
}

TEST_F(CraftModelTest, TheFrameFinishesDueRecordsOnce) {
    CraftModel& crafts = Model();
    crafts.StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    // One nail of 20.5 s is due at +20 after truncation, so +19 is the last second at which it
    // still runs.
    Engine::Clock::Set(T0 + 19);
    crafts.Update();
    EXPECT_FALSE(crafts.GetCraftingItem(WorkshopId::MechanicCraft_Nails)->IsCrafted());
    Engine::Clock::Set(T0 + 20);
    crafts.Update();
    // A second frame at the same time must not raise "finished" again; the list below has it once.
    crafts.Update();
    EXPECT_TRUE(crafts.GetCraftingItem(WorkshopId::MechanicCraft_Nails)->IsCrafted());
    EXPECT_EQ(crafts.GetWorkshopState(WorkshopId::MechanicCraft_Nails), ProcessingState::Complete);
    EXPECT_EQ(events, (std::vector<std::string>{"started MechanicCraft_Nails Nail", "finished MechanicCraft_Nails Nail"}));
}

// One stop of a four-rope craft that lasts 240 s, with the amounts expected afterwards.
struct StopCase {
    const char* name;
    std::int64_t stopAt;  // seconds after the start
    int crafted;          // -1: the craft is not settled
    int woodBack;
    int metalTaken;
};
// Googletest finds this overload through the argument's namespace, so it has to stay beside
// StopCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from the test base class, so only the parameter interface is added
// to it.
class CraftStopTest : public CraftModelTest, public ::testing::WithParamInterface<StopCase> {};

// Four ropes of 60 s each: 3 Wood per unit taken at the start, 2 Metal spent on claim.
TEST_P(CraftStopTest, RefundsTheShareLeftAndGrantsTheShareDone) {
    const StopCase& c = GetParam();
    CraftModel& crafts = Model();
    Give(ItemId::Wood, 12);
    Give(ItemId::Metal, 2);
    crafts.StartCraft(WorkshopId::MechanicCraft_Bolts, ItemId::Rope, 4);
    // All 12 Wood are gone at the start, 3 x 4, so any Wood found later is the refund.
    ASSERT_EQ(Have(ItemId::Wood), 0);
    Engine::Clock::Set(T0 + c.stopAt);
    events.clear();
    crafts.StopCraft(WorkshopId::MechanicCraft_Bolts);
    // Time was already up, so the stop only marks the craft as finished. The record stays for a
    // normal claim, and nothing is refunded or granted.
    if (c.crafted < 0) {
        ASSERT_NE(crafts.GetCraftingItem(WorkshopId::MechanicCraft_Bolts), nullptr);
        EXPECT_TRUE(crafts.GetCraftingItem(WorkshopId::MechanicCraft_Bolts)->IsCrafted());
        EXPECT_EQ(events, (std::vector<std::string>{"finished MechanicCraft_Bolts Rope"}));
        EXPECT_EQ(Have(ItemId::Wood), 0);
        return;
    }
    EXPECT_EQ(crafts.GetCraftingItem(WorkshopId::MechanicCraft_Bolts), nullptr);
    EXPECT_EQ(Have(ItemId::Rope), c.crafted);
    EXPECT_EQ(Have(ItemId::Wood), c.woodBack);
    EXPECT_EQ(Have(ItemId::Metal), 2 - c.metalTaken);
    EXPECT_EQ(crafts.GetCountEverCrafted(ItemId::Rope), c.crafted);
    // A stop reports itself as a claim even when no unit was done, with amount 0, but it does not
    // raise CraftClaimed: there is no "crafter" entry.
    EXPECT_EQ(events, (std::vector<std::string>{"claimed MechanicCraft_Bolts Rope " + std::to_string(c.crafted)}));
    ASSERT_EQ(analytics.claims.size(), 1u);
    EXPECT_EQ(analytics.claims[0].RewardAmount, c.crafted);
}

// Stopped at 150 of 240 s, 2.5 units are done and 2 are granted, while 12 x 90 / 240 = 4.5 Wood
// come back as 5. With the clock 500 s before the start, 740 s seem to be left, yet the refund
// stays at the 12 Wood paid.
INSTANTIATE_TEST_SUITE_P(Craft, CraftStopTest,
                         ::testing::Values(StopCase{"NinetySecondsLeft", 150, 2, 5, 1},
                                           StopCase{"AtTheVeryStart", 0, 0, 12, 0},
                                           StopCase{"ClockSetBack", -500, 0, 12, 0},
                                           StopCase{"TimeUpFinishesInstead", 240, -1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraftModelTest, StoppingAToolCraftIsRefusedAndKeepsTheRecord) {
    CraftModel& crafts = Model();
    const ItemCraftSettings* tool = settings.Get(static_cast<ItemId>(102), false);
    // This overload takes the recipe itself instead of an item id, so the test fetches it from the
    // settings first.
    crafts.StartCraft(WorkshopId::Workbench_Axe, tool, 1, "ToolUpgrade", "ToolUpgrade", false);
    crafts.StopCraft(WorkshopId::Workbench_Axe);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Crafting stopping is not implemented for gathering tools"));
    EXPECT_NE(crafts.GetCraftingItem(WorkshopId::Workbench_Axe), nullptr);
}

TEST_F(CraftModelTest, ASkipMovesTheDoneTimeNoEarlierThanNow) {
    CraftModel& crafts = Model();
    crafts.StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 3);  // done at +61
    // Zero and negative amounts are ignored: the done time stays, and no skip is reported even
    // though the last argument asks for it.
    crafts.SkipTime(WorkshopId::MechanicCraft_Nails, 0, false, true);
    crafts.SkipTime(WorkshopId::MechanicCraft_Nails, -30, false, true);
    EXPECT_EQ(crafts.GetCraftingItem(WorkshopId::MechanicCraft_Nails)->CraftDoneTime(), T0 + 61);
    EXPECT_TRUE(analytics.skips.empty());
    // The skip itself works, 61 - 20 = 41, but with false as the last argument it is not reported.
    crafts.SkipTime(WorkshopId::MechanicCraft_Nails, 20, false, false);
    EXPECT_EQ(crafts.GetCraftingItem(WorkshopId::MechanicCraft_Nails)->CraftDoneTime(), T0 + 41);
    EXPECT_TRUE(analytics.skips.empty());
    // Only 41 s are left, so skipping 1000 stops at the current time. The record is marked
    // finished within this call, without waiting for Update().
    crafts.SkipTime(WorkshopId::MechanicCraft_Nails, 1000, true, true);
    EXPECT_EQ(crafts.GetCraftingItem(WorkshopId::MechanicCraft_Nails)->CraftDoneTime(), T0);
    EXPECT_TRUE(crafts.GetCraftingItem(WorkshopId::MechanicCraft_Nails)->IsCrafted());
    ASSERT_EQ(analytics.skips.size(), 1u);
    EXPECT_EQ(analytics.skips[0].ZoneName, "Craft");
    // The third argument of SkipTime picks this text: true reports "ads", false reports "gems".
    EXPECT_EQ(analytics.skips[0].Type, "ads");
    EXPECT_EQ(analytics.skips[0].Item, ItemId::Nail);
}

TEST_F(CraftModelTest, RemainingAmountCountsRunningCraftsAndNeverGoesNegative) {
    CraftModel& crafts = Model();
    Give(ItemId::Wood, 2);
    const ItemCraftRequirement wood{ItemId::Wood, 2, false};
    // Needed in all 2 x 3 = 6, less the 2 in stock, leaves 4.
    EXPECT_EQ(crafts.GetAmountRemaining(wood, ItemId::Nail, 3, false), 4);
    crafts.StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    EXPECT_EQ(crafts.GetAmountRemaining(wood, ItemId::Nail, 3, false), 4);  // 2 x (3 - 1) - 0
    Give(ItemId::Wood, 50);
    EXPECT_EQ(crafts.GetAmountRemaining(wood, ItemId::Nail, 3, false), 0);
    // A big batch: 5 metal per craft, 4 wood each.
    const ItemCraftRequirement batchWood{ItemId::Wood, 4, false};
    // Eleven Metal at 5 per batch round up to 3 batches, so 12 Wood are needed. The 50 in stock
    // cover that, and the surplus reads as 0.
    EXPECT_EQ(crafts.GetAmountRemaining(batchWood, ItemId::Metal, 11, true), 0);
    inventory->Remove(ItemId::Wood, 50, "Test");
    EXPECT_EQ(crafts.GetAmountRemaining(batchWood, ItemId::Metal, 11, true), 12);  // 3 batches
    // Nail has no big-crafter recipe, so there is no batch size to count with: the call logs an
    // error and answers 0.
    EXPECT_EQ(crafts.GetAmountRemaining(batchWood, ItemId::Nail, 1, true), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no big crafter found for Wood, Nail"));
}

TEST_F(CraftModelTest, TradedWorkshopsAreListedEveryTime) {
    CraftModel& crafts = Model();
    int changes = 0;
    Engine::Subscription counted(crafts.TradedWorkshopsChanged(), [&changes]() { ++changes; });
    EXPECT_FALSE(crafts.CheckWorkshopTraded(CrafterId::MechanicTrade, WorkshopId::MechanicTrade_Truck));
    crafts.AddTradedWorkshop(CrafterId::MechanicTrade, WorkshopId::MechanicTrade_Truck);
    crafts.AddTradedWorkshop(CrafterId::MechanicTrade, WorkshopId::MechanicTrade_Truck);
    EXPECT_TRUE(crafts.CheckWorkshopTraded(CrafterId::MechanicTrade, WorkshopId::MechanicTrade_Truck));
    // The list does not filter duplicates. The same workshop added twice is stored twice and
    // raises the change signal twice.
    EXPECT_EQ(crafts.SaveableData().TradersTradedWorkshops().find(CrafterId::MechanicTrade)->second.size(), 2u);
    EXPECT_EQ(changes, 2);
}

// Only a shovel of the catalogue is taken; the first tool is the level-1 main tool.
TEST_F(CraftModelTest, APickedUpShovelAndTheFirstToolAreAnnouncedAtTheirWorkbenches) {
    CraftModel& crafts = Model();
    Give(ItemId::Wood, 1);
    // Owning the item makes no difference, and neither does being a tool: both calls are refused
    // without touching the stock or raising an event.
    EXPECT_FALSE(crafts.PickupShovel(ItemId::Wood));
    EXPECT_FALSE(crafts.PickupShovel(ItemId::GatheringTool2));
    EXPECT_EQ(Have(ItemId::Wood), 1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(crafts.PickupShovel(ItemId::Shovel2));
    crafts.CraftAndClaimInitialTool();
    EXPECT_EQ(events, (std::vector<std::string>{"claimed Workbench_Shovel Shovel2 1", "claimed Workbench_Axe GatheringTool1 1"}));
}

// Works only for a crafter that already has a queue, since the slots are reached through a pointer
// that is null otherwise. An index past the end throws from at().
std::int64_t StartOf(const CraftModel& crafts, size_t index) {
    return crafts.GetCrafterSlots(CrafterId::KitchenFood)->_slots.at(index).CraftStartTime();
}

// Steak 300 s, soup 200 s, coffee 100 s at the kitchen's big crafter.
TEST_F(CraftModelTest, QueuedSlotsStartWhenThePreviousEnds) {
    CraftModel& crafts = Model();
    Give(ItemId::Wood, 20);
    crafts.AddPendingSlot(WorkshopId::KitchenFood_Steak, CrafterId::KitchenFood);
    EXPECT_EQ(Have(ItemId::Wood), 16);  // paid when queued
    crafts.AddPendingSlot(WorkshopId::KitchenFood_Soup, CrafterId::KitchenFood);
    EXPECT_EQ(StartOf(crafts, 0), T0);
    // The second slot starts where the first ends, 300 s later, and not at the time it was queued.
    EXPECT_EQ(StartOf(crafts, 1), T0 + 300);
    // Queuing only reserves and pays. The craft record appears when a frame finds a slot whose
    // start time has come.
    crafts.Update();
    ASSERT_NE(crafts.GetCraftingItem(WorkshopId::KitchenFood_Steak), nullptr);
    EXPECT_EQ(crafts.GetCraftingItem(WorkshopId::KitchenFood_Steak)->Count(), 5);
    // Five units, yet due after 300 s: the batch's duration is not multiplied by its size.
    EXPECT_EQ(crafts.GetCraftingItem(WorkshopId::KitchenFood_Steak)->CraftDoneTime(), T0 + 300);
    EXPECT_EQ(Have(ItemId::Wood), 15);  // the prepaid start takes nothing
    EXPECT_EQ(crafts.GetSlotState(0, CrafterId::KitchenFood, WorkshopId::KitchenFood_Steak), SlotState::InProgress);
    EXPECT_EQ(crafts.GetSlotState(1, CrafterId::KitchenFood, WorkshopId::KitchenFood_Soup), SlotState::Pending);
    EXPECT_EQ(crafts.GetSlotState(2, CrafterId::KitchenFood, WorkshopId::KitchenFood_CoffeeCup), SlotState::NotActive);

    // A running with 100 s left, B pending: C starts when B ends.
    Engine::Clock::Set(T0 + 200);
    crafts.AddPendingSlot(WorkshopId::KitchenFood_CoffeeCup, CrafterId::KitchenFood);
    // The pending soup runs from +300 to +500, so the coffee is placed at +500, although only 100
    // s of the steak are left at this moment.
    EXPECT_EQ(StartOf(crafts, 2), T0 + 500);
    EXPECT_TRUE(crafts.CheckInSlot(WorkshopId::KitchenFood_CoffeeCup));
    EXPECT_TRUE(crafts.CheckInSlot(ItemId::Plastic));
    EXPECT_FALSE(crafts.CheckInSlot(ItemId::Nail));
    EXPECT_TRUE(crafts.CheckHasAvailableSlot(CrafterId::KitchenFood));
}

TEST_F(CraftModelTest, AWorkshopWithoutABigCrafterRecipeIsNotQueued) {
    CraftModel& crafts = Model();
    int updates = 0;
    Engine::Subscription counted(crafts.SlotsUpdated(), [&updates]() { ++updates; });
    crafts.AddPendingSlot(WorkshopId::MechanicCraft_Nails, CrafterId::KitchenFood);
    // The queue is still null and not merely empty: a refused workshop does not even create an
    // entry for the crafter.
    EXPECT_EQ(crafts.GetCrafterSlots(CrafterId::KitchenFood), nullptr);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "MechanicCraft_Nails has no big-crafter recipe"));
}

// Closed for longer than the whole queue: the first frame starts and finishes every slot in order.
TEST_F(CraftModelTest, TheFirstFrameAfterAnAbsenceCatchesUpEverySlot) {
    CraftModel& crafts = Model();
    Give(ItemId::Wood, 20);
    for (WorkshopId workshop : {WorkshopId::KitchenFood_Steak, WorkshopId::KitchenFood_Soup, WorkshopId::KitchenFood_CoffeeCup})
        crafts.AddPendingSlot(workshop, CrafterId::KitchenFood);
    std::vector<std::string> states;
    Engine::Subscription changed(crafts.SlotStateChanged(), [&states](WorkshopId w, SlotState s) {
        states.push_back(WorkshopIdText(w) + " " + std::string(Brask::EnumName(s)));
    });
    // The queue would have ended at 300 + 200 + 100 = 600 s, so all three slots are overdue by
    // now.
    Engine::Clock::Set(T0 + 10'000);
    events.clear();
    crafts.Update();
    EXPECT_EQ(events, (std::vector<std::string>{"started KitchenFood_Steak Metal", "finished KitchenFood_Steak Metal",
                                                "started KitchenFood_Soup Fiber", "finished KitchenFood_Soup Fiber",
                                                "started KitchenFood_CoffeeCup Plastic",
                                                "finished KitchenFood_CoffeeCup Plastic"}));
    // Slots caught up in one frame announce Completed alone; no InProgress comes before it.
    EXPECT_EQ(states, (std::vector<std::string>{"KitchenFood_Steak Completed", "KitchenFood_Soup Completed",
                                                "KitchenFood_CoffeeCup Completed"}));
    // By the queue the soup was due at +500, but a craft finished while catching up carries the
    // time of the frame as its done time.
    EXPECT_EQ(crafts.GetCraftingItem(WorkshopId::KitchenFood_Soup)->CraftDoneTime(), T0 + 10'000);

    // A slot goes only once its craft was claimed; the ones behind keep their starts.
    crafts.ClaimCompletedSlot(0, CrafterId::KitchenFood);
    EXPECT_EQ(crafts.GetCrafterSlots(CrafterId::KitchenFood)->_slots.size(), 3u);
    crafts.ClaimCraftResult(WorkshopId::KitchenFood_Steak);
    crafts.ClaimCompletedSlot(0, CrafterId::KitchenFood);
    ASSERT_EQ(crafts.GetCrafterSlots(CrafterId::KitchenFood)->_slots.size(), 2u);
    EXPECT_EQ(StartOf(crafts, 0), T0 + 300);
    EXPECT_EQ(Have(ItemId::Metal), 5);
    // An index outside the queue is ignored.
    crafts.ClaimCompletedSlot(7, CrafterId::KitchenFood);
    EXPECT_EQ(crafts.GetCrafterSlots(CrafterId::KitchenFood)->_slots.size(), 2u);
}

TEST_F(CraftModelTest, ASkipPastTheEndShiftsTheSlotsByTheTimeThatWasLeft) {
    CraftModel& crafts = Model();
    Give(ItemId::Wood, 20);
    crafts.AddPendingSlot(WorkshopId::KitchenFood_Steak, CrafterId::KitchenFood);
    crafts.AddPendingSlot(WorkshopId::KitchenFood_Soup, CrafterId::KitchenFood);
    crafts.Update();
    Engine::Clock::Set(T0 + 270);
    // The steak has 30 s left, so only 30 of the requested 60 count. Both slots move by 30: the
    // steak from 0 to -30, the soup from 300 to 270, which is now, so it can follow at once.
    crafts.SkipTime(WorkshopId::KitchenFood_Steak, 60, false, true);
    EXPECT_TRUE(crafts.GetCraftingItem(WorkshopId::KitchenFood_Steak)->IsCrafted());
    EXPECT_EQ(StartOf(crafts, 0), T0 - 30);
    EXPECT_EQ(StartOf(crafts, 1), T0 + 270);
    ASSERT_EQ(analytics.skips.size(), 1u);
    EXPECT_EQ(analytics.skips[0].Type, "gems");
}

// The parameter is the repair flag handed to Model().
class CraftRepairTest : public CraftModelTest, public ::testing::WithParamInterface<int> {};

// A finished big-crafter craft that no slot names is claimed after loading, only while the flag is 1.
TEST_P(CraftRepairTest, AFinishedCraftMissingFromItsQueue) {
    {
        CraftModel& crafts = Model();
        // Due one second before now, so it counts as finished after loading. The steak record next
        // to it is due in 50 s and shows that a running craft is left alone.
        crafts.SaveableData().CraftingItems().insert_or_assign(
            WorkshopId::KitchenFood_Soup, CraftingItemSerializable(ItemId::Fiber, 2, T0 - 1, {}));
        crafts.SaveableData().CraftingItems().insert_or_assign(
            WorkshopId::KitchenFood_Steak, CraftingItemSerializable(ItemId::Metal, 5, T0 + 50, {}));
        // Indexing creates an empty queue for the crafter, so neither craft is named by a slot.
        crafts.SaveableData().BigCraftersSlotsData()[CrafterId::KitchenFood];
        SaveGroup(crafts.SaveableData());
    }
    Restart();
    CraftModel& crafts = Model(GetParam());
    const bool repaired = GetParam() == 1;
    // With the flag at 1 the record is gone and its 2 Fiber are in the inventory; with 0 the
    // record waits and nothing was granted.
    EXPECT_EQ(crafts.GetCraftingItem(WorkshopId::KitchenFood_Soup) == nullptr, repaired);
    EXPECT_EQ(Have(ItemId::Fiber), repaired ? 2 : 0);
    EXPECT_NE(crafts.GetCraftingItem(WorkshopId::KitchenFood_Steak), nullptr);  // still running
}

INSTANTIATE_TEST_SUITE_P(Craft, CraftRepairTest, ::testing::Values(1, 0),
                         [](const auto& info) { return info.param == 1 ? std::string("On") : std::string("Off"); });

TEST_F(CraftModelTest, ALoadedRecordWhoseTimePassedFinishesAgainInTheFirstFrame) {
    {
        CraftModel& crafts = Model();
        crafts.StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
        Engine::Clock::Set(T0 + 30);
        crafts.Update();
        SaveGroup(crafts.SaveableData());
    }
    Restart();
    CraftModel& crafts = Model();
    // The craft was marked finished before saving, but the mark is not there after loading. The
    // first frame sets it again from the done time, so handlers must accept a second "finished"
    // for the same craft.
    EXPECT_FALSE(crafts.GetCraftingItem(WorkshopId::MechanicCraft_Nails)->IsCrafted());
    events.clear();
    crafts.Update();
    EXPECT_EQ(events, (std::vector<std::string>{"finished MechanicCraft_Nails Nail"}));
}

}  // namespace CraftModelTestsLocal
}  // namespace CraftingTests
