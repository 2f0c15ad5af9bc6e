/*
 * Runs the game host inside the test process and checks that credentials rest on disk only in
 * sealed form, with their key kept outside the data folder. One fixture plants a plain-text store
 * and tries good, exposed, missing and misplaced keys. The other points a copy of the shipped
 * content at loopback servers, so that one run logs in and the next restores the session.
 * Afterwards the tests search the data folder, the printed text and the log for the secrets. The
 * credential store is shared by the whole process: after a run, Get answers from what that run
 * left, and each fixture resets the key file when it goes.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "app/Reporter.h"
#include "platform/services/CredentialStore.h"
#include "tests/app/HostRunFixture.h"
#include "tests/backend/TestBackendServer.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ShippedContent.h"

namespace CredentialsHostTestsLocal {

namespace fs = std::filesystem;
using Tundralis::Host::kExitBadContentOrOptions;
using Tundralis::Host::kExitOk;

// Binary mode matters here, since the tests compare whole store files byte for byte to show that a
// refused run left them alone.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A data folder of an older build: its credential store in plain text.
class CredentialsHostRun : public HostTests::HostRunFixture {
protected:
    CredentialsHostRun() {
        WriteGame("");
        fs::create_directories(DataDir());
        // The token members are declared further down but are already initialised when the
        // constructor's body runs. The temporary stream closes at the end of the statement, so the
        // file is complete before any run.
        std::ofstream(fs::path(DataDir()) / "credentials.json", std::ios::binary)
            << R"({"backend.authToken":")" << access << R"(","backend.refreshToken":")" << refresh
            << R"(","cloudsave.sealKey":")" << sealKey << R"("})";
    }
    ~CredentialsHostRun() override { Engine::CredentialStore::SetKeyFile({}); }

    Tundralis::Host::HostOptions KeyedOptions() const {
        auto options = Options();
        options.credentialsKey = KeyFile().string();
        return options;
    }
    // The "state" folder isn't made here, so the host has to create it together with the key on
    // the first run.
    fs::path KeyFile() const { return keys.Path() / "state" / "credentials.key"; }

    // Long, distinctive values, so that a match in a file or in the output means the value itself
    // was written there.
    const std::string access = "plain-access-token-of-an-older-build";
    const std::string refresh = "plain-refresh-token-of-an-older-build";
    const std::string sealKey = "0123456789abcdef0123456789abcdef";
    Tests::TempFolder keys;
};

TEST_F(CredentialsHostRun, SealsTheOlderPlainStoreAndLeavesNoTokenInTheDataFolderOrTheOutput) {
    // The log lines (at info, every one) go to the standard error.
    auto options = KeyedOptions();
    options.logLevel = Engine::LogLevel::Info;
    testing::internal::CaptureStderr();
    const Outcome outcome = Run(options);
    const std::string logged = testing::internal::GetCapturedStderr();
    ASSERT_EQ(outcome.code, kExitOk) << outcome.errors;
    EXPECT_NE(logged.find("held plain values; they are sealed now"), std::string::npos) << logged;
    // The key file didn't exist before this run, so its 32 bytes also prove that the host made
    // one.
    EXPECT_EQ(fs::file_size(KeyFile()), 32u) << "the key made outside the data folder";

    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(DataDir())) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string text = ReadAll(entry.path());
        for (const std::string& secret : {access, refresh, sealKey})
            EXPECT_EQ(text.find(secret), std::string::npos) << entry.path();
    }
    // Makes sure that the walk really met files; over an empty folder the searches above would
    // pass without checking anything.
    EXPECT_GE(files, 2u);
    for (const std::string& secret : {access, refresh, sealKey}) {
        EXPECT_EQ(outcome.printed.find(secret), std::string::npos);
        EXPECT_EQ(outcome.errors.find(secret), std::string::npos);
        EXPECT_EQ(logged.find(secret), std::string::npos);
    }
    const auto document = nlohmann::json::parse(ReadAll(fs::path(DataDir()) / "credentials.json"));
    // Three values went in and two entries remain. The refresh token is still among what the next
    // run can read.
    EXPECT_EQ(document["entries"].size(), 2u);

    // The next run, with the same key, still holds the tokens.
    ASSERT_EQ(Run(KeyedOptions()).code, kExitOk);
    // Get reads the store as the run just finished left it, so the match shows that the key file
    // on disk opens what the first run sealed.
    EXPECT_EQ(Engine::CredentialStore::Get("backend.refreshToken"), refresh);
}

TEST_F(CredentialsHostRun, AKeyOpenToOthersEndsTheRunWithExitTwoAndTheStoreAsItWas) {
    // This first run makes the key and seals the store, which gives the refused runs below
    // something to leave untouched.
    ASSERT_EQ(Run(KeyedOptions()).code, kExitOk);
    const std::string sealed = ReadAll(fs::path(DataDir()) / "credentials.json");
    // Only the read bit for others is added and the owner's rights stay, so the host could still
    // read the key; it refuses because of who else can.
    fs::permissions(KeyFile(), fs::perms::others_read, fs::perm_options::add);

    const Outcome outcome = Run(KeyedOptions());
    EXPECT_EQ(outcome.code, kExitBadContentOrOptions);
    EXPECT_NE(outcome.errors.find("tundralis: The credentials key " + KeyFile().string() + " is open to other users"),
              std::string::npos)
        << outcome.errors;
    EXPECT_EQ(ReadAll(fs::path(DataDir()) / "credentials.json"), sealed);

    // Gone altogether: the sealed store is not given a new key.
    fs::remove(KeyFile());
    const Outcome missing = Run(KeyedOptions());
    EXPECT_EQ(missing.code, kExitBadContentOrOptions);
    EXPECT_NE(missing.errors.find("is missing while"), std::string::npos) << missing.errors;
    // Entries sealed with the lost key can't be opened with a fresh one, so the host must stop
    // rather than make a new key and carry on.
    EXPECT_FALSE(fs::exists(KeyFile()));
    EXPECT_EQ(ReadAll(fs::path(DataDir()) / "credentials.json"), sealed);
}

TEST_F(CredentialsHostRun, AKeyInsideTheDataFolderIsRefused) {
    auto options = KeyedOptions();
    options.credentialsKey = (fs::path(DataDir()) / "credentials.key").string();
    const Outcome outcome = Run(options);
    EXPECT_EQ(outcome.code, kExitBadContentOrOptions);
    EXPECT_NE(outcome.errors.find("inside the data folder"), std::string::npos) << outcome.errors;
    // The refusal has to come before the key is made, so no key file may be left in the data
    // folder.
    EXPECT_FALSE(fs::exists(options.credentialsKey));
}

// The publishing SDK's server as far as the cloud save needs it: its time,
// which tells the game that it is online.
class SdkTimeServer {
public:
    explicit SdkTimeServer(std::int64_t now) {
        // The handler captures `now` by value because it runs later, after the constructor has
        // returned. With the fixture's Now the answer is {"ts_int":1800000000}. The route is
        // registered before the server starts.
        _http.Routes().Get("/info", [now](const httplib::Request&, httplib::Response& response) {
            response.set_content(nlohmann::json{{"ts_int", now}}.dump(), "application/json");
        });
        _http.Start();
    }
    std::string BaseUrl() const { return _http.BaseUrl(); }

private:
    Tests::LoopbackServer _http;
};

// The shipped game against a loopback back end: the cloud-save flow logs the
// device in, and the next run restores that session from the sealed store.
// Every report topic and log line is printed, and none shows a token.
class CredentialsShippedRun : public HostTests::HostRunFixture {
protected:
    // The back end, the SDK server and the host's clock all use this one time, so the real date
    // has no part in how the session's age is judged.
    static constexpr std::int64_t Now = 1'800'000'000;

    // Builds a content folder that links to the shipped one, except for the three files that
    // differ, which are written as real files.
    CredentialsShippedRun() {
        // The shipped content with one more settings asset: where the back end is.
        const fs::path shipped = Tests::ShippedContentDir();
        const fs::path settings = Content() / "settings";
        // `settings` must be a real folder: were it a link, the files written into it below would
        // land in the shipped content.
        fs::create_directories(settings);
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "settings" && entry.path().filename() != "catalogue.json")
                fs::create_symlink(fs::canonical(entry.path()), Content() / entry.path().filename());
        nlohmann::json catalogue = nlohmann::json::parse(ReadAll(shipped / "catalogue.json"));
        // In place of the shipped server's entry, whose address is a placeholder.
        auto& entries = catalogue["entries"];
        // remove_if moves the entries to keep to the front and erase cuts off the rest. Without
        // this step, two entries would carry the same address once the new one is added.
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const nlohmann::json& entry) {
                                         return entry.value("address", "") == "Settings/CloudServerSettings";
                                     }),
                      entries.end());
        entries.push_back({{"address", "Settings/CloudServerSettings"},
                                        {"type", "Korvane.Ormavel.Settings.ServerRecord"},
                                        {"file", "settings/CloudServerSettings.json"}});
        std::ofstream(Content() / "catalogue.json") << catalogue.dump();
        // The two files left out are written below. Had they been linked, opening them for writing
        // would follow the link and overwrite the shipped ones.
        for (const auto& entry : fs::directory_iterator(shipped / "settings"))
            if (entry.path().filename() != "LocalSettingsCollection.json" &&
                entry.path().filename() != "CloudServerSettings.json")
                fs::create_symlink(fs::canonical(entry.path()), settings / entry.path().filename());
        nlohmann::json collection = nlohmann::json::parse(ReadAll(shipped / "settings" / "LocalSettingsCollection.json"));
        // This value has to equal the address in the catalogue entry added above, whose file path
        // in turn names the asset written below.
        collection["fields"]["CloudServerSettings"] = "Settings/CloudServerSettings";
        std::ofstream(settings / "LocalSettingsCollection.json") << collection.dump(2);
        // The port is known only once the back end exists, so the asset can't be a fixed file.
        // `backend` is a member and is constructed before this body runs.
        const nlohmann::json server = {
            {"$type", "Korvane.Ormavel.Settings.ServerRecord"},
            {"fields",
             {{"Production", {{"Protocol", "http"}, {"Host", "127.0.0.1"}, {"Port", backend.Port()}, {"Key", backend.Key()}}}}}};
        std::ofstream(settings / "CloudServerSettings.json") << server.dump(2);
    }
    ~CredentialsShippedRun() override { Engine::CredentialStore::SetKeyFile({}); }

    fs::path Content() const { return folder.Path() / "content"; }
    Tundralis::Host::HostOptions ShippedOptions() const {
        auto options = Options();
        options.contentDir = Content().string();
        options.credentialsKey = (keys.Path() / "credentials.key").string();
        options.frames.reset();
        // The run has to outlast the intro; the eight seconds more are the time left for the login
        // and the save.
        options.seconds = Tests::IntroSeconds + 8;
        options.clock = Now;
        options.sdkServer = sdk.BaseUrl();
        options.logLevel = Engine::LogLevel::Info;
        std::string error;
        // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns one.
        EXPECT_TRUE(Tundralis::Host::Reporter::ParseTopics("all", options.report, error)) << error;
        return options;
    }
    // A run with every log line (they go to the standard error) in `logged`.
    Outcome LoggedRun(std::string& logged) const {
        // Capture starts and ends around this one run, so each call yields its own log and
        // replaces what `logged` held.
        testing::internal::CaptureStderr();
        Outcome outcome = Run(ShippedOptions());
        logged = testing::internal::GetCapturedStderr();
        return outcome;
    }
    // Compares whole strings, so a request has to be written as the back end records it: method,
    // one space, path. The count covers every run of the test so far.
    std::size_t Count(const std::string& request) const {
        const auto requests = backend.Requests();
        return static_cast<std::size_t>(std::count(requests.begin(), requests.end(), request));
    }

    // Both servers live as long as the fixture, so the back end still knows the first run's
    // session when the second run comes to refresh it.
    Tests::Backend::TestBackendServer backend{"test-key", Now};
    SdkTimeServer sdk{Now};
    Tests::TempFolder keys;
};

TEST_F(CredentialsShippedRun, TheSessionsIssuedTokensAreInNoFileOfTheDataFolderAndInNoOutput) {
    std::string logged;
    const Outcome first = LoggedRun(logged);
    ASSERT_EQ(first.code, kExitOk) << first.errors;
    ASSERT_EQ(Count("POST /v2/account/authenticate/device"), 3u) << "two look-ups, then the device login";
    // Has to be checked before the second run, whose refresh brings new tokens into the store.
    ASSERT_EQ(Engine::CredentialStore::Get("backend.authToken"), backend.IssuedTokens().at(0));

    std::string loggedAgain;
    const Outcome second = LoggedRun(loggedAgain);
    ASSERT_EQ(second.code, kExitOk) << second.errors;
    EXPECT_EQ(Count("POST /v2/account/session/refresh"), 1u) << "the stored session read back and refreshed";
    // The look-up of an existing account answers a session too: every pair counts.
    const std::vector<std::string> issued = backend.IssuedTokens();
    // Tokens come in pairs, access then refresh, so four stand for at least two sessions. The last
    // one issued is therefore the newest refresh token, which the store must now hold.
    ASSERT_GE(issued.size(), 4u);
    EXPECT_EQ(Engine::CredentialStore::Get("backend.refreshToken"), issued.back());

    std::size_t files = 0;
    bool savedCopy = false;
    for (const auto& entry : fs::recursive_directory_iterator(DataDir())) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string text = ReadAll(entry.path());
        // The credential store's own file is left out because it holds sealed values anyway;
        // counting it would make the check pass even if the save had no sealed copy.
        if (entry.path().filename().string() != Engine::CredentialStore::FileName)
            savedCopy = savedCopy || text.find(Engine::CredentialStore::SealedPrefix) != std::string::npos;
        for (const std::string& token : issued) {
            EXPECT_EQ(text.find(token), std::string::npos) << entry.path();
            // Nor the payload alone, before its signature.
            EXPECT_EQ(text.find(token.substr(0, token.rfind('.'))), std::string::npos) << entry.path();
        }
    }
    EXPECT_GE(files, 3u) << "the credential store, the save and the preferences";
    EXPECT_TRUE(savedCopy) << "the save group's copies, sealed";
    // The part before the last dot is contained in the whole token, so this one search finds a
    // full token as well as one without its signature, in the printed text, errors and log of both
    // runs.
    for (const std::string& token : issued) {
        const std::string payload = token.substr(0, token.rfind('.'));
        for (const std::string& text : {first.printed, first.errors, logged, second.printed, second.errors, loggedAgain})
            EXPECT_EQ(text.find(payload), std::string::npos);
    }
}

}  // namespace CredentialsHostTestsLocal
