#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/services/AdMediationStandIn.h"
#include "platform/services/AdPrebiddingStandIn.h"
#include "sdk/ads/PellumoAds.h"
#include "sdk/ads/PellumoAppOpenAds.h"
#include "sdk/ads/PellumoPrebidding.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoRemoteConfig.h"
#include "tests/sdk/SdkTestSupport.h"
#include "tests/sdk/ads_LayerFixture.h"

namespace AppOpenPrebidTestsLocal {

using Engine::AdMediationSettings;
using Engine::AdMediationStandIn;
using Engine::AdPrebiddingStandIn;
using Pellumo::PellumoSpace::PellumoAds;
using Pellumo::PellumoSpace::PellumoManager;
using Pellumo::PellumoSpace::PellumoPrebidding;
using Pellumo::PellumoSpace::PellumoRemoteConfig;

// The advert layer with its two companions, the pre-bidding stand-in given.
class AdsCompanions : public SdkTests::AdsLayerTest {
protected:
    // App-open adverts need both settings: the switch is off by default, and the unit id names
    // what to load. The tests call this before Begin, so that the layer starts with both in place.
    void UseAppOpen() {
        PellumoRemoteConfig::adsConfig.disable_appopen = false;
        PellumoRemoteConfig::adsInternalSettings.appopen_id = "open-unit";
    }
    // Hides the base version to turn the default round: here the bidder is passed unless a test
    // says otherwise, while AdsLayerTest::Begin leaves it out.
    void Begin(AdMediationSettings settings = {}, bool withBidder = true) {
        AdsLayerTest::Begin(settings, withBidder);
    }
};

// ---- app-open ----

TEST_F(AdsCompanions, TheFirstLoadedAppOpenAdvertShowsAtColdStartAndReloadsAfterItsClose) {
    // After 2 s the advert has loaded and is on screen. The show lasts 3 s, so after 4 s more it
    // has closed and the next fetch has gone out.
    UseAppOpen();
    Begin(AdMediationSettings{true, 1.0, 3.0});
    Run(2.0f);
    EXPECT_TRUE(_ads->isAppOpenShowing());
    EXPECT_EQ(_mediation->LastShowPlacement(), "app_open");
    Run(4.0f);
    EXPECT_FALSE(_ads->isAppOpenShowing());
    const std::vector<std::string> expected{"appopen_fetch", "appopen_loaded", "appopen_start", "appopen_shown",
                                            "appopen_paid",  "appopen_closed", "appopen_fetch"};
    std::vector<std::string> seen;
    // Other adverts log events in the same run, so the app-open ones are picked out by prefix
    // before their order is compared.
    for (const std::string& name : EventNames())
        if (name.rfind("appopen_", 0) == 0) seen.push_back(name);
    // Just the first seven events are compared, since the reload after the close may already have
    // added more. The min keeps the range inside a shorter list, which then fails as a mismatch
    // instead of reading past the end.
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + std::min(seen.size(), expected.size())), expected);
    EXPECT_EQ(ContextsOf("appopen_start")[0], "app_open");
}

TEST_F(AdsCompanions, AppOpenAdvertsAreOffByDefaultAndWithoutAnAdUnit) {
    // The unit id is filled in so that the default switch alone has to keep the fetch away.
    PellumoRemoteConfig::adsInternalSettings.appopen_id = "open-unit";
    Begin();
    Run(3.0f);
    EXPECT_EQ(CountOf("appopen_fetch"), 0) << "disable_appopen is true by default";
    EXPECT_EQ(_mediation->LoadRequests("open-unit"), 0);
}

TEST_F(AdsCompanions, AFailedFirstLoadShowsNothingLaterAndReloadsAfterFiveSeconds) {
    UseAppOpen();
    // The first value is the fill: with false the load fails, and the test turns it on later
    // through Settings().
    Begin(AdMediationSettings{false, 1.0, 3.0});
    Run(1.5f);
    EXPECT_EQ(CountOf("appopen_not_loaded"), 1);
    EXPECT_EQ(_mediation->LoadRequests("open-unit"), 1);
    // Filling from here on lets the second load succeed. That separates the two rules: the reload
    // does happen, but its advert is not shown, because the cold start was already missed.
    _mediation->Settings().fill = true;
    // This stops at 5.5 s, before the failure plus 5 s. The next 3 s reach 8.5 s, well past it.
    Run(4.0f);
    EXPECT_EQ(_mediation->LoadRequests("open-unit"), 1) << "the reload waits 5 s";
    Run(3.0f);
    EXPECT_EQ(_mediation->LoadRequests("open-unit"), 2);
    EXPECT_EQ(CountOf("appopen_loaded"), 1);
    EXPECT_EQ(CountOf("appopen_start"), 0) << "a cold start whose first load failed shows nothing";
}

struct ReturnCase {
    const char* name;
    // How far Engine::Clock moves between pause and resume; the frames stepped meanwhile do not
    // depend on it.
    std::int64_t awaySeconds;
    // Whether a rewarded advert is put on screen just before the pause, so that leaving the game
    // counts as leaving for the advert.
    bool rewardedOnScreenAtPause;
    bool shows;
};

class AppOpenReturn : public AdsCompanions, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(AppOpenReturn, ShowsOnlyAfterMoreThanTheMinimumAwayFromPlay) {
    const ReturnCase& row = GetParam();
    UseAppOpen();
    // Without this the advert would be used up at the cold start, and none would be ready for the
    // return.
    PellumoRemoteConfig::adsConfig.appopen_show_after_cold_start = false;
    Begin(AdMediationSettings{true, 1.0, 3.0});
    Run(3.0f);
    // A refusal further down proves something only if an advert was ready to be shown, so this is
    // asserted first.
    ASSERT_TRUE(_mediation->IsAppOpenAdReady("open-unit"));
    if (row.rewardedOnScreenAtPause) {
        _ads->ShowRewarded("rew_test", [](bool) {});
        ASSERT_TRUE(_ads->isRewardedShowing());
    }
    _ads->OnApplicationPause(true);
    // Moving the clock by hand lets the rows tell 120 s from 121 s without stepping minutes of
    // frames.
    Engine::Clock::Set(kNow + row.awaySeconds);
    // The advert is gone by the time of the resume, so a refusal in that row must rest on what was
    // on screen at the pause.
    Run(4.0f);  // the rewarded advert, if any, has closed meanwhile
    _ads->OnApplicationPause(false);
    EXPECT_EQ(_ads->isAppOpenShowing(), row.shows);
    EXPECT_EQ(CountOf("appopen_start"), row.shows ? 1 : 0);
}

// The minimum is exclusive: 120 s is not enough and 121 s is. The third row stays away 600 s, far
// beyond the minimum, so the rewarded advert alone accounts for the refusal.
INSTANTIATE_TEST_SUITE_P(Rows, AppOpenReturn,
                         ::testing::Values(ReturnCase{"After121Seconds", 121, false, true},
                                           ReturnCase{"AfterExactly120Seconds", 120, false, false},
                                           ReturnCase{"PausedOverARewardedAdvert", 600, true, false}),
                         [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

// ---- pre-bidding ----

struct BidCase {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    AdPrebiddingStandIn::Mode mode;
    float answerWithin;  // seconds until the load follows the bid
    // The local extra parameter under which the mediation receives the result: one key for a bid,
    // another for an error.
    const char* parameterKey;
    const char* parameterValue;
    // The event that reports the outcome, expected exactly once, with the context below.
    const char* event;
    const char* context;
};

class InterstitialBid : public AdsCompanions, public ::testing::WithParamInterface<BidCase> {};

TEST_P(InterstitialBid, TheLoadFollowsTheBidWhateverItsAnswer) {
    const BidCase& row = GetParam();
    // Both ids are needed for a bid: the app id starts the service and the slot id makes the
    // interstitial ask for one.
    PellumoRemoteConfig::adsInternalSettings.prebid_app_id = "prebid-app";
    PellumoRemoteConfig::adsInternalSettings.prebid_interstital_id = "int-slot";
    _bidder.SetMode(row.mode);
    Begin(AdMediationSettings{true, 60.0, 3.0});
    Run(1.0f);
    // In the row without an answer the load is still seconds away here, yet the fetch is already
    // counted: int_fetch marks the start of the attempt, not the request to the mediation.
    ASSERT_EQ(CountOf("int_fetch"), 1);
    ASSERT_FALSE(_bidder.Requests().empty());
    EXPECT_EQ(_bidder.Requests()[0].kind, Engine::PrebidSlotKind::Interstitial);
    EXPECT_EQ(_bidder.Requests()[0].slotId, "int-slot");
    Run(row.answerWithin);
    // One load in all three rows: a bid, an error and silence each release it, and none of them
    // releases it twice.
    EXPECT_EQ(_mediation->LoadRequests("int-unit"), 1);
    EXPECT_EQ(_mediation->LocalExtraParameter("int-unit", row.parameterKey), row.parameterValue);
    ASSERT_EQ(CountOf(row.event), 1);
    EXPECT_EQ(ContextsOf(row.event)[0], row.context);
    // A request that timed out must not stay pending either, which matters for the row that is
    // never answered.
    EXPECT_EQ(_bidder.PendingCount(), 0u);
}

// Error contexts read as code, colon, message. The bidder's own failure carries 204, while the
// layer's timeout reports -1. The last row runs 1 s and then 5 s, so a request made in the first
// second has passed its 5 s limit.
INSTANTIATE_TEST_SUITE_P(
    Rows, InterstitialBid,
    ::testing::Values(BidCase{"Answered", AdPrebiddingStandIn::Mode::Success, 0.5f, PellumoPrebidding::kBidResponseKey,
                              "bid:int-slot", "prebid_int_loaded", ""},
                      BidCase{"Failed", AdPrebiddingStandIn::Mode::Failure, 0.5f, PellumoPrebidding::kBidErrorKey,
                              "error:int-slot", "prebid_int_error", "204: No bid"},
                      BidCase{"NeverAnsweredCountsAsFailedAfterFiveSeconds", AdPrebiddingStandIn::Mode::Never, 5.0f,
                              PellumoPrebidding::kBidErrorKey, "", "prebid_int_error", "-1: Bid timed out"}),
    [](const ::testing::TestParamInfo<BidCase>& info) { return std::string(info.param.name); });

// The app id alone starts the service; whether an advert type asks for a bid then depends on its
// own slot id, which is left unset here.
TEST_F(AdsCompanions, TheServiceStartsOnceWithItsPolicyAndOnlyWithAnAppId) {
    PellumoRemoteConfig::adsInternalSettings.prebid_app_id = "prebid-app";
    Begin();
    Run(1.0f);
    EXPECT_EQ(_bidder.AppId(), "prebid-app");
    EXPECT_TRUE(_bidder.Geolocation());
    EXPECT_EQ(_bidder.MraidVersions(), (std::vector<std::string>{"1.0", "2.0", "3.0"}));
    EXPECT_TRUE(_ads->Prebidding().initialized());
    EXPECT_EQ(CountOf("prebid_init"), 1);
    // No interstitial slot: the load goes straight to the mediation.
    EXPECT_TRUE(_bidder.Requests().empty());
    EXPECT_EQ(_mediation->LoadRequests("int-unit"), 1);
}

TEST_F(AdsCompanions, WithoutTheServiceLoadsGoStraightToTheMediation) {
    PellumoRemoteConfig::adsInternalSettings.prebid_app_id = "prebid-app";
    PellumoRemoteConfig::adsInternalSettings.prebid_interstital_id = "int-slot";
    // With false the layer gets a null bidder. App id and slot are both set, so the missing
    // service is the one reason for skipping the bid.
    Begin(AdMediationSettings{true, 60.0, 3.0}, false);
    Run(1.0f);
    EXPECT_FALSE(_ads->Prebidding().initialized());
    EXPECT_EQ(_mediation->LoadRequests("int-unit"), 1);
    EXPECT_EQ(CountOf("prebid_init"), 0);
}

struct BannerBidCase {
    const char* name;
    bool tablet;
    // The slot and size that the request must carry for this kind of device.
    const char* slot;
    int width;
    int height;
};

class BannerBid : public AdsCompanions, public ::testing::WithParamInterface<BannerBidCase> {};

TEST_P(BannerBid, UsesTheDevicesSlotAndSizeAndCreatesTheBannerOnTheAnswer) {
    const BannerBidCase& row = GetParam();
    PellumoRemoteConfig::adsInternalSettings.prebid_app_id = "prebid-app";
    PellumoRemoteConfig::adsInternalSettings.prebid_banner_id = "phone-slot";
    PellumoRemoteConfig::adsInternalSettings.prebid_banner_tablet_id = "tablet-slot";
    // A silent bidder keeps the request open, so the test can look at the time between the request
    // and the fallback.
    _bidder.SetMode(AdPrebiddingStandIn::Mode::Never);
    Begin();
    // Begin creates the mediation, so the device kind can only be set after it. That is still in
    // time, as the banner request goes out about 5 s later.
    _mediation->SetTablet(row.tablet);
    Run(6.0f);  // the banner waits 5 s after the mediation
    // Exactly one request, because no interstitial slot is configured; index 0 below is therefore
    // the banner's.
    ASSERT_EQ(_bidder.Requests().size(), 1u);
    const Engine::PrebidRequest& request = _bidder.Requests()[0];
    EXPECT_EQ(request.kind, Engine::PrebidSlotKind::Banner);
    EXPECT_EQ(request.slotId, row.slot);
    EXPECT_EQ(request.width, row.width);
    EXPECT_EQ(request.height, row.height);
    EXPECT_FALSE(_mediation->BannerCreated()) << "waits for the bid";
    // The request went out a little after 5 s and is given up 5 s later, so 11.5 s in total lies
    // past the timeout.
    Run(5.5f);
    EXPECT_TRUE(_mediation->BannerCreated()) << "a silent bidder does not keep the banner away";
    EXPECT_EQ(CountOf("prebid_banner_error"), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, BannerBid,
                         ::testing::Values(BannerBidCase{"Phone", false, "phone-slot", 320, 50},
                                           BannerBidCase{"Tablet", true, "tablet-slot", 728, 90}),
                         [](const ::testing::TestParamInfo<BannerBidCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace AppOpenPrebidTestsLocal
