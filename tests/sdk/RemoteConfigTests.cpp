/*
 * Runs the SDK's start-up against servers inside the test process and checks where the game
 * configuration came from: a fresh download, the cached copy or the built-in default. A test sets
 * the server's answers, points the SDK at it with UseServer(), starts it and steps frames until it
 * reports ready, then reads the config object, preferences, cache file and sent events. Server
 * setup and UseServer() have to come before the start, because the requests go out during it. The
 * last tests leave the configuration aside and check the server time call, both blocking and with
 * a callback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/io/Application.h"
#include "platform/io/FileWriter.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/PellumoJava.h"
#include "sdk/core/Md5.h"
#include "sdk/core/Pellumo.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoRemoteConfig.h"
#include "tests/sdk/SdkTestSupport.h"

namespace RemoteConfigTestsLocal {

using Pellumo::PellumoSpace::Md5;
using Pellumo::PellumoSpace::PellumoManager;
using Pellumo::PellumoSpace::PellumoRemoteConfig;
using SdkTests::kAppToken;
using SdkTests::kGameId;

// The key "InterstitialsDelay" starts with a capital here and in lower case in the built-in
// document, yet both must land in interstitialsDelay, so the spelling is part of the test.
const std::string kRemoteDocument = R"({
  "game_config": {"InterstitialsDelay": 7.5, "taskToShowNoAds": 9},
  "game_settings": {"live_version": "live-3", "nimbrel_host": "play.example"},
  "internals": {"offline_time_enabled": false},
  "ad_config": {"after_start": 40},
  "ads_cross_promo": {"testGroup": 4},
  "localization": [{"code": "hello", "en": "Hello {1}"}],
  "version": "1.0.7"
})";

// Its values differ from the remote ones on purpose: a delay of 3.25 or an after_start of 11
// proves the built-in default was applied, while 7.5 or 40 proves the remote document was.
const std::string kBuiltInDocument = R"({
  "game_config": {"interstitialsDelay": 3.25},
  "ad_config": {"after_start": 11},
  "version": ""
})";

// The cache file, once the file writer has put what it was handed on the disk.
std::string CachePath() {
    // Without this wait a test could read the file before it is written, or have its own edit
    // overwritten by a write still queued.
    Engine::FileWriter::Shared().WaitIdle();
    return (Engine::Application::PersistentDataPath() / SdkTests::BuiltInName()).string();
}

std::string ReadFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, so a missing cache shows up as a
    // failed comparison.
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

class RemoteConfig : public SdkTests::SdkTest {
protected:
    // Lives for the whole test and is untouched by Restart(), so its request list and counts add
    // up over all runs of the SDK within one test.
    SdkTests::LoopbackServer _server;
};

TEST_F(RemoteConfig, VersionAndDocumentAreFetchedAppliedAndCached) {
    _server.SetDocument(kRemoteDocument);
    WriteBuiltInDefault(kBuiltInDocument);
    UseServer(_server.BaseUrl());
    ASSERT_TRUE(StartAndWaitReady());

    const auto requests = _server.Requests();
    // Fatal on a mismatch, since the checks below index both entries: first the version request,
    // then the document it points to.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, std::string("/configs/version/") + kGameId + "/1.0.0");
    EXPECT_EQ(requests[0].authorization, std::string("Bearer ") + kAppToken);
    std::vector<std::string> keys;
    for (const auto& [key, value] : requests[0].query) keys.push_back(key);
    // Compares the order of the keys as well as their names; other tests rely on it when they pick
    // query values by index.
    EXPECT_EQ(keys, (std::vector<std::string>{"request_id", "device_idfa", "device_id", "bundle_id", "sdk_version",
                                              "init_app_ver", "init_ts", "install_store"}));
    EXPECT_EQ(requests[0].query[0].second.size(), 9u);  // nine digits
    EXPECT_EQ(requests[1].path, "/doc/1");
    EXPECT_EQ(requests[1].authorization, "");  // the document goes without the token

    // Applied in place, sections and texts published, version taken.
    EXPECT_FLOAT_EQ(_config->interstitialsDelay, 7.5f);
    EXPECT_EQ(_config->taskToShowNoAds, 9);
    EXPECT_EQ(PellumoRemoteConfig::adsConfig.after_start, 40);
    EXPECT_EQ(PellumoRemoteConfig::crossPromoConfig.testGroup, 4);
    // This is the document's version, not the build's 1.0.0 that ended the path of the version
    // request.
    EXPECT_EQ(Pellumo::Pellumo::appVersion(), "1.0.7");
    EXPECT_EQ(Pellumo::Pellumo::NimbrelHost(), "play.example");
    EXPECT_EQ(Pellumo::Pellumo::info().liveVersion(), "live-3");
    // Country and debug flag come from the version answer built by the loopback server; the
    // document holds neither.
    EXPECT_EQ(Pellumo::Pellumo::info().country(), "Germany");
    EXPECT_TRUE(Pellumo::Pellumo::debug());
    EXPECT_EQ(PellumoManager::GetLocalizedText("hello", "you"), "Hello you");

    // Cached exactly as downloaded, through a temporary file, with its hash.
    EXPECT_EQ(ReadFile(CachePath()), kRemoteDocument);
    EXPECT_FALSE(std::filesystem::exists(CachePath() + ".tmp"));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("pellumo_config_hash"), Md5::HexDigest(kRemoteDocument));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("pellumo_config_url"), _server.DocumentUrl());
    EXPECT_EQ(Engine::PlayerPrefs::GetString("pellumo_init_app_version"), "1.0.7");

    // The event may be sent some frames after the SDK reports ready, so frames are stepped until
    // it shows up.
    StepUntil([this] { return CountOf("remote_config") > 0; });
    EXPECT_EQ(ContextsOf("remote_config"), std::vector<std::string>{"remote"});
}

TEST_F(RemoteConfig, SameAddressWithAnIntactCacheIsCachedAndNotDownloaded) {
    _server.SetDocument(kRemoteDocument);
    UseServer(_server.BaseUrl());
    ASSERT_TRUE(StartAndWaitReady());

    Restart();
    UseServer(_server.BaseUrl());
    ASSERT_TRUE(StartAndWaitReady());
    StepUntil([this] { return CountOf("remote_config") > 0; });
    // Restart() clears the recorded events, so this list holds the second run's event alone,
    // without the "remote" of the first run.
    EXPECT_EQ(ContextsOf("remote_config"), std::vector<std::string>{"cached"});
    // Counted over both runs: the version is asked for each time, but the document is fetched only
    // by the first.
    EXPECT_EQ(_server.CountPath("/doc/1"), 1);
    EXPECT_EQ(_server.CountPath("/configs/version/"), 2);
    EXPECT_FLOAT_EQ(_config->interstitialsDelay, 7.5f);
    EXPECT_EQ(CountOf("config_hash"), 0);

    // The first-install values of the first run now travel with the request.
    const auto second = _server.Requests()[2];
    // Entry 2 is the second run's version request, after the first run's version request (0) and
    // document (1). In its query, init_app_ver sits at index 5 and init_ts at 6.
    ASSERT_EQ(second.query.size(), 8u);
    EXPECT_EQ(second.query[5], (std::pair<std::string, std::string>{"init_app_ver", "1.0.7"}));
    EXPECT_EQ(second.query[6], (std::pair<std::string, std::string>{"init_ts", std::to_string(kNow)}));
}

TEST_F(RemoteConfig, AnEditedCacheIsReportedInvalidAndDownloadedAgain) {
    _server.SetDocument(kRemoteDocument);
    UseServer(_server.BaseUrl());
    ASSERT_TRUE(StartAndWaitReady());
    {
        // The inner scope closes the stream, so the edit is on disk before the restart. The text
        // is valid JSON, so parsing alone would accept it; only the stored hash gives it away, and
        // the 99 must never reach the config.
        std::ofstream edit(CachePath(), std::ios::binary | std::ios::trunc);
        edit << R"({"game_config": {"interstitialsDelay": 99}})";
    }

    Restart();
    UseServer(_server.BaseUrl());
    ASSERT_TRUE(StartAndWaitReady());
    StepUntil([this] { return CountOf("remote_config") > 0; });
    EXPECT_EQ(ContextsOf("config_hash"), std::vector<std::string>{"invalid"});
    EXPECT_EQ(ContextsOf("remote_config"), std::vector<std::string>{"remote"});
    EXPECT_EQ(_server.CountPath("/doc/1"), 2);
    EXPECT_EQ(ReadFile(CachePath()), kRemoteDocument);
    EXPECT_FLOAT_EQ(_config->interstitialsDelay, 7.5f);
}

TEST_F(RemoteConfig, WithoutTheServerAnEditedCacheGivesWayToTheBuiltInDefault) {
    _server.SetDocument(kRemoteDocument);
    WriteBuiltInDefault(kBuiltInDocument);
    UseServer(_server.BaseUrl());
    ASSERT_TRUE(StartAndWaitReady());
    {
        std::ofstream edit(CachePath(), std::ios::binary | std::ios::app);
        // One trailing space leaves the JSON meaning the same but changes its hash. Were the file
        // still accepted, the delay would be 7.5 instead of 3.25.
        edit << " ";
    }
    Restart();
    UseServer("");  // offline
    ASSERT_TRUE(StartAndWaitReady());
    EXPECT_FLOAT_EQ(_config->interstitialsDelay, 3.25f);
    EXPECT_EQ(PellumoRemoteConfig::adsConfig.after_start, 11);
}

TEST_F(RemoteConfig, UnusableAnswersFallBackToTheCachedPath) {
    struct Case {
        const char* name;
        // Empty makes the loopback server build its regular answer pointing at the document, so
        // those cases get past the version step and fail on the document itself.
        std::string versionBody;
        std::string document;
    };
    // Each case breaks the chain at a different point: reading the version answer, reading the
    // document, a document with no content, and an address that is not HTTP.
    const Case cases[] = {
        {"unreadable version answer", "not json", kRemoteDocument},
        {"unreadable document", "", "{ broken"},
        {"empty document", "", ""},
        {"document address that is no address", R"({"url": "ftp://nowhere"})", kRemoteDocument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        _server.SetVersionBody(c.versionBody);
        _server.SetDocument(c.document);
        WriteBuiltInDefault(kBuiltInDocument);
        UseServer(_server.BaseUrl());
        // The data folder survives Restart(), so any cache left there is removed before the start.
        // That leaves the built-in default as the only source of 3.25.
        std::filesystem::remove(CachePath());
        ASSERT_TRUE(StartAndWaitReady());
        EXPECT_FLOAT_EQ(_config->interstitialsDelay, 3.25f);
        StepUntil([this] { return CountOf("remote_config") > 0; });
        // The event says "cached" for the built-in default too; it tells a download from a
        // fallback, not which fallback was used.
        EXPECT_EQ(ContextsOf("remote_config"), std::vector<std::string>{"cached"});
    }
}

TEST_F(RemoteConfig, AServerThatNeverAnswersEndsInTheBuiltInDefault) {
    SdkTests::SilentServer silent;
    WriteBuiltInDefault(kBuiltInDocument);
    // The short limit makes the fetch give up quickly; the 20 seconds below only bound the wait
    // for ready.
    UseServer(silent.BaseUrl(), 0.3);
    ASSERT_TRUE(StartAndWaitReady(20.0));
    EXPECT_FLOAT_EQ(_config->interstitialsDelay, 3.25f);
    EXPECT_EQ(PellumoRemoteConfig::adsConfig.after_start, 11);
    EXPECT_TRUE(_host->GetLog().ContainsSubstring(Engine::LogLevel::Warning,
                                                  "Error while fetching remote config from " + silent.BaseUrl()));
    StepUntil([this] { return CountOf("remote_config") > 0; });
    EXPECT_EQ(ContextsOf("remote_config"), std::vector<std::string>{"cached"});
    // No remote version: the build's version is the first-install version.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("pellumo_init_app_version"), "1.0.0");
}

TEST_F(RemoteConfig, QueryValuesAreEscaped) {
    Engine::DeviceInfo::SetDeviceUniqueIdentifier("dev ice&id=1/é");
    _server.SetDocument(kRemoteDocument);
    UseServer(_server.BaseUrl());
    ASSERT_TRUE(StartAndWaitReady());
    const auto request = _server.Requests().at(0);
    // The server keeps the query undecoded, so the escapes are compared as sent: space becomes
    // %20, & %26, = %3D, / %2F, and é its two UTF-8 bytes %C3%A9. An unescaped & would have split
    // the value into two pairs.
    EXPECT_EQ(request.query.at(2), (std::pair<std::string, std::string>{"device_id", "dev%20ice%26id%3D1%2F%C3%A9"}));
    EXPECT_EQ(request.query.at(1).second, "3f2b8c1e-5d47-4a90-b6e1-0c9d2a7f4e15");
}

TEST_F(RemoteConfig, TheTokenIsNeverLogged) {
    SdkTests::SilentServer silent;
    UseServer(silent.BaseUrl(), 0.2);
    ASSERT_TRUE(StartAndWaitReady(20.0));
    // With an empty log the loop below would pass without checking a thing.
    ASSERT_FALSE(_host->GetLog().Entries().empty());
    for (const auto& entry : _host->GetLog().Entries()) EXPECT_EQ(entry.message.find(kAppToken), std::string::npos);
}

TEST_F(RemoteConfig, ServerTimeComesFromInfo) {
    UseServer(_server.BaseUrl());
    ASSERT_TRUE(StartAndWaitReady());
    struct Case {
        int status;
        std::string body;
        std::int64_t expected;
        bool logsParseError;
    };
    // The status outranks the body: a 500 with a readable time still gives -1. A body of "null"
    // gives -1 quietly, whereas text that is not JSON, or a time of the wrong type, also logs an
    // error.
    const Case cases[] = {
        {200, R"({"ts_int":1700000123})", 1700000123, false},
        {500, R"({"ts_int":1700000123})", -1, false},
        {404, "", -1, false},
        {200, "null", -1, false},
        {200, "garbage", -1, true},
        {200, R"({"ts_int":"soon"})", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body + " " + std::to_string(c.status));
        // Drops the previous case's messages, so a parse error found below belongs to this case.
        _host->GetLog().Clear();
        _server.SetInfo(c.status, c.body);
        EXPECT_EQ(Pellumo::Pellumo::GetServerTime(), c.expected);
        EXPECT_EQ(_host->GetLog().ContainsSubstring(Engine::LogLevel::Error, "Error parsing server response: "),
                  c.logsParseError);

        int calls = 0;
        std::int64_t answer = 0;
        Pellumo::Pellumo::GetServerTimeAsync([&](std::int64_t time) {
            ++calls;
            answer = time;
        });
        EXPECT_TRUE(StepUntil([&] { return calls > 0; }));
        // Extra frames give a second, unwanted callback the chance to show up before the count is
        // checked.
        _host->StepFrames(3);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(answer, c.expected);
    }
    EXPECT_EQ(_server.Requests().back().authorization, std::string("Bearer ") + kAppToken);
}

TEST_F(RemoteConfig, ServerTimeWithoutAServerIsMinusOneAtOnce) {
    UseServer("");
    int calls = 0;
    Pellumo::Pellumo::GetServerTimeAsync([&](std::int64_t time) {
        ++calls;
        EXPECT_EQ(time, -1);
    });
    // No frame has been stepped, so the callback must have run inside the call itself.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Pellumo::Pellumo::GetServerTime(), -1);
}

TEST_F(RemoteConfig, AnUnresponsiveInfoEndsWithinItsLimit) {
    SdkTests::SilentServer silent;
    UseServer(silent.BaseUrl());
    // Measured with the steady clock, because the engine clock is pinned and would show no time
    // passing.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Pellumo::Pellumo::GetServerTime(), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace RemoteConfigTestsLocal
