/*
 * Feeds short JSON documents to PellumoRemoteJSONConfig and checks how PellumoJsonSettings steers
 * the reading: who hears of a bad value, whether the case of member names counts, and how deep a
 * document may nest. A bad value costs just that member and the read still succeeds, while too
 * much depth refuses the whole document.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "sdk/core/PellumoJsonSettings.h"
#include "sdk/core/PellumoRemoteJSONConfig.h"

namespace ReaderSettingsTestsLocal {

using Engine::LogLevel;
using Pellumo::PellumoSpace::PellumoJsonSettings;
using Pellumo::PellumoSpace::PellumoRemoteJSONConfig;

TEST(SdkReaderSettings, ErrorsGoToTheHandlerAndReadingGoesOn) {
    PellumoJsonSettings settings;
    std::vector<std::string> errors;
    settings.onError = [&errors](const std::string& message) { errors.push_back(message); };
    PellumoRemoteJSONConfig config;
    // Gives the member a value before the read, so that keeping the old one can be told from
    // writing a default.
    config.ad_config.after_rewarded = 11;
    Engine::LogCapture log;
    // The wrong type stands between two good values, which shows that reading goes on after the
    // error. The reported path uses the config's own spelling, "ad_config", not the document's
    // "AD_CONFIG".
    ASSERT_TRUE(PellumoRemoteJSONConfig::Read(
        R"({"AD_CONFIG": {"After_Start": 12, "after_rewarded": "soon", "between_interstitial": 40},
            "Version": "3.1"})",
        config, nullptr, settings));
    EXPECT_EQ(config.ad_config.after_start, 12);
    EXPECT_EQ(config.ad_config.after_rewarded, 11) << "a wrong value keeps the one held";
    EXPECT_EQ(config.ad_config.between_interstitial, 40);
    EXPECT_EQ(config.version, "3.1");
    EXPECT_EQ(errors, std::vector<std::string>{
                          "[Pellumo] Error converting value \"soon\" to type 'int'. Path 'ad_config.after_rewarded'."});
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << "the handler took it";
}

TEST(SdkReaderSettings, TheDefaultLogsAndMatchesWithoutCaseAndExactMatchingIsHonoured) {
    // Both sections match when case is ignored. The later one replaces the earlier as a whole and
    // is not merged with it: events_disable_all is set to true in the first section alone and ends
    // up false.
    const std::string document = R"({"Internals": {"Events_Disable_All": true}, "internals": {"rewarded_enabled": false}})";
    {
        Engine::LogCapture log;
        PellumoRemoteJSONConfig config;
        ASSERT_TRUE(PellumoRemoteJSONConfig::Read(R"({"internals": {"banner_enabled": 3.5}})", config, nullptr));
        EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    }
    PellumoRemoteJSONConfig ignoring;
    ASSERT_TRUE(PellumoRemoteJSONConfig::Read(document, ignoring, nullptr));
    // The last match wins: the lower-case section.
    EXPECT_FALSE(ignoring.internals.events_disable_all);
    EXPECT_FALSE(ignoring.internals.rewarded_enabled);

    PellumoJsonSettings exact;
    exact.ignoreMemberCase = false;
    PellumoRemoteJSONConfig matching;
    // With exact matching "Internals" is an unknown member and is skipped without failing the
    // read. The second read differs just in that letter and does set the value.
    ASSERT_TRUE(PellumoRemoteJSONConfig::Read(R"({"Internals": {"events_disable_all": true}})", matching, nullptr, exact));
    EXPECT_FALSE(matching.internals.events_disable_all);
    ASSERT_TRUE(PellumoRemoteJSONConfig::Read(R"({"internals": {"events_disable_all": true}})", matching, nullptr, exact));
    EXPECT_TRUE(matching.internals.events_disable_all);
}

// The root object is level 1, so [[1]] inside it reaches level 3 and is accepted, while [[[1]]]
// reaches 4. The url stays "u" after the refusal, although "v" comes before the part that is too
// deep, so a refused read leaves the target's url as it was.
TEST(SdkReaderSettings, TheDepthLimitRefusesADeeperDocumentWhole) {
    PellumoJsonSettings shallow;
    shallow.maxDepth = 3;
    Pellumo::PellumoSpace::RemoteConfigResponse response;
    EXPECT_TRUE(PellumoRemoteJSONConfig::ReadResponse(R"({"url": "u", "x": [[1]]})", response, shallow));
    EXPECT_FALSE(PellumoRemoteJSONConfig::ReadResponse(R"({"url": "v", "x": [[[1]]]})", response, shallow));
    EXPECT_EQ(response.url, "u");
}

}  // namespace ReaderSettingsTestsLocal
