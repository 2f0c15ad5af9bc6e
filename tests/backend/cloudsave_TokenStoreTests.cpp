/*
 * Exercises the path a session token takes between the credential store, where it is read back in
 * the clear, and the saved cloud group, where it is kept as sealed text. CloudTokenStore reads,
 * writes, seals and opens the tokens, while CloudSaveData copies them between the store and the
 * save on Load and Save. CredentialStore, the clock and the device identifier are reached through
 * static calls, so a test that changes one of them has to put it back. The last test runs real
 * session logins against a local server, then searches the written files and the logs for what was
 * issued.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backend/cloudsave/CloudSaveData.h"
#include "backend/cloudsave/CloudTokenStore.h"
#include "backend/kit/auth/AuthHandler.h"
#include "backend/kit/auth/GameServicesAuthProvider.h"
#include "backend/kit/sessions/SessionHandler.h"
#include "platform/core/Clock.h"
#include "platform/io/FileWriter.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/GameServices.h"
#include "platform/services/backend/Client.h"
#include "tests/backend/FakeClient.h"
#include "tests/backend/TestBackendServer.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/ScopedCredentialKey.h"

namespace CloudSaveTests {
namespace TokenStoreTestsLocal {

using Engine::CredentialStore;
using Tundralis::CloudSave::CloudTokenStore;
using Tundralis::CloudSave::SessionToken;

// The members are built before the constructor's body runs, so the scoped key is in place when
// Reload and ReadySaving are called. Keep the key above the store: members are destroyed in
// reverse order, so it outlives the store.
class TokenStoreTest : public SpineTests::SpineFixture {
protected:
    TokenStoreTest() {
        CredentialStore::Reload();
        ReadySaving();
    }
    Tests::ScopedCredentialKey key;
    CloudTokenStore store;
};

TEST_F(TokenStoreTest, TokensLiveUnderTheKitsKeysOfTheProtectedStore) {
    store.SetRawAuthToken("access-1");
    store.SetRawRefreshToken("refresh-1");
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "access-1");
    EXPECT_EQ(CredentialStore::Get("backend.refreshToken"), "refresh-1");
    store.DeleteTokens();
    EXPECT_FALSE(CredentialStore::Has("backend.authToken"));
    // The getter answers an absent token with an empty string, so callers cannot tell a deleted
    // token from one stored empty.
    EXPECT_EQ(store.RawRefreshToken(), "");
}

TEST_F(TokenStoreTest, ASealedTokenHidesItAndOpensOnlyUnchangedAsItsOwnTokenWithThisDevicesKey) {
    const std::string token = "eyJhbGciOi.payload-of-more-than-thirty-two-bytes.signature";
    const std::string sealed = store.Seal(SessionToken::Auth, token);
    EXPECT_TRUE(sealed.starts_with(CredentialStore::SealedPrefix)) << "the credential store's own format";
    EXPECT_TRUE(store.LooksSealed(sealed));
    EXPECT_EQ(sealed.find("payload"), std::string::npos) << "the plain token never shows";
    EXPECT_NE(store.Seal(SessionToken::Auth, token), sealed) << "a fresh nonce every time";
    EXPECT_EQ(store.Unseal(SessionToken::Auth, sealed), token);
    EXPECT_FALSE(store.Unseal(SessionToken::Refresh, sealed).has_value()) << "an access token is no refresh token";
    // An empty token seals to an empty string, without the prefix, so a missing token does not
    // turn into sealed text in the save.
    EXPECT_EQ(store.Seal(SessionToken::Auth, ""), "");

    std::string tampered = sealed;
    // XOR with 1 flips the lowest bit, which changes the character whatever it was. The position
    // lies past the prefix, so the text still starts like a sealed one and the refusal has to come
    // from its body.
    tampered[CredentialStore::SealedPrefix.size() + 40] ^= 1;
    EXPECT_FALSE(store.Unseal(SessionToken::Auth, tampered).has_value());
    EXPECT_FALSE(store.Unseal(SessionToken::Auth, "sealed2:zz").has_value());
    EXPECT_FALSE(store.Unseal(SessionToken::Auth, token).has_value()) << "a plain token is no sealed text";
    EXPECT_FALSE(store.LooksSealed(token));

    // Another device: its own key.
    Tests::TempFolder otherDevice;
    // The same store object refuses the text under the other key file and opens it again once the
    // first is back, so the key is not fixed when the store is built. Setting key.File() again
    // also matters for whatever uses the static credential store afterwards.
    CredentialStore::SetKeyFile(otherDevice.Path() / "credentials.key");
    EXPECT_FALSE(store.Unseal(SessionToken::Auth, sealed).has_value());
    CredentialStore::SetKeyFile(key.File());
    EXPECT_EQ(store.Unseal(SessionToken::Auth, sealed), token);
}

TEST_F(TokenStoreTest, TheTokensSurviveAWipedProtectedStoreThroughTheSavedGroup) {
    Tundralis::CloudSave::CloudSaveData data{&store};
    // Load comes before the tokens are set. Save then gathers them from the store and puts their
    // sealed form in the group that Updates returns.
    data.Load();
    store.SetRawAuthToken("access-2");
    store.SetRawRefreshToken("refresh-2");
    ASSERT_TRUE(data.Save());
    const std::string saved = data.Updates().GetString(Brask::SimpleDataKey::AuthToken, "", false);
    EXPECT_TRUE(saved.starts_with(CredentialStore::SealedPrefix));

    // Removing the two keys directly leaves the saved group as the only source. The second
    // CloudSaveData must therefore open the sealed copies and write the plain tokens back to the
    // credential store during Load.
    CredentialStore::Delete("backend.authToken");
    CredentialStore::Delete("backend.refreshToken");
    Tundralis::CloudSave::CloudSaveData reloaded{&store};
    reloaded.Load();
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "access-2");
    EXPECT_EQ(CredentialStore::Get("backend.refreshToken"), "refresh-2");
}

// A save of an older build: its copies sealed under the key that build kept
// in the credential store's plain file, which the store itself carries over.
TEST_F(TokenStoreTest, CopiesSealedByAnOlderBuildAreDroppedWithALineAndTheStoresTokensSealedAgain) {
    {
        // The enclosing block closes the stream, which flushes it, before Reload reads the file.
        // Without the block the text could still sit in the stream's buffer.
        std::ofstream plain(CredentialStore::FilePath(), std::ios::binary | std::ios::trunc);
        plain << R"({"backend.authToken":"old-access","backend.refreshToken":"old-refresh","cloudsave.sealKey":"ab"})";
    }
    CredentialStore::Reload();
    Brask::ModelDataUpdates group(Brask::DataGroupKey::CloudSaveModel, Brask::Version(1, 0));
    group.Add(Brask::SimpleDataKey::AuthToken, Brask::DataValue("sealed1:00112233:aabbcc:ddeeff"));
    group.Add(Brask::SimpleDataKey::RefreshToken, Brask::DataValue("sealed1:44556677:aabbcc:ddeeff"));
    // The group has to be in the save before CloudSaveData loads, and the log is cleared after it,
    // so the warnings checked below come from the load itself.
    ASSERT_TRUE(Saving().Save(group));
    host.GetLog().Clear();

    Tundralis::CloudSave::CloudSaveData data{&store};
    data.Load();
    // The saved copies do not open, so the values can only come from the credential store: a bad
    // copy is dropped without touching the good token there.
    EXPECT_EQ(data.AuthToken(), "old-access") << "nobody is signed out";
    EXPECT_EQ(data.RefreshToken(), "old-refresh");
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning,
                                       "The saved copy of the access token does not open; it is dropped (AuthToken)"));
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning,
                                       "The saved copy of the refresh token does not open; it is dropped (RefreshToken)"));

    ASSERT_TRUE(data.Save());
    const std::string saved = data.Updates().GetString(Brask::SimpleDataKey::RefreshToken, "", false);
    EXPECT_EQ(store.Unseal(SessionToken::Refresh, saved), "old-refresh") << "sealed again in the store's format";

    // With the store wiped too, the old copy gives no token rather than its sealed text.
    store.DeleteTokens();
    Tundralis::CloudSave::CloudSaveData bare{&store};
    // Saving the old group again replaces the freshly sealed copies written by data.Save(). With
    // the store emptied as well, neither source can give a token, and the result must be empty
    // rather than the text beginning with sealed1.
    ASSERT_TRUE(Saving().Save(group));
    bare.Load();
    EXPECT_EQ(bare.AuthToken(), "");
    EXPECT_EQ(store.RawAuthToken(), "");
}

// ---- no issued token at rest or in the log ----

std::string ReadAll(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on disk, so a token is matched without any newline
    // translation. A file that does not open reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a task to its end by stepping frames, with a short sleep between them so that work on other
// threads can advance. The ten-second limit uses the steady clock, which Engine::Clock::Set does
// not move. The task is taken by reference and stays with the caller, so a result returned by
// reference remains valid.
template <typename T>
decltype(auto) Drive(Tests::TestHost& host, Engine::Task<T>& task) {
    task.Start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        host.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return task.Result();
}

TEST_F(TokenStoreTest, ASessionsIssuedTokensAreInNoFileOfTheDataFolderAndInNoLogLine) {
    using Korvane::Ormavel::Auth::AuthHandler;
    constexpr std::int64_t Now = 1'000'000;
    // The engine clock and the server start from the same time, so both judge token lifetimes from
    // one moment. The clock and the device identifier are restored at the end of the test.
    Engine::Clock::Set(Now);
    Engine::DeviceInfo::SetDeviceUniqueIdentifier("hw-leak");
    Engine::GameServices::Reset();
    Tests::Backend::TestBackendServer server{"test-key", Now};
    Engine::Backend::Client client{"http", "127.0.0.1", server.Port(), "test-key"};
    Tests::Backend::RecordingLogger logger;
    Engine::CancellationTokenSource source;
    AuthHandler auth{"1.2.3.4", client, &logger,
                     std::make_shared<Korvane::Ormavel::Auth::GameServicesAuthProvider>()};
    Korvane::Ormavel::Sessions::SessionHandler sessions{source, auth, client, &logger};

    // A device login, then a refresh of the stored tokens: two pairs issued.
    std::vector<std::string> issued;
    // Each run appends an access token and then a refresh token, so indexes 0 and 1 belong to the
    // first run and 2 and 3 to the second. That is why issued[0] is compared with issued[2].
    for (int run = 0; run < 2; ++run) {
        auto restore = sessions.RestoreSession();
        ASSERT_FALSE(Drive(host, restore).Failed());
        ASSERT_NE(sessions.Session(), nullptr);
        issued.push_back(sessions.Session()->AuthToken());
        issued.push_back(sessions.Session()->RefreshToken());
    }
    ASSERT_NE(issued[0], issued[2]) << "the second run refreshed";
    Tundralis::CloudSave::CloudSaveData data{&store};
    data.Load();
    EXPECT_EQ(data.AuthToken(), issued[2]);
    ASSERT_TRUE(data.Save());
    // Preferences are saved and the shared writer is drained before the folder is walked;
    // otherwise a pending write could land after the search and go unchecked.
    Engine::PlayerPrefs::Save();
    Engine::FileWriter::Shared().WaitIdle();

    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string text = ReadAll(entry.path());
        for (const std::string& token : issued) {
            // An empty string is found in every text, so an empty token would make the searches
            // below fail for the wrong reason.
            ASSERT_FALSE(token.empty());
            EXPECT_EQ(text.find(token), std::string::npos) << entry.path();
            // Nor the payload alone, before its signature.
            EXPECT_EQ(text.find(token.substr(0, token.rfind('.'))), std::string::npos) << entry.path();
        }
    }
    // Guards against an empty search: with no files in the folder, the loop above would pass
    // without having looked at anything.
    EXPECT_GE(files, 2u) << "the credential store and the save were written";
    for (const std::string& token : issued) {
        for (const auto& entry : host.GetLog().Entries()) EXPECT_EQ(entry.message.find(token), std::string::npos);
        for (const auto& line : logger.lines) EXPECT_EQ(line.find(token), std::string::npos);
    }
    Engine::Clock::UseDeviceClock();
    Engine::DeviceInfo::Reset();
}

}  // namespace TokenStoreTestsLocal
}  // namespace CloudSaveTests
