/*
 * Tests the handler that keeps the player's session and account, with a scripted authentication
 * handler and a fake client in place of the network. A restore first asks for a session, then
 * fetches the account with it, and tells its subscribers only when both steps worked. The repeated
 * attempt wraps that restore in a loop with a ten-second wait, which the tests move along by
 * stepping frames of half a second. Clock and device identifier are global, so the fixture sets
 * them before each test and resets them afterwards.
 */
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/kit/sessions/SessionHandler.h"
#include "platform/core/Clock.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/DeviceInfo.h"
#include "tests/backend/FakeClient.h"
#include "tests/support/ScopedDataFolder.h"

namespace SessionHandlerTestsLocal {

using Korvane::Ormavel::ExceptionText;
using Korvane::Ormavel::MakeException;
using Korvane::Ormavel::Response;
using Korvane::Ormavel::Auth::SessionResponse;
using Korvane::Ormavel::Sessions::SessionHandler;
using Tests::Backend::Account;
using Tests::Backend::ApiResponseException;
using Tests::Backend::FakeClient;
using Tests::Backend::MakeSession;
using Tests::Backend::RecordingLogger;
using Tests::Backend::RunToEnd;
using Tests::Backend::SessionPtr;

constexpr std::int64_t Now = 8'000'000;

// Answers each Restore with the next scripted result (a failure once they run out).
class ScriptedAuth final : public Korvane::Ormavel::Auth::IAuthHandler {
public:
    std::deque<SessionResponse> restores;
    std::vector<std::string> deviceIds;
    Response<> logout;

    Engine::Task<SessionResponse> Restore(std::string deviceId) override {
        // The id is recorded before the script is consulted, so the size of this list counts all
        // restore attempts, including those that fail.
        deviceIds.push_back(deviceId);
        if (restores.empty()) co_return SessionResponse(MakeException("back end down"));
        // The result is copied out before pop_front destroys the queue's own element.
        SessionResponse next = restores.front();
        restores.pop_front();
        co_return next;
    }
    Engine::Task<Response<>> LogoutAsync(SessionPtr) override { co_return logout; }
    Engine::Task<SessionResponse> LoginAsync() override { co_return SessionResponse(MakeException("unused")); }
};

class Sessions : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Clock::Set(Now);
        Engine::DeviceInfo::SetDeviceUniqueIdentifier("device-hw");
        client.account = [this] {
            auto account = std::make_shared<Account>();
            // Numbering the accounts shows which fetch an account came from: the first restore
            // yields "account-1" and the second "account-2".
            account->User.Id = "account-" + std::to_string(++accountFetches);
            return Tests::Backend::AccountPtr(account);
        };
        handler.OnSessionChange().Subscribe([this] { ++sessionChanges; });
        handler.OnInitialized().Subscribe([this] { ++initialized; });
    }
    void TearDown() override {
        // Both settings outlive the fixture, so leaving them in place would carry this test's time
        // and device into the next one.
        Engine::Clock::UseDeviceClock();
        Engine::DeviceInfo::Reset();
    }

    Tests::TestHost host;
    Tests::ScopedDataFolder folder;
    FakeClient client;
    RecordingLogger logger;
    ScriptedAuth auth;
    Engine::CancellationTokenSource source;
    // Takes the source, auth, client and logger declared above, so it has to come after them.
    SessionHandler handler{source, auth, client, &logger};
    int accountFetches = 0;
    int sessionChanges = 0;
    int initialized = 0;
};

TEST_F(Sessions, EachSuccessfulRestoreSetsSessionAndAccountAndTellsTheSubscribers) {
    const SessionPtr first = MakeSession("me", Now + 60, Now + 600, "1");
    const SessionPtr second = MakeSession("me", Now + 90, Now + 900, "2");
    // The script is used up in order, one entry for each restore; a third restore would fail with
    // "back end down".
    auth.restores = {SessionResponse(first), SessionResponse(second)};

    auto restore = handler.RestoreSession();
    ASSERT_FALSE(RunToEnd(host, restore).Failed());
    EXPECT_EQ(handler.Session(), first);
    ASSERT_NE(handler.Account(), nullptr);
    EXPECT_EQ(handler.Account()->User.Id, "account-1");
    // The account has to be fetched with the newly restored session, not with an earlier one.
    EXPECT_EQ(client.sessionsUsed.back(), first);
    EXPECT_EQ(sessionChanges, 1);

    auto again = handler.RestoreSession();
    ASSERT_FALSE(RunToEnd(host, again).Failed());
    EXPECT_EQ(handler.Session(), second);
    EXPECT_EQ(handler.Account()->User.Id, "account-2");
    EXPECT_EQ(sessionChanges, 2);
    EXPECT_EQ(auth.deviceIds, (std::vector<std::string>{"device-hw", "device-hw"}));
}

TEST_F(Sessions, AFailedAccountFetchDropsTheSessionAndTellsNobody) {
    auth.restores = {SessionResponse(MakeSession("me", Now + 60, Now + 600))};
    // Authentication succeeds here and only the second step throws, so the handler already has a
    // session to give up when the failure arrives.
    client.account = []() -> Tests::Backend::AccountPtr { throw ApiResponseException(500, "account store down"); };
    auto restore = handler.RestoreSession();
    const Response<>& result = RunToEnd(host, restore);
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(ExceptionText(result.Exception()), "account store down");
    EXPECT_EQ(handler.Session(), nullptr);
    // The event stands for a complete restore, so a session without an account does not raise it.
    EXPECT_EQ(sessionChanges, 0);
    EXPECT_EQ(logger.lines, std::vector<std::string>{"E: [SessionHandler] Failed retrieve account: account store down"});
}

TEST_F(Sessions, AnAuthFailureKeepsTheEarlierSessionAndLogsNothingHere) {
    const SessionPtr first = MakeSession("me", Now + 60, Now + 600);
    auth.restores = {SessionResponse(first)};
    auto ok = handler.RestoreSession();
    RunToEnd(host, ok);
    // The script is empty by now, so this restore fails in its first step, before the account is
    // fetched, and the session from the first restore stays.
    auto failing = handler.RestoreSession();
    const Response<>& result = RunToEnd(host, failing);
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(ExceptionText(result.Exception()), "back end down");
    EXPECT_EQ(handler.Session(), first);
    EXPECT_EQ(sessionChanges, 1);
    EXPECT_TRUE(logger.lines.empty());
}

TEST_F(Sessions, AttemptsRepeatEveryTenSecondsUntilCanceled) {
    auto attempt = handler.AttemptRestoreSession();
    attempt.Start();
    host.StepFrames(2, 0.5f);
    // Initialized is raised after the first attempt even though that attempt failed, since the
    // script holds no results. It tells that a try was made, not that a session exists.
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(handler.Initialized());
    EXPECT_EQ(auth.deviceIds.size(), 1u);
    host.StepFrames(17, 0.5f);  // 9.5 s in: still waiting
    EXPECT_EQ(auth.deviceIds.size(), 1u);
    // These three frames bring the time to 11 s, past the ten-second wait, so the second attempt
    // has run. The 21 frames after them end at 21.5 s and let in the third.
    host.StepFrames(3, 0.5f);
    EXPECT_EQ(auth.deviceIds.size(), 2u);
    host.StepFrames(21, 0.5f);
    EXPECT_EQ(auth.deviceIds.size(), 3u);
    EXPECT_EQ(initialized, 1);

    // Disposing cancels the wait between attempts. The chain then finishes normally with a single
    // log line instead of ending as a faulted task.
    handler.Dispose();
    host.StepFrames(2, 0.5f);
    EXPECT_TRUE(attempt.IsCompleted());
    EXPECT_FALSE(attempt.IsFaulted());
    EXPECT_EQ(logger.lines, std::vector<std::string>{"E: [SessionHandler] Restore session operation canceled."});
    // Fifteen more seconds would be enough for another attempt if the chain were still alive.
    host.StepFrames(30, 0.5f);
    EXPECT_EQ(auth.deviceIds.size(), 3u);
}

TEST_F(Sessions, AnAttemptThatSucceedsEndsTheChain) {
    auth.restores = {SessionResponse(MakeException("first fails")), SessionResponse(MakeSession("me", Now + 60, Now + 600))};
    auto attempt = handler.AttemptRestoreSession();
    attempt.Start();
    // The 25 frames make 12.5 s: the first attempt fails at the start, the wait passes, and the
    // second attempt succeeds and ends the task.
    host.StepFrames(25, 0.5f);
    EXPECT_TRUE(attempt.IsCompleted());
    EXPECT_NE(handler.Session(), nullptr);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(auth.deviceIds.size(), 2u);
}

TEST_F(Sessions, TheDeviceIdIsStoredOnceAndThenKept) {
    EXPECT_EQ(SessionHandler::DeviceId(), "device-hw");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(SessionHandler::DeviceIdKey), "device-hw");
    // A stored id wins over the hardware's. Changing both values shows that the later call reads
    // the stored one and does not write over it.
    Engine::PlayerPrefs::SetString(SessionHandler::DeviceIdKey, "pseudo-link");
    Engine::DeviceInfo::SetDeviceUniqueIdentifier("other-hw");
    EXPECT_EQ(SessionHandler::DeviceId(), "pseudo-link");
}

TEST_F(Sessions, ASuccessfulLogoutClearsTheSessionButKeepsTheAccount) {
    auth.restores = {SessionResponse(MakeSession("me", Now + 60, Now + 600))};
    auto restore = handler.RestoreSession();
    RunToEnd(host, restore);

    // A refused logout must leave the session in place, so the player stays signed in and can try
    // again.
    auth.logout = Response<>(MakeException("logout refused"));
    auto refused = handler.Logout();
    EXPECT_TRUE(RunToEnd(host, refused).Failed());
    EXPECT_NE(handler.Session(), nullptr);

    auth.logout = Response<>();
    auto logout = handler.Logout();
    EXPECT_FALSE(RunToEnd(host, logout).Failed());
    EXPECT_EQ(handler.Session(), nullptr);
    EXPECT_NE(handler.Account(), nullptr);
    // The count is still 1 from the restore, so logging out does not raise the session-change
    // event.
    EXPECT_EQ(sessionChanges, 1);
}

}  // namespace SessionHandlerTestsLocal
