#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/services/AdMediationStandIn.h"
#include "tests/support/TestHost.h"

namespace AdMediationStandInTestsLocal {

using Engine::AdMediationSettings;
using Engine::AdMediationStandIn;

// Records the order of notifications as short names.
struct Recorder {
    explicit Recorder(AdMediationStandIn& ads) {
        ads.OnSdkInitialized.Subscribe([this] { seen.push_back("init"); });
        ads.OnInterstitialLoaded.Subscribe([this](const std::string&, const Engine::AdInfo& info) {
            seen.push_back("int_loaded");
            last = info;
        });
        ads.OnInterstitialLoadFailed.Subscribe(
            [this](const std::string&, const Engine::AdErrorInfo&) { seen.push_back("int_failed"); });
        ads.OnInterstitialDisplayed.Subscribe(
            [this](const std::string&, const Engine::AdInfo&) { seen.push_back("int_displayed"); });
        ads.OnInterstitialDisplayFailed.Subscribe(
            [this](const Engine::AdInfo&, const Engine::AdErrorInfo&) { seen.push_back("int_display_failed"); });
        ads.OnInterstitialRevenuePaid.Subscribe(
            [this](const std::string&, const Engine::AdInfo&) { seen.push_back("int_paid"); });
        ads.OnInterstitialHidden.Subscribe(
            [this](const std::string&, const Engine::AdInfo&) { seen.push_back("int_hidden"); });
        ads.OnRewardedAdReceivedReward.Subscribe(
            [this](const std::string&, const Engine::AdInfo&) { seen.push_back("rew_reward"); });
        ads.OnRewardedAdHidden.Subscribe(
            [this](const std::string&, const Engine::AdInfo&) { seen.push_back("rew_hidden"); });
        ads.OnRewardedAdLoaded.Subscribe(
            [this](const std::string&, const Engine::AdInfo&) { seen.push_back("rew_loaded"); });
    }
    std::vector<std::string> seen;
    Engine::AdInfo last;
};

TEST(AdMediationStandIn, InitialisesOnTheNextStepAndLoadsAfterTheLoadTime) {
    AdMediationStandIn ads;
    Recorder record(ads);
    ads.Initialize();
    // Initialize only asks for it; the next step completes it, even one at time 0.
    EXPECT_FALSE(ads.IsInitialized());
    ads.Step(0.0);
    EXPECT_TRUE(ads.IsInitialized());
    ads.LoadInterstitial("int-unit");
    // The load was asked for at time 0 and takes one second by default: 0.9 is still too early,
    // 1.0 is exactly enough.
    ads.Step(0.9);
    EXPECT_FALSE(ads.IsInterstitialReady("int-unit"));
    ads.Step(1.0);
    EXPECT_TRUE(ads.IsInterstitialReady("int-unit"));
    EXPECT_EQ(record.seen, (std::vector<std::string>{"init", "int_loaded"}));
    EXPECT_EQ(record.last.networkName, "StandIn");
    EXPECT_DOUBLE_EQ(record.last.revenue, 0.0125);
}

TEST(AdMediationStandIn, AShowIsDisplayedPaidAndHiddenAfterTheShowTime) {
    AdMediationStandIn ads;
    Recorder record(ads);
    // Initialize was not called, and the load is answered all the same, which is why "init" is
    // absent from the list below.
    ads.LoadInterstitial("u");
    ads.Step(1.0);
    ads.ShowInterstitial("u", "int_Gameplay", "{}");
    EXPECT_FALSE(ads.IsInterstitialReady("u")) << "a shown advert is used up";
    ads.Step(1.02);
    // The default show time of three seconds runs from the show at 1.0, not from the step at 1.02
    // that follows it. At 3.9 the advert is therefore still up, and 4.0 ends it.
    ads.Step(3.9);
    EXPECT_EQ(record.seen.back(), "int_paid");
    ads.Step(4.0);
    EXPECT_EQ(record.seen, (std::vector<std::string>{"int_loaded", "int_displayed", "int_paid", "int_hidden"}));
    EXPECT_EQ(ads.LastShowPlacement(), "int_Gameplay");
}

TEST(AdMediationStandIn, WithoutFillLoadsFailAndShowsFailAtOnce) {
    // No fill, two seconds to load and three to show.
    AdMediationStandIn ads(AdMediationSettings{false, 2.0, 3.0});
    Recorder record(ads);
    ads.LoadInterstitial("u");
    ads.LoadInterstitial("u");  // one in flight answers once
    ads.Step(2.0);
    // No step follows the show: without a loaded advert the failure is raised inside the call
    // itself.
    ads.ShowInterstitial("u", "p", "{}");
    EXPECT_EQ(record.seen, (std::vector<std::string>{"int_failed", "int_display_failed"}));
    // Both requests are counted, though they shared a single answer.
    EXPECT_EQ(ads.LoadRequests("u"), 2);
}

TEST(AdMediationStandIn, RewardedGrantsTheRewardWhenDisplayed) {
    AdMediationStandIn ads;
    Recorder record(ads);
    ads.LoadRewardedAd("r");
    ads.Step(1.0);
    ads.ShowRewardedAd("r", "rew_X", "{}");
    ads.Step(1.1);
    ads.Step(4.1);
    // The recorder does not listen for a rewarded advert being displayed or paid, so the list goes
    // straight from loaded to reward.
    EXPECT_EQ(record.seen, (std::vector<std::string>{"rew_loaded", "rew_reward", "rew_hidden"}));
}

class AdMediationSettingsFile : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& text) {
        const auto file = _folder.Path() / "AdMediationSettings.json";
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the path is returned.
        std::ofstream(file) << text;
        return file;
    }
    Tests::TempFolder _folder;
};

TEST_F(AdMediationSettingsFile, ReadsTheShippedFields) {
    // A show time of zero is accepted, while a negative time is refused by the cases further down.
    const auto settings =
        AdMediationSettings::Load(Write(R"({"fields":{"fill":false,"loadSeconds":2.5,"showSeconds":0}})"));
    EXPECT_FALSE(settings.fill);
    EXPECT_DOUBLE_EQ(settings.loadSeconds, 2.5);
    EXPECT_DOUBLE_EQ(settings.showSeconds, 0.0);
}

TEST_F(AdMediationSettingsFile, MissingFileMeansNoFillAndOneWarning) {
    Engine::LogCapture log;
    // A missing file does not throw, unlike a malformed one. Adverts are simply left without fill.
    const auto settings = AdMediationSettings::Load(_folder.Path() / "none.json");
    EXPECT_FALSE(settings.fill);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores. The field is what the error must report.
struct BadCase {
    const char* name;
    const char* text;
    const char* field;
};
class BadAdMediationSettings : public AdMediationSettingsFile, public ::testing::WithParamInterface<BadCase> {};
TEST_P(BadAdMediationSettings, NameTheFileAndField) {
    const auto file = Write(GetParam().text);
    // FAIL covers a document that is accepted. An exception of another type is not caught here and
    // fails the test as well.
    try {
        AdMediationSettings::Load(file);
        FAIL() << "accepted " << GetParam().text;
    } catch (const Engine::ContentError& error) {
        EXPECT_EQ(error.Field(), GetParam().field);
        EXPECT_NE(error.File().find("AdMediationSettings.json"), std::string::npos);
    }
}
// In NoFields the value sits at the root, so the error names the missing "fields" object and not
// "fill". HugeLoad is a positive number, which shows that the load time has an upper limit too.
INSTANTIATE_TEST_SUITE_P(
    Documents, BadAdMediationSettings,
    ::testing::Values(BadCase{"FillNotBool", R"({"fields":{"fill":"yes"}})", "fill"},
                      BadCase{"NegativeLoad", R"({"fields":{"loadSeconds":-1}})", "loadSeconds"},
                      BadCase{"ShowText", R"({"fields":{"showSeconds":"3"}})", "showSeconds"},
                      BadCase{"HugeLoad", R"({"fields":{"loadSeconds":1e300}})", "loadSeconds"},
                      BadCase{"NoFields", R"({"fill":true})", "fields"},
                      BadCase{"NotAnObject", R"([1,2])", "fields"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace AdMediationStandInTestsLocal
