// The shipped game's adverts under the host against a served configuration
// that lets interstitials and the banner start at the first task: the pacing
// as the events file records it, and the rate-us prompt tapped by input.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "tests/app/HostRunFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ShippedContent.h"

namespace AdsPacingHostTestsLocal {

namespace fs = std::filesystem;

// The rate-us tasks are sent as text holding a list, "[1]", not as a JSON array.
const char* const kPacingDocument = R"({
  "game_config": {"sceneToStartShowInterstitials": 0, "taskToStartShowInterstitials": 1,
                  "sceneToStartShowBanner": 0, "taskToStartShowBanner": 1, "tasksToShowRateUs": "[1]"},
  "ad_internals": {"interstitial_id": "standin-int", "rewarded_id": "standin-rew", "banner_id": "standin-banner"}})";

// Answers the version request and the one document.
class PacingServer {
public:
    PacingServer() {
        // The handler runs per request, thus after Start(), and sends the client on to the
        // document's address on this same server. It captures this, so the object has to stay in
        // place while the server runs.
        _http.Routes().Get(R"(/configs/version/.*)", [this](const httplib::Request&, httplib::Response& response) {
            const nlohmann::json body = {{"version", ""}, {"country", "Germany"}, {"country_code", "DE"},
                                         {"url", BaseUrl() + "doc/pacing"}};
            response.set_content(body.dump(), "application/json");
        });
        _http.Routes().Get("/doc/pacing", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(kPacingDocument, "application/json");
        });
        // Both routes are registered before the server starts, so no request can arrive ahead of
        // its handler.
        _http.Start();
    }
    // Stops serving while the object the version handler points to still exists.
    ~PacingServer() {
        _http.Stop();
    }
    std::string BaseUrl() const { return _http.BaseUrl(); }

private:
    Tests::LoopbackServer _http;
};

// One line of the events file, cut down to what the tests compare; the context stays unparsed JSON
// text.
struct Recorded {
    std::string name;
    double time = 0.0;
    std::string context;
};

class AdsPacingHost : public HostTests::HostRunFixture {
protected:
    // Works on a full copy of the shipped content, so a test can replace a settings file without
    // changing the original.
    void SetUp() override { fs::copy(Tests::ShippedContentDir(), folder.Path(), fs::copy_options::recursive); }

    // The run's length comes from the seconds alone, and its configuration from the local server.
    Tundralis::Host::HostOptions PacingOptions(double seconds) const {
        auto options = Options();
        options.frames.reset();
        options.seconds = seconds;
        options.fps = 30;
        options.sdkServer = _server.BaseUrl();
        options.report = {"states"};
        options.logLevel = Engine::LogLevel::Warning;
        return options;
    }
    std::vector<Recorded> Events() const {
        std::vector<Recorded> events;
        std::ifstream file(fs::path(DataDir()) / "sdk-events.jsonl");
        for (std::string line; std::getline(file, line);) {
            const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            // Events without a numeric time are dropped, as the pacing checks have no use for
            // them.
            if (!event.is_object() || !event.contains("time") || !event["time"].is_number()) continue;
            std::string context;
            // An event without an envelope is still kept, with an empty context.
            if (event.contains("envelope") && event["envelope"].is_object())
                context = event["envelope"].value("context", "");
            events.push_back({event.value("name", ""), event["time"].get<double>(), context});
        }
        return events;
    }
    // Keeps the file's order, so the tests can pair the entries of two event names by index.
    static std::vector<double> TimesOf(const std::vector<Recorded>& events, const std::string& name) {
        std::vector<double> times;
        for (const Recorded& event : events)
            if (event.name == name) times.push_back(event.time);
        return times;
    }
    // Searches the save as plain text: first the quoted key, then the next "_v", then the quoted
    // text after its colon. A key followed by "_v":"True" gives True, and an absent key gives an
    // empty string.
    std::string SavedValue(const std::string& key) const {
        std::ifstream file(fs::path(DataDir()) / "Save" / "CombinedSave.txt");
        const std::string text((std::istreambuf_iterator<char>(file)), {});
        const size_t at = text.find("\"" + key + "\"");
        if (at == std::string::npos) return {};
        const size_t value = text.find("\"_v\"", at);
        const size_t open = text.find('"', text.find(':', value) + 1);
        // If "_v" was not found, npos + 1 wraps to 0 and the search for the quote starts at the
        // top of the file. That makes value the one to test first, before open is trusted.
        return value == std::string::npos || open == std::string::npos
                   ? std::string()
                   : text.substr(open + 1, text.find('"', open + 1) - open - 1);
    }

    // The test framework builds a new fixture for each test, so each gets its own server, already
    // running when the options ask for its address.
    PacingServer _server;
};

// The 130 s have to hold at least two starts: one by 41 s, and the next no sooner than 40 s after
// the first one closes.
TEST_F(AdsPacingHost, InterstitialsFollowTheStartDelayAndTheGapsAndTheBannerShowsOnce) {
    const Outcome outcome = Run(PacingOptions(130));
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::vector<Recorded> events = Events();
    const std::vector<double> starts = TimesOf(events, "int_start");
    const std::vector<double> shown = TimesOf(events, "int_shown");
    const std::vector<double> closed = TimesOf(events, "int_closed");
    ASSERT_GE(starts.size(), 2u);
    // The start delay (30), the session's 3 s tries and the 5 s countdown.
    EXPECT_GE(starts[0], 35.0);
    // 30 + 5 gives 35 at the earliest, a wait for the next 3 s try makes it 38, and the rest is
    // slack.
    EXPECT_LE(starts[0], 41.0);
    // The last interstitial may still be open when the run ends, so one close or showing fewer
    // than the starts is accepted.
    ASSERT_GE(closed.size(), starts.size() - 1);
    ASSERT_GE(shown.size(), starts.size() - 1);
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        SCOPED_TRACE("interstitial " + std::to_string(i + 1));
        EXPECT_LE(starts[i], shown[i]);
        EXPECT_LT(shown[i], closed[i]);
        // The gap of 35 s after the close, then a try every 3 s and the countdown.
        EXPECT_GE(starts[i + 1] - closed[i], 40.0);
        // 35 + 5 gives the lower bound of 40; up to 3 s until the next try makes 43, with 1 s of
        // slack.
        EXPECT_LE(starts[i + 1] - closed[i], 44.0);
    }
    EXPECT_EQ(TimesOf(events, "banner_show").size(), 1u);
    bool taskMoney = false;
    for (const Recorded& event : events)
        if (event.name == "resource_movement") {
            // The context is JSON held in a string, so it needs a parse of its own. One matching
            // movement among all the events is enough.
            const nlohmann::json context = nlohmann::json::parse(event.context, nullptr, false);
            taskMoney = taskMoney || (context.is_object() && context.value("Resource", "") == "Money" &&
                                      context.value("ResourceMovementType", "") == "Outcome" &&
                                      context.value("Source", "") == "TaskCompletion" &&
                                      context.value("Amount", 0) == 100);
        }
    EXPECT_TRUE(taskMoney) << "the first task's 100 Money as a resource movement";
}

TEST_F(AdsPacingHost, WithoutFillNoInterstitialStartsAndTheFetchesBackOff) {
    Write("settings/AdMediationSettings.json", R"({"fields": {"fill": false, "loadSeconds": 1, "showSeconds": 3}})");
    // The fifth fetch comes 5 + 10 + 15 + 20 = 50 s after the first, which leaves 5 s for the
    // first to happen.
    const Outcome outcome = Run(PacingOptions(55));
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::vector<Recorded> events = Events();
    EXPECT_TRUE(TimesOf(events, "int_start").empty());
    const std::vector<double> fetches = TimesOf(events, "int_fetch");
    ASSERT_GE(fetches.size(), 5u);
    const double gaps[] = {5, 10, 15, 20};
    // At 30 frames a second, 0.2 s is six frames.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(fetches[i + 1] - fetches[i], gaps[i], 0.2) << "retry " << i + 1;
}

TEST_F(AdsPacingHost, TappingRateInThePromptSavesTheAppRated) {
    // 25 s end the run before the 30 s start delay is over, so no interstitial comes into this
    // test.
    auto options = PacingOptions(25);
    // The script is read from the test's copy of the content.
    options.inputFile = (folder.Path() / "input" / "rate-us.json").string();
    Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    EXPECT_EQ(SavedValue("IsAppRated"), "True");
}

TEST_F(AdsPacingHost, WithoutTheTapTheAppStaysUnrated) {
    Outcome outcome = Run(PacingOptions(25));
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    // Also shows that the key is written without a tap: a missing key would read as an empty
    // string, not as False.
    EXPECT_EQ(SavedValue("IsAppRated"), "False");
}

}  // namespace AdsPacingHostTestsLocal
