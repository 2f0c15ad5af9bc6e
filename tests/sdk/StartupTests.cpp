/*
 * Drives the SDK's start-up frame by frame and checks what it leaves behind in events,
 * preferences, native calls and the log. A test scripts the Java side, the clock, the preferences
 * or files in the persistent folder, then starts the SDK and steps frames until
 * Pellumo::initialized() turns true. A test that needs a second start goes through Restart(),
 * which keeps the preferences but begins a new list of sent events. One parameterised test calls
 * the cache clean-up directly, without starting the SDK.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/io/Application.h"
#include "platform/io/FileWriter.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/AnalyticsNativeWrapper.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/PellumoJava.h"
#include "sdk/core/Pellumo.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoRemoteConfig.h"
#include "tests/sdk/SdkTestSupport.h"
#include "tests/support/TestHost.h"

namespace StartupTestsLocal {

using Engine::PellumoJava;
using Pellumo::PellumoSpace::PellumoManager;
using SdkTests::kGameId;

// The 4 shows up again in the configuration after start-up, which proves that it was read from
// here.
const std::string kBuiltIn = R"({"game_config": {"taskToShowNoAds": 4}, "version": ""})";

class Startup : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        WriteBuiltInDefault(kBuiltIn);
        UseServer("");  // offline: the built-in default
    }
};

TEST_F(Startup, ReachesInitializedOnceWithItsEvents) {
    StartSdk();
    EXPECT_FALSE(Pellumo::Pellumo::initialized());
    ASSERT_TRUE(StepUntil([] { return Pellumo::Pellumo::initialized(); }));

    EXPECT_EQ(_config->taskToShowNoAds, 4);
    EXPECT_EQ(Pellumo::Pellumo::remoteConfig(), _config.get());
    ASSERT_GE(EventNames().size(), 2u);
    EXPECT_EQ(EventNames()[0], "app_start");
    EXPECT_EQ(EventNames()[1], "app_store");
    // The load time differs from run to run, so any digits will do, while regex_match still
    // demands that the whole context fits.
    EXPECT_TRUE(std::regex_match(ContextsOf("app_start").at(0), std::regex(R"(06102026; Load time: \d+ms)")))
        << ContextsOf("app_start").at(0);
    EXPECT_EQ(ContextsOf("app_store").at(0), "local");
    EXPECT_EQ(nlohmann::json::parse(PellumoJava::SentEvents()[1].envelope)["batch_mode"], false);

    // The native part was started with the settings' token and the game id.
    EXPECT_EQ(PellumoJava::CallCount("Init"), 1);
    EXPECT_EQ(PellumoJava::LastInitAppToken(), SdkTests::kAppToken);
    EXPECT_EQ(PellumoJava::LastInitGameId(), kGameId);
    EXPECT_EQ(Pellumo::Pellumo::info().sessionId(), "session-1");
    EXPECT_EQ(Pellumo::Pellumo::info().deviceIDFA(), "3f2b8c1e-5d47-4a90-b6e1-0c9d2a7f4e15");
    EXPECT_EQ(Engine::AnalyticsNativeWrapper::UserId(), PellumoManager::deviceId);
    EXPECT_EQ(Engine::AnalyticsNativeWrapper::CustomKeys().at("app_start"), PellumoManager::deviceId);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("pellumo_game_start_count"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("pellumo_init_app_version"), "1.0.0");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("pellumo_init_install_time"), std::to_string(kNow));
    EXPECT_EQ(PellumoManager::firstGameInstallTime, kNow);

    // The after-init sends arrive once ready.
    _host->StepFrames(2);
    EXPECT_EQ(ContextsOf("remote_config"), std::vector<std::string>{"cached"});
    EXPECT_EQ(ContextsOf("ads_timing_config"), std::vector<std::string>{"default"});

    // A second Init stores its values but starts nothing.
    Brask::RemoteGameConfig other;
    // remoteConfig() must return the address of this very object, so the SDK works on the caller's
    // configuration and not on a copy; it has to stay alive while it is in use.
    Pellumo::Pellumo::Init("other-game", other);
    _host->StepFrames(5);
    EXPECT_EQ(PellumoManager::gameId, "other-game");
    EXPECT_EQ(Pellumo::Pellumo::remoteConfig(), &other);
    EXPECT_EQ(PellumoJava::CallCount("ShowConsentPopup"), 1);
    EXPECT_EQ(CountOf("app_start"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("pellumo_game_start_count"), 1);
}

// 4102444800 is above 2147483647, the largest 32-bit int, so a time squeezed through an int
// anywhere on the way would come back changed.
TEST_F(Startup, TheInstallTimeHolds64BitsAndReadsTheOlderIntEntry) {
    constexpr std::int64_t year2100 = 4102444800;
    Engine::Clock::Set(year2100);
    ASSERT_TRUE(StartAndWaitReady());
    EXPECT_EQ(PellumoManager::firstGameInstallTime, year2100);
    Restart();
    Engine::Clock::Set(year2100 + 86400);
    ASSERT_TRUE(StartAndWaitReady());
    EXPECT_EQ(PellumoManager::firstGameInstallTime, year2100) << "read back, not taken again";

    // A preferences file of an older build holds the time as an int.
    Engine::PlayerPrefs::SetInt("pellumo_init_install_time", 1700000000);
    ASSERT_TRUE(Engine::PlayerPrefs::Save());
    Restart();
    ASSERT_TRUE(StartAndWaitReady());
    EXPECT_EQ(PellumoManager::firstGameInstallTime, 1700000000);
}

// The two senders differ before start-up: SendEventAfterInit holds its event back until the SDK is
// ready, while a plain SendEvent made too early is dropped and does not turn up once the SDK is
// ready.
TEST_F(Startup, SendEventAfterInitWaitsForReady) {
    PellumoManager::SendEventAfterInit("later", "b");
    Pellumo::Pellumo::SendEvent("early", "a");
    ASSERT_TRUE(StartAndWaitReady());
    _host->StepFrames(1);
    EXPECT_EQ(CountOf("early"), 0);
    EXPECT_EQ(ContextsOf("later"), std::vector<std::string>{"b"});
}

// Each case breaks one link of the chain, by silence, a wrong answer or a failing read, and
// start-up must still reach initialized(). A link that does not finish costs a warning, a read
// that fails costs an error line.
TEST_F(Startup, EveryWaitOfTheChainEnds) {
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* warning;
        const char* error;
        std::string idfa;
    };
    // In all but the last case IDFA can still be read at the end, so the id is known even after a
    // timeout. When IDFA itself fails, the id falls back to kEmptyGuid.
    const Case cases[] = {
        {"consent never answers", [] { PellumoJava::Scripted().consentReply.reset(); },
         "[Pellumo] The consent popup did not finish in time; start-up goes on", nullptr,
         "3f2b8c1e-5d47-4a90-b6e1-0c9d2a7f4e15"},
        {"consent answers something else", [] { PellumoJava::Scripted().consentReply = "Pending"; },
         "[Pellumo] The consent popup did not finish in time; start-up goes on", nullptr,
         "3f2b8c1e-5d47-4a90-b6e1-0c9d2a7f4e15"},
        {"advertising id never arrives", [] { PellumoJava::Scripted().idfaBusyReads = -1; },
         "[Pellumo] The advertising id did not arrive in time; start-up goes on", nullptr,
         "3f2b8c1e-5d47-4a90-b6e1-0c9d2a7f4e15"},
        {"CheckIdfa fails", [] { PellumoJava::Scripted().checkIdfaFails = true; }, nullptr,
         "[Pellumo] CheckIdfa could not be read", "3f2b8c1e-5d47-4a90-b6e1-0c9d2a7f4e15"},
        {"IDFA fails", [] { PellumoJava::Scripted().idfaFails = true; }, nullptr, "[Pellumo] IDFA could not be read",
         PellumoManager::kEmptyGuid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        UseServer("");
        c.script();
        StartSdk();
        // 20 s of frames at 90 per second: past every limit.
        for (int i = 0; i < 1800 && !Pellumo::Pellumo::initialized(); ++i) _host->StepFrames(1);
        // The loop above has its own bound and this check does not stop the test, so a chain that
        // hangs fails its own case and the next ones still run.
        EXPECT_TRUE(Pellumo::Pellumo::initialized());
        if (c.warning) {
            EXPECT_TRUE(_host->GetLog().Contains(Engine::LogLevel::Warning, c.warning));
        }
        if (c.error) {
            EXPECT_TRUE(_host->GetLog().Contains(Engine::LogLevel::Error, c.error));
        }
        EXPECT_EQ(PellumoManager::deviceIDFA, c.idfa);
    }
}

// Consent and advertising id come strictly one after the other. After the consent message one
// frame asks for the advertising info; with 30 busy reads the SDK is still not ready 30 frames
// after the message, and is ready by frame 32.
TEST_F(Startup, TheChainWaitsForConsentAndTheAdvertisingId) {
    PellumoJava::Scripted().consentReply.reset();
    PellumoJava::Scripted().idfaBusyReads = 30;
    StartSdk();
    _host->StepFrames(90);  // one second: the consent is still open
    EXPECT_EQ(PellumoJava::CallCount("determineAdvertisingInfo"), 0);
    PellumoJava::SendMessageToReceiver("ConsentPopupCallback", "Done");
    _host->StepFrames(1);
    EXPECT_EQ(PellumoJava::CallCount("determineAdvertisingInfo"), 1);
    _host->StepFrames(29);
    EXPECT_FALSE(Pellumo::Pellumo::initialized());
    _host->StepFrames(2);
    EXPECT_TRUE(Pellumo::Pellumo::initialized());
}

// The limit includes its own value: 119 seconds away keep the session, 120 renew it. The 5 after
// the 120 shows that each absence is measured by itself. Two of the four steps renew, so the
// sessions run from session-1 to session-3.
TEST_F(Startup, RefocusAfterTwoMinutesRenewsTheNativeSession) {
    ASSERT_TRUE(StartAndWaitReady());
    const int startEvents = CountOf("app_start");
    struct Step {
        std::int64_t awaySeconds;
        bool renews;
    };
    const Step steps[] = {{119, false}, {120, true}, {5, false}, {300, true}};
    int inits = PellumoJava::CallCount("Init");
    int appStarts = startEvents;
    for (const Step& step : steps) {
        // No frames are stepped here, so the renewal must happen within the call that gives the
        // focus back, and the time away must come from the clock moved in between.
        _host->GetRuntime().SendApplicationFocus(false);
        Engine::Clock::Advance(static_cast<double>(step.awaySeconds));
        _host->GetRuntime().SendApplicationFocus(true);
        if (step.renews) {
            ++inits;
            ++appStarts;
        }
        EXPECT_EQ(PellumoJava::CallCount("Init"), inits) << step.awaySeconds;
        EXPECT_EQ(CountOf("app_start"), appStarts) << step.awaySeconds;
    }
    EXPECT_EQ(ContextsOf("app_start").back(), "");
    EXPECT_EQ(Pellumo::Pellumo::info().sessionId(), "session-3");
}

// The load time is the clock minus the scripted application start, kNow - (kNow - 5) = 5. The
// second LogGameLoadTime adds nothing, but a restart counts as a new process: it sends again, with
// session_nr one higher.
TEST_F(Startup, GameStartIsSentOncePerProcess) {
    PellumoJava::Scripted().applicationStartTimestamp = kNow - 5;
    ASSERT_TRUE(StartAndWaitReady());
    Pellumo::Pellumo::LogGameLoadTime();
    Pellumo::Pellumo::LogGameLoadTime();
    EXPECT_EQ(ContextsOf("game_start"), std::vector<std::string>{R"({"load_time": "5","session_nr": "1"})"});

    Restart();
    UseServer("");
    PellumoJava::Scripted().applicationStartTimestamp = kNow - 2;
    ASSERT_TRUE(StartAndWaitReady());
    Pellumo::Pellumo::LogGameLoadTime();
    EXPECT_EQ(ContextsOf("game_start"), std::vector<std::string>{R"({"load_time": "2","session_nr": "2"})"});
}

// The running version is 1.0.0, so the cache named for 0.9.0 goes. notes.txt has no version in its
// name but is not a cache and stays.
TEST_F(Startup, OldConfigurationCachesAreRemoved) {
    const auto folder = Engine::Application::PersistentDataPath();
    const std::string files[] = {"GameConfig_x_0.9.0", "GameConfig_x_1.0.0", "notes.txt"};
    for (const std::string& file : files) std::ofstream(folder / file) << "{}";
    ASSERT_TRUE(StartAndWaitReady());
    EXPECT_FALSE(std::filesystem::exists(folder / "GameConfig_x_0.9.0"));
    EXPECT_TRUE(std::filesystem::exists(folder / "GameConfig_x_1.0.0"));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.txt"));
}

struct CacheCleanupCase {
    const char* name;
    const char* folder;  // below a temporary folder
    bool forceDelete;
    // In sorted order, because the test sorts the names it finds before comparing.
    std::vector<std::string> left;
};

// GoogleTest finds this by its argument's type and prints the name in a failure instead of raw
// bytes.
void PrintTo(const CacheCleanupCase& c, std::ostream* os) { *os << c.name; }

class CacheCleanup : public ::testing::TestWithParam<CacheCleanupCase> {};

// The whole path counts: a folder named like the version keeps every cache in it.
TEST_P(CacheCleanup, KeepsTheCachesWhosePathNamesTheVersion) {
    Tests::TempFolder root;
    const std::string version = "7.3.1";
    const std::string savedVersion = Engine::DeviceInfo::ApplicationVersion();
    // RemoveUnusedFiles is not handed a version; it takes this global one, which is put back right
    // after the call for the tests that follow.
    Engine::DeviceInfo::SetApplicationVersion(version);
    const auto folder = root.Path() / GetParam().folder;
    std::filesystem::create_directories(folder);
    for (const char* file : {"GameConfig_x_7.3.0", "GameConfig_x_7.3.1", "notes.txt"}) std::ofstream(folder / file) << "{}";
    PellumoManager::RemoveUnusedFiles(folder, "GameConfig_*", GetParam().forceDelete);
    Engine::DeviceInfo::SetApplicationVersion(savedVersion);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, GetParam().left);
}

// The 7.3.0 cache goes from data, since its path lacks 7.3.1, yet stays in build-7.3.1, where the
// folder's name supplies it. Forcing removes both caches there; notes.txt stays because it does
// not match GameConfig_*.
INSTANTIATE_TEST_SUITE_P(
    Startup, CacheCleanup,
    ::testing::Values(CacheCleanupCase{"PlainFolder", "data", false, {"GameConfig_x_7.3.1", "notes.txt"}},
                      CacheCleanupCase{"FolderNamedLikeTheVersion", "build-7.3.1", false,
                                       {"GameConfig_x_7.3.0", "GameConfig_x_7.3.1", "notes.txt"}},
                      CacheCleanupCase{"Forced", "build-7.3.1", true, {"notes.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Migration hangs on the device id: without a stored one the file fills the manager's fields and
// the preferences, with one the file changes nothing.
TEST_F(Startup, TheLegacySettingsFileIsMigratedOnce) {
    std::ofstream(Engine::Application::PersistentDataPath() / "PellumoSettings.json")
        << R"({"deviceId":"legacy-device","source":"ads","campaign":"winter","level":7,"noads":true,"offlineTime":3.5})";
    ASSERT_TRUE(StartAndWaitReady());
    EXPECT_EQ(PellumoManager::deviceId, "legacy-device");
    EXPECT_EQ(PellumoManager::source, "ads");
    EXPECT_EQ(PellumoManager::campaign, "winter");
    EXPECT_TRUE(Pellumo::Pellumo::noAds());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("pellumo_level"), 7);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("pellumo_offlineTime"), 3.5f);

    // A later file changes nothing: the device id exists now.
    std::ofstream(Engine::Application::PersistentDataPath() / "PellumoSettings.json") << R"({"deviceId":"other"})";
    Restart();
    UseServer("");
    ASSERT_TRUE(StartAndWaitReady());
    EXPECT_EQ(PellumoManager::deviceId, "legacy-device");
}

TEST_F(Startup, AnUnreadableLegacyFileIsLoggedAndIgnored) {
    std::ofstream(Engine::Application::PersistentDataPath() / "PellumoSettings.json") << "{ not json";
    ASSERT_TRUE(StartAndWaitReady());
    EXPECT_TRUE(_host->GetLog().ContainsSubstring(Engine::LogLevel::Error, "Error loading settings from JSON: "));
    EXPECT_EQ(PellumoManager::deviceId, "7d3f0c52a9e14b6c8e215f40b9a6c001");
}

// One bad member rejects the whole file. deviceId and source stand before level and are well
// formed, yet neither is kept; 1e300 does not fit an int, which the error reports by the member's
// name.
TEST_F(Startup, ALegacyFileWithAWrongMemberMigratesNothing) {
    std::ofstream(Engine::Application::PersistentDataPath() / "PellumoSettings.json")
        << R"({"deviceId":"legacy-device","source":"ads","level":1e300})";
    ASSERT_TRUE(StartAndWaitReady());
    EXPECT_TRUE(_host->GetLog().ContainsSubstring(Engine::LogLevel::Error, "Error loading settings from JSON: level"));
    EXPECT_EQ(PellumoManager::deviceId, "7d3f0c52a9e14b6c8e215f40b9a6c001");
    EXPECT_EQ(PellumoManager::source, "");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("pellumo_level"));
}

TEST_F(Startup, EveryLineOfTheEventsFileIsJson) {
    SdkTests::LoopbackServer server;
    server.SetDocument(R"({"internals": {"offline_time_enabled": true}, "version": "2.0.0"})");
    UseServer(server.BaseUrl());
    Engine::PlayerPrefs::SetFloat("pellumo_offlineTime", 12.5f);
    ASSERT_TRUE(StartAndWaitReady());
    Pellumo::Pellumo::LevelStart(1, "Forest \"north\"");
    // The length is given so that the string holds exactly these 11 bytes. 0xFF and 0xFE are not
    // valid UTF-8 and a raw newline would split the line in two, so both must be dealt with before
    // the event is written.
    Pellumo::Pellumo::SendEvent("weird", std::string("\xFF\xFE broken \n", 11));
    // Past the first ping (20 s of frames) and the offline report.
    StepUntil([this] { return CountOf("ping") >= 2 && CountOf("offline_time") >= 1; });

    // The file is written in the background; without this wait the count of lines could fall short
    // of SentEvents().
    Engine::FileWriter::Shared().WaitIdle();
    std::ifstream lines(PellumoJava::EventsFilePath());
    std::string line;
    int count = 0;
    std::vector<std::string> names;
    while (std::getline(lines, line)) {
        const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << line;
        ASSERT_TRUE(parsed.contains("name") && parsed.contains("envelope") && parsed.contains("fps")) << line;
        EXPECT_TRUE(parsed["envelope"].is_object()) << line;
        names.push_back(parsed["name"].get<std::string>());
        ++count;
    }
    EXPECT_EQ(count, static_cast<int>(PellumoJava::SentEvents().size()));
    EXPECT_EQ(names.at(0), "app_start");
    EXPECT_NE(std::find(names.begin(), names.end(), "ping"), names.end());
    // The 12.5 stored above is reported as 12, without its fraction.
    EXPECT_EQ(ContextsOf("offline_time"), std::vector<std::string>{"12"});
}

}  // namespace StartupTestsLocal
