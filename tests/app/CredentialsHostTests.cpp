#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/CredentialStore.h"
#include "tests/app/HostRunFixture.h"

namespace CredentialsHostTestsLocal {

namespace fs = std::filesystem;
using Tundralis::Host::kExitBadContentOrOptions;
using Tundralis::Host::kExitOk;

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
    fs::path KeyFile() const { return keys.Path() / "state" / "credentials.key"; }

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
    EXPECT_EQ(fs::file_size(KeyFile()), 32u) << "the key made outside the data folder";

    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(DataDir())) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string text = ReadAll(entry.path());
        for (const std::string& secret : {access, refresh, sealKey})
            EXPECT_EQ(text.find(secret), std::string::npos) << entry.path();
    }
    EXPECT_GE(files, 2u);
    for (const std::string& secret : {access, refresh, sealKey}) {
        EXPECT_EQ(outcome.printed.find(secret), std::string::npos);
        EXPECT_EQ(outcome.errors.find(secret), std::string::npos);
        EXPECT_EQ(logged.find(secret), std::string::npos);
    }
    const auto document = nlohmann::json::parse(ReadAll(fs::path(DataDir()) / "credentials.json"));
    EXPECT_EQ(document["entries"].size(), 2u);

    // The next run, with the same key, still holds the tokens.
    ASSERT_EQ(Run(KeyedOptions()).code, kExitOk);
    EXPECT_EQ(Engine::CredentialStore::Get("backend.refreshToken"), refresh);
}

TEST_F(CredentialsHostRun, AKeyOpenToOthersEndsTheRunWithExitTwoAndTheStoreAsItWas) {
    ASSERT_EQ(Run(KeyedOptions()).code, kExitOk);
    const std::string sealed = ReadAll(fs::path(DataDir()) / "credentials.json");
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
    EXPECT_FALSE(fs::exists(KeyFile()));
    EXPECT_EQ(ReadAll(fs::path(DataDir()) / "credentials.json"), sealed);
}

TEST_F(CredentialsHostRun, AKeyInsideTheDataFolderIsRefused) {
    auto options = KeyedOptions();
    options.credentialsKey = (fs::path(DataDir()) / "credentials.key").string();
    const Outcome outcome = Run(options);
    EXPECT_EQ(outcome.code, kExitBadContentOrOptions);
    EXPECT_NE(outcome.errors.find("inside the data folder"), std::string::npos) << outcome.errors;
    EXPECT_FALSE(fs::exists(options.credentialsKey));
}

}  // namespace CredentialsHostTestsLocal
