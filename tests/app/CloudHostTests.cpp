// The cloud save under the host against our own back end (tools/
// backend_test_server, started here as a program): device A signs the player
// in from the settings window and uploads; device B signs the same player in,
// switches to the player's account and takes the cloud save.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/core/Invariant.h"
#include "platform/services/CredentialStore.h"
#include "tests/app/ContentMirror.h"
#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace CloudHostTestsLocal {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Opens in binary so the bytes come back as they are on disk. A file that can't be opened gives an
// empty string, not an error, which Json::parse then rejects by throwing.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Drops blank lines. A file that isn't there gives an empty list, so a caller that expects records
// has to check the count itself.
std::vector<std::string> Lines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// One run of the server program on a folder of its own; stopped (by its
// pid) when the object goes.
class ServerProcess {
public:
    // Returns once the port file exists or the ten seconds are over, so Port() and Url() can be
    // used straight away. Words in `extra` go after the fixed arguments.
    ServerProcess(const fs::path& folder, std::vector<std::string> extra = {}) : _folder(folder) {
        fs::create_directories(folder);
        // Two servers may run one after the other on the same folder. A port file left by the
        // first would end the wait below at once and give the old port.
        fs::remove(PortFile());
        std::vector<std::string> words = {TUNDRALIS_BACKEND_TEST_SERVER,
                                          "--port-file", PortFile().string(),
                                          "--store", (folder / "store").string(),
                                          "--log", (folder / "requests.jsonl").string(),
                                          "--issued", (folder / "issued.txt").string(),
                                          "--lifetime", "600"};
        words.insert(words.end(), extra.begin(), extra.end());
        // The pointers lead into the strings of `words`, so `words` must not change from here on.
        // The null pointer at the end is what tells execv where the list stops.
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        // Everything that allocates is done before the fork; the child only calls execv and, if
        // that fails, _exit. Plain exit would run the test program's own exit handlers and flush
        // its buffers a second time.
        _pid = ::fork();
        if (_pid == 0) {
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        // Bounded: ten seconds for the port to appear.
        for (int i = 0; i < 1000 && !fs::exists(PortFile()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // If the port file never appeared the read fails and _port stays 0; the constructor
        // reports nothing, and the failure shows in the first request made to the server.
        std::ifstream(PortFile()) >> _port;
    }
    ~ServerProcess() {
        // After a failed fork _pid is -1, and kill with -1 would signal every process this user
        // may signal, so the destructor must stop here.
        if (_pid <= 0) return;
        ::kill(_pid, SIGTERM);
        // Waiting reaps the child and also makes sure it has ended before another ServerProcess
        // starts on the same folder.
        int status = 0;
        ::waitpid(_pid, &status, 0);
    }
    // A copy would hold the same pid, and both destructors would signal and wait for it.
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return _port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    std::vector<std::string> Issued() const { return Lines(_folder / "issued.txt"); }
    // Reads the log anew at each call, so the result is a snapshot up to that moment. A line that
    // isn't JSON throws here, while SdkEvents passes over such lines.
    std::vector<Json> Requests() const {
        std::vector<Json> requests;
        for (const std::string& line : Lines(_folder / "requests.jsonl")) requests.push_back(Json::parse(line));
        return requests;
    }

private:
    fs::path PortFile() const { return _folder / "port"; }

    fs::path _folder;
    pid_t _pid = -1;
    int _port = 0;
};

// Walks the save's list of key and value pairs and returns the first match:
// {"_k":"CloudLoginStatus","_v":"True"} gives "True" for CloudLoginStatus. Values must be stored
// as strings, numbers included, so a caller that needs a number parses the result. An absent key
// gives an empty string.
std::string SavedValue(const fs::path& dataDir, const std::string& key) {
    const Json save = Json::parse(ReadAll(dataDir / "Save" / "CombinedSave.txt"));
    for (const Json& entry : save["_serializedData"])
        if (entry["_k"] == key) return entry["_v"].get<std::string>();
    return {};
}

// The events of one name the SDK's native part was given.
std::vector<Json> SdkEvents(const fs::path& dataDir, const std::string& name) {
    std::vector<Json> events;
    for (const std::string& line : Lines(dataDir / "sdk-events.jsonl")) {
        // With exceptions off, a broken line becomes a discarded value, which is_object() turns
        // down, so the remaining lines are still read.
        Json event = Json::parse(line, nullptr, false);
        if (event.is_object() && event.value("name", "") == name) events.push_back(std::move(event));
    }
    return events;
}

// Gives each simulated device its own data folder and key file under the test's folder, while the
// devices share one content mirror. Two runs in one test therefore act as two machines that meet
// only at the server.
class CloudHost : public HostTests::HostRunFixture {
protected:
    // The key file is set by a static call and outlives the fixture, so it is reset here to keep
    // this test's path out of the next test.
    ~CloudHost() override { Engine::CredentialStore::SetKeyFile({}); }

    static fs::path CloudContent() { return Tests::ShippedContentDir().parent_path() / "tests" / "content" / "cloud"; }
    static fs::path Script(const std::string& name) {
        return Tests::ShippedContentDir().parent_path() / "tests" / "app" / "input" / name;
    }

    // Built on first use and then reused: MirrorContent creates symbolic links, and creating one
    // that already exists throws, so the second device must not build it again.
    fs::path Mirror() const {
        const fs::path mirror = folder.Path() / "cloud";
        if (!fs::exists(mirror)) HostTests::MirrorContent(CloudContent(), Tests::ShippedContentDir(), mirror);
        return mirror;
    }
    fs::path Data(const std::string& device) const { return folder.Path() / ("data-" + device); }

    Tundralis::Host::HostOptions DeviceOptions(const ServerProcess& server, const std::string& device,
                                               const std::string& script, double seconds) {
        auto options = Options();
        options.contentDir = Mirror().string();
        options.dataDir = Data(device).string();
        // The key lies beside the data folders and not in one of them, because the host refuses a
        // key inside its data folder.
        options.credentialsKey = (folder.Path() / "keys" / (device + ".key")).string();
        options.inputFile = Script(script).string();
        // The frame count is cleared so that `seconds` sets the length of the run.
        options.frames.reset();
        options.seconds = seconds;
        // One server process answers both as the game's back end and as the SDK's server.
        options.backendServer = server.Url();
        options.sdkServer = server.Url() + "/";
        options.deviceId = device;
        // The same player on each device. This is what makes device B's link collide with the
        // account device A has already linked.
        options.gameServicesPlayer = "player-1";
        // The tests search the printed text for lines that start with these topics, so taking one
        // out makes their searches fail.
        options.report = {"backend", "cloud", "ui shown"};
        options.logLevel = Engine::LogLevel::Error;
        return options;
    }
    Outcome RunDevice(const ServerProcess& server, const std::string& device, const std::string& script, double seconds) {
        return Run(DeviceOptions(server, device, script, seconds));
    }
};

// The sign-in reloads the game; the reloaded game then runs to the end of
// the run (its scenes unloaded under the persistent scene's models) without
// the scenes model taking any scene for one it switched to.
TEST_F(CloudHost, TheGameReloadedBySignInRunsToItsEndWithoutASceneContextError) {
    const ServerProcess server(folder.Path() / "server");
    // Uses the same script and length as device A's run in the next test, so both see the same
    // sign-in and reload.
    auto options = DeviceOptions(server, "device-A", "cloud-sign-in.json", 70);
    options.report.push_back("states");
    // The capture must surround the run: the "[error]" lines checked below go to the standard
    // error, not into the outcome's printed text.
    testing::internal::CaptureStderr();
    const Outcome a = Run(options);
    const std::string console = testing::internal::GetCapturedStderr();
    ASSERT_EQ(a.code, Tundralis::Host::kExitOk) << a.errors;
    const std::string start = "states: None -> GameLoading\n";
    const size_t first = a.printed.find(start);
    ASSERT_NE(first, std::string::npos) << a.printed;
    // Starting one past the first match finds the second start of the game. The upload is then
    // searched from there, so one made before the reload would not count.
    const size_t again = a.printed.find(start, first + 1);
    ASSERT_NE(again, std::string::npos) << "the reload's second start: " << a.printed;
    EXPECT_NE(a.printed.find("cloud: upload stored ", again), std::string::npos) << a.printed;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 matches only at the start of the line, so this is a prefix test;
        // lines of other levels are skipped.
        if (line.rfind("[error]", 0) != 0) continue;
        EXPECT_EQ(line.find("SceneContext must be first object"), std::string::npos) << line;
        EXPECT_NE(line, "[error] Host (Host)");
    }
}

TEST_F(CloudHost, DeviceBSignsInAsTheSamePlayerAndTakesTheProgressDeviceAUploaded) {
    // The lambda limits the first server's life: its destructor stops and reaps it as the lambda
    // returns, before the second server opens the same folder.
    const Outcome a = [&] {
        const ServerProcess server(folder.Path() / "server");
        return RunDevice(server, "device-A", "cloud-sign-in.json", 70);
    }();
    ASSERT_EQ(a.code, Tundralis::Host::kExitOk) << a.errors;
    const std::string& printedA = a.printed;
    // Each search below starts where the last one matched, so the chain checks the order of the
    // events and not just that they happened.
    const size_t session = printedA.find("backend: session user-1\n");
    ASSERT_NE(session, std::string::npos) << printedA;
    const size_t sync = printedA.find("ui shown: CloudSaveSyncWindow\n", session);
    EXPECT_NE(sync, std::string::npos) << "the sign-in's busy window: " << printedA;
    // When the busy window wasn't found, `sync` is npos and this search finds nothing either, so
    // the ASSERT ends the test there.
    const size_t established = printedA.find("cloud: session established\n", sync);
    ASSERT_NE(established, std::string::npos) << printedA;
    EXPECT_NE(printedA.find("cloud: upload stored ", established), std::string::npos) << printedA;
    // Exactly one login is expected, even though the sign-in reloads the game. The event's context
    // is JSON text inside JSON, hence the second parse.
    const std::vector<Json> logins = SdkEvents(Data("device-A"), "login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(Json::parse(logins[0]["envelope"]["context"].get<std::string>()).value("CloudId", ""), "user-1");

    // Another run of the server on the same store: what A left is still there.
    const ServerProcess server(folder.Path() / "server");
    const Outcome b = RunDevice(server, "device-B", "cloud-restore.json", 30);
    ASSERT_EQ(b.code, Tundralis::Host::kExitOk) << b.errors;
    const std::string& printedB = b.printed;
    // B's attempt to link player-1 is refused, as that player belongs to A's account. The question
    // window, the session as user-1, the choice between the saves and the download must then
    // follow in this order.
    const size_t conflict = printedB.find("backend: link_gameservices failed: ");
    ASSERT_NE(conflict, std::string::npos) << printedB;
    const size_t question = printedB.find("ui shown: CloudSaveSignInConflictWindow\n", conflict);
    ASSERT_NE(question, std::string::npos) << printedB;
    const size_t switched = printedB.find("backend: session user-1\n", question);
    ASSERT_NE(switched, std::string::npos) << "the player's account after the switch: " << printedB;
    const size_t choice = printedB.find("ui shown: CloudSaveDataConflictWindow\n", switched);
    ASSERT_NE(choice, std::string::npos) << printedB;
    EXPECT_NE(printedB.find("cloud: download of ", choice), std::string::npos) << printedB;

    // B runs for 30 seconds and A for 70, so a value above 30, such as 60, has to come from the
    // save A uploaded.
    int playTime = 0;
    ASSERT_TRUE(Engine::Invariant::TryParse(SavedValue(Data("device-B"), "PlayTimeStat"), playTime));
    EXPECT_GT(playTime, 30) << "A's play time, not B's own";
    EXPECT_EQ(SavedValue(Data("device-B"), "CloudLoginStatus"), "True");
    EXPECT_EQ(SavedValue(Data("device-B"), "CloudConflictsResolved"), "True");
    const std::vector<Json> conflicts = SdkEvents(Data("device-B"), "cloud_conflict");
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(Json::parse(conflicts[0]["envelope"]["context"].get<std::string>()).value("ResolveContext", ""), "cloud");

    // Checks the refusal from the server's side too: its log must hold the link request with
    // status 409, matching the failure B printed.
    bool refused = false;
    for (const Json& request : server.Requests())
        refused = refused || (request["op"] == "link_gameservices" && request["status"] == 409);
    EXPECT_TRUE(refused) << "the platform account linked to A's account";

    // No token the server issued, in either run, is in any file of either
    // device, in the server's store or in what the runs printed.
    const std::vector<std::string> issued = server.Issued();
    // The lower bounds on tokens and files keep the searches from passing just because there was
    // nothing to search for or in.
    ASSERT_GE(issued.size(), 8u);
    std::size_t files = 0;
    for (const fs::path& root : {Data("device-A"), Data("device-B"), folder.Path() / "server" / "store"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            ++files;
            const std::string text = ReadAll(entry.path());
            for (const std::string& token : issued) {
                // A token is cut at its last dot and both parts are searched for: "head.body.sig"
                // gives "sig" here and "head.body" on the next line. A token stored without its
                // signature, or split in two, is still found.
                EXPECT_EQ(text.find(token.substr(token.rfind('.') + 1)), std::string::npos) << entry.path();
                EXPECT_EQ(text.find(token.substr(0, token.rfind('.'))), std::string::npos) << entry.path();
            }
        }
    }
    EXPECT_GE(files, 7u);
    for (const std::string& token : issued)
        for (const std::string* text : {&a.printed, &a.errors, &b.printed, &b.errors})
            EXPECT_EQ(text->find(token.substr(0, token.rfind('.'))), std::string::npos);
}

// The server's answers to what a client must not get: each status the
// client tells apart.
class BackendServerAnswers : public HostTests::HostRunFixture {
protected:
    // The result tests false when no answer came at all, so callers check it before they read a
    // status or body.
    httplib::Result Post(httplib::Client& client, const std::string& path, const Json& body, const std::string& auth) {
        return client.Post(path, httplib::Headers{{"Authorization", auth}}, body.dump(), "application/json");
    }
};

TEST_F(BackendServerAnswers, UnknownDevicesExpiredTokensAndTakenPlayersAreRefused) {
    // Access tokens last one second here so that the expiry at the end can be seen quickly. The
    // link requests need the token still valid, so nothing slow belongs between its issue and
    // them.
    const ServerProcess server(folder.Path() / "server", {"--access-ttl", "1"});
    httplib::Client client("127.0.0.1", server.Port());
    const std::string key = "Key tundralis-placeholder-key";
    struct Case {
        const char* what;
        std::string path;
        Json body;
        std::string auth;
        int status;
    };
    // nlohmann reads a braced list of pairs as an object, so the body that is no object has to be
    // spelled with Json::array.
    const std::vector<Case> refusals = {
        {"an unknown device without creation", "/v2/account/authenticate/device?create=false", {{"id", "nobody"}}, key, 404},
        {"a wrong server key", "/v2/account/authenticate/device?create=true", {{"id", "d"}}, "Key wrong", 401},
        {"an unknown token", "/v2/account/link/device", {{"id", "d"}}, "Bearer made.up", 401},
        {"a body that is no object", "/v2/account/authenticate/device?create=true", Json::array({1}), key, 400},
        {"an id of the wrong kind", "/v2/account/authenticate/device?create=true", {{"id", 7}}, key, 400},
    };
    for (const Case& refusal : refusals) {
        const auto answer = Post(client, refusal.path, refusal.body, refusal.auth);
        ASSERT_TRUE(answer) << refusal.what;
        EXPECT_EQ(answer->status, refusal.status) << refusal.what;
        // A refusal must carry a JSON object with a message as well as the right status.
        EXPECT_TRUE(Json::parse(answer->body).contains("message")) << refusal.what;
    }

    // Two accounts; the second cannot take the first one's player.
    const auto first = Post(client, "/v2/account/authenticate/gameservices?create=true", {{"code", "player-9"}}, key);
    const auto second = Post(client, "/v2/account/authenticate/device?create=true", {{"id", "device-2"}}, key);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(second->status, 200);
    const std::string token = Json::parse(second->body)["token"].get<std::string>();
    const auto taken = Post(client, "/v2/account/link/gameservices", {{"code", "player-9"}}, "Bearer " + token);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->status, 409);
    // The same token succeeds with a player nobody has taken, which shows that the 409 above was
    // about the player and not about the token.
    const auto own = Post(client, "/v2/account/link/gameservices", {{"code", "player-10"}}, "Bearer " + token);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->status, 200);

    // Past its second the access token is refused (bounded: at most five seconds).
    int status = 200;
    // Asks every 100 ms, at most 50 times, and stops at the first status other than 200. With a
    // one-second life that comes after about ten rounds; a token still accepted at the end leaves
    // 200 and fails the check below.
    for (int i = 0; i < 50 && status == 200; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto answer = client.Get("/v2/account", httplib::Headers{{"Authorization", "Bearer " + token}});
        ASSERT_TRUE(answer);
        status = answer->status;
    }
    EXPECT_EQ(status, 401);
    // The refused request was the last one sent, so it must be the last in the log: refusals are
    // recorded like any other request.
    EXPECT_EQ(server.Requests().back().value("op", ""), "account_get");
    EXPECT_EQ(server.Requests().back().value("status", 0), 401);
}

// The server program's own ending: exit 2 for what it cannot run, and a
// lifetime after which it stops by itself.
int ServerExit(const std::vector<std::string>& arguments) {
    // Passes only the given arguments, without the defaults ServerProcess adds, so a test can
    // leave out a required one. Returns the exit code, -1 if a signal ended the program, or -2 if
    // it had to be stopped; 127 means it could not be started.
    std::vector<std::string> words = {TUNDRALIS_BACKEND_TEST_SERVER};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Bounded: ten seconds, then it is stopped and counts as still running.
    int status = 0;
    for (int i = 0; i < 1000; ++i) {
        // WNOHANG makes waitpid return 0 while the child still runs, so the loop can keep count of
        // its 1000 rounds of 10 ms.
        if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGTERM);
    ::waitpid(child, &status, 0);
    return -2;
}

TEST(BackendServerProgram, RefusesWhatItCannotRunAndStopsAfterItsLifetime) {
    Tests::TempFolder folder;
    const std::string port = (folder.Path() / "port").string();
    EXPECT_EQ(ServerExit({"--port-file", port, "--access-ttl", "0"}), 2);
    EXPECT_EQ(ServerExit({"--store", (folder.Path() / "store").string()}), 2) << "no port file";
    fs::create_directories(folder.Path() / "broken");
    // The temporary stream closes at the end of the statement, so the broken text is on disk
    // before the server starts.
    std::ofstream(folder.Path() / "broken" / "store.json") << "{ not json";
    EXPECT_EQ(ServerExit({"--port-file", port, "--store", (folder.Path() / "broken").string()}), 2);
    // Must come before the last run, which does listen and writes this same port file.
    EXPECT_FALSE(fs::exists(port)) << "nothing listened";
    EXPECT_EQ(ServerExit({"--port-file", port, "--lifetime", "1"}), 0);
    EXPECT_TRUE(fs::exists(port));
}

}  // namespace CloudHostTestsLocal
