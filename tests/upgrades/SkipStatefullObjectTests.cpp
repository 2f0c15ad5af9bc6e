/*
 * Checks the time-skip offer and window for an object that is found by GUID in the scene registry
 * and keeps its own timer. The fixture builds a real fire pit, starts its timer on a stopped clock
 * and records Gem changes and skip reports as short strings that tests compare whole. Small fakes
 * stand in for analytics, expeditions and adverts, so each test sets their state directly. Time
 * moves when a test advances the clock, and view models see it after a tick is raised by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "crafting/views/IExpeditionActivity.h"
#include "framework/RemoteGameConfig.h"
#include "hud/bar/ResourcesPanelViewModel.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "sdk/ads/IRewardedVideos.h"
#include "sdk/analytics/IUpgradeAnalytics.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/time/TimeModel.h"
#include "tests/crafting/IdleLootTestSupport.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/UpgradableObjectLevel.h"
#include "upgrades/skiptime/SkipStatefullObjectUpgradeTimeViewModel.h"
#include "upgrades/skiptime/SkipStatefullObjectUpgradeTimeWindowViewModel.h"

namespace UpgradesTests {
namespace SkipStatefullObjectTestsLocal {

using namespace Tundralis;
using Events = std::vector<std::string>;

constexpr std::int64_t T0 = 1'800'000'000;
const SerializableGuid PitGuid{std::string("7d1f0c3e-5b7a-4d38-9a51-0c2f3e4d5a6b")};

// Flattens a skip report into "zone type item amount", so one string comparison covers all four
// fields. Start and claim events are ignored.
struct Skips : IUpgradeAnalytics {
    void AddUpgradeStart(const UpgradeStartEvent&) override {}
    void AddUpgradeClaim(const UpgradeClaimEvent&) override {}
    void AddUpgradeTimeSkipped(const UpgradeTimeSkippedEvent& event) override {
        events.push_back(event.ZoneName + " " + event.Type + " " + event.Item + " " + std::to_string(event.Amount));
    }
    Events events;
};

struct Expeditions : Gameplay::Expeditions::IExpeditionActivity {
    bool IsExpeditionActive() const override { return active; }
    bool active = false;
};

// No video is ever ready here, yet showing one would at once count as watched. An offer that
// skipped the availability check would therefore move the done time and fail the advert test.
// Tests raise the availability event themselves.
struct Adverts : IRewardedVideos {
    bool IsRewardedVideoAvailable(std::string_view) const override { return false; }
    void ShowRewardedVideo(std::string_view, std::function<void(bool)> watched) override { watched(true); }
    Engine::Event<const std::string&, bool>& RewardedAdHasBecameAvailable() override { return availability; }
    Engine::Event<const std::string&, bool> availability;
};

// A two-state fire pit whose 1000-s timer started at T0, in a world with 45 Gems.
class SkipStatefullObjectTest : public ItemsTests::InventoryFixture {
protected:
    SkipStatefullObjectTest() {
        SceneObjectsRegistry::Clear();
        Engine::Clock::Set(T0);
        inventory = std::make_unique<InventoryModel>(LoadCatalogue(CraftingTests::IdleCatalogue), nullptr);
        inventory->LoadSync();
        // The 45 Gems are added before the subscription below, so the gems list starts empty and
        // holds just the changes a test causes.
        inventory->Add(ItemId::Gems, 45, "Test");
        changes = Engine::Subscription(inventory->ItemChanged, [this](ItemId id, int delta, const std::string& source) {
            if (id == ItemId::Gems) gems.push_back(std::to_string(delta) + " " + source);
        });
        root = Engine::GameObject::Create("FirePit");
        // Kept inactive until the id, states and settings are in place, so the component is
        // already configured when the object becomes active.
        root->SetActive(false);
        std::vector<UpgradableObjectLevel*> levels;
        for (int i = 0; i < 2; ++i)
            levels.push_back(Engine::GameObject::Create("State" + std::to_string(i), &root->GetTransform())
                                 ->AddComponent<UpgradableObjectLevel>());
        object = root->AddComponent<StateChangableObjectEntity>();
        object->SetUpgradableIdValue(UpgradableObjectId::FirePit1);
        object->SetStates(levels);
        object->SetupWithSettings(settings);
        root->SetActive(true);
        // A spawned object registers under a fresh GUID; the test names its own.
        SceneObjectsRegistry::IncludeGuidOwner<StateChangeableObject>(*PitGuid.Value, object);
        // Starts the timer, putting the done time at T0 + 1000. It relies on the clock and the
        // settings set above.
        object->UpgradeRequestedOnProgressState();
    }
    ~SkipStatefullObjectTest() override {
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    SkipTimeOfferContext Context() {
        SkipTimeOfferContext context;
        context.inventory = inventory.get();
        context.time = &time;
        context.adverts = &adverts;
        context.remote = &remote;
        // The resources panel has an inventory and a time source of its own in the context, so
        // both are filled in a second time.
        context.currencyPanel.inventory = inventory.get();
        context.currencyPanel.time = &time;
        return context;
    }
    // Defaults to the fixture's pit. The GUID picks the object whose timer is moved, while the id
    // is passed separately, so a test can vary either one. Callers dispose the offer before
    // letting it go.
    std::unique_ptr<SkipStatefullObjectUpgradeTimeViewModel> Offer(UpgradableObjectId id = UpgradableObjectId::FirePit1,
                                                                    const SerializableGuid& guid = PitGuid) {
        return std::make_unique<SkipStatefullObjectUpgradeTimeViewModel>(Context(), guid, id, &expeditions, &skips);
    }
    std::int64_t DoneTime() const { return object->ObjectData()->UpgradeDoneTime(); }

    StateChangeableObjectSettings settings{"Fire pit", 1000.0f, "Sprites/FirePit", {}};
    std::unique_ptr<InventoryModel> inventory;
    Engine::GameObject* root = nullptr;
    StateChangeableObject* object = nullptr;
    TimeModel time;
    Brask::RemoteGameConfig remote;
    Adverts adverts;
    Expeditions expeditions;
    Skips skips;
    Events gems;
    // Declared last so that it is destroyed first: its callback writes to gems and listens to the
    // inventory, and both must still exist until it is gone.
    Engine::Subscription changes;
};

struct PlacementCase {
    const char* name;
    bool onExpedition;
    UpgradableObjectId id;
    const char* placement;
};

// WithParamInterface adds just the parameter; the fixture already derives from the GoogleTest base
// class, and TestWithParam would bring in a second one.
class SkipStatefullPlacementTest : public SkipStatefullObjectTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SkipStatefullPlacementTest, ThePlacementIsFixedAtCreationByTheExpeditionAndTheObject) {
    expeditions.active = GetParam().onExpedition;
    auto offer = Offer(GetParam().id);
    // Flipped after creation, so an offer that looked at the expedition again on each call would
    // return the wrong placement.
    expeditions.active = !expeditions.active;
    EXPECT_EQ(offer->AdPlacement(), GetParam().placement);
    offer->Dispose();
}

// Away from an expedition even a chest gets the general placement; the object's id matters only
// once an expedition is active.
INSTANTIATE_TEST_SUITE_P(
    Placements, SkipStatefullPlacementTest,
    ::testing::Values(PlacementCase{"AtTheBase", false, UpgradableObjectId::LockedChest, "rew_SkipObjectUpgradeTime"},
                      PlacementCase{"AChestOnAnExpedition", true, UpgradableObjectId::LockedChest,
                                    "rew_SkipExpeditionChestTime"},
                      PlacementCase{"ABlockerOnAnExpedition", true, UpgradableObjectId::FirePit1,
                                    "rew_SkipExpeditionBlockerTime"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkipStatefullObjectTest, AGemSkipMovesTheObjectsOwnDoneTimeTaggedSkipCraftTimeAndReportedAsUpgradable) {
    auto offer = Offer();
    EXPECT_EQ(offer->PriceInGems(), 30);
    offer->TrySkipChunkForGems();
    // One chunk moves the done time from T0 + 1000 to T0 + 100, so 900 s are skipped for 30 Gems.
    EXPECT_EQ(DoneTime(), T0 + 100);
    EXPECT_EQ(gems, (Events{"-30 SkipCraftTime"}));
    EXPECT_EQ(skips.events, (Events{"Upgradable gems FirePit1 1"}));
    // The rest costs the remaining seconds' price and ends the timer at now, never before.
    offer->OnSecondsTick();
    // The tick comes before the price is read again. The prices fit one Gem per started 30 s: 900
    // s cost 30, and the remaining 100 s cost 4. The 15 Gems left from 45 cover that.
    EXPECT_EQ(offer->PriceInGems(), 4);
    offer->TrySkipChunkForGems();
    EXPECT_EQ(DoneTime(), T0);
    offer->Dispose();
}

TEST_F(SkipStatefullObjectTest, AnAdvertSkipOfTheRemoteSecondsIsReportedAsAds) {
    // The fraction is cut off, not rounded: 300.9 skips 300 s and gives T0 + 700, where 301 s
    // would give T0 + 699.
    remote.objectUpgradingSkipTimeForAd = 300.9f;
    auto offer = Offer();
    offer->HandleWatchAdButtonClick();
    // No video is ready: nothing is shown or skipped.
    EXPECT_EQ(DoneTime(), T0 + 1000);
    // Calls the skip directly, as a watched video would lead to no result with this fake. The
    // second argument marks it as an advert skip, which is reported as "ads".
    offer->SkipTime(offer->TimeToSkipForAd(), true);
    EXPECT_EQ(DoneTime(), T0 + 700);
    EXPECT_EQ(skips.events, (Events{"Upgradable ads FirePit1 1"}));
    offer->Dispose();
}

TEST_F(SkipStatefullObjectTest, APassedTimerOrAMissingObjectIsNeitherMovedNorReported) {
    auto offer = Offer();
    // The largest 64-bit value is far beyond the 1000 s left, so the done time is held at the
    // current time instead of landing in the past.
    offer->SkipTime(std::numeric_limits<std::int64_t>::max(), false);
    EXPECT_EQ(DoneTime(), T0) << "a huge skip stops at now";
    // Drops whatever the first skip reported, so the empty check at the end covers the skip on the
    // passed timer and the one on the missing object.
    skips.events.clear();
    offer->SkipTime(60, false);
    EXPECT_EQ(DoneTime(), T0);
    auto lost = Offer(UpgradableObjectId::FirePit1, SerializableGuid{std::string("no-such-object")});
    lost->SkipTime(60, true);
    EXPECT_TRUE(skips.events.empty());
    offer->Dispose();
    lost->Dispose();
}

TEST_F(SkipStatefullObjectTest, TheLoadingIndicatorWaitsForTheFirstReportOfItsPlacement) {
    auto offer = Offer();
    EXPECT_FALSE(offer->IsAdLoadingVisible().Value()) << "no advert is ready, yet this kind does not ask at creation";
    // A report for another placement must leave the indicator alone; the next one names the
    // offer's own placement and turns it on.
    adverts.availability.Raise("rew_SkipIdleLootTime", false);
    EXPECT_FALSE(offer->IsAdLoadingVisible().Value());
    adverts.availability.Raise("rew_SkipObjectUpgradeTime", false);
    EXPECT_TRUE(offer->IsAdLoadingVisible().Value());
    offer->Dispose();
}

TEST_F(SkipStatefullObjectTest, TheWindowReadsTheDurationEachFrameLeavesGemsOutOfItsPanelAndHidesWhenNoTimeIsLeft) {
    int hides = 0;
    SkipStatefullObjectUpgradeTimeWindowViewModel window(Context(), [&] { ++hides; }, PitGuid,
                                                         UpgradableObjectId::FirePit1, &expeditions, &skips);
    ASSERT_NE(window.SkipTimeViewModel(), nullptr);
    EXPECT_FLOAT_EQ(window.Progress().Value(), 0.0f);
    EXPECT_EQ(window.TimeLeft().Value(), "16m 40s");
    auto panel = window.ResourcesPanelViewModel();
    ASSERT_NE(panel, nullptr);
    // Gems, held here, is the catalogue's one currency the other kinds' panels show.
    EXPECT_TRUE(panel->StaticItemViewModels().empty());

    // Halfway through the 1000 s the window shows 0.5 and 500 s, which is 8m 20s. It is refreshed
    // by the frame tick from the context's time source, so each advance of the clock needs a raise
    // before the values are read.
    Engine::Clock::Advance(500);
    time.FrameTick.Raise(1);
    EXPECT_FLOAT_EQ(window.Progress().Value(), 0.5f);
    EXPECT_EQ(window.TimeLeft().Value(), "8m 20s");
    Engine::Clock::Advance(500);
    time.FrameTick.Raise(2);
    EXPECT_EQ(hides, 1);
    window.Dispose();
}

// The hide callback runs during construction, so whatever it captures must be ready before the
// window is created. Both child view models still exist afterwards and can be read without a null
// check.
TEST_F(SkipStatefullObjectTest, AWindowOverAMissingObjectBuildsItsOfferAndPanelThenHidesAtOnce) {
    int hides = 0;
    SkipStatefullObjectUpgradeTimeWindowViewModel window(Context(), [&] { ++hides; },
                                                         SerializableGuid{std::string("no-such-object")},
                                                         UpgradableObjectId::FirePit1, &expeditions, &skips);
    EXPECT_EQ(hides, 1);
    EXPECT_NE(window.SkipTimeViewModel(), nullptr);
    EXPECT_NE(window.ResourcesPanelViewModel(), nullptr);
    window.Dispose();
}

}  // namespace SkipStatefullObjectTestsLocal
}  // namespace UpgradesTests
