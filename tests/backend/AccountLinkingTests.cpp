/*
 * Checks how an account is linked to a platform sign-in and how a user's metadata is updated,
 * against a fake client that records its calls as text. Each test sets the static sign-in state
 * and the cached account, runs the asynchronous task to its end on a test host, and then compares
 * the recorded calls, the log lines and the number of account refreshes. The order of the calls is
 * part of what is tested: sign in, link, unlink the devices, refresh. The last part leaves linking
 * aside and follows the metadata text from the stored account to the RPC payload.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/kit/auth/GameServicesAuthProvider.h"
#include "backend/kit/auth/MockAuthProvider.h"
#include "backend/kit/injection/AccountLinkingService.h"
#include "backend/kit/rpc/RpcHandler.h"
#include "platform/async/CancellationTokenSource.h"
#include "backend/kit/users/UserHandler.h"
#include "platform/services/GameServices.h"
#include "tests/backend/FakeClient.h"
#include "tests/support/TestHost.h"

namespace AccountLinkingTestsLocal {

using Engine::GameServices;
using Korvane::Ormavel::ExceptionText;
using Korvane::Ormavel::Auth::GameServicesAuthProvider;
using Korvane::Ormavel::Auth::MockAuthProvider;
using Korvane::Ormavel::Injection::AccountLinkingService;
using Korvane::Ormavel::Users::UserHandler;
using Korvane::Ormavel::Users::UserMetadata;
using Tests::Backend::Account;
using Tests::Backend::FakeClient;
using Tests::Backend::FakeSessionHandler;
using Tests::Backend::MakeSession;
using Tests::Backend::RecordingLogger;
using Tests::Backend::RunToEnd;

// Starts from a successful sign-in and an account without a platform id, so linking succeeds
// unless a test changes one of the two. The sign-in state is static, which is why it is reset both
// before and after.
class Linking : public ::testing::Test {
protected:
    void SetUp() override {
        GameServices::Reset();
        GameServices::SetSignInStatus(GameServices::SignInStatus::Success);
        GameServices::SetServerCode("code1");
        GameServices::SetPlayerId("player1");
        sessions.session = MakeSession("me", 4'000'000'000, 4'000'000'000);
        SetAccount("", R"({})");
        // An empty function makes the fake's link call succeed without doing anything else.
        client.link = [] {};
    }
    void TearDown() override { GameServices::Reset(); }

    // Replaces the whole cached account with a new object, so values from an earlier call do not
    // carry over. The two devices are there so that tests can see the order of the unlinks and
    // stop at the second.
    void SetAccount(const std::string& gameServicesId, const std::string& metadata) {
        auto account = std::make_shared<Account>();
        account->User.Id = "me";
        account->User.Username = "frost";
        account->User.GameServicesId = gameServicesId;
        account->User.Metadata = metadata;
        account->Devices = {{"device-a"}, {"device-b"}};
        sessions.account = account;
    }

    // A link through the platform: the link call, every device unlinked in
    // order, then one account refresh.
    void ExpectLinkedUnlinkedAndRefreshed(AccountLinkingService& linking) {
        auto task = linking.LinkAsync();
        const auto& result = RunToEnd(host, task);
        // A fatal assertion leaves only this helper and not the test that called it, so callers
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_FALSE(result.Failed()) << ExceptionText(result.Exception());
        EXPECT_EQ(client.calls,
                  (std::vector<std::string>{"LinkGameServices code1", "UnlinkDevice device-a", "UnlinkDevice device-b"}));
        EXPECT_EQ(sessions.refreshes, 1);
    }

    Tests::TestHost host;
    FakeClient client;
    FakeSessionHandler sessions;
    RecordingLogger logger;
};

TEST_F(Linking, AnAccountWithoutAPlatformIdLinksUnlinksEveryDeviceAndRefreshes) {
    AccountLinkingService linking(&logger, client, std::make_shared<GameServicesAuthProvider>(), sessions);
    ASSERT_NO_FATAL_FAILURE(ExpectLinkedUnlinkedAndRefreshed(linking));
}

// The account decides: a sign-in that names no player still links an
// account without a platform id, and is never told it is linked elsewhere.
TEST_F(Linking, ASignInWithoutAPlayerIdStillLinksAnAccountWithoutAPlatformId) {
    GameServices::SetPlayerId("");
    AccountLinkingService linking(&logger, client, std::make_shared<GameServicesAuthProvider>(), sessions);
    ASSERT_NO_FATAL_FAILURE(ExpectLinkedUnlinkedAndRefreshed(linking));
    EXPECT_TRUE(logger.lines.empty());
}

TEST_F(Linking, AnAlreadyLinkedAccountFailsWithoutALinkCall) {
    // The stored id differs from the signed-in "player1" on purpose. The message must name the id
    // on the account, and any id there is enough to refuse the link.
    SetAccount("player0", "{}");
    AccountLinkingService linking(&logger, client, std::make_shared<GameServicesAuthProvider>(), sessions);
    auto task = linking.LinkAsync();
    const auto& result = RunToEnd(host, task);
    ASSERT_TRUE(result.Failed());
    const std::string message = "The account is already linked to a platform game-services account: player0";
    EXPECT_EQ(ExceptionText(result.Exception()), message);
    // The failure is both logged and returned, with the same text.
    EXPECT_EQ(logger.lines, std::vector<std::string>{"E: " + message});
    EXPECT_TRUE(client.calls.empty());
    EXPECT_EQ(sessions.refreshes, 0);
}

TEST_F(Linking, ACanceledSignInReturnsItsFailureAndCallsNoServer) {
    GameServices::SetSignInStatus(GameServices::SignInStatus::Canceled);
    AccountLinkingService linking(&logger, client, std::make_shared<GameServicesAuthProvider>(), sessions);
    auto task = linking.LinkAsync();
    const auto& result = RunToEnd(host, task);
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(ExceptionText(result.Exception()), "Authentication failed with status: Canceled");
    EXPECT_TRUE(client.calls.empty());
}

TEST_F(Linking, AFailedUnlinkKeepsTheLinkAndFailsWithTheLinkPrefix) {
    // The link and the first unlink go through before this one fails. The link is not taken back,
    // and the refresh, which comes after the last unlink, is not reached.
    client.failUnlink = "device-b";
    AccountLinkingService linking(&logger, client, std::make_shared<GameServicesAuthProvider>(), sessions);
    auto task = linking.LinkAsync();
    const auto& result = RunToEnd(host, task);
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(client.calls.front(), "LinkGameServices code1");
    EXPECT_EQ(logger.lines, std::vector<std::string>{"E: Failed to link account: unlink failed"});
    EXPECT_EQ(sessions.refreshes, 0);
}

TEST_F(Linking, ThePlatformLinkCheckReadsTheCachedAccountOnly) {
    AccountLinkingService linking(&logger, client, std::make_shared<GameServicesAuthProvider>(), sessions);
    auto unlinked = linking.IsAccountLinked();
    const auto& no = RunToEnd(host, unlinked);
    ASSERT_FALSE(no.Failed());
    EXPECT_FALSE(no.Payload());
    SetAccount("player1", "{}");
    auto linked = linking.IsAccountLinked();
    EXPECT_TRUE(RunToEnd(host, linked).Payload());
    // Neither check contacted the server: the changed answer came from the replaced cached account
    // alone.
    EXPECT_TRUE(client.calls.empty());

    sessions.account = nullptr;
    auto missing = linking.IsAccountLinked();
    const auto& failed = RunToEnd(host, missing);
    // A missing account makes the check fail; it is not answered with "not linked", which a caller
    // could take as an invitation to link.
    ASSERT_TRUE(failed.Failed());
    // The size of 1 also shows that the two earlier checks logged nothing.
    ASSERT_EQ(logger.lines.size(), 1u);
    EXPECT_EQ(logger.lines[0].rfind("E: Failed to check if account is linked: ", 0), 0u);
}

// The development path marks the display name and its check finds that mark.
TEST_F(Linking, ADevelopmentLinkIsFoundByTheDevelopmentCheck) {
    const std::string marked = "[Editor] " + AccountLinkingService::MachineName();
    // The account from SetAccount has no display name, so the mark can only be found in the
    // account that the client delivers here.
    client.account = [marked] {
        auto account = std::make_shared<Account>();
        account->User.DisplayName = marked;
        return Tests::Backend::AccountPtr(account);
    };
    // The mock provider is what selects the development path; the call expected below updates the
    // account instead of linking it.
    AccountLinkingService linking(&logger, client, std::make_shared<MockAuthProvider>(), sessions);
    auto link = linking.LinkAsync();
    ASSERT_FALSE(RunToEnd(host, link).Failed());
    EXPECT_EQ(client.calls.front(), "UpdateAccount frost " + marked);
    auto check = linking.IsAccountLinked();
    EXPECT_TRUE(RunToEnd(host, check).Payload());
}

// The sent text is compared exactly, so it fixes the key order as well: last_session comes before
// override, however the stored text orders them.
struct MetadataCase {
    std::string name;
    std::string stored;  // the account's metadata text
    UserMetadata request;
    std::string sent;
};

class Metadata : public Linking, public ::testing::WithParamInterface<MetadataCase> {};

TEST_P(Metadata, TheUpdateMergesTheRequestIntoTheStoredRecord) {
    SetAccount("", GetParam().stored);
    // The reply is empty and the task's result is not checked. What matters is the one request
    // that goes out.
    client.rpc = [](const std::string&, const auto&) { return std::string(); };
    Engine::CancellationTokenSource exit;
    Korvane::Ormavel::Rpc::RpcHandler rpc(&logger, client, sessions, exit.Token());
    UserHandler users(&logger, rpc, sessions);
    auto task = users.UpdateMetadata(GetParam().request);
    RunToEnd(host, task);
    ASSERT_EQ(client.calls.size(), 1u);
    EXPECT_EQ(client.calls[0], "Rpc ormavel_client_user_update_metadata_rpc " + GetParam().sent);
}

// A value in the request replaces the stored one as a whole: the new session map drops the stored
// version and does not merge with it. Values absent from the request keep what is stored, and an
// empty map counts as absent. What neither side has is sent as {} or false, and so is stored text
// that cannot be parsed.
INSTANTIATE_TEST_SUITE_P(
    Requests, Metadata,
    ::testing::Values(
        MetadataCase{"EmptyRequestOverNothing", "{}", {}, R"({"last_session":{},"override":false})"},
        MetadataCase{"EmptyRequestKeepsStored", R"({"override":true,"last_session":{"version":"1.0.0"}})", {},
                     R"({"last_session":{"version":"1.0.0"},"override":true})"},
        MetadataCase{"RequestReplacesBoth", R"({"override":false,"last_session":{"version":"1.0.0"}})",
                     {true, std::map<std::string, std::string>{{"device_id", "d"}}},
                     R"({"last_session":{"device_id":"d"},"override":true})"},
        MetadataCase{"EmptyMapKeepsStoredSession", R"({"last_session":{"version":"2"}})",
                     {std::nullopt, std::map<std::string, std::string>{}}, R"({"last_session":{"version":"2"},"override":false})"},
        MetadataCase{"BrokenStoredIsEmpty", R"({"override":"yes")", {}, R"({"last_session":{},"override":false})"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Linking, ABrokenStoredRecordIsLoggedAndReadAsEmpty) {
    // This is valid JSON but a list, so it gets past the parser and has to be caught by the check
    // for an object.
    SetAccount("", "[1,2]");
    Engine::CancellationTokenSource exit;
    Korvane::Ormavel::Rpc::RpcHandler rpc(&logger, client, sessions, exit.Token());
    UserHandler users(&logger, rpc, sessions);
    const UserMetadata metadata = users.GetMetadata();
    // Reading leaves both values unset, so a caller can tell "not stored" from false or an empty
    // session. The defaults appear only in the text that an update sends.
    EXPECT_FALSE(metadata.Override.has_value());
    EXPECT_FALSE(metadata.LastSession.has_value());
    EXPECT_EQ(logger.lines, std::vector<std::string>{"E: [UserHandler] GetMetadata error : The user metadata is no object"});
}

}  // namespace AccountLinkingTestsLocal
