#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/io/PlayerPrefs.h"
#include "platform/services/AttributionTracker.h"
#include "platform/services/PellumoJava.h"
#include "sdk/core/AttributionRawData.h"
#include "sdk/core/PellumoAttribution.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoRemoteConfig.h"
#include "tests/sdk/SdkTestSupport.h"

namespace AttributionTestsLocal {

using Engine::AttributionTracker;
using Pellumo::PellumoSpace::AttributionRawData;
using Pellumo::PellumoSpace::PellumoAttribution;
using Pellumo::PellumoSpace::PellumoManager;
using Pellumo::PellumoSpace::PellumoRemoteConfig;

// StepFrames counts frames, so waits are written as seconds times this rate: 4 * 90 = 360 frames
// are four seconds.
constexpr int kFramesPerSecond = 90;

AttributionTracker::Attribution WinterInstall() {
    AttributionTracker::Attribution attribution;
    attribution.trackerToken = "tt1";
    attribution.trackerName = "AdsNet::Winter";
    attribution.network = "ads-net";
    // The capitals matter: the tier in StartWith lists "winter", so it is chosen only if the match
    // ignores case and accepts part of the name.
    attribution.campaign = "Big_WINTER_sale";
    attribution.adgroup = "group-2";
    attribution.creative = "banner-3";
    attribution.clickLabel = "label";
    attribution.costType = "CPI";
    attribution.costAmount = 0.25;
    attribution.costCurrency = "USD";
    return attribution;
}

class Attribution : public SdkTests::SdkTest {
protected:
    // The settings are pasted into the default configuration as they are, so they must be valid
    // JSON. Tracker answers and preferences are set before this call. A failed assertion here only
    // leaves this helper; the calling test goes on.
    void StartWith(const std::string& gameSettings) {
        UseServer("");
        WriteBuiltInDefault(R"({"game_settings": )" + gameSettings + R"(,
            "ad_config": {"additional_time_settings": {"campaigns": [{"id": "winter-tier", "campaigns": ["winter"]}]}}})");
        ASSERT_TRUE(StartAndWaitReady());
    }
};

TEST_F(Attribution, TheTrackerStartsOnceReadyAndItsAttributionArrivesFiveSecondsLater) {
    AttributionTracker::SetAdid("adid-9");
    AttributionTracker::SetAttribution(WinterInstall());
    StartWith(R"({"attribution_id": "trk-app-token"})");
    _host->StepFrames(2);

    ASSERT_TRUE(AttributionTracker::StartedWith().has_value());
    const AttributionTracker::Config& config = *AttributionTracker::StartedWith();
    EXPECT_EQ(config.appToken, "trk-app-token");
    EXPECT_EQ(config.environment, "production");
    // Two ids cross here: the tracker is given the SDK's own device id as external, while the
    // manager's `externalDeviceId` is the adid that comes from the tracker.
    EXPECT_EQ(config.externalDeviceId, PellumoManager::deviceId);
    EXPECT_TRUE(config.costDataInAttribution);
    EXPECT_TRUE(config.sendInBackground);
    EXPECT_EQ(AttributionTracker::GlobalCallbackParameters(),
              (std::vector<std::pair<std::string, std::string>>{{"app_version", PellumoManager::appVersion}}));
    EXPECT_EQ(ContextsOf("attribution_start"), std::vector<std::string>{"trk-app-token"});
    EXPECT_EQ(PellumoManager::externalDeviceId, "adid-9");

    // With the 2 frames already stepped this makes 362, short of the 450 that five seconds take.
    // The next 100 bring it to 462, just past the mark.
    _host->StepFrames(4 * kFramesPerSecond);
    EXPECT_EQ(AttributionTracker::AttributionRequests(), 0) << "asked only five seconds after the start";
    EXPECT_EQ(CountOf("conversion_data"), 0);
    _host->StepFrames(kFramesPerSecond + 10);
    EXPECT_EQ(AttributionTracker::AttributionRequests(), 1);

    EXPECT_EQ(ContextsOf("conversion_data"),
              std::vector<std::string>{
                  R"({"adid":"adid-9","network":"ads-net","adgroup":"group-2","campaign":"Big_WINTER_sale",)"
                  R"("creative":"banner-3","clickLabel":"label","trackerName":"AdsNet::Winter","trackerToken":"tt1",)"
                  R"("costType":"CPI","costAmount":0.25,"costCurrency":"USD","socialInstallReferrer":"","tryCount":0})"});
    EXPECT_EQ(PellumoManager::source, "ads-net");
    EXPECT_EQ(PellumoManager::campaign, "Big_WINTER_sale");
    EXPECT_EQ(PellumoManager::creative, "banner-3");
    EXPECT_EQ(PellumoManager::tracker, "tt1");
    // The ad group ends up under this name, while the network becomes the source.
    EXPECT_EQ(PellumoManager::sourceAppId, "group-2");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("pellumo_source"), "ads-net");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("pellumo_externalDeviceId"), "adid-9");
    // The new campaign picks its advert-timing tier, and the tier is reported.
    EXPECT_EQ(PellumoRemoteConfig::statusOfAdsTimeConfig, "winter-tier");
    // Only the last report is compared, as a tier may already have been reported before the
    // attribution arrived.
    EXPECT_EQ(ContextsOf("ads_timing_config").back(), "winter-tier");

    _host->StepFrames(10 * kFramesPerSecond);
    EXPECT_EQ(AttributionTracker::AttributionRequests(), 1) << "asked once";
    EXPECT_EQ(CountOf("conversion_data"), 1);
}

TEST_F(Attribution, WithoutAnAppTokenTheTrackerIsNeverStarted) {
    AttributionTracker::SetAttribution(WinterInstall());
    StartWith(R"({"attribution_id": ""})");
    // Seven seconds go beyond the five-second delay, so the missing events cannot be put down to
    // checking too early.
    _host->StepFrames(7 * kFramesPerSecond);
    EXPECT_FALSE(PellumoAttribution::IsStarted());
    EXPECT_FALSE(AttributionTracker::StartedWith().has_value());
    EXPECT_EQ(CountOf("attribution_start"), 0);
    EXPECT_EQ(CountOf("conversion_data"), 0);
}

TEST_F(Attribution, NoDeviceIdOrNoAttributionChangesNothingAndIsLogged) {
    // Neither an adid nor an attribution is set. The request is still made once, but the empty
    // answer leaves the source untouched; a missing device id is logged as a warning, a missing
    // attribution as an error.
    StartWith(R"({"attribution_id": "trk-app-token"})");
    _host->StepFrames(6 * kFramesPerSecond);
    EXPECT_EQ(AttributionTracker::AttributionRequests(), 1);
    EXPECT_EQ(PellumoManager::externalDeviceId, "");
    EXPECT_TRUE(_host->GetLog().Contains(Engine::LogLevel::Warning, "[Pellumo] The attribution tracker has no device id yet"));
    EXPECT_TRUE(_host->GetLog().Contains(Engine::LogLevel::Error, "[Pellumo] The attribution tracker gave no attribution"));
    EXPECT_EQ(CountOf("conversion_data"), 0);
    EXPECT_EQ(PellumoManager::source, "");
}

TEST_F(Attribution, AnAttributionFromTheKnownSourceChangesNothing) {
    // The saved source equals the network of the new attribution. That alone is enough to ignore
    // it: the campaigns differ, yet the old one stays. The values must be saved before the start.
    Engine::PlayerPrefs::SetString("pellumo_source", "ads-net");
    Engine::PlayerPrefs::SetString("pellumo_campaign", "old-campaign");
    AttributionTracker::SetAttribution(WinterInstall());
    StartWith(R"({"attribution_id": "trk-app-token"})");
    _host->StepFrames(6 * kFramesPerSecond);
    EXPECT_EQ(AttributionTracker::AttributionRequests(), 1);
    EXPECT_EQ(CountOf("conversion_data"), 0);
    EXPECT_EQ(PellumoManager::campaign, "old-campaign");
}

TEST(AttributionOrigin, TheSocialInstallReferrerWinsOverTheTrackersValues) {
    struct Case {
        const char* name;
        std::string referrer;
        PellumoAttribution::Origin origin;
    };
    // A readable referrer replaces all three values together, so a member it lacks turns empty
    // instead of falling back: without `adgroup_name` the creative is "", not "banner-3". The
    // platform "unknown" becomes "social_unknown". Broken JSON, or an array where an object is
    // needed, leaves the tracker's values in place.
    const Case cases[] = {
        {"no referrer", "", {"ads-net", "Big_WINTER_sale", "banner-3"}},
        {"referrer",
         R"({"publisher_platform":"instagram","campaign_group_name":"cg","adgroup_name":"ag"})",
         {"instagram", "cg", "ag"}},
        {"unknown platform", R"({"publisher_platform":"unknown","campaign_group_name":"cg"})",
         {"social_unknown", "cg", ""}},
        {"unreadable referrer", "{broken", {"ads-net", "Big_WINTER_sale", "banner-3"}},
        {"referrer that is no record", R"(["instagram"])", {"ads-net", "Big_WINTER_sale", "banner-3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AttributionTracker::Attribution attribution = WinterInstall();
        attribution.socialInstallReferrer = c.referrer;
        const PellumoAttribution::Origin origin = PellumoAttribution::OriginOf(attribution);
        EXPECT_EQ(origin.source, c.origin.source);
        EXPECT_EQ(origin.campaign, c.origin.campaign);
        EXPECT_EQ(origin.creative, c.origin.creative);
    }
}

TEST(AttributionRaw, WritesItsMembersInOrderAndSurvivesAnyValue) {
    // Each value set here is awkward for JSON. The quote has to be escaped, and infinity, which
    // JSON cannot express, is written as 0.0. The byte C3 opens a two-byte UTF-8 sequence, but 28
    // is a plain "(" and cannot continue it, so C3 turns into the replacement character EF BF BD
    // and the bracket stays.
    AttributionRawData raw;
    raw.adid = "a\"b";
    raw.costAmount = std::numeric_limits<double>::infinity();
    raw.socialInstallReferrer = std::string("\xc3\x28");
    raw.tryCount = 2;
    EXPECT_EQ(raw.ToJson(), "{\"adid\":\"a\\\"b\",\"network\":\"\",\"adgroup\":\"\",\"campaign\":\"\",\"creative\":\"\","
                            "\"clickLabel\":\"\",\"trackerName\":\"\",\"trackerToken\":\"\",\"costType\":\"\","
                            "\"costAmount\":0.0,\"costCurrency\":\"\",\"socialInstallReferrer\":\"\xEF\xBF\xBD(\","
                            "\"tryCount\":2}");
}

class LevelEndTokens : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The flag is set by hand, so LevelComplete can be called without a full start.
        PellumoManager::initialized = true;
        PellumoRemoteConfig::parsedEndTokens = {{3, "tok-a"}, {3, "tok-b"}, {5, ""}, {5, "tok-late"}, {8, "tok-8"}};
    }
};

TEST_F(LevelEndTokens, TheFirstTokenOfTheLevelIsTrackedWithItsLevel) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        {3, {"tok-a"}},  // the first match only
        {5, {}},         // an empty first match stops the search
        {4, {}},
        {8, {"tok-8"}},
    };
    for (const auto& [level, tokens] : cases) {
        SCOPED_TRACE(level);
        // Clears the tracker's events, so each pass sees only those of its own level. The reported
        // events are not cleared, which is why the count after the loop is 4: a level counts as
        // complete even when it has no token.
        AttributionTracker::Reset();
        PellumoManager::LevelComplete(level, "");
        std::vector<std::string> tracked;
        for (const AttributionTracker::Event& event : AttributionTracker::TrackedEvents()) {
            tracked.push_back(event.token);
            EXPECT_EQ(event.partnerParameters,
                      (std::vector<std::pair<std::string, std::string>>{{"level", std::to_string(level)}}));
        }
        EXPECT_EQ(tracked, tokens);
    }
    EXPECT_EQ(CountOf("level_complete"), 4);
}

}  // namespace AttributionTestsLocal
