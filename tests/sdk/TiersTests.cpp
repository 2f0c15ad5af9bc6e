#include <gtest/gtest.h>

#include "framework/RemoteGameConfig.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoRemoteConfig.h"
#include "tests/sdk/SdkTestSupport.h"

namespace TiersTestsLocal {

using Pellumo::PellumoSpace::PellumoRemoteConfig;

class Tiers : public SdkTests::SdkTest {
protected:
    void Apply(const std::string& document) {
        Pellumo::PellumoSpace::PellumoManager::remoteConfig = _config.get();
        ASSERT_TRUE(PellumoRemoteConfig::ApplyDocument(document));
    }
};

const char* kTiers = R"({"ad_config": {"after_start": 30, "between_interstitial": 35,
  "additional_time_settings": {
    "countries": [{"id": "tier1", "countries": ["germany", "france"], "after_start": 60},
                  {"countries": ["spain"], "between_interstitial": 50},
                  {"id": "empty"}],
    "campaigns": [{"id": "whales", "campaigns": ["Whale"], "after_start": 90, "disable_banner": true},
                  {"campaigns": ["promo"], "after_rewarded": 10}]}}})";

TEST_F(Tiers, CountryAndCampaignTiersOverrideTimings) {
    struct Case {
        const char* country;
        const char* campaign;
        int afterStart;
        int between;
        int afterRewarded;
        bool disableBanner;
        const char* status;
    };
    const Case cases[] = {
        {"Germany", "", 60, 35, 45, false, "tier1"},
        {"SPAIN", "", 30, 50, 45, false, "country"},
        {"Italy", "", 30, 35, 45, false, "default"},
        {"Germany", "big_whale_winter", 90, 35, 45, true, "whales"},
        {"", "summer-PROMO", 30, 35, 10, false, "campaign"},
        {"", "", 30, 35, 45, false, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + "/" + c.campaign);
        PellumoRemoteConfig::Reset();
        Apply(kTiers);
        PellumoRemoteConfig::UpdateCountryTimeSettings(PellumoRemoteConfig::adsConfig.additional_time_settings,
                                                       c.country);
        PellumoRemoteConfig::UpdateCampaignTimeSettings(PellumoRemoteConfig::adsConfig.additional_time_settings,
                                                        c.campaign);
        EXPECT_EQ(PellumoRemoteConfig::adsConfig.after_start, c.afterStart);
        EXPECT_EQ(PellumoRemoteConfig::adsConfig.between_interstitial, c.between);
        EXPECT_EQ(PellumoRemoteConfig::adsConfig.after_rewarded, c.afterRewarded);
        EXPECT_EQ(PellumoRemoteConfig::adsConfig.disable_banner, c.disableBanner);
        EXPECT_EQ(PellumoRemoteConfig::statusOfAdsTimeConfig, c.status);
    }
}

TEST_F(Tiers, LevelEndTokensKeepOnlyLevelColonToken) {
    Apply(R"({"game_settings": {"attribution_level_end_tokens": ["3:abc", "x:def", "4:a:b", "nocolon", " 7 :tok"]}})");
    PellumoRemoteConfig::ParseAttributionLevelEndTokens();
    const auto& tokens = PellumoRemoteConfig::GetParsedTokens();
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].endLevel, 3);
    EXPECT_EQ(tokens[0].endToken, "abc");
    EXPECT_EQ(tokens[1].endLevel, 7);
    PellumoRemoteConfig::ParseAttributionLevelEndTokens();  // appended, never cleared
    EXPECT_EQ(PellumoRemoteConfig::GetParsedTokens().size(), 4u);
}

TEST_F(Tiers, ReadingKeepsValuesOnErrorsAndIgnoresCase) {
    Apply(R"({"Internals": {"EVENTS_DISABLE_CUSTOM": true, "native_rate_us": "yes"},
              "ad_config": {"after_start": 1.5, "banner_position": "top"},
              "ads_cross_promo": null,
              "game_config": {"taskToShowNoAds": "many", "energyMax": 44}})");
    EXPECT_TRUE(PellumoRemoteConfig::gameInternalSettings.events_disable_custom);
    EXPECT_TRUE(PellumoRemoteConfig::gameInternalSettings.native_rate_us);  // kept
    EXPECT_EQ(PellumoRemoteConfig::adsConfig.after_start, 30);             // kept
    EXPECT_EQ(PellumoRemoteConfig::adsConfig.banner_position, "top");
    EXPECT_EQ(PellumoRemoteConfig::crossPromoConfig.testGroup, 1);
    EXPECT_EQ(_config->taskToShowNoAds, 6);
    EXPECT_EQ(_config->energyMax, 44);
    EXPECT_TRUE(_host->GetLog().ContainsSubstring(Engine::LogLevel::Error, "Path 'internals.native_rate_us'"));
    EXPECT_TRUE(_host->GetLog().ContainsSubstring(Engine::LogLevel::Error, "Path 'ad_config.after_start'"));
    EXPECT_FALSE(PellumoRemoteConfig::ApplyDocument("[1, 2]"));
}

}  // namespace TiersTestsLocal
