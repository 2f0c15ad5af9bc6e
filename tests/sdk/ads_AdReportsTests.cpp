#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/io/PlayerPrefs.h"
#include "platform/services/AnalyticsNativeWrapper.h"
#include "platform/services/AttributionTracker.h"
#include "sdk/ads/PellumoAdsReports.h"
#include "sdk/ads/PellumoAdsRevenue.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoPlatformManager.h"
#include "sdk/core/PellumoRemoteConfig.h"
#include "tests/sdk/SdkTestSupport.h"

namespace AdReportsTestsLocal {

using Pellumo::PellumoSpace::PellumoAdsReports;
using Pellumo::PellumoSpace::PellumoAdsRevenue;
using Pellumo::PellumoSpace::PellumoManager;
using Pellumo::PellumoSpace::PellumoRemoteConfig;
using Prefs = Engine::PlayerPrefs;
using Kind = PellumoAdsReports::InfoContext;

Engine::AdInfo SampleInfo(double revenue = 0.0125, std::string placement = "int_Gameplay") {
    Engine::AdInfo info;
    info.adUnitIdentifier = "unit-1";
    info.format = "INTER";
    info.networkName = "Net";
    info.networkPlacement = "np";
    info.creativeIdentifier = "cr";
    info.placement = std::move(placement);
    info.revenue = revenue;
    info.waterfall.name = "wf";
    info.waterfall.latencyMillis = 420;
    return info;
}

using AdReports = SdkTests::SdkTest;

TEST_F(AdReports, RevenueCpmIsRevenueTimesHundredThousand) {
    EXPECT_EQ(PellumoAdsReports::RevenueCpm(0.0125), "1250");
    EXPECT_EQ(PellumoAdsReports::RevenueCpm(0.0), "0");
    EXPECT_EQ(PellumoAdsReports::RevenueCpm(0.000015), "1.5");
}

struct DurationCase {
    const char* name;
    double seconds;
    long long expected;
};
class DurationRounding : public ::testing::TestWithParam<DurationCase> {};
TEST_P(DurationRounding, HalvesGoToEven) {
    EXPECT_EQ(PellumoAdsReports::RoundDuration(GetParam().seconds), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Durations, DurationRounding,
                         ::testing::Values(DurationCase{"TwoAndHalfDown", 2.5, 2}, DurationCase{"ThreeAndHalfUp", 3.5, 4},
                                           DurationCase{"JustOverHalf", 2.51, 3}, DurationCase{"Zero", 0.0, 0},
                                           DurationCase{"NotANumber", std::nan(""), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ContextCase {
    const char* name;
    Kind kind;
    const char* expected;
};
class InfoContexts : public ::testing::TestWithParam<ContextCase> {};
TEST_P(InfoContexts, MembersInOrderAllTexts) {
    EXPECT_EQ(PellumoAdsReports::AdInfoContext(GetParam().kind, SampleInfo(), "int_Here", 2.5, "rev-7"),
              GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(
    Kinds, InfoContexts,
    ::testing::Values(
        ContextCase{"Loaded", Kind::Loaded,
                    R"({"waterfall_info_name":"wf","waterfall_info_latency":"420","network":"Net","ad_unit_identifier":"unit-1","network_placement":"np","creative_identifier":"cr","ad_info_placement":"int_Gameplay","revenue_cpm":"1250"})"},
        ContextCase{"Review", Kind::Review,
                    R"({"waterfall_info_name":"wf","waterfall_info_latency":"420","network":"Net","ad_unit_identifier":"unit-1","network_placement":"np","creative_identifier":"cr","ad_review_creative_id":"rev-7","ad_info_placement":"int_Gameplay","revenue_cpm":"1250"})"},
        ContextCase{"Closed", Kind::Closed,
                    R"({"placement":"int_Here","network":"Net","ad_unit_identifier":"unit-1","network_placement":"np","creative_identifier":"cr","ad_info_placement":"int_Gameplay","revenue_cpm":"1250","duration":"2"})"},
        ContextCase{"Paid", Kind::Paid,
                    R"({"placement":"int_Here","network":"Net","ad_unit_identifier":"unit-1","network_placement":"np","creative_identifier":"cr","ad_info_placement":"int_Gameplay","revenue_cpm":"1250"})"},
        ContextCase{"Banner", Kind::Banner,
                    R"({"placement":"banner","network":"Net","ad_unit_identifier":"unit-1","network_placement":"np","creative_identifier":"cr","ad_info_placement":"int_Gameplay","revenue_cpm":"1250"})"},
        ContextCase{"AppOpen", Kind::AppOpen,
                    R"({"placement":"app_open","network":"Net","ad_unit_identifier":"unit-1","network_placement":"np","creative_identifier":"cr","ad_info_placement":"int_Gameplay","revenue_cpm":"1250"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdReports, ErrorContextsDifferOnlyInTheLatencyKind) {
    Engine::AdErrorInfo error{"No fill", 204, {"wf", 37, {}}};
    EXPECT_EQ(PellumoAdsReports::SerializeErrorData(error),
              R"({"error_info":"No fill","waterfall_info_name":"wf","waterfall_info_latency":37})");
    EXPECT_EQ(PellumoAdsReports::SerializeRewardedErrorData(error),
              R"({"error_info":"No fill","waterfall_info_name":"wf","waterfall_info_latency":"37"})");
}

TEST_F(AdReports, WaterfallListsResponsesAndLeavesErrorsEmptyWhenNone) {
    Engine::AdWaterfall waterfall{"wf", 10, {}};
    EXPECT_EQ(PellumoAdsReports::WaterfallJson(waterfall), "[]");
    waterfall.networkResponses.push_back({"A", "AD_LOADED", 12, false, "ignored", "ignored"});
    waterfall.networkResponses.push_back({"B", "FAILED_TO_LOAD", 30, true, "NO_FILL", "none"});
    EXPECT_EQ(PellumoAdsReports::WaterfallJson(waterfall),
              R"([{"network_name":"A","ad_load_state":"AD_LOADED","latency":"12","error_code":"","error_message":""},)"
              R"({"network_name":"B","ad_load_state":"FAILED_TO_LOAD","latency":"30","error_code":"NO_FILL","error_message":"none"}])");
}

TEST_F(AdReports, NetworksInfoKeepsTheLaterNetworkOfAName) {
    EXPECT_EQ(PellumoAdsReports::NetworksInfo({{"A", "1", "2"}, {"B", "3", "4"}, {"A", "5", "6"}}),
              R"({"network_info":{"A":{"AdapterVersion":"5","SdkVersion":"6"},"B":{"AdapterVersion":"3","SdkVersion":"4"}}})");
}

TEST_F(AdReports, CustomDataReadsStoredValuesInOrderAndSurvivesBadText) {
    Prefs::SetInt("pellumo_level", 7);
    Prefs::SetInt("pellumo_play_time", 300);
    PellumoManager::appVersion = "1.2";
    PellumoManager::sessionId = "s\xff";
    const std::string data = PellumoAdsReports::BuildAdCustomData("rew_SkipCraftTime");
    EXPECT_EQ(data.rfind(R"({"placement":"rew_SkipCraftTime","level":7,"app_version":"1.2","app_init_version":)", 0), 0u)
        << data;
    EXPECT_NE(data.find("\"play_time\":300,\"session_count\":0,\"session_id\":\"s\xEF\xBF\xBD\""), std::string::npos) << data;
    EXPECT_NE(data.find(R"("sdk_version":")" + PellumoManager::pellumoVersion() + "\"}"), std::string::npos) << data;
}

// ---- revenue -------------------------------------------------------------

using AdRevenue = SdkTests::SdkTest;

TEST_F(AdRevenue, TenthCountedRevenueSendsTheAggregateOnceAndRestarts) {
    PellumoAdsRevenue revenue;
    for (int i = 0; i < 9; ++i) revenue.Forward(PellumoAdsRevenue::Format::Interstitial, SampleInfo(0.01));
    revenue.Forward(PellumoAdsRevenue::Format::Banner, SampleInfo(0.5));
    revenue.Forward(PellumoAdsRevenue::Format::AppOpen, SampleInfo(0.5));
    EXPECT_TRUE(Engine::AnalyticsNativeWrapper::CustomEvents().empty());
    revenue.Forward(PellumoAdsRevenue::Format::Rewarded, SampleInfo(0.01));
    const auto& events = Engine::AnalyticsNativeWrapper::CustomEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "AdsShown10");
    ASSERT_EQ(events[0].parameters.size(), 1u);
    EXPECT_EQ(events[0].parameters[0].first, "RevenueAdsShown10");
    EXPECT_NEAR(std::get<double>(events[0].parameters[0].second), 0.1, 1e-12);
    EXPECT_EQ(revenue.counterForAdsRevenue(), 0);
    EXPECT_EQ(Prefs::GetInt(PellumoAdsRevenue::kCountKey, -1), 0);
    // All twelve went to the service, only the banner flagged.
    const auto& paid = Engine::AnalyticsNativeWrapper::AdRevenues();
    ASSERT_EQ(paid.size(), 12u);
    EXPECT_TRUE(paid[9].banner);
    EXPECT_FALSE(paid[10].banner);
    EXPECT_FALSE(paid[11].banner);
}

TEST_F(AdRevenue, NothingCountedWhenAdvertAnalyticsAreOff) {
    PellumoRemoteConfig::gameInternalSettings.analytics_ads_events_enabled = false;
    PellumoAdsRevenue revenue;
    for (int i = 0; i < 10; ++i) revenue.Forward(PellumoAdsRevenue::Format::Interstitial, SampleInfo());
    EXPECT_EQ(revenue.counterForAdsRevenue(), 0);
    EXPECT_TRUE(Engine::AnalyticsNativeWrapper::AdRevenues().empty());
    EXPECT_TRUE(Engine::AnalyticsNativeWrapper::CustomEvents().empty());
    EXPECT_EQ(Engine::AttributionTracker::AdRevenues().size(), 10u);
    PellumoRemoteConfig::gameInternalSettings.analytics_ads_events_enabled = true;
}

TEST_F(AdRevenue, AggregateSurvivesARestartAndBadStoredTextRestartsIt) {
    {
        PellumoAdsRevenue revenue;
        for (int i = 0; i < 3; ++i) revenue.LogAggregatedAdRevenue(SampleInfo(0.25));
    }
    Restart();
    PellumoAdsRevenue loaded;
    loaded.LoadRevenueData();
    EXPECT_EQ(loaded.counterForAdsRevenue(), 3);
    EXPECT_DOUBLE_EQ(loaded.sumAdsRewarded(), 0.75);

    for (const char* bad : {"abc", "1.5x", "", "nan", "inf"}) {
        Prefs::SetString(PellumoAdsRevenue::kSumKey, bad);
        PellumoAdsRevenue revenue;
        revenue.LoadRevenueData();
        EXPECT_EQ(revenue.sumAdsRewarded(), 0.0) << bad;
    }
    Prefs::SetString(PellumoAdsRevenue::kSumKey, "0.5");
    Prefs::SetInt(PellumoAdsRevenue::kCountKey, 42);
    PellumoAdsRevenue beyond;
    beyond.LoadRevenueData();
    EXPECT_EQ(beyond.counterForAdsRevenue(), 0) << "a count past the report would never report again";
}

struct WatchedCase {
    const char* name;
    const char* placement;
    bool counted;
    const char* key;
};
class WatchedAds : public SdkTests::SdkTest, public ::testing::WithParamInterface<WatchedCase> {};
TEST_P(WatchedAds, PlacementNamesTheCounter) {
    PellumoAdsRevenue revenue;
    revenue.SendAdInfoAttribution(SampleInfo(0.02, GetParam().placement));
    revenue.SendAdInfoAttribution(SampleInfo(0.02, GetParam().placement));
    const auto& records = Engine::AttributionTracker::AdRevenues();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].currency, "USD");
    EXPECT_EQ(records[1].network, "Net");
    EXPECT_EQ(records[1].placement, GetParam().placement);
    if (GetParam().counted) {
        EXPECT_EQ(records[1].impressionsCount, 2);
        EXPECT_EQ(Prefs::GetInt(GetParam().key, 0), 2);
    } else {
        EXPECT_FALSE(records[1].impressionsCount.has_value());
        EXPECT_EQ(Prefs::GetInt(PellumoAdsRevenue::kRewardedCounterKey, 0), 0);
        EXPECT_EQ(Prefs::GetInt(PellumoAdsRevenue::kInterstitialCounterKey, 0), 0);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Placements, WatchedAds,
    ::testing::Values(WatchedCase{"RewardedAnyCase", "Shop_REWARDED_x", true, "WATCHED_REWARDED_AD_COUNTER"},
                      WatchedCase{"Interstitial", "my_interstitial", true, "WATCHED_INTERSTITIAL_AD_COUNTER"},
                      WatchedCase{"GameRewardedName", "rew_SkipCraftTime", false, ""},
                      WatchedCase{"GameInterstitialName", "int_Gameplay", false, ""},
                      WatchedCase{"Empty", "", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the service's custom events -------------------------------------------

TEST_F(AdRevenue, CustomEventBundleKeepsEachKnownTypeAndLeavesOutTheRest) {
    using Pellumo::PellumoSpace::PellumoPlatformManager;
    using Value = Engine::AnalyticsNativeWrapper::Value;
    PellumoPlatformManager::AnalyticsCustomLogEvent(
        "custom", {{"i", 3}, {"f", 1.5f}, {"d", 2.25}, {"s", std::string("text")}, {"l", std::int64_t{1} << 40},
                   {"b", true}, {"null", std::any()}, {"chars", "not a string object"}, {"u", 7u}});
    const auto& events = Engine::AnalyticsNativeWrapper::CustomEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "custom");
    const std::vector<std::pair<std::string, Value>> expected = {
        {"i", 3}, {"f", 1.5f}, {"d", 2.25}, {"s", std::string("text")}, {"l", std::int64_t{1} << 40}, {"b", true}};
    EXPECT_EQ(events[0].parameters, expected);
}

}  // namespace AdReportsTestsLocal
