/*
 * Sends analytics events through the SDK's calls and compares the JSON envelope recorded by
 * Engine::PellumoJava with the expected members, order and bytes. What an envelope holds comes
 * from three places: the call's arguments, static members of PellumoManager, and stored
 * PlayerPrefs values, so a test sets the last two before it sends. The fixture tests take the full
 * path from call to recorded event. The parameterised ones skip sending: they fill a
 * PellumoSendEventJson by hand and hold its writer against the JSON library's output for the same
 * members.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/io/PlayerPrefs.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/PellumoJava.h"
#include "sdk/core/Pellumo.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoPlatformManager.h"
#include "sdk/core/PellumoRemoteConfig.h"
#include "sdk/core/PellumoSendEventJson.h"
#include "tests/sdk/SdkTestSupport.h"

namespace EnvelopeTestsLocal {

using Pellumo::PellumoSpace::PellumoManager;
using Pellumo::PellumoSpace::PellumoPlatformManager;
using Pellumo::PellumoSpace::PellumoRemoteConfig;
using Json = nlohmann::ordered_json;

// The members set here are static, so they belong to the process and not to one test object. A
// test that needs other values overwrites them after SetUp and before its first send.
class Envelope : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        PellumoManager::initialized = true;  // the exit drops everything before ready
        PellumoManager::appVersion = "1.0.0";
        PellumoManager::deviceId = "device-1";
        PellumoManager::installStore = "local";
    }

    // Parses the newest recorded event. With nothing sent it returns a null value, so a comparison
    // on it fails in the test instead of calling back() on an empty vector, which is undefined.
    // Malformed text makes parse throw, which also fails the test. The type is ordered_json,
    // because the plain json type sorts its keys and would hide the order they were written in.
    Json LastEnvelope() const {
        const auto& events = Engine::PellumoJava::SentEvents();
        if (events.empty()) return Json();
        return Json::parse(events.back().envelope);
    }
};

// Covers values from each source in one send: level 4 and placement "pl" are arguments, "src" and
// the install data are manager statics, and the play time of 42 is read back from PlayerPrefs.
TEST_F(Envelope, MembersComeInTheirOrderWithTheStoredValues) {
    PellumoManager::source = "src";
    PellumoManager::firstGameInstallAppVersion = "0.9.0";
    PellumoManager::firstGameInstallTime = 1650000000;
    Engine::PlayerPrefs::SetInt("pellumo_play_time", 42);
    PellumoPlatformManager::SendEvent("ev", 4, 2, "ctx", "[60]", "pl", "net", "npid", 0.5, false);

    const Json envelope = LastEnvelope();
    std::vector<std::string> keys;
    for (auto it = envelope.begin(); it != envelope.end(); ++it) keys.push_back(it.key());
    // Comparing the whole key list catches a missing, extra or moved member. A new envelope member
    // must be added here at its place, and in LibraryEnvelope at the same place.
    const std::vector<std::string> expected = {
        "level",     "stage",        "context",  "app_ver",        "device",       "device_id",
        "device_idfa", "device_os",  "source",   "campaign",       "creative",     "tracker",
        "external_device_id", "source_app_id", "placement", "ad_network", "network_placement_id",
        "init_app_ver", "init_ts",   "bundle_id", "sdk_version",   "play_time",    "revenue",
        "install_store", "batch_mode"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(envelope["level"], 4);
    EXPECT_EQ(envelope["stage"], 2);
    EXPECT_EQ(envelope["context"], "ctx");
    EXPECT_EQ(envelope["device_id"], "device-1");
    EXPECT_EQ(envelope["source"], "src");
    EXPECT_EQ(envelope["placement"], "pl");
    EXPECT_EQ(envelope["ad_network"], "net");
    EXPECT_EQ(envelope["init_app_ver"], "0.9.0");
    EXPECT_EQ(envelope["init_ts"], 1650000000);
    EXPECT_EQ(envelope["sdk_version"], "06102026");
    EXPECT_EQ(envelope["play_time"], 42);
    EXPECT_EQ(envelope["install_store"], "local");
    EXPECT_EQ(envelope["batch_mode"], false);
    // The frame samples travel beside the envelope, in the event's own fps field, which is why the
    // key list has no entry for them.
    EXPECT_EQ(Engine::PellumoJava::SentEvents().back().fps, "[60]");
}

// The limit itself counts as no revenue: -1.0 and -3.0 are both sent as 0, while a true 0.0 stays
// 0 and 0.5 passes unchanged. The given value is printed on failure, since the cases share one
// assertion.
TEST_F(Envelope, RevenueAboveMinusOneIsSentElseZero) {
    const std::pair<double, double> cases[] = {{-1.0, 0.0}, {-3.0, 0.0}, {0.0, 0.0}, {0.5, 0.5}, {12.25, 12.25}};
    for (const auto& [given, sent] : cases) {
        PellumoPlatformManager::SendEvent("ad", 0, 0, "", "", "", "", "", given, true);
        EXPECT_DOUBLE_EQ(LastEnvelope()["revenue"].get<double>(), sent) << given;
    }
}

// The ending decides whether anything is removed, and then inner matches go too.
// "com.dev.game.dev" ends in ".dev", so both occurrences are cut and "com.game" is left, whereas
// "com.dev.game" has one inside but not at the end and stays whole. ".devx" is no match for the
// ending, and an identifier that is nothing but ".dev" becomes empty.
TEST_F(Envelope, BundleIdLosesEveryDevOnlyWhenItEndsWithDev) {
    const std::pair<const char*, const char*> cases[] = {
        {"com.game.dev", "com.game"},
        {"com.dev.game.dev", "com.game"},
        {"com.dev.game", "com.dev.game"},
        {"com.game.devx", "com.game.devx"},
        {".dev", ""},
    };
    for (const auto& [identifier, sent] : cases) {
        Engine::DeviceInfo::SetApplicationIdentifier(identifier);
        PellumoPlatformManager::SendEvent("ev", 0, 0, "", "", "", "", "", 0, true);
        EXPECT_EQ(LastEnvelope()["bundle_id"], sent) << identifier;
    }
}

// The limit counts characters, not bytes, and the marker comes on top of it. 10001 times é is
// 20002 bytes: 20000 bytes are kept and the marker follows, so no character is split in half.
// Exactly 10000 times é is sent uncut although it is 20000 bytes long. A cut by bytes would pass
// the 'x' cases and fail these two.
TEST_F(Envelope, ContextIsCutAfterTenThousandCharacters) {
    const std::string marker = " [Max context length 10000 chars reached]";
    struct Case {
        std::string context;
        std::string sent;
    };
    const std::string e = "\xC3\xA9";  // é, two bytes
    std::string tenThousandE;
    for (int i = 0; i < 10000; ++i) tenThousandE += e;
    const Case cases[] = {
        {std::string(10001, 'x'), std::string(10000, 'x') + marker},
        {std::string(10000, 'x'), std::string(10000, 'x')},
        {"", ""},
        {tenThousandE + e, tenThousandE + marker},
        {tenThousandE, tenThousandE},
    };
    for (const Case& c : cases) {
        PellumoPlatformManager::SendEvent("ev", 0, 0, c.context, "", "", "", "", 0, true);
        EXPECT_EQ(LastEnvelope()["context"].get<std::string>(), c.sent) << c.context.size() << " bytes in";
    }
}

TEST_F(Envelope, AnyTextGivesValidJson) {
    // The explicit length 8 is needed for the text with a nul: built from the bare literal, the
    // string would end after "nul". The third text holds a lone lead byte and 0xFF, neither of
    // which is valid UTF-8.
    const std::string texts[] = {"quote \" backslash \\ newline \n tab \t", std::string("nul\0byte", 8),
                                 "broken \xC3 utf8 \xFF", "{\"not\": closed"};
    for (const std::string& text : texts) {
        Pellumo::Pellumo::SendEvent("ev", text);
        Pellumo::Pellumo::LevelStart(1, text);
        Pellumo::Pellumo::SoftIncome(5, 10, text);
        Pellumo::Pellumo::ProgressionCompleted(text, text, 1, 9);
    }
    // Four texts times four calls give 16 events, so none was dropped for its content.
    ASSERT_EQ(Engine::PellumoJava::SentEvents().size(), 16u);
    for (const auto& event : Engine::PellumoJava::SentEvents()) {
        // With exceptions turned off, parse returns a discarded value for bad text, so the failing
        // envelope can be printed instead of the test ending in a throw.
        const Json envelope = Json::parse(event.envelope, nullptr, false);
        ASSERT_FALSE(envelope.is_discarded()) << event.envelope;
        // The income and progression contexts are JSON documents carried inside a JSON string, so
        // they are escaped twice and parsed a second time here. The other two events can carry the
        // caller's text as their context, which need not be JSON.
        if (event.name != "ev" && event.name != "level_start") {
            EXPECT_FALSE(Json::parse(envelope["context"].get<std::string>(), nullptr, false).is_discarded());
        }
    }
    // Event 0 is the plain "ev" call with the first text. Parsing alone would accept an envelope
    // with altered text, so this checks that the quotes, backslash, newline and tab come back
    // unchanged.
    const Json fine = Json::parse(Engine::PellumoJava::SentEvents()[0].envelope);
    EXPECT_EQ(fine["context"], "quote \" backslash \\ newline \n tab \t");
}

// A bare name such as "Forest" becomes an object with a level_name member, and quotes inside the
// name are escaped on the way. Text that is already an object is passed on as given, since
// wrapping it again would nest it, and an empty context stays empty.
TEST_F(Envelope, LevelContextsAreWrappedUnlessEmptyOrAnObject) {
    struct Case {
        const char* given;
        const char* sent;
    };
    const Case cases[] = {
        {"Forest", R"({"level_name":"Forest"})"},
        {R"({"level_name":"Cave"})", R"({"level_name":"Cave"})"},
        {"", ""},
        {"Say \"hi\"", R"({"level_name":"Say \"hi\""})"},
    };
    for (const Case& c : cases) {
        Pellumo::Pellumo::LevelStart(3, c.given);
        EXPECT_EQ(ContextsOf("level_start").back(), c.sent);
    }
    // These look at the last case sent. A level start carries its level with stage 0, stores the
    // level under "pellumo_level" and raises _level_started, which the completion below must lower
    // again.
    EXPECT_EQ(LastEnvelope()["level"], 3);
    EXPECT_EQ(LastEnvelope()["stage"], 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("pellumo_level"), 3);
    EXPECT_TRUE(PellumoManager::_level_started);

    Pellumo::Pellumo::LevelComplete(3, "Forest");
    EXPECT_EQ(ContextsOf("level_complete").back(), R"({"level_name":"Forest"})");
    EXPECT_FALSE(PellumoManager::_level_started);

    Pellumo::Pellumo::StageStart(3, 2, "Forest");
    EXPECT_EQ(ContextsOf("stage_start").back(), "Forest");  // stages are never wrapped
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("pellumo_stage"), 2);
}

// The contexts are compared as text and not as parsed JSON, so the member order and the absence of
// spaces are part of what is checked. Numbers stand without quotes.
TEST_F(Envelope, FixedFormatContexts) {
    Pellumo::Pellumo::HardOutcome(5, 20, "shop");
    Pellumo::Pellumo::ProgressionStart("north", "camp", 2);
    Pellumo::Pellumo::ProgressionCompleted("north", "camp", 2, 90);
    Pellumo::Pellumo::SendEventPromoShow("Other Game", "menu");
    EXPECT_EQ(ContextsOf("hard_outcome").at(0), R"({"amount":5,"total":20,"place":"shop"})");
    EXPECT_EQ(ContextsOf("progression_start").at(0), R"({"world":"north","stage":"camp","seq":2})");
    EXPECT_EQ(ContextsOf("progression_completed").at(0), R"({"world":"north","stage":"camp","seq":2,"duration":90})");
    EXPECT_EQ(ContextsOf("promo_show").at(0), R"({"promo_target_app_name":"Other Game"})");
    // The promo's second argument goes into the envelope's placement and not into the context. The
    // promo event must be the last one sent for LastEnvelope to show it.
    EXPECT_EQ(LastEnvelope()["placement"], "menu");
}

TEST_F(Envelope, DisableCustomDropsOnlyGameEventsAndDisableAllDropsEverything) {
    // This switch stops both overloads of Pellumo::SendEvent, while the SDK's own ping and level
    // events still go out.
    PellumoRemoteConfig::gameInternalSettings.events_disable_custom = true;
    Pellumo::Pellumo::SendEvent("custom", "x");
    Pellumo::Pellumo::SendEvent("custom", 1, 1, "x");
    PellumoManager::SendFPSEvent("ping", 0, 0, "[]");
    Pellumo::Pellumo::LevelStart(1, "");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"ping", "level_start"}));

    PellumoRemoteConfig::gameInternalSettings.events_disable_all = true;
    PellumoManager::SendFPSEvent("ping", 0, 0, "[]");
    // The count stays at the two events recorded before the second switch was set, so the repeated
    // ping was dropped.
    EXPECT_EQ(EventNames().size(), 2u);
}

TEST_F(Envelope, EventsBeforeReadyAndNamelessEventsAreDropped) {
    PellumoManager::initialized = false;
    Pellumo::Pellumo::SendEvent("early", "a");
    PellumoManager::SendEvent("", "nameless");
    EXPECT_TRUE(EventNames().empty());
}

// The envelope is written without a JSON tree: its bytes must be those the
// JSON library writes for the same members in the same order.
struct EnvelopeBytesCase {
    // Becomes the suffix of the test's name through the generator given at the instantiation, so
    // it must be unique and may hold only characters valid in a test name.
    const char* name;
    // GoogleTest finds this through argument-dependent lookup and prints the short name. Without
    // it a failure would show the parameter as a dump of raw bytes.
    friend void PrintTo(const EnvelopeBytesCase& c, std::ostream* os) { *os << c.name; }
    std::string context;
    double revenue;
    std::int64_t initTs;
    int level;
};

// Builds the reference text with the library. ordered_json writes members in the order they are
// assigned, so these lines must follow the order used by the envelope's own writer.
std::string LibraryEnvelope(const Pellumo::PellumoSpace::PellumoSendEventJson& e) {
    Json json;
    json["level"] = e.level;
    json["stage"] = e.stage;
    json["context"] = std::string(e.context);
    json["app_ver"] = std::string(e.app_ver);
    json["device"] = std::string(e.device);
    json["device_id"] = std::string(e.device_id);
    json["device_idfa"] = std::string(e.device_idfa);
    json["device_os"] = std::string(e.device_os);
    json["source"] = std::string(e.source);
    json["campaign"] = std::string(e.campaign);
    json["creative"] = std::string(e.creative);
    json["tracker"] = std::string(e.tracker);
    json["external_device_id"] = std::string(e.external_device_id);
    json["source_app_id"] = std::string(e.source_app_id);
    json["placement"] = std::string(e.placement);
    json["ad_network"] = std::string(e.ad_network);
    json["network_placement_id"] = std::string(e.network_placement_id);
    json["init_app_ver"] = std::string(e.init_app_ver);
    json["init_ts"] = e.init_ts;
    json["bundle_id"] = std::string(e.bundle_id);
    json["sdk_version"] = std::string(e.sdk_version);
    json["play_time"] = e.play_time;
    // The library writes NaN and the infinities as null, so they are turned into 0.0 first: the
    // envelope is expected to keep revenue a number.
    json["revenue"] = std::isfinite(e.revenue) ? e.revenue : 0.0;
    json["install_store"] = std::string(e.install_store);
    json["batch_mode"] = e.batch_mode;
    // An indent of -1 gives compact output, and false leaves non-ASCII characters as they are. The
    // replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
    // throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

class EnvelopeBytes : public ::testing::TestWithParam<EnvelopeBytesCase> {};

TEST_P(EnvelopeBytes, AreTheJsonLibrarysBytes) {
    const EnvelopeBytesCase& c = GetParam();
    Pellumo::PellumoSpace::PellumoSendEventJson envelope;
    envelope.level = c.level;
    // The fixed values add hard cases to each parameter: a negative stage, quotes, a tab, a valid
    // two-byte é and a lone lead byte in tracker. Members that are not set, such as campaign, show
    // that their defaults are written too.
    envelope.stage = -2;
    envelope.context = c.context;
    envelope.app_ver = "1.0.0";
    envelope.device = "Pixel \"7\"";
    envelope.device_id = "3f2b8c1e-5d47-4a90-b6e1-0c9d2a7f4e15";
    envelope.device_os = "Android 14\t(API 34)";
    envelope.source = "caf\xC3\xA9";
    envelope.tracker = "\xC3";
    envelope.init_app_ver = "0.9.0";
    envelope.init_ts = c.initTs;
    envelope.bundle_id = "com.korvane.tundralis";
    envelope.sdk_version = "06102026";
    envelope.play_time = 86400;
    envelope.revenue = c.revenue;
    envelope.install_store = "local";
    // Ties the flag to the level so that both values occur: levels 0, 2, 4 and 8 give true. For -7
    // the remainder is -1, not 0, so the flag is false.
    envelope.batch_mode = c.level % 2 == 0;
    // The bracket shows that AppendTo adds to the buffer and keeps what is there. If it cleared
    // the buffer, substr(1) would cut off the opening brace and the comparison would fail.
    std::string out = "[";
    envelope.AppendTo(out);
    EXPECT_EQ(out.substr(1), LibraryEnvelope(envelope));
    EXPECT_EQ(envelope.ToJson(), LibraryEnvelope(envelope));
}

// The control-character context has length 9 for 8 written characters, so the literal's closing
// nul is part of it and must be escaped like the rest. The broken UTF-8 case has a three-byte and
// a four-byte sequence that both stop one byte short, then 0xFF. Negative zero checks that the
// sign is kept, and the two int64 limits check the widest init_ts values.
INSTANTIATE_TEST_SUITE_P(
    Events, EnvelopeBytes,
    ::testing::Values(EnvelopeBytesCase{"APing", "", 0.0, 1650000000, 0},
                      EnvelopeBytesCase{"AnAdWithRevenue", "{\"place\":\"shop\"}", 0.0123456789, 1650000000, 3},
                      EnvelopeBytesCase{"LargeRevenue", "x", 1e21, 0, 1},
                      EnvelopeBytesCase{"NegativeZeroRevenue", "x", -0.0, -1, 2},
                      EnvelopeBytesCase{"RevenueNotANumber", "x", std::nan(""), 0, 4},
                      EnvelopeBytesCase{"RevenueInfinite", "x", -std::numeric_limits<double>::infinity(), 0, 5},
                      EnvelopeBytesCase{"ControlsAndQuotesInTheContext", std::string("a\"b\\c\n\x01\x7f", 9), 1.5,
                                        std::numeric_limits<std::int64_t>::max(), -7},
                      EnvelopeBytesCase{"BrokenUtf8InTheContext", "\xE2\x82x \xF0\x9F\x98 \xFF", 2.0,
                                        std::numeric_limits<std::int64_t>::min(), 8}),
    [](const ::testing::TestParamInfo<EnvelopeBytesCase>& info) { return std::string(info.param.name); });

// The ping's envelope goes out the same through the manager's reused buffer.
TEST_F(Envelope, APingSentTwiceCarriesTheSameEnvelopeAndItsSamples) {
    PellumoManager::SendFPSEvent("ping", 2, 1, "[58,60]");
    // A copy is taken because the second send adds to the recorded events, and a reference into
    // that list could be left dangling.
    const std::string first = Engine::PellumoJava::SentEvents().back().envelope;
    PellumoManager::SendFPSEvent("ping", 2, 1, "[60]");
    // The first ping's longer sample text must leave no trace: the envelopes are equal byte for
    // byte although the samples differ.
    EXPECT_EQ(Engine::PellumoJava::SentEvents().back().envelope, first);
    EXPECT_EQ(Engine::PellumoJava::SentEvents().back().fps, "[60]");
    EXPECT_EQ(LastEnvelope()["level"], 2);
    EXPECT_EQ(LastEnvelope()["device_id"], "device-1");
}

}  // namespace EnvelopeTestsLocal
