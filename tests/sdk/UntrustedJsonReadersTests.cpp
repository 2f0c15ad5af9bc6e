#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/RemoteGameConfig.h"
#include "platform/core/Log.h"
#include "sdk/core/PellumoRemoteJSONConfig.h"
#include "sdk/statistics/DailyStatistics.h"

namespace UntrustedJsonReadersTestsLocal {

using Engine::LogLevel;
using Pellumo::PellumoSpace::PellumoRemoteJSONConfig;

std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(SdkJsonReaders, ACachedConfigurationNestedPastTheLimitIsRefusedWhole) {
    PellumoRemoteJSONConfig config;
    Brask::RemoteGameConfig game;
    const std::string text = R"({"ad_config": {"after_start": 5}, "game_config": {"energyMax": )" + Nested(100000) + "}}";
    EXPECT_FALSE(PellumoRemoteJSONConfig::Read(text, config, &game));
    EXPECT_EQ(config.ad_config.after_start, 30);
    EXPECT_EQ(game.energyMax, Brask::RemoteGameConfig().energyMax);
}

TEST(SdkJsonReaders, ValuesThatDoNotConvertAreQuotedOnlyByTheirPrefix) {
    PellumoRemoteJSONConfig config;
    Brask::RemoteGameConfig game;
    Engine::LogCapture log;
    const std::string deep = Nested(400);
    ASSERT_TRUE(PellumoRemoteJSONConfig::Read(
        R"({"game_config": {"energyMax": )" + deep + R"(}, "ads_placements": [)" + deep + "]}", config, &game));
    const std::string prefix = std::string(80, '[') + "...";
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "RemoteGameConfig: error converting value " + prefix + " to type 'int'. Path 'energyMax'.",
                  "[Pellumo] Error converting value " + prefix + " to type 'PellumoAdsPlacments'. Path 'ads_placements[0]'."}));
}

struct NumberCase {
    const char* name;
    const char* document;
    const char* error;
};

class SdkNumbersOutOfRange : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SdkNumbersOutOfRange, AreRefusedAndTheValueKept) {
    PellumoRemoteJSONConfig config;
    config.ads_cross_promo.emplace();
    config.ad_config.between_interstitial_array = {7};
    Engine::LogCapture log;
    ASSERT_TRUE(PellumoRemoteJSONConfig::Read(GetParam().document, config, nullptr));
    EXPECT_EQ(config.ad_config.after_start, 30);
    EXPECT_EQ(config.ads_cross_promo->showCrossPromoAfterTimeSeconds, 0.0f);
    EXPECT_EQ(config.ad_config.between_interstitial_array, std::vector<int>{});
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{GetParam().error});
}

INSTANTIATE_TEST_SUITE_P(
    SdkJsonReaders, SdkNumbersOutOfRange,
    ::testing::Values(
        NumberCase{"UnsignedBeyondInt64", R"({"ad_config": {"after_start": 18446744073709551615, "between_interstitial_array": []}})",
                   "[Pellumo] Error converting value 18446744073709551615 to type 'int'. Path 'ad_config.after_start'."},
        NumberCase{"UnsignedBeyondInt32", R"({"ad_config": {"after_start": 4294967296, "between_interstitial_array": []}})",
                   "[Pellumo] Error converting value 4294967296 to type 'int'. Path 'ad_config.after_start'."},
        NumberCase{"ListItemBeyondInt64", R"({"ad_config": {"between_interstitial_array": [18446744073709551615]}})",
                   "[Pellumo] Error converting value 18446744073709551615 to type 'int'. Path "
                   "'ad_config.between_interstitial_array[0]'."},
        NumberCase{"DoubleBeyondFloat",
                   R"({"ads_cross_promo": {"showCrossPromoAfterTimeSeconds": 1e300}, "ad_config": {"between_interstitial_array": []}})",
                   "[Pellumo] Error converting value 1e+300 to type 'float'. Path "
                   "'ads_cross_promo.showCrossPromoAfterTimeSeconds'."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdkJsonReaders, DailyStatisticsWithACounterBeyondTheRangeAreUnreadable) {
    for (const char* number : {"18446744073709551615", "9223372036854775808", "2147483648"}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(Tundralis::DailyStatistics::FromJson(std::string(R"({"_killsCount": )") + number + "}").has_value());
    }
    const auto read = Tundralis::DailyStatistics::FromJson(R"({"_killsCount": 2147483647})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->KillsCount(), 2147483647);
}

}  // namespace UntrustedJsonReadersTestsLocal
