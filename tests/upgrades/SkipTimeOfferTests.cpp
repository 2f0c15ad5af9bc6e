/*
 * Checks how a time-skip offer prices, shows and performs its skips, first through a bare offer
 * with chosen seconds, then through the craft and idle-loot kinds and their windows. The fixture's
 * context carries the inventory, adverts, remote config and shop callback into an offer. A test
 * places the timer relative to the shared game clock, then clicks, advances the clock or raises
 * events, and reads back gems, recorded skips and shown values. After moving the clock, it must
 * tick the offer or update the window before it reads a refreshed text, progress or visibility.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICompletionTimeProvider.h"
#include "framework/RemoteGameConfig.h"
#include "sdk/ads/IRewardedVideos.h"
#include "tests/crafting/IdleLootTestSupport.h"
#include "upgrades/skiptime/SkipCraftTimeViewModel.h"
#include "upgrades/skiptime/SkipIdleLootTimeViewModel.h"
#include "upgrades/skiptime/SkipTimeViewModelBase.h"
#include "upgrades/skiptime/SkipTimeWindowViewModels.h"

namespace UpgradesTests {
namespace SkipTimeOfferTestsLocal {

using namespace Tundralis;
using CraftingTests::IdleT0;
using Events = std::vector<std::string>;

const std::string Chunk15 = "SKIP <color=#42D78C><lowercase>15m</lowercase></color>";
const std::string NowText = "SKIP <color=#42D78C>NOW</color>";

// A completion time under the test's control. doneTime is an absolute UTC second, not a duration,
// and the offer holds the timer by reference, so moving it affects an offer already built.
struct Timer : ICompletionTimeProvider {
    std::int64_t GetCompletionTimeStamp() const override { return doneTime; }
    std::int64_t doneTime = 0;
};

// A timer kind with the seconds the test chooses, recording its skips.
class TestOffer final : public SkipTimeViewModelBase {
public:
    TestOffer(SkipTimeOfferContext context, Timer& timer, std::int64_t forAd, std::int64_t forGems, bool skipAll,
              Events& skips)
        : SkipTimeViewModelBase(std::move(context), timer), _timer(timer), _forAd(forAd), _forGems(forGems),
          _skipAll(skipAll), _skips(skips) {
        // Start runs here and not in the base constructor because the overrides below read fields
        // of this class, which are not yet set while the base is being constructed.
        Start();
    }
    std::string AdPlacement() const override { return "rew_Test"; }
    std::int64_t TimeToSkipForAd() const override { return _forAd; }
    std::int64_t TimeToSkipForGems() const override { return _forGems; }
    bool CanSkipAllForGems() const override { return _skipAll; }
    void SkipTime(std::int64_t seconds, bool withAds) override {
        _skips.push_back(std::to_string(seconds) + (withAds ? " ads" : " gems"));
        // The skip really moves the timer, so later prices and texts follow it. The floor at the
        // present keeps a 900 s skip with 100 s left from putting the end in the past.
        _timer.doneTime = std::max(_timer.doneTime - seconds, Engine::Clock::UtcNowSeconds());
    }

private:
    Timer& _timer;
    std::int64_t _forAd;
    std::int64_t _forGems;
    bool _skipAll;
    Events& _skips;
};

struct FakeAdverts : IRewardedVideos {
    bool IsRewardedVideoAvailable(std::string_view placement) const override { return ready && placement == "rew_Test"; }
    void ShowRewardedVideo(std::string_view placement, std::function<void(bool)> watched) override {
        shown.push_back(std::string(placement));
        pending = std::move(watched);
    }
    Engine::Event<const std::string&, bool>& RewardedAdHasBecameAvailable() override { return availability; }
    void Finish(bool watched) {
        // The callback leaves the field before it runs, so one that shows another advert can store
        // its own callback in pending without touching the one being executed.
        auto done = std::move(pending);
        if (done) done(watched);
    }
    bool ready = false;
    Events shown;
    std::function<void(bool)> pending;
    Engine::Event<const std::string&, bool> availability;
};

class SkipOfferTest : public CraftingTests::IdleLootFixture {
protected:
    SkipTimeOfferContext Context() {
        SkipTimeOfferContext context;
        context.inventory = inventory.get();
        context.adverts = &adverts;
        context.remote = &remote;
        context.openGemsShop = [this] { shops.push_back("gems shop"); };
        context.gemsIcon = "Sprites/Items/Gems";
        return context;
    }
    // Builds an offer whose timer ends secondsLeft from now; a negative value gives a timer
    // already passed. A second call destroys the earlier offer, so references returned before it
    // dangle. The timer is shared and moves as well.
    TestOffer& Offer(std::int64_t secondsLeft, std::int64_t forGems = 900, bool skipAll = false, std::int64_t forAd = 900) {
        timer.doneTime = Now() + secondsLeft;
        offer = std::make_unique<TestOffer>(Context(), timer, forAd, forGems, skipAll, skips);
        return *offer;
    }
    int Gems() const { return inventory->GetAmount(ItemId::Gems); }

    Brask::RemoteGameConfig remote;
    FakeAdverts adverts;
    Timer timer;
    Events skips;
    Events shops;
    // Declared last so that it is destroyed first, while the timer, adverts, config and records it
    // refers to still exist.
    std::unique_ptr<TestOffer> offer;
};

// ---- prices ----

struct PriceCase {
    const char* name;
    float gemsPerMinute;
    std::int64_t secondsLeft;
    std::int64_t chunk;
    int chunkPrice;
    int skipAllPrice;
};

class SkipPriceTest : public SkipOfferTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(SkipPriceTest, PricesFollowTheRateInSinglePrecision) {
    // The rate is set before the offer is built, because no tick follows that could refresh a
    // price taken at construction.
    remote.skipTimePriceInGemsMinute = GetParam().gemsPerMinute;
    TestOffer& skip = Offer(GetParam().secondsLeft, GetParam().chunk);
    EXPECT_EQ(skip.PriceInGems(), GetParam().chunkPrice);
    EXPECT_EQ(skip.SkipAllPriceInGems(), GetParam().skipAllPrice);
    EXPECT_EQ(skip.SkipForGemsPriceViewModel().PriceText().Value(), std::to_string(GetParam().chunkPrice));
    EXPECT_EQ(skip.SkipAllForGemsPriceViewModel().PriceText().Value(), std::to_string(GetParam().skipAllPrice));
}

// A full chunk rounds to the nearest gem with halves to even, so 7.5 gives 8 and 10.5 gives 10.
// Skip-all, and a chunk longer than the time left, round up: 1000 s at 2 per minute are 33.3, so
// 34. As a float 2/60 lies slightly above 1/30, so 900 s come to just over 30: 30 to the nearest,
// 31 rounded up. For the same reason 600 s cost 21. Computing in double would change these
// results.
INSTANTIATE_TEST_SUITE_P(
    Prices, SkipPriceTest,
    ::testing::Values(PriceCase{"AChunkOfNineHundredSecondsCostsThirty", 2.0f, 1000, 900, 30, 34},
                      PriceCase{"ExactlyTheChunkLeftUsesTheChunkRuleWhileSkipAllRoundsUp", 2.0f, 900, 900, 30, 31},
                      PriceCase{"SixHundredSecondsLeftCostTwentyOneNotTwenty", 2.0f, 600, 900, 21, 21},
                      PriceCase{"SevenAndAHalfRoundsToEight", 1.5f, 300, 300, 8, 8},
                      PriceCase{"TenAndAHalfRoundsToTen", 1.5f, 420, 420, 10, 11},
                      PriceCase{"ANegativeRateCostsNothing", -2.0f, 1000, 900, 0, 0},
                      PriceCase{"ANaNRateCostsNothing", std::nanf(""), 1000, 900, 0, 0},
                      PriceCase{"APassedTimerCostsNothing", 2.0f, -100, 900, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Remote values arrive as floats, and converting NaN or 1e30 straight to a 64-bit integer is
// undefined behaviour in C++, so the bounds have to be applied before the conversion.
TEST(SkipRemoteSeconds, RemoteSecondsAreTruncatedClampedAtZeroAndSaturated) {
    EXPECT_EQ(SkipTimeViewModelBase::RemoteSeconds(900.9f), 900);
    EXPECT_EQ(SkipTimeViewModelBase::RemoteSeconds(-60.0f), 0);
    EXPECT_EQ(SkipTimeViewModelBase::RemoteSeconds(std::nanf("")), 0);
    EXPECT_EQ(SkipTimeViewModelBase::RemoteSeconds(1e30f), std::numeric_limits<std::int64_t>::max());
}

// ---- texts ----

TEST_F(SkipOfferTest, TextsShowTheChunkInMinutesUntilLessThanAChunkIsLeft) {
    // The two chunks differ on purpose: 90 s is 1.5 minutes and stays below the 800 s left later,
    // so the tick turns just the advert's text to NOW.
    TestOffer& skip = Offer(1000, 90, false, 900);
    EXPECT_EQ(skip.SkipForAdText().Value(), Chunk15);
    EXPECT_EQ(skip.SkipForGemsText().Value(), "SKIP <color=#42D78C><lowercase>1.5m</lowercase></color>");
    Engine::Clock::Advance(200);  // 800 s left: less than the advert's chunk
    skip.OnSecondsTick();
    EXPECT_EQ(skip.SkipForAdText().Value(), NowText);
    EXPECT_NE(skip.SkipForGemsText().Value(), NowText);
}

// ---- visibility and variants ----

TEST_F(SkipOfferTest, TheOfferHidesOnTheTickAfterTheTimerPassed) {
    TestOffer& skip = Offer(2);
    EXPECT_TRUE(skip.IsVisible().Value());
    Engine::Clock::Advance(2);
    skip.OnSecondsTick();
    EXPECT_FALSE(skip.IsVisible().Value());
}

// Under the config's default variant the balance decides which button shows. The switch comes from
// the inventory change itself: no tick and no new offer lie between adding the gem and the checks.
TEST_F(SkipOfferTest, VariantOneShowsTheAdvertWithoutGemsAndSwitchesOnTheFirstGem) {
    TestOffer& skip = Offer(1000);
    EXPECT_FALSE(skip.IsSkipForGemsVisible().Value());
    EXPECT_TRUE(skip.IsSkipForAdVisible().Value());
    inventory->Add(ItemId::Gems, 1, "Test");
    EXPECT_TRUE(skip.IsSkipForGemsVisible().Value());
    EXPECT_FALSE(skip.IsSkipForAdVisible().Value());

    // Variant 0 shows both buttons, here with the one gem still owned. Building this offer
    // destroys the first, so skip must not be used below.
    remote.skipTimeButtonsVariant = 0;
    TestOffer& both = Offer(1000);
    EXPECT_TRUE(both.IsSkipForGemsVisible().Value());
    EXPECT_TRUE(both.IsSkipForAdVisible().Value());
}

TEST_F(SkipOfferTest, SkipAllShowsOnlyForAKindThatAllowsItWhileTheRemoteSwitchIsOn) {
    EXPECT_FALSE(Offer(1000, 900, false).IsSkipAllForGemsVisible().Value());
    EXPECT_TRUE(Offer(1000, 900, true).IsSkipAllForGemsVisible().Value());
    remote.skipAllWithGemsEnabled = 0;
    EXPECT_FALSE(Offer(1000, 900, true).IsSkipAllForGemsVisible().Value());
}

// ---- the gem path ----

TEST_F(SkipOfferTest, ABalanceEqualToThePriceBuysTheChunk) {
    inventory->Add(ItemId::Gems, 30, "Test");
    // Drops the record of the gems just granted, so that the list compared below holds nothing but
    // the charge.
    added.clear();
    TestOffer& skip = Offer(1000);
    skip.SkipForGemsPriceViewModel().HandleClick();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(added, (Events{"Gems -30 SkipCraftTime"}));
    EXPECT_EQ(skips, (Events{"900 gems"}));
    EXPECT_EQ(skip.PriceInGems(), 4);  // 100 s left now: the chunk costs what is left
    EXPECT_TRUE(shops.empty());
}

TEST_F(SkipOfferTest, TooFewGemsOpenTheShopAndChangeNothing) {
    inventory->Add(ItemId::Gems, 29, "Test");
    TestOffer& skip = Offer(1000);
    skip.TrySkipChunkForGems();
    EXPECT_EQ(Gems(), 29);
    EXPECT_TRUE(skips.empty());
    EXPECT_EQ(shops, (Events{"gems shop"}));
}

// 1000 s at 2 gems per minute are 33.3, rounded up to 34, and the skip covers the full 1000 s
// instead of the 900 s chunk.
TEST_F(SkipOfferTest, SkipAllBuysTheWholeRestAtItsPrice) {
    inventory->Add(ItemId::Gems, 50, "Test");
    TestOffer& skip = Offer(1000, 900, true);
    skip.SkipAllForGemsPriceViewModel().HandleClick();
    EXPECT_EQ(Gems(), 50 - 34);
    EXPECT_EQ(skips, (Events{"1000 gems"}));
}

// No tick runs between the end of the timer and the purchase, so the purchase must look at the
// clock itself. Thirty gems would cover the price, so the balance is not what stops it.
TEST_F(SkipOfferTest, ATimerThatEndedBeforeTheChargeCostsNothing) {
    inventory->Add(ItemId::Gems, 30, "Test");
    TestOffer& skip = Offer(1);
    Engine::Clock::Advance(1);  // the price was set, then the timer ended
    skip.TrySkipChunkForGems();
    EXPECT_EQ(Gems(), 30);
    EXPECT_TRUE(skips.empty());
    EXPECT_TRUE(shops.empty());
}

// ---- the advert path ----

TEST_F(SkipOfferTest, TheAdvertSkipsOnlyWhenReadyAndWatched) {
    // With 2000 s left and 600 s per advert, one watched advert leaves 1400 s, so the offer is
    // still running for the last click below.
    TestOffer& skip = Offer(2000, 900, false, 600);
    EXPECT_TRUE(skip.IsAdLoadingVisible().Value());
    skip.HandleWatchAdButtonClick();
    EXPECT_TRUE(adverts.shown.empty());

    // Availability is announced per placement; news about another one must leave the loading mark
    // in place.
    adverts.availability.Raise("rew_Other", true);
    EXPECT_TRUE(skip.IsAdLoadingVisible().Value());
    adverts.ready = true;
    adverts.availability.Raise("rew_Test", true);
    EXPECT_FALSE(skip.IsAdLoadingVisible().Value());

    skip.HandleWatchAdButtonClick();
    // Closing the advert early skips nothing but leaves the button usable, which is why two
    // showings are recorded for one skip.
    adverts.Finish(false);
    EXPECT_TRUE(skips.empty());
    skip.HandleWatchAdButtonClick();
    adverts.Finish(true);
    EXPECT_EQ(skips, (Events{"600 ads"}));
    EXPECT_EQ(adverts.shown, (Events{"rew_Test", "rew_Test"}));

    skip.HandleWatchAdButtonClick();
    skip.Dispose();
    adverts.Finish(true);  // an answer after the window closed does nothing
    EXPECT_EQ(skips.size(), 1u);
}

// ---- the craft kind ----

struct CraftKindCase {
    const char* name;
    WorkshopId workshop;
    const char* placement;
    std::int64_t forAd;
    std::int64_t forGems;
};

class SkipCraftKindTest : public SkipOfferTest, public ::testing::WithParamInterface<CraftKindCase> {};

// Each remote field gets its own number, so reading the wrong one shows up in the result. The
// shovel's gem seconds are -5 and must come out as 0.
TEST_P(SkipCraftKindTest, TheToolWorkbenchesHaveTheirOwnPlacementAndSeconds) {
    remote.craftSkipTimeForAd = 100;
    remote.craftSkipTimeForTicket = 110;
    remote.gatheringToolUpgradeSkipTimeForAd = 200;
    remote.gatheringToolUpgradeSkipTimeForTicket = 210;
    remote.shovelToolUpgradeSkipTimeForAd = 300;
    remote.shovelToolUpgradeSkipTimeForTicket = -5;
    CraftSettings recipes;
    recipes.RebuildLookups();
    CraftModel crafts(recipes, *inventory, {});
    SkipCraftTimeViewModel skip(Context(), GetParam().workshop, crafts);
    EXPECT_EQ(skip.AdPlacement(), GetParam().placement);
    EXPECT_EQ(skip.TimeToSkipForAd(), GetParam().forAd);
    EXPECT_EQ(skip.TimeToSkipForGems(), GetParam().forGems);
    EXPECT_FALSE(skip.IsVisible().Value());  // no craft runs there

    int hides = 0;
    SkipCraftTimeWindowViewModel window(Context(), [&] { ++hides; }, GetParam().workshop, crafts);
    // With no craft running, the window asks to be hidden while it is still being constructed, so
    // hides has to exist before the window does.
    EXPECT_EQ(hides, 1);
    EXPECT_NE(window.SkipTimeViewModel(), nullptr);  // the craft kind builds its offer first
    window.Dispose();
    skip.Dispose();
}

INSTANTIATE_TEST_SUITE_P(
    Workshops, SkipCraftKindTest,
    ::testing::Values(CraftKindCase{"Crafts", WorkshopId::MechanicCraft_Nails, "rew_SkipCraftTime", 100, 110},
                      CraftKindCase{"TheAxeWorkbench", WorkshopId::Workbench_Axe, "rew_SkipToolUpgradeTime", 200, 210},
                      CraftKindCase{"TheShovelWorkbenchWithANegativeChunk", WorkshopId::Workbench_Shovel,
                                    "rew_SkipShovelUpgradeTime", 300, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the idle-loot kind and window ----

class IdleLootSkipTest : public SkipOfferTest {
protected:
    IdleLootSkipTest() {
        WaterGroup(1200, 12);
        Make().StartGenerating(IdleLootGeneratorGroupId::Water);
    }
};

// The cycle would end at IdleT0 + 1200, and the 900 s chunk moves that to IdleT0 + 300. The charge
// carries the craft tag for this kind too, so the inventory record alone can't tell them apart;
// the analytics entry names IdleLoot.
TEST_F(IdleLootSkipTest, TheGemChunkMovesTheGroupsDoneTimeAndIsTaggedSkipCraftTime) {
    inventory->Add(ItemId::Gems, 40, "Test");
    added.clear();
    SkipIdleLootTimeViewModel skip(Context(), IdleLootGeneratorGroupId::Water, *model);
    EXPECT_EQ(skip.AdPlacement(), "rew_SkipIdleLootTime");
    skip.TrySkipChunkForGems();
    EXPECT_EQ(model->GetGeneratorGroup(IdleLootGeneratorGroupId::Water)->DoneTime(), IdleT0 + 300);
    EXPECT_EQ(added, (Events{"Gems -30 SkipCraftTime"}));
    EXPECT_EQ(analytics.skips, (Events{"IdleLoot gems IdleLoot 1"}));
    skip.Dispose();
}

// Progress is elapsed time over the 1200 s cycle: 900 / 1200 = 0.75 with 300 s, or 5m 0s, left. At
// 1200 s the window asks once to be hidden, and further updates must not repeat the request.
TEST_F(IdleLootSkipTest, TheWindowFollowsTheCycleAndHidesOnceItIsFull) {
    int hides = 0;
    SkipIdleLootTimeWindowViewModel window(Context(), [&] { ++hides; }, IdleLootGeneratorGroupId::Water, *model);
    ASSERT_NE(window.SkipTimeViewModel(), nullptr);
    EXPECT_FLOAT_EQ(window.Progress().Value(), 0.0f);
    EXPECT_EQ(window.TimeLeft().Value(), "20m 0s");
    Engine::Clock::Advance(900);
    window.UpdateProgress();
    EXPECT_FLOAT_EQ(window.Progress().Value(), 0.75f);
    EXPECT_EQ(window.TimeLeft().Value(), "5m 0s");
    Engine::Clock::Advance(300);
    window.UpdateProgress();
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(window.IsHidden());
    window.UpdateProgress();
    EXPECT_EQ(hides, 1);
    window.Dispose();
}

// The fixture sets up the Water group alone, so there is no cycle to skip here. Unlike the craft
// window, this one hides without building an offer, so callers must expect null.
TEST_F(IdleLootSkipTest, AWindowOverALockedGroupHidesAtOnceWithoutAnOffer) {
    int hides = 0;
    SkipIdleLootTimeWindowViewModel window(Context(), [&] { ++hides; }, IdleLootGeneratorGroupId::Defense, *model);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(window.SkipTimeViewModel(), nullptr);
    window.Dispose();
}

}  // namespace SkipTimeOfferTestsLocal
}  // namespace UpgradesTests
