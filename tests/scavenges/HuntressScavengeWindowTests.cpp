/*
 * Runs the view model of a hunt's section against a real delivery model and inventory on a pinned
 * clock, while icon flights and skip windows are replaced by recorders. A test starts a delivery,
 * moves time on, and compares the section's observable values with the recorded flights, skip
 * requests and inventory changes. Time reaches the code by two routes, the delivery model's own
 * tick and the second event of the time model, and their order decides whether a claim can
 * succeed. The fixture owns the models and recorders, and the context only points at them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/ISkipTimeWindows.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "scavenges/huntress/HuntressScavengeWindowContext.h"
#include "scavenges/huntress/HuntressScavengeWindowInProgressViewModel.h"
#include "spine/time/TimeModel.h"
#include "tests/items/ItemsTestSupport.h"

namespace ScavengesTests {
namespace HuntressScavengeWindowTestsLocal {

using namespace Tundralis;
using Strings = std::vector<std::string>;

constexpr std::int64_t HuntT0 = 1'800'000'000;
const SerializableGuid Huntress("6f1c1a52-6a55-4d7e-9a8b-0f3f9d3c2a11");
const SerializableGuid Mailman("0b2a9f0e-77c1-4b8e-8d51-3f8a0c6e5d22");

const char* const HuntCatalogue = R"({
    "_resources": [
        {"_id": "Wood", "_namePlural": "Wood", "_icon": "Sprites/Items/Wood"},
        {"_id": "Metal", "_namePlural": "Metal", "_icon": "Sprites/Items/Metal"},
        {"_id": "Fuel", "_namePlural": "Fuel", "_icon": "Sprites/Items/Fuel"}]
})";

struct HuntFlights : IItemsPanelFlights {
    void StartFlightToItemsPanel(ItemId id, int count, glm::vec3 origin, int maxIcons) override {
        // Only the whole part of x is recorded, so icons are placed at whole x positions: an
        // origin of 7.0 reads as "from 7".
        flown.push_back(ItemIdText(id) + " x" + std::to_string(count) + " from " + std::to_string(static_cast<int>(origin.x)) +
                        " max " + std::to_string(maxIcons));
    }
    Strings flown;
};

struct HuntSkips : ISkipTimeWindows {
    void ShowCraftSkip(WorkshopId) override { asked.push_back("craft"); }
    void ShowIdleLootSkip(IdleLootGeneratorGroupId) override { asked.push_back("idle loot"); }
    void ShowLootDeliverySkip(const SerializableGuid& id) override {
        asked.push_back(id == Huntress ? "huntress" : "other delivery");
    }
    Strings asked;
};

// The huntress's delivery on a pinned clock, with the window's collaborators recorded.
class HuntressWindowFixture : public ItemsTests::InventoryFixture {
protected:
    HuntressWindowFixture() {
        // The clock is pinned before the models load, so nothing they read from it depends on the
        // real time.
        Engine::Clock::Set(HuntT0);
        items = LoadCatalogue(HuntCatalogue);
        inventory = std::make_unique<InventoryModel>(items, nullptr);
        inventory->LoadSync();
        // Subscribed after the inventory has loaded, so changes holds only what a test causes.
        added = Engine::Subscription(inventory->ItemChanged, [this](ItemId id, int delta, const std::string& source) {
            changes.push_back(ItemIdText(id) + " " + std::to_string(delta) + " " + source);
        });
        deliveries = std::make_unique<LootDeliveryGeneratorModel>(*inventory, LootDeliveryGeneratorModel::Collaborators{});
        deliveries->LoadSync();
        context.deliveries = deliveries.get();
        context.time = &time;
        context.inventory = inventory.get();
        context.items = items;
        context.flights = &flights;
        context.skipWindows = &skips;
    }
    ~HuntressWindowFixture() override {
        // The clock is shared by the whole process, so it must go back to device time or later
        // tests would run on the pinned one.
        deliveries->Dispose();
        Engine::Clock::UseDeviceClock();
    }

    // The clock moves on, the delivery model ticks, then the window's second.
    void Pass(std::int64_t seconds) {
        // The clock jumps once and a single second is raised however long the step, so progress
        // has to come from the clock and not from counting ticks.
        Engine::Clock::Advance(static_cast<double>(seconds));
        deliveries->OnSecondsTick();
        time.SecondsTick.Raise(1);
    }
    Engine::Image* Icon(const char* name, float x) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition({x, 0, 0});
        return object->AddComponent<Engine::Image>();
    }

    const ItemsSettings* items = nullptr;
    // Declared before deliveries, which is built on a reference to it, so that the inventory is
    // destroyed after the delivery model.
    std::unique_ptr<InventoryModel> inventory;
    std::unique_ptr<LootDeliveryGeneratorModel> deliveries;
    TimeModel time;
    HuntFlights flights;
    HuntSkips skips;
    HuntressScavengeWindowContext context;
    Engine::Subscription added;
    Strings changes;
};

// ---- the running hunt's section ----

struct RunState {
    bool visible, skip, claim, completed;
    float progress;
    std::string timeLeft;
    // The floats are compared exactly. That works because the expected values 0, 0.25, 0.5 and 1
    // have exact binary forms.
    bool operator==(const RunState&) const = default;
    // gtest finds this by argument-dependent lookup and prints the named fields when a comparison
    // fails.
    friend void PrintTo(const RunState& s, std::ostream* out) {
        *out << "visible " << s.visible << " skip " << s.skip << " claim " << s.claim << " completed " << s.completed
             << " progress " << s.progress << " '" << s.timeLeft << "'";
    }
};

RunState StateOf(HuntressScavengeWindowInProgressViewModel& section) {
    // The order must match the fields of RunState: four bools stand side by side, so a swap would
    // still compile.
    return {section.IsVisible().Value(),         section.IsSkipButtonVisible().Value(),
            section.IsClaimButtonVisible().Value(), section.IsCompletedStateVisible().Value(),
            section.Progress().Value(),          section.TimeLeftText().Value()};
}

TEST_F(HuntressWindowFixture, TheSectionShowsWhenTheHuntStartsAndFollowsItToTheClaim) {
    // Built before the hunt, so the section has to learn of the start from the model while it is
    // already alive.
    HuntressScavengeWindowInProgressViewModel section(context, Huntress);
    EXPECT_FALSE(section.IsVisible().Value()) << "no hunt yet";

    ASSERT_TRUE(deliveries->StartGenerating(Huntress, 100, {{ItemId::Wood, 12}}));
    EXPECT_EQ(StateOf(section), (RunState{true, true, false, false, 0.0f, "1m 40s"}));
    Pass(50);
    EXPECT_EQ(StateOf(section), (RunState{true, true, false, false, 0.5f, "50s"}));
    Pass(50);
    // At the end the skip button gives way to the claim button, and the section stays visible
    // until the claim.
    EXPECT_EQ(StateOf(section), (RunState{true, false, true, true, 1.0f, "0s"}));

    Engine::Image* woodIcon = Icon("WoodCell", 7.0f);
    // Metal has a cell but is not in the reward, so it must not fly. Wood leaves from its own cell
    // at 7, and the full count of 12 is passed on beside the icon limit of 10.
    section.OnClaimButtonClick({{ItemId::Metal, Icon("MetalCell", 3.0f)}, {ItemId::Wood, woodIcon}});
    EXPECT_EQ(flights.flown, (Strings{"Wood x12 from 7 max 10"}));
    EXPECT_EQ(changes, (Strings{"Wood 12 LootDeliveryReward"}));
    EXPECT_FALSE(section.IsVisible().Value());
}

TEST_F(HuntressWindowFixture, OpenedDuringAHuntTheSectionShowsAtOnceAndAnotherSourcesEventsChangeNothing) {
    ASSERT_TRUE(deliveries->StartGenerating(Huntress, 100, {{ItemId::Wood, 12}}));
    Pass(25);
    // The start came before the section existed, so its state must be read on construction: 25 of
    // 100 seconds gives 0.25 with 75 seconds left.
    HuntressScavengeWindowInProgressViewModel section(context, Huntress);
    EXPECT_EQ(StateOf(section), (RunState{true, true, false, false, 0.25f, "1m 15s"}));

    ASSERT_TRUE(deliveries->StartGenerating(Mailman, 10, {{ItemId::Metal, 1}}));
    // Skipping 100 seconds of a 10 second delivery finishes it, which lets the claim below
    // succeed.
    deliveries->SkipTime(Mailman, 100, false);
    ASSERT_TRUE(deliveries->Claim(Mailman));
    EXPECT_EQ(StateOf(section), (RunState{true, true, false, false, 0.25f, "1m 15s"}));
}

TEST_F(HuntressWindowFixture, AClaimTappedBeforeTheDeliveryIsMarkedDoneFliesNothingAndKeepsTheSection) {
    HuntressScavengeWindowInProgressViewModel section(context, Huntress);
    ASSERT_TRUE(deliveries->StartGenerating(Huntress, 100, {{ItemId::Wood, 12}}));
    // Only the clock moves here, without the model's tick. The section already looks completed
    // while the model still refuses the claim.
    Engine::Clock::Advance(100.0);
    time.SecondsTick.Raise(1);  // the window's second comes before the model's
    ASSERT_TRUE(section.IsCompletedStateVisible().Value());
    section.OnClaimButtonClick({{ItemId::Wood, Icon("WoodCell", 7.0f)}});
    EXPECT_TRUE(flights.flown.empty()) << "nothing was claimed, so nothing may fly";
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(section.IsVisible().Value());

    deliveries->OnSecondsTick();
    section.OnClaimButtonClick({});
    EXPECT_TRUE(flights.flown.empty()) << "an item without a cell flies nothing";
    EXPECT_EQ(changes, (Strings{"Wood 12 LootDeliveryReward"})) << "the claim still happens";
    EXPECT_FALSE(section.IsVisible().Value());
}

TEST_F(HuntressWindowFixture, AClaimMadeElsewhereHidesTheSectionAndSkipAsksForTheHuntressesSkipWindow) {
    HuntressScavengeWindowInProgressViewModel section(context, Huntress);
    ASSERT_TRUE(deliveries->StartGenerating(Huntress, 100, {{ItemId::Wood, 12}}));
    section.OnSkipTimeButtonClick();
    EXPECT_EQ(skips.asked, (Strings{"huntress"}));
    // Neither the clock nor the second event moves, so the section must react to the skip itself.
    deliveries->SkipTime(Huntress, 100, true);
    EXPECT_EQ(StateOf(section), (RunState{true, false, true, true, 1.0f, "0s"})) << "a skip that finishes shows the claim";
    ASSERT_TRUE(deliveries->Claim(Huntress));
    EXPECT_FALSE(section.IsVisible().Value());
    EXPECT_FALSE(section.IsClaimButtonVisible().Value());
}

TEST_F(HuntressWindowFixture, ADisposedSectionNoLongerFollowsTheHunt) {
    HuntressScavengeWindowInProgressViewModel section(context, Huntress);
    section.Dispose();
    ASSERT_TRUE(deliveries->StartGenerating(Huntress, 100, {{ItemId::Wood, 12}}));
    Pass(50);
    // A live section would be visible at 0.5 by now, as in the first test.
    EXPECT_FALSE(section.IsVisible().Value());
    EXPECT_EQ(section.Progress().Value(), 0.0f);
}

}  // namespace HuntressScavengeWindowTestsLocal
}  // namespace ScavengesTests
