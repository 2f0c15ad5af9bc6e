// The shipped game under the host against a configuration server on the
// loopback: answers reach a fast run, failures fall back in time.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "framework/PellumoConfig.h"
#include "tests/app/HostRunFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/SilentServer.h"

namespace HostNetworkTestsLocal {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The cache test compares the stored file with this same constant as text, so the host must keep
// the answer's body byte for byte; a cache that parsed and rewrote the JSON would fail there.
const std::string kDocument = R"({"game_config": {"InterstitialsDelay": 7.5}, "version": "1.0.7"})";

// How the loopback server answers the version request.
// The version answer of the document kinds names doc/bad, which serves that kind.
enum class Answer { Served, Status500, NotJson, DocumentNotJson, DocumentTooDeep };

// Plays both halves of the download: a version request whose answer names a document address, then
// the request for that document. The chosen Answer decides at which of the two steps things go
// wrong. Requests are recorded before they are answered, so even a failed exchange shows up in
// Seen. Handlers run while the test is busy with the host's run, so the record is guarded by a
// mutex.
class ConfigServer {
public:
    explicit ConfigServer(Answer answer) : _answer(answer) {
        // The routes are all registered before Start, so no request can arrive ahead of its
        // handler. The handlers capture this object and ask for BaseUrl only when a request comes
        // in, when the server is already listening.
        _http.Routes().Get(R"(/configs/version/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            if (_answer == Answer::Status500) {
                response.status = 500;
                response.set_content("down", "text/plain");
            } else if (_answer == Answer::NotJson) {
                response.set_content("<html>maintenance</html>", "text/html");
            } else {
                // Both document kinds still give a well-formed version answer, so the run gets
                // past the first request and fails on the second one only.
                const bool bad = _answer == Answer::DocumentNotJson || _answer == Answer::DocumentTooDeep;
                const nlohmann::json body = {{"version", ""}, {"country", "Germany"}, {"country_code", "DE"},
                                             {"url", BaseUrl() + (bad ? "doc/bad" : "doc/1")}};
                response.set_content(body.dump(), "application/json");
            }
        });
        _http.Routes().Get("/doc/1", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_content(kDocument, "application/json");
        });
        _http.Routes().Get("/doc/bad", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            if (_answer == Answer::DocumentNotJson)
                response.set_content("<html>maintenance</html>", "text/html");
            else
                response.set_content(R"({"game_config": )" + std::string(600, '[') + std::string(600, ']') + "}",
                                     "application/json");
        });
        _http.Start();
    }
    // Stopping here, before any member is destroyed, keeps a late handler from touching the record
    // or its mutex after they are gone.
    ~ConfigServer() {
        _http.Stop();
    }
    std::string BaseUrl() const { return _http.BaseUrl(); }
    // Each request as "<path> <authorization>".
    std::vector<std::string> Seen() const {
        // Hands out a copy made under the lock, so the caller can index and compare it while the
        // server may still be adding requests.
        std::lock_guard<std::mutex> lock(_mutex);
        return _seen;
    }

private:
    void Record(const httplib::Request& request) {
        std::lock_guard<std::mutex> lock(_mutex);
        // A request without the header gives an empty value, which leaves the path with a trailing
        // space. The expected text "/doc/1 " relies on that to show that no authorization was
        // sent.
        _seen.push_back(request.path + " " + request.get_header_value("Authorization"));
    }

    Answer _answer;
    mutable std::mutex _mutex;
    std::vector<std::string> _seen;
    // Declared last and so destroyed first: the members its handlers use outlive it.
    Tests::LoopbackServer _http;
};

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened reads
// as an empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// Looked up in the shipped settings, so the tests can check where the token goes without spelling
// it out. CopyShippedContent leaves this field alone, so the value also holds for the copied
// content.
std::string SettingsAppToken() {
    std::ifstream file(Tests::ShippedContentDir() / "settings" / "PellumoServiceSettings.json");
    return nlohmann::json::parse(file)["fields"]["appToken"].get<std::string>();
}

class HostNetwork : public HostTests::HostRunFixture {
protected:
    // Takes a copy before the test body can start a run, and the destructor puts it back even when
    // an assertion ended the test early.
    HostNetwork() : _savedConfig(Brask::PellumoConfig::remoteConfig()) {}
    // A served configuration stays in the process: a later test's run must not start with its values.
    ~HostNetwork() override { Brask::PellumoConfig::remoteConfig() = _savedConfig; }
    // The shipped content with the configuration requests' time limit cut
    // to `limit` seconds, so a silent server costs the test little.
    void CopyShippedContent(double limit) {
        // Call it once per test and before the run: without an overwrite option, copying onto
        // files that already exist throws.
        fs::copy(Tests::ShippedContentDir(), folder.Path(), fs::copy_options::recursive);
        const fs::path settings = folder.Path() / "settings" / "PellumoServiceSettings.json";
        // The file is parsed and written back whole, so only the time limit changes. ReadText has
        // closed its stream before the same file is opened for writing.
        nlohmann::json document = nlohmann::json::parse(ReadText(settings));
        document["fields"]["configRequestTimeoutSeconds"] = limit;
        // The unnamed stream is flushed and closed at the end of this statement, so the run that
        // follows reads a complete file.
        std::ofstream(settings) << document.dump();
    }
    Tundralis::Host::HostOptions ServerOptions(const std::string& server) const {
        auto options = Options();
        // The length is given in seconds alone; the command line refuses a frame count and seconds
        // together too.
        options.frames.reset();
        options.seconds = 5;
        options.sdkServer = server;
        options.report = {"states"};
        // Warnings must stay on, since the failure tests look for them in the captured log.
        options.logLevel = Engine::LogLevel::Warning;
        return options;
    }
    // The contexts of the "remote_config" events this data folder recorded.
    std::vector<std::string> RemoteConfigContexts() const {
        std::vector<std::string> contexts;
        std::ifstream events(fs::path(DataDir()) / "sdk-events.jsonl");
        for (std::string line; std::getline(events, line);) {
            // Parsing without exceptions turns a malformed line into a value that is no object, so
            // the next check skips it. Events of successive runs in one data folder add up here in
            // file order.
            const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.value("name", "") == "remote_config")
                contexts.push_back(event["envelope"].value("context", ""));
        }
        return contexts;
    }
    std::string CachedDocument() const {
        // Takes the first file whose name starts with the prefix. Directory order is unspecified,
        // so this suits a folder with at most one such file.
        for (const auto& entry : fs::directory_iterator(DataDir()))
            if (entry.path().filename().string().rfind("GameConfig_", 0) == 0) return ReadText(entry.path());
        // Empty means no cached document, which is how the failure tests check that nothing was
        // stored.
        return {};
    }
    // Runs with the log captured too.
    Outcome RunLogged(const Tundralis::Host::HostOptions& options, std::string& log) const {
        // GoogleTest allows one capture of standard error at a time, so each capture must be ended
        // by fetching its text before the next begins.
        testing::internal::CaptureStderr();
        Outcome outcome = Run(options);
        log = testing::internal::GetCapturedStderr();
        return outcome;
    }

private:
    Brask::RemoteGameConfig _savedConfig;
};

// Two runs share one server and one data folder. The first makes two requests, version and
// document; the second adds only a version request, for three in total, and its event joins the
// first one's in the same file.
TEST_F(HostNetwork, AServedConfigurationReachesAFastRunAndIsCachedForTheNext) {
    CopyShippedContent(10);
    ConfigServer server(Answer::Served);
    const Outcome first = Run(ServerOptions(server.BaseUrl()));
    ASSERT_EQ(first.code, Tundralis::Host::kExitOk) << first.errors;
    EXPECT_NE(first.printed.find("states: GameLoading -> Cinematic"), std::string::npos) << "the story's opening\n"
                                                                                         << first.printed;
    EXPECT_EQ(CachedDocument(), kDocument);
    EXPECT_EQ(RemoteConfigContexts(), std::vector<std::string>{"remote"});
    const std::vector<std::string> seen = server.Seen();
    // Fatal on purpose, because the next lines index both entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].rfind("/configs/version/", 0), 0u) << seen[0];
    EXPECT_NE(seen[0].find(" Bearer " + SettingsAppToken()), std::string::npos) << seen[0];
    // The trailing space with nothing behind it shows that the app token goes with the version
    // request but not with the document request.
    EXPECT_EQ(seen[1], "/doc/1 ");

    const Outcome second = Run(ServerOptions(server.BaseUrl()));
    ASSERT_EQ(second.code, Tundralis::Host::kExitOk) << second.errors;
    EXPECT_EQ(server.Seen().size(), 3u) << "the second run asks for the version only";
    EXPECT_EQ(RemoteConfigContexts(), (std::vector<std::string>{"remote", "cached"}));
}

struct FailingServer {
    std::string name;
    std::optional<Answer> answer;  // none: the silent server
};

// GoogleTest finds this overload through the parameter's namespace and prints the name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const FailingServer& c, std::ostream* out) { *out << c.name; }

class HostNetworkFailures : public HostNetwork, public ::testing::WithParamInterface<FailingServer> {};

TEST_P(HostNetworkFailures, TheRunReachesGameplayOnTheBuiltInConfigurationInTime) {
    const double limit = 1.0;
    CopyShippedContent(limit);
    // Exactly one of the two is built, in place, and it lives until the test ends, so the address
    // stays served for the whole run.
    std::optional<ConfigServer> answering;
    std::optional<Tests::SilentServer> silent;
    std::string url;
    if (GetParam().answer) url = answering.emplace(*GetParam().answer).BaseUrl();
    else url = silent.emplace().BaseUrl();

    std::string log;
    const auto started = Clock::now();
    const Outcome outcome = RunLogged(ServerOptions(url), log);
    const double took = std::chrono::duration<double>(Clock::now() - started).count();

    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    EXPECT_NE(outcome.printed.find("states: GameLoading -> Cinematic"), std::string::npos) << "the story's opening\n"
                                                                                           << outcome.printed;
    EXPECT_EQ(RemoteConfigContexts(), std::vector<std::string>{"cached"});
    EXPECT_EQ(CachedDocument(), "") << "nothing was downloaded";
    // The time limit and a little grace, not the game's 5 s nor a hang. The
    // same run against a server that fails at once is the measure: the host's
    // own frames cost far more under the sanitizers or a loaded machine.
    const ConfigServer failing(Answer::Status500);
    auto quick = ServerOptions(failing.BaseUrl());
    // A data folder of its own, so that nothing the first run stored can affect the time of the
    // second.
    quick.dataDir = (folder.Path() / "quick-data").string();
    const auto quickStarted = Clock::now();
    std::string quickLog;
    ASSERT_EQ(RunLogged(quick, quickLog).code, Tundralis::Host::kExitOk);
    const double quickTook = std::chrono::duration<double>(Clock::now() - quickStarted).count();
    // With a limit of 1 s the difference must stay under 2.5 s. Runs of 9 s and 7.8 s pass with
    // 1.2 s between them, although 9 s alone would look like a hang.
    EXPECT_LT(took - quickTook, limit + 1.5) << took << " s against " << quickTook << " s";
    size_t failures = 0;
    // Counts each occurrence of the phrase, not each line, so a single message that used it twice
    // would count as two.
    for (size_t at = log.find("remote config"); at != std::string::npos; at = log.find("remote config", at + 1))
        ++failures;
    EXPECT_EQ(failures, 1u) << "the failure is logged once:\n" << log;
    EXPECT_EQ(log.find(SettingsAppToken()), std::string::npos) << "the app token reached the log";
    EXPECT_EQ(outcome.printed.find(SettingsAppToken()), std::string::npos);
}

// These cases fail at the version request. The names become part of the test names, so they must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Servers, HostNetworkFailures,
                         ::testing::Values(FailingServer{"NeverAnswers", std::nullopt},
                                           FailingServer{"Answers500", Answer::Status500},
                                           FailingServer{"AnswersWithTextThatIsNoJson", Answer::NotJson}),
                         [](const ::testing::TestParamInfo<FailingServer>& info) { return info.param.name; });

// A served document the game cannot read is said once, naming the request,
// and the run goes on with the cached or built-in configuration.
struct BadDocument {
    std::string name;
    Answer answer;
    std::string reason;
};

void PrintTo(const BadDocument& c, std::ostream* out) { *out << c.name; }

class HostNetworkBadDocuments : public HostNetwork, public ::testing::WithParamInterface<BadDocument> {};

TEST_P(HostNetworkBadDocuments, AreIgnoredWithOneWarningNamingTheRequest) {
    CopyShippedContent(10);
    ConfigServer server(GetParam().answer);
    std::string log;
    const Outcome outcome = RunLogged(ServerOptions(server.BaseUrl()), log);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    // The base address ends in a slash, so the document path is added without one. The whole line
    // is matched, address and reason included.
    const std::string line =
        "[warning] Error while reading the remote config from " + server.BaseUrl() + "doc/bad: " + GetParam().reason;
    EXPECT_NE(log.find(line), std::string::npos) << log;
    // The expected line contains the phrase itself, so the search for a second message starts just
    // behind it.
    EXPECT_EQ(log.find("remote config", log.find(line) + line.size()), std::string::npos) << "said once:\n" << log;
    EXPECT_EQ(RemoteConfigContexts(), std::vector<std::string>{"cached"});
    EXPECT_EQ(CachedDocument(), "") << "nothing was kept";
}

// The expected positions follow from the served bodies. The HTML fails at its first character. In
// the deep one, 16 bytes come before the first bracket and the outer object is level 1, so bracket
// 512 opens level 513 at byte 16 + 512 = 528.
INSTANTIATE_TEST_SUITE_P(
    Documents, HostNetworkBadDocuments,
    ::testing::Values(BadDocument{"NotJson", Answer::DocumentNotJson, "not JSON (syntax error at byte 1)"},
                      BadDocument{"TooDeep", Answer::DocumentTooDeep,
                                  "not JSON (nested deeper than 512 levels at byte 528)"}),
    [](const ::testing::TestParamInfo<BadDocument>& info) { return info.param.name; });

// A server that takes the connection and never answers, and content that
// asks to wait a billion seconds for it: the wait is bounded all the same.
TEST_F(HostNetwork, AnAbsurdTimeLimitIsClampedSoASilentServerCannotHangTheRun) {
    CopyShippedContent(1e9);
    const Tests::SilentServer silent;
    auto options = ServerOptions(silent.BaseUrl());
    options.seconds = 2;
    std::string log;
    const auto started = Clock::now();
    const Outcome outcome = RunLogged(options, log);
    const double took = std::chrono::duration<double>(Clock::now() - started).count();
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    // That is 2 + 60 + 10 = 72 s of real time, so a passing run may itself take about a minute.
    EXPECT_LT(took, *options.seconds + 60.0 + 10.0) << "the run's length plus the longest limit, and some grace";
    EXPECT_NE(log.find("[warning] " + (folder.Path() / "settings" / "PellumoServiceSettings.json").string() +
                       " configRequestTimeoutSeconds: 1E+09 s is outside 0.1 to 60 s; 60 s is used"),
              std::string::npos)
        << log;
    EXPECT_EQ(RemoteConfigContexts(), std::vector<std::string>{"cached"});
}

}  // namespace HostNetworkTestsLocal
