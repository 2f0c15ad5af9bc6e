#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/kit/auth/AuthHandler.h"
#include "backend/kit/auth/GameServicesAuthProvider.h"
#include "backend/kit/auth/MockAuthProvider.h"
#include "platform/core/Clock.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/GameServices.h"
#include "tests/backend/FakeClient.h"
#include "tests/support/CaseNames.h"
#include "tests/support/ScopedDataFolder.h"

namespace AuthHandlerTestsLocal {

using Engine::CredentialStore;
using Engine::GameServices;
using Engine::PlayerPrefs;
using Korvane::Ormavel::ExceptionText;
using Korvane::Ormavel::Auth::AuthHandler;
using Korvane::Ormavel::Auth::GameServicesAuthProvider;
using Korvane::Ormavel::Auth::MockAuthProvider;
using Tests::Backend::ApiResponseException;
using Tests::Backend::FakeClient;
using Tests::Backend::MakeSession;
using Tests::Backend::RecordingLogger;
using Tests::Backend::RunToEnd;
using Tests::Backend::SessionPtr;

constexpr std::int64_t Now = 7'000'000;

class Auth : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Clock::Set(Now);
        Engine::DeviceInfo::SetDeviceUniqueIdentifier("device-hw");
        GameServices::Reset();
        client.deviceLogin = [](const std::string& id) { return MakeSession("dev-" + id, Now + 60, Now + 600, "d"); };
        client.gameServicesLogin = [](const std::string& code) {
            return MakeSession("gs-" + code, Now + 60, Now + 600, "g");
        };
        client.refresh = [](const SessionPtr& old) { return MakeSession(old->UserId(), Now + 90, Now + 900, "new"); };
        client.logout = [] {};
    }
    void TearDown() override {
        Engine::Clock::UseDeviceClock();
        Engine::DeviceInfo::Reset();
        GameServices::Reset();
    }

    void Store(const SessionPtr& session) {
        CredentialStore::Set(AuthHandler::AuthTokenKey, session->AuthToken());
        CredentialStore::Set(AuthHandler::RefreshTokenKey, session->RefreshToken());
    }
    AuthHandler Handler(std::string version = "1.4.2",
                        std::shared_ptr<Korvane::Ormavel::Auth::IAuthProvider> provider = nullptr) {
        if (!provider) provider = std::make_shared<GameServicesAuthProvider>();
        return AuthHandler(std::move(version), client, &logger, std::move(provider));
    }

    Tests::TestHost host;
    Tests::ScopedDataFolder folder;
    FakeClient client;
    RecordingLogger logger;
};

TEST_F(Auth, AnEmptyStoreLogsTheGivenDeviceInStoresItsTokensAndClearsTheProviderFlag) {
    PlayerPrefs::SetInt(AuthHandler::ProviderAuthKey, 1);
    AuthHandler auth = Handler();
    auto task = auth.Restore("given-id");
    const auto& result = RunToEnd(host, task);
    ASSERT_FALSE(result.Failed()) << ExceptionText(result.Exception());
    EXPECT_EQ(client.calls, std::vector<std::string>{"DeviceLogin given-id create"});
    EXPECT_EQ(result.Payload()->UserId(), "dev-given-id");
    EXPECT_EQ(AuthHandler::AuthToken(), result.Payload()->AuthToken());
    EXPECT_EQ(AuthHandler::RefreshToken(), result.Payload()->RefreshToken());
    EXPECT_FALSE(AuthHandler::ProviderAuth());
    EXPECT_EQ(PlayerPrefs::GetInt(AuthHandler::ProviderAuthKey, -1), 0);
    // The tokens are secrets: they are in no preference.
    EXPECT_EQ(PlayerPrefs::GetString(AuthHandler::AuthTokenKey), "");
}

TEST_F(Auth, UnexpiredTokensAreRefreshedStoredAndNeverLogged) {
    const SessionPtr stored = MakeSession("me", Now + 30, Now + 600, "old");
    Store(stored);
    AuthHandler auth = Handler("2.0.5.3");
    auto task = auth.Restore("given-id");
    const auto& result = RunToEnd(host, task);
    ASSERT_FALSE(result.Failed());
    EXPECT_EQ(client.calls, std::vector<std::string>{"Refresh me"});
    EXPECT_EQ(result.Payload()->AuthToken(), AuthHandler::AuthToken());
    EXPECT_NE(AuthHandler::AuthToken(), stored->AuthToken());
    ASSERT_EQ(client.varsSent.size(), 1u);
    EXPECT_EQ(client.varsSent[0].at("device_id"), "device-hw");
    EXPECT_EQ(client.varsSent[0].at("test_group"), "3");
    for (const auto& entry : host.GetLog().Entries())
        EXPECT_EQ(entry.message.find(stored->AuthToken()), std::string::npos) << entry.message;
}

struct ExpiredCase {
    std::string name;
    bool providerFlag;
    std::vector<std::string> calls;
};

class AuthExpired : public Auth, public ::testing::WithParamInterface<ExpiredCase> {};

TEST_P(AuthExpired, AnExpiredAccessTokenLogsInAgainTheWayTheLastLoginWent) {
    Store(MakeSession("me", Now - 1, Now + 600));
    PlayerPrefs::SetInt(AuthHandler::ProviderAuthKey, GetParam().providerFlag ? 1 : 0);
    GameServices::SetSignInStatus(GameServices::SignInStatus::Success);
    GameServices::SetServerCode("code7");
    GameServices::SetPlayerId("player7");
    AuthHandler auth = Handler();
    auto task = auth.Restore("given-id");
    const auto& result = RunToEnd(host, task);
    ASSERT_FALSE(result.Failed()) << ExceptionText(result.Exception());
    EXPECT_EQ(client.calls, GetParam().calls);
    EXPECT_EQ(AuthHandler::ProviderAuth(), GetParam().providerFlag);
    EXPECT_EQ(GameServices::ManualSignIns(), GetParam().providerFlag ? 1 : 0);
    EXPECT_EQ(AuthHandler::AuthToken(), result.Payload()->AuthToken());
}

INSTANTIATE_TEST_SUITE_P(Flags, AuthExpired,
                         ::testing::Values(ExpiredCase{"Provider", true, {"GameServicesLogin code7 create"}},
                                           ExpiredCase{"Device", false, {"DeviceLogin given-id create"}}),
                         [](const auto& info) { return info.param.name; });

struct RefreshErrorCase {
    int status;
    bool deviceLogin;
};

class AuthRefreshError : public Auth, public ::testing::WithParamInterface<RefreshErrorCase> {};

TEST_P(AuthRefreshError, UnauthorisedOrMissingFallsBackToADeviceLoginAndOtherErrorsFail) {
    Store(MakeSession("me", Now + 30, Now + 600));
    PlayerPrefs::SetInt(AuthHandler::ProviderAuthKey, 1);
    const int status = GetParam().status;
    client.refresh = [status](const SessionPtr&) -> SessionPtr { throw ApiResponseException(status, "refused"); };
    AuthHandler auth = Handler();
    auto task = auth.Restore("given-id");
    const auto& result = RunToEnd(host, task);
    if (GetParam().deviceLogin) {
        ASSERT_FALSE(result.Failed());
        EXPECT_EQ(client.calls, (std::vector<std::string>{"Refresh me", "DeviceLogin given-id create"}));
        EXPECT_FALSE(AuthHandler::ProviderAuth());
        EXPECT_TRUE(logger.lines.empty());
    } else {
        ASSERT_TRUE(result.Failed());
        EXPECT_EQ(client.calls, std::vector<std::string>{"Refresh me"});
        EXPECT_EQ(logger.lines, std::vector<std::string>{"E: [AuthHandler] Session restore failed: refused"});
        EXPECT_TRUE(AuthHandler::ProviderAuth());
    }
}

INSTANTIATE_TEST_SUITE_P(Statuses, AuthRefreshError,
                         ::testing::Values(RefreshErrorCase{401, true}, RefreshErrorCase{404, true},
                                           RefreshErrorCase{500, false}, RefreshErrorCase{0, false}),
                         [](const auto& info) { return "Status" + std::to_string(info.param.status); });

TEST_F(Auth, ADamagedStoredTokenLogsTheDeviceInAfresh) {
    CredentialStore::Set(AuthHandler::AuthTokenKey, "not a token");
    CredentialStore::Set(AuthHandler::RefreshTokenKey, "nor this");
    AuthHandler auth = Handler();
    auto task = auth.Restore("given-id");
    const auto& result = RunToEnd(host, task);
    ASSERT_FALSE(result.Failed());
    EXPECT_EQ(client.calls, std::vector<std::string>{"DeviceLogin given-id create"});
    EXPECT_EQ(AuthHandler::AuthToken(), result.Payload()->AuthToken());
}

struct VersionCase {
    std::string version;
    std::string entry;  // "" with a failure expected
    std::string testGroup;
};

class AuthVersion : public Auth, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(AuthVersion, TheVersionEntryAndTestGroupComeFromTheApplicationVersion) {
    AuthHandler auth = Handler(GetParam().version);
    auto task = auth.Restore("id");
    const auto& result = RunToEnd(host, task);
    if (GetParam().entry.empty()) {
        ASSERT_TRUE(result.Failed());
        EXPECT_TRUE(client.calls.empty());
        ASSERT_EQ(logger.lines.size(), 1u);
        EXPECT_EQ(logger.lines[0].rfind("E: [AuthHandler] Device authentication failed: ", 0), 0u) << logger.lines[0];
        return;
    }
    ASSERT_FALSE(result.Failed());
    ASSERT_EQ(client.varsSent.size(), 1u);
    EXPECT_EQ(client.varsSent[0].at("version"), GetParam().entry);
    EXPECT_EQ(client.varsSent[0].at("test_group"), GetParam().testGroup);
}

INSTANTIATE_TEST_SUITE_P(Versions, AuthVersion,
                         ::testing::Values(VersionCase{"1.4.2", "1.4.2", ""}, VersionCase{"1.4.2.7", "1.4.2", "7"},
                                           VersionCase{"1.4", "1.4.-1", ""}, VersionCase{"1", "", ""},
                                           VersionCase{"1.2.3.4.5", "", ""}, VersionCase{"1.x", "", ""},
                                           VersionCase{"1..2", "", ""}, VersionCase{"", "", ""}),
                         [](const auto& info) { return Tests::CaseName(info.param.version.empty() ? "empty" : info.param.version); });

TEST_F(Auth, ACanceledSignInFailsWithoutTouchingTheServerOrTheStore) {
    PlayerPrefs::SetInt(AuthHandler::ProviderAuthKey, 0);
    GameServices::SetSignInStatus(GameServices::SignInStatus::Canceled);
    AuthHandler auth = Handler();
    auto task = auth.LoginAsync();
    const auto& result = RunToEnd(host, task);
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(ExceptionText(result.Exception()), "Authentication failed with status: Canceled");
    EXPECT_TRUE(client.calls.empty());
    EXPECT_FALSE(CredentialStore::Has(AuthHandler::AuthTokenKey));
    EXPECT_EQ(PlayerPrefs::GetInt(AuthHandler::ProviderAuthKey, -1), 0);
    EXPECT_EQ(logger.lines, std::vector<std::string>{
                                "E: [AuthHandler] User login failed: Authentication failed with status: Canceled"});
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "Authentication failed with status: Canceled"));
}

TEST_F(Auth, ASignInWithoutAServerCodeFails) {
    GameServices::SetSignInStatus(GameServices::SignInStatus::Success);
    GameServices::SetServerCode("");
    GameServicesAuthProvider provider;
    auto task = provider.Authenticate();
    const auto& result = RunToEnd(host, task);
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(ExceptionText(result.Exception()), "Failed to retrieve token");
    EXPECT_FALSE(provider.Authenticated());
}

TEST_F(Auth, LoginWithAProviderNotSignedInFails) {
    AuthHandler auth = Handler();
    auto task = auth.Login(std::make_shared<MockAuthProvider>(), {});
    const auto& result = RunToEnd(host, task);
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(ExceptionText(result.Exception()), "Authentication failed: The user is not authenticated.");
    EXPECT_TRUE(client.calls.empty());
}

TEST_F(Auth, ADevelopmentProviderLogsInWithThePlatformsDeviceId) {
    auto mock = std::make_shared<MockAuthProvider>();
    AuthHandler auth = Handler("1.0", mock);
    auto task = auth.LoginAsync();
    const auto& result = RunToEnd(host, task);
    ASSERT_FALSE(result.Failed());
    EXPECT_TRUE(mock->Authenticated());
    EXPECT_EQ(client.calls, std::vector<std::string>{"DeviceLogin device-hw create"});
    EXPECT_TRUE(AuthHandler::ProviderAuth());
}

TEST_F(Auth, LogoutRemovesTheTokensOnlyWhenTheServerEndedTheSession) {
    const SessionPtr session = MakeSession("me", Now + 30, Now + 600);
    Store(session);
    PlayerPrefs::SetInt(AuthHandler::ProviderAuthKey, 1);
    AuthHandler auth = Handler();

    client.logout = [] { throw ApiResponseException(503, "busy"); };
    auto failing = auth.LogoutAsync(session);
    ASSERT_TRUE(RunToEnd(host, failing).Failed());
    EXPECT_EQ(AuthHandler::AuthToken(), session->AuthToken());
    EXPECT_EQ(logger.lines, std::vector<std::string>{"E: [AuthHandler] Logout failed: busy"});

    client.logout = [] {};
    auto working = auth.LogoutAsync(session);
    ASSERT_FALSE(RunToEnd(host, working).Failed());
    EXPECT_FALSE(CredentialStore::Has(AuthHandler::AuthTokenKey));
    EXPECT_FALSE(CredentialStore::Has(AuthHandler::RefreshTokenKey));
    EXPECT_TRUE(AuthHandler::ProviderAuth());
}

}  // namespace AuthHandlerTestsLocal
