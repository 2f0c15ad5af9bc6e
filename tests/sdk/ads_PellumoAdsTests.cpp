#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/AdMediationStandIn.h"
#include "platform/services/PellumoJava.h"
#include "sdk/ads/PellumoAds.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoRemoteConfig.h"
#include "tests/sdk/SdkTestSupport.h"
#include "tests/sdk/ads_LayerFixture.h"

namespace PellumoAdsTestsLocal {

using Engine::AdMediationSettings;
using Engine::AdMediationStandIn;
using Pellumo::PellumoSpace::PellumoAds;
using Pellumo::PellumoSpace::PellumoManager;
using Pellumo::PellumoSpace::PellumoRemoteConfig;
using Engine::Time;

using AdsLayer = SdkTests::AdsLayerTest;

TEST_F(AdsLayer, StartsTheMediationWithTheDeviceIdAndReportsTheNetworks) {
    Begin();
    Run(1.0f);
    EXPECT_TRUE(_ads->adsSdkInitialized());
    EXPECT_EQ(_mediation->UserId(), "device-1");
    EXPECT_FALSE(_mediation->VerboseLogging());
    EXPECT_EQ(CountOf("networks_info"), 1);
    EXPECT_EQ(ContextsOf("networks_info")[0].find("StandIn") != std::string::npos, true);
}

TEST_F(AdsLayer, FailingLoadsAreRetriedAfterGrowingWaitsUpTo35Seconds) {
    // Without fill every load fails, so what remains to be measured is the wait between attempts.
    Begin(AdMediationSettings{false, 1.0, 3.0});
    std::vector<double> requests;
    int seen = 0;
    // The nine waits add up to 210 s (5+10+15+20+25+30+35+35+35) after a first request within the
    // first second, so 215 s is enough for the tenth request.
    for (int frame = 0; frame < static_cast<int>(215.0f / kFrame); ++frame) {
        _host->StepFrames(1, kFrame);
        const int now = _mediation->LoadRequests("int-unit");
        // A change in the counter marks the frame of a new request, and its time is noted.
        if (now != seen) requests.push_back(Time::RealtimeSinceStartup());
        seen = now;
    }
    ASSERT_GE(requests.size(), 10u);
    const double expected[] = {5, 10, 15, 20, 25, 30, 35, 35, 35};
    // The tolerance is slightly more than one frame of 0.25 s, the step at which the times are
    // sampled.
    for (size_t i = 0; i < 9; ++i) EXPECT_NEAR(requests[i + 1] - requests[i], expected[i], 0.3) << "retry " << i + 1;
    EXPECT_LT(requests[0], 1.0) << "the first request goes out at once";
    EXPECT_EQ(CountOf("int_fetch"), static_cast<int>(requests.size()));
    // A failed load is reported by two events, which have to stay in step.
    EXPECT_EQ(CountOf("int_not_loaded"), CountOf("waterfall_info_int_not_loaded"));
}

TEST_F(AdsLayer, GapsFollowTheArrayThenTheDefault) {
    // The array gives the first gaps in order; once it is used up, the single default applies.
    PellumoRemoteConfig::adsConfig.between_interstitial_array = {60, 90};
    PellumoRemoteConfig::adsConfig.between_interstitial = 120;
    Begin(AdMediationSettings{true, 1.0, 0.0});
    std::vector<float> shows;
    std::vector<float> closes;
    // Five shows fall at about 30, 90, 180, 300 and 420 s. A sixth would be due near 540 s, so 450
    // s gives exactly five.
    for (int frame = 0; frame < static_cast<int>(450.0f / kFrame); ++frame) {
        _host->StepFrames(1, kFrame);
        // Asked on each frame and shown as soon as it is allowed, so the times of the shows trace
        // the pacing itself.
        if (_ads->InterstitialAvailable("int_Gameplay")) {
            shows.push_back(Time::UnscaledTime());
            ASSERT_TRUE(_ads->ShowInterstitial("int_Gameplay", [&closes] { closes.push_back(Time::UnscaledTime()); },
                                               false));
        }
    }
    ASSERT_EQ(shows.size(), 5u);
    ASSERT_EQ(closes.size(), 5u);
    EXPECT_NEAR(shows[0], 30.0f, 0.3f) << "the start delay";
    const float gaps[] = {60, 90, 120, 120};
    // Gaps count from the previous close, not from the previous show.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(shows[i + 1] - closes[i], gaps[i], 0.3f) << "after show " << i + 1;
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(PellumoAds::kFirstInstallationKey, 0), 1);
    EXPECT_EQ(CountOf("int_start"), 5);
    EXPECT_EQ(CountOf("int_shown"), 5);
    EXPECT_EQ(CountOf("int_closed"), 5);
}

TEST_F(AdsLayer, ALateRewardedCloseEndsTheStartDelay) {
    PellumoRemoteConfig::adsConfig.between_interstitial = 120;
    Begin(AdMediationSettings{true, 1.0, 3.0});
    // Shown at 7 s and on screen for 3 s, so the close comes at about 10 s.
    Run(7.0f);
    bool granted = false;
    // Counts the answers, so that a second call of the callback would be noticed at the end.
    int answers = 0;
    ASSERT_TRUE(_ads->RewardedAvailable("rew_SkipCraftTime"));
    _ads->ShowRewarded("rew_SkipCraftTime", [&](bool reward) {
        granted = reward;
        ++answers;
    });
    ASSERT_TRUE(RunUntil([&] { return answers > 0; }, 10.0f));
    EXPECT_TRUE(granted);
    EXPECT_NEAR(Time::UnscaledTime(), 10.0f, 0.3f);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(PellumoAds::kFirstInstallationKey, 0), 1) << "10 + 45 > 30";
    // Counter 0: the default gap since the start, and 45 s since the close.
    Run(44.0f);
    EXPECT_FALSE(_ads->InterstitialAvailable("int_Gameplay")) << "54 s: 45 s since the close not yet over";
    Run(65.5f);
    EXPECT_FALSE(_ads->InterstitialAvailable("int_Gameplay")) << "119.5 s: the default gap since the start not yet over";
    Run(1.0f);
    EXPECT_TRUE(_ads->InterstitialAvailable("int_Gameplay"));
    EXPECT_EQ(answers, 1);
}

TEST_F(AdsLayer, ShowAlwaysSkipsPacingButNotNoAdsNorReadiness) {
    // Takes the wait after rewarded adverts out of the picture.
    PellumoRemoteConfig::adsConfig.after_rewarded = 0;
    Begin();
    Run(3.0f);
    EXPECT_FALSE(_ads->InterstitialAvailable("p")) << "inside the start delay";
    int closed = 0;
    // The last argument skips the pacing, so the show succeeds at 3 s although the check just
    // above refused it.
    EXPECT_TRUE(_ads->ShowInterstitial("p", [&] { ++closed; }, true));
    EXPECT_EQ(_ads->interstitalCounter(), 1);
    ASSERT_TRUE(RunUntil([&] { return closed == 1; }, 5.0f));
    // A second show at once: not loaded yet, answered at once.
    EXPECT_FALSE(_ads->ShowInterstitial("p", [&] { ++closed; }, true));
    // A refused show still runs its callback, and does so before returning, so a caller waiting
    // for the close is not left hanging.
    EXPECT_EQ(closed, 2);
    // Gives the next advert time to load, so that no-ads is the reason for the refusal that
    // follows.
    Run(2.0f);
    PellumoManager::noAds = true;
    EXPECT_FALSE(_ads->ShowInterstitial("p", [&] { ++closed; }, true));
    EXPECT_EQ(closed, 3);
    // Switched back so that the availability checks below depend on pacing alone.
    PellumoManager::noAds = false;
    // The show ended the start delay; the 35 s gap still counts from the start.
    RunTo(34.5f);
    EXPECT_FALSE(_ads->InterstitialAvailable("p")) << "34.5 s";
    RunTo(35.5f);
    EXPECT_TRUE(_ads->InterstitialAvailable("p")) << "35.5 s: showAlways did not restart the clock";
}

TEST_F(AdsLayer, EveryCallbackRunsOnceAndStrayNotificationsAreIgnored) {
    Begin(AdMediationSettings{true, 1.0, 2.0});
    // One second past the 30 s start delay, so an ordinary show is allowed.
    Run(31.0f);
    int closed = 0;
    ASSERT_TRUE(_ads->ShowInterstitial("p", [&] { ++closed; }, false));
    EXPECT_FALSE(_ads->ShowInterstitial("p", [&] { ++closed; }, true)) << "one already showing";
    // The refused second show has answered already, while the first is still on screen; its own
    // callback brings the count to 2 after the close.
    EXPECT_EQ(closed, 1);
    Run(3.0f);
    EXPECT_EQ(closed, 2);
    Engine::AdInfo info;
    info.adUnitIdentifier = "int-unit";
    // Raised by hand after the advert has closed: once for the layer's own unit, which has nothing
    // left to answer, and once for a unit it does not own. Neither may run a callback or log a
    // close.
    _mediation->OnInterstitialHidden.Raise("int-unit", info);
    _mediation->OnInterstitialHidden.Raise("other-unit", info);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(CountOf("int_closed"), 1);
}

struct SwitchCase {
    const char* name;
    const char* placement;
    // The placement name written in the remote list, which may differ from the one asked for.
    const char* listed;
    const char* status;
    bool available;
};
class PlacementSwitch : public AdsLayer, public ::testing::WithParamInterface<SwitchCase> {};
TEST_P(PlacementSwitch, OnlyExactlyOnEnables) {
    // The same name is listed twice, and the second entry says "on". If it counted, the rows that
    // expect false would come out true.
    PellumoRemoteConfig::adsPlacmentSettings = {{GetParam().listed, GetParam().status, "any"},
                                                {GetParam().listed, "on", "later entries never count"}};
    Begin();
    // Past the start delay, so the switch is what decides the interstitial.
    Run(31.0f);
    EXPECT_EQ(_ads->InterstitialAvailable(GetParam().placement), GetParam().available);
    const std::string rewarded = std::string(GetParam().placement).empty() ? "" : std::string(GetParam().placement);
    // That name stands in for an empty interstitial placement, so the row says nothing about
    // rewarded adverts and ends here.
    if (std::string(GetParam().listed) == "int_placement_empty") return;
    EXPECT_EQ(_ads->RewardedAvailable(rewarded), GetParam().available);
}
// The comparison is exact: "On" and a blank status both switch off. A placement missing from the
// list is on, whatever status another one has.
INSTANTIATE_TEST_SUITE_P(
    Statuses, PlacementSwitch,
    ::testing::Values(SwitchCase{"On", "p", "p", "on", true}, SwitchCase{"Off", "p", "p", "off", false},
                      SwitchCase{"Capitalised", "p", "p", "On", false}, SwitchCase{"Blank", "p", "p", "", false},
                      SwitchCase{"Unlisted", "q", "p", "off", true},
                      SwitchCase{"EmptyPlacementUsesItsName", "", "int_placement_empty", "off", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BannerCase {
    const char* name;
    const char* position;
    // Where the banner has to end up for the configured text.
    Engine::BannerPosition expected;
};
class BannerPlacement : public AdsLayer, public ::testing::WithParamInterface<BannerCase> {};
TEST_P(BannerPlacement, RequestedEarlyShownOnceCreated) {
    PellumoRemoteConfig::adsConfig.banner_position = GetParam().position;
    Begin();
    // Asked for before the banner exists. The wish is remembered and carried out once the banner
    // has been created.
    _ads->ShowBanner();
    // The banner is created 5 s after the mediation is ready: not yet at 4 s, but at 6 s.
    Run(4.0f);
    EXPECT_FALSE(_mediation->BannerCreated()) << "5 s after the mediation is ready";
    Run(2.0f);
    ASSERT_TRUE(_mediation->BannerCreated());
    EXPECT_EQ(_mediation->BannerPositionCreated(), GetParam().expected);
    EXPECT_TRUE(_mediation->BannerVisible());
    EXPECT_EQ(_mediation->BannerWidth(), 320.0f);
    EXPECT_EQ(_mediation->BannerBackground(), Engine::Color(1, 1, 1, 0.75f));
    // Showing a banner that is already visible changes nothing and logs no second event.
    _ads->ShowBanner();
    EXPECT_EQ(CountOf("banner_show"), 1);
    EXPECT_EQ(CountOf("banner_init"), 1);
    _ads->HideBanner();
    EXPECT_FALSE(_mediation->BannerVisible());
    EXPECT_EQ(CountOf("banner_hide"), 1);
}
// Just the exact text "top" puts the banner at the top; "Top" ends up at the bottom like "bottom"
// does.
INSTANTIATE_TEST_SUITE_P(Positions, BannerPlacement,
                         ::testing::Values(BannerCase{"Top", "top", Engine::BannerPosition::TopCenter},
                                           BannerCase{"Bottom", "bottom", Engine::BannerPosition::BottomCenter},
                                           BannerCase{"CapitalisedTop", "Top", Engine::BannerPosition::BottomCenter}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsLayer, NoBannerUnderNoAdsAndARemoteOffIsReported) {
    PellumoManager::noAds = true;
    Begin();
    _ads->ShowBanner();
    // Beyond the moment at which a banner would otherwise have been created, so its absence is due
    // to no-ads.
    Run(8.0f);
    EXPECT_FALSE(_mediation->BannerCreated());
    EXPECT_EQ(CountOf("banner_disabled"), 0) << "only a remote switch-off is reported";
    EXPECT_EQ(_mediation->LoadRequests("int-unit"), 0) << "no interstitials under no-ads";
    // No-ads covers banners and interstitials. Rewarded adverts go on loading, so at least one
    // request for their unit is expected.
    EXPECT_GE(_mediation->LoadRequests("rew-unit"), 1) << "rewarded adverts stay";
}

}  // namespace PellumoAdsTestsLocal
