#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Runtime.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/PellumoJava.h"
#include "sdk/core/Pellumo.h"
#include "sdk/core/PellumoDebug.h"
#include "sdk/core/PellumoLocalization.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoRemoteConfig.h"
#include "tests/sdk/SdkTestSupport.h"

namespace TextsExceptionsTestsLocal {

using Pellumo::PellumoSpace::LocalizationData;
using Pellumo::PellumoSpace::PellumoDebug;
using Pellumo::PellumoSpace::PellumoLanguages;
using Pellumo::PellumoSpace::PellumoLocalization;
using Pellumo::PellumoSpace::PellumoManager;

class Texts : public SdkTests::SdkTest {
protected:
    std::vector<LocalizationData> Rows() const {
        LocalizationData greet;
        greet.code = "greet";
        greet.en = "Hi {1},\\nwelcome to {2}\\tnow";
        greet.de = "Hallo {1}";
        LocalizationData onlyEnglish;
        onlyEnglish.code = "plain";
        onlyEnglish.en = "Plain";
        return {greet, onlyEnglish};
    }
};

TEST_F(Texts, LookupsFillValuesAndEscapes) {
    PellumoLocalization::Setup(Rows());
    EXPECT_EQ(PellumoManager::GetLocalizedText("greet", "Ana", "Tundralis"), "Hi Ana,\nwelcome to Tundralis\tnow");
    EXPECT_FALSE(PellumoLocalization::keyNotFound());
    EXPECT_EQ(PellumoManager::GetLocalizedText("greet", "Ana"), "Hi Ana,\nwelcome to {2}\tnow");
    EXPECT_EQ(PellumoManager::GetLocalizedText("missing"), "NOT FOUND[missing]");
    EXPECT_TRUE(PellumoLocalization::keyNotFound());
}

TEST_F(Texts, TheDeviceLanguagePicksTheColumn) {
    struct Case {
        int systemLanguage;
        std::string locale;
        PellumoLanguages chosen;
        bool warns;
    };
    const Case cases[] = {
        {15, "de", PellumoLanguages::German, false},
        {27, "pl", PellumoLanguages::English, true},  // Polish is not supported
        {42, "hi", PellumoLanguages::Hindi, false},
        {42, "fr", PellumoLanguages::English, false},
    };
    for (const Case& c : cases) {
        _host->GetLog().Clear();
        Engine::DeviceInfo::SetSystemLanguage(c.systemLanguage);
        Engine::DeviceInfo::SetDefaultLocaleLanguage(c.locale);
        PellumoLocalization::Setup(Rows());
        EXPECT_EQ(PellumoLocalization::currentLanguage(), c.chosen) << c.systemLanguage;
        EXPECT_EQ(_host->GetLog().Contains(Engine::LogLevel::Warning,
                                           "Lanugage: Polish is not supported! Changing to English!"),
                  c.warns);
    }
    Engine::DeviceInfo::SetSystemLanguage(15);
    PellumoLocalization::Setup(Rows());
    EXPECT_EQ(PellumoManager::GetLocalizedText("greet", "Ana"), "Hallo Ana");
    PellumoManager::OverrideLanguage(PellumoLanguages::Polish);  // no Polish column: English
    EXPECT_EQ(PellumoManager::GetLocalizedText("plain"), "Plain");
}

TEST_F(Texts, AnUnreadableLocaleIsLoggedAndCountsAsNone) {
    Engine::DeviceInfo::SetDefaultLocaleLanguage("hi");
    EXPECT_EQ(PellumoLocalization::GetNativeSystemLanguage(), "hi");
    Engine::DeviceInfo::SetDefaultLocaleFailure("locale service unavailable");
    EXPECT_EQ(PellumoLocalization::GetNativeSystemLanguage(), "");
    EXPECT_TRUE(_host->GetLog().ContainsSubstring(Engine::LogLevel::Error, "locale service unavailable"));

    // An unknown system language whose locale cannot be read falls back to English, quietly.
    _host->GetLog().Clear();
    Engine::DeviceInfo::SetSystemLanguage(42);
    PellumoLocalization::Setup(Rows());
    EXPECT_EQ(PellumoLocalization::currentLanguage(), PellumoLanguages::English);
    EXPECT_EQ(_host->GetLog().Count(Engine::LogLevel::Warning), 0u);
    EXPECT_EQ(_host->GetLog().Count(Engine::LogLevel::Error), 1u);
}

class ExceptionReports : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        PellumoManager::initialized = true;
        Engine::Scene& scene = _host->GetRuntime().CreateScene("ForestBase");  // ten characters
        _host->GetRuntime().SetActiveScene(&scene);
    }
    void AdvanceSeconds(float seconds) { _host->StepFrames(1, seconds); }
    nlohmann::ordered_json LastReport() const {
        return nlohmann::ordered_json::parse(ContextsOf("app_exception").back());
    }
};

TEST_F(ExceptionReports, RepeatsWithinFiveSecondsAreDropped) {
    AdvanceSeconds(10.0f);  // a quiet spell
    for (int i = 0; i < 3; ++i) {
        Pellumo::Pellumo::LogException("boom", "at A");
        AdvanceSeconds(1.0f);
    }
    EXPECT_EQ(CountOf("app_exception"), 2);
    AdvanceSeconds(6.0f);
    Pellumo::Pellumo::LogException("boom", "at A");
    EXPECT_EQ(CountOf("app_exception"), 3);
    Pellumo::Pellumo::LogException("other", "at B");  // new: sent at once
    EXPECT_EQ(CountOf("app_exception"), 4);
    PellumoDebug::LogCallback("ignored", "", "warning");  // only exceptions
    EXPECT_EQ(CountOf("app_exception"), 4);

    const auto report = LastReport();
    std::vector<std::string> keys;
    for (auto it = report.begin(); it != report.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"scene", "exception", "stackTrace", "build"}));
    EXPECT_EQ(report["scene"], "ForestBase");
    EXPECT_EQ(report["build"], "1");
}

TEST_F(ExceptionReports, ABurstOfNewExceptionsKeepsABoundedMemory) {
    AdvanceSeconds(10.0f);
    const int burst = 3 * static_cast<int>(PellumoDebug::kMaxRememberedReports);
    for (int i = 0; i < burst; ++i) {
        Pellumo::Pellumo::LogException("boom " + std::to_string(i), "at A");
        AdvanceSeconds(0.01f);
    }
    EXPECT_EQ(CountOf("app_exception"), burst) << "every new exception is sent";
    EXPECT_EQ(PellumoDebug::exceptionList().size(), PellumoDebug::kMaxRememberedReports);
    // The latest ones are still known as repeats.
    Pellumo::Pellumo::LogException("boom " + std::to_string(burst - 1), "at A");
    EXPECT_EQ(CountOf("app_exception"), burst);
}

TEST_F(ExceptionReports, LongReportsAreCutToNineThousandCharacters) {
    struct Case {
        size_t message;
        size_t trace;
        size_t sentMessage;
        size_t sentTrace;
    };
    const Case cases[] = {
        {9500, 100, 8990, 0},
        {8990, 100, 8990, 0},
        {8000, 5000, 8000, 990},
        {100, 100, 100, 100},
    };
    char letter = 'a';
    for (const Case& c : cases) {
        AdvanceSeconds(6.0f);
        Pellumo::Pellumo::LogException(std::string(c.message, letter), std::string(c.trace, 't'));
        ++letter;
        const auto report = LastReport();
        EXPECT_EQ(report["exception"].get<std::string>().size(), c.sentMessage) << c.message;
        EXPECT_EQ(report["stackTrace"].get<std::string>().size(), c.sentTrace) << c.message;
    }
}

TEST_F(ExceptionReports, CustomEventSwitchAppliesToReports) {
    Pellumo::PellumoSpace::PellumoRemoteConfig::gameInternalSettings.events_disable_custom = true;
    Pellumo::Pellumo::LogException("boom", "");
    EXPECT_EQ(CountOf("app_exception"), 0);
}

}  // namespace TextsExceptionsTestsLocal
