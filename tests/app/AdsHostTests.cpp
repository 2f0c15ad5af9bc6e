// The host's advert layer over the mediation stand-in: its settings file and
// the load retries recorded with their times in sdk-events.jsonl.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/HostRunFixture.h"

namespace AdsHostTestsLocal {

using Tundralis::Host::kExitBadContentOrOptions;
using Tundralis::Host::kExitOk;

// Each test writes its mediation settings into a small game folder, runs the host and then checks
// the recorded events rather than the host's state.
class AdsHost : public HostTests::HostRunFixture {
protected:
    void SetUp() override {
        WriteGame("");
        // Gives the run an interstitial unit but no rewarded or banner unit.
        Write("resources/GameConfig_bf47c3a4-4b78-4ee1-9bc7-01347aade04d_1.0.0.json",
              R"({"ad_internals": {"interstitial_id": "int-unit"}})");
    }
    // The times of the events of that name in the run's event file.
    std::vector<double> TimesOf(const std::string& name) const {
        std::vector<double> times;
        std::ifstream events(std::filesystem::path(DataDir()) / "sdk-events.jsonl");
        for (std::string line; std::getline(events, line);) {
            // Parsing without exceptions turns a malformed line into a discarded value, which is
            // no object and is skipped.
            const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            // is_object() is tested first because value() throws on anything but an object.
            if (event.is_object() && event.value("name", "") == name && event.contains("time") &&
                event["time"].is_number())
                times.push_back(event["time"].get<double>());
        }
        return times;
    }
};

// The expected fetches lie 0, 5, 15 and 30 s after the first one.
TEST_F(AdsHost, WithoutFillTheInterstitialIsFetchedAgainAfterGrowingWaits) {
    Write("settings/AdMediationSettings.json", R"({"fields": {"fill": false, "loadSeconds": 1, "showSeconds": 3}})");
    auto options = Options();
    // The run is measured in seconds, so the frame count is cleared.
    options.frames.reset();
    // Long enough for the fourth fetch at about 30 s and its failed load a second later, too short
    // for a fifth after a still longer wait.
    options.seconds = 36;
    options.fps = 20;
    ASSERT_EQ(Run(options).code, kExitOk);
    const std::vector<double> fetches = TimesOf("int_fetch");
    // Stops the test on a wrong count, since the loop below indexes four entries.
    ASSERT_EQ(fetches.size(), 4u);
    const double gaps[] = {5, 10, 15};
    // At 20 frames a second a frame lasts 0.05 s, so the tolerance is a little over two frames.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(fetches[i + 1] - fetches[i], gaps[i], 0.11) << "retry " << i + 1;
    EXPECT_EQ(TimesOf("int_not_loaded").size(), 4u);
    EXPECT_TRUE(TimesOf("int_loaded").empty());
}

TEST_F(AdsHost, WithFillTheInterstitialLoadsOnceAndStaysLoaded) {
    Write("settings/AdMediationSettings.json", R"({"fields": {"fill": true, "loadSeconds": 2, "showSeconds": 3}})");
    auto options = Options();
    options.frames.reset();
    // Leaves 18 s after the load, in which an unwanted second fetch would show up in the count.
    options.seconds = 20;
    options.fps = 20;
    ASSERT_EQ(Run(options).code, kExitOk);
    ASSERT_EQ(TimesOf("int_fetch").size(), 1u);
    const std::vector<double> loaded = TimesOf("int_loaded");
    ASSERT_EQ(loaded.size(), 1u);
    // The gap between fetch and load has to match the loadSeconds of 2 written above.
    EXPECT_NEAR(loaded[0] - TimesOf("int_fetch")[0], 2.0, 0.11);
    EXPECT_EQ(TimesOf("waterfall_info_int_loaded").size(), 1u);
}

// The name becomes the test's suffix, the text is the whole settings file, and the field is what
// the error output must contain.
struct BadSettingsCase {
    const char* name;
    const char* text;
    const char* field;
};
class BadMediationSettings : public AdsHost, public ::testing::WithParamInterface<BadSettingsCase> {};
TEST_P(BadMediationSettings, EndTheRunNamingFileAndField) {
    Write("settings/AdMediationSettings.json", GetParam().text);
    const auto outcome = Run(Options());
    EXPECT_EQ(outcome.code, kExitBadContentOrOptions);
    EXPECT_NE(outcome.errors.find("AdMediationSettings.json"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find(GetParam().field), std::string::npos) << outcome.errors;
}
// Covers a wrong type, a negative duration and text cut off in mid-object. The last has no field
// to name, so it looks for the file's name again.
INSTANTIATE_TEST_SUITE_P(Documents, BadMediationSettings,
                         ::testing::Values(BadSettingsCase{"FillText", R"({"fields":{"fill":"no"}})", "fill"},
                                           BadSettingsCase{"NegativeShow", R"({"fields":{"showSeconds":-3}})",
                                                           "showSeconds"},
                                           BadSettingsCase{"NotJson", R"({"fields":)", "AdMediationSettings"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsHost, NoSettingsFileMeansNoFill) {
    auto options = Options();
    options.frames.reset();
    // With the first retry after 5 s and the next 10 s later, 8 s hold exactly two fetches.
    options.seconds = 8;
    options.fps = 20;
    ASSERT_EQ(Run(options).code, kExitOk);
    EXPECT_EQ(TimesOf("int_fetch").size(), 2u);
    EXPECT_TRUE(TimesOf("int_loaded").empty());
}

}  // namespace AdsHostTestsLocal
