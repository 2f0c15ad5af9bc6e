/*
 * Runs a UserHandler against a scripted RPC, a fake session handler and a recording logger, and
 * checks what it sends, what it logs and how many sends it still counts as pending. A test sets
 * the account, session and RPC script first, calls the handler, then steps the host's frames so
 * that the started sends can move on. The RPC writes down each call as text, so expected payloads
 * are compared letter by letter. The last tests hold calls open at a gate to check a handler that
 * is destroyed, or answered, while its sends still wait.
 */
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/kit/IRpcHandler.h"
#include "backend/kit/users/UserHandler.h"
#include "platform/async/OperationCanceled.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/services/backend/TokenPayload.h"
#include "tests/backend/FakeClient.h"
#include "tests/support/TestHost.h"

namespace UserHandlerTestsLocal {

using Korvane::Ormavel::Response;
using Korvane::Ormavel::Users::UserHandler;
using Korvane::Ormavel::Users::UserMetadata;
using Tests::Backend::Account;
using Tests::Backend::FakeSessionHandler;
using Tests::Backend::RecordingLogger;
using Tests::Backend::RunToEnd;

// Records each payload call; it can fail, or wait until the test opens it.
class ScriptedRpc final : public Korvane::Ormavel::Rpc::IRpcHandler {
public:
    // Each entry is the endpoint, then a space and the payload where the call has one. Entries are
    // added before the call waits or fails, so held and failing calls count too.
    std::vector<std::string> sent;
    bool hold = false;
    std::exception_ptr failure;
    Engine::TaskCompletionSource<> gate;

    Engine::Task<Response<std::string>> SendRequestText(std::string endpoint) override {
        sent.push_back(endpoint);
        co_return Response<std::string>(Korvane::Ormavel::MakeException("not scripted"));
    }
    Engine::Task<Response<>> SendRequest(std::string endpoint, std::string payloadJson) override {
        sent.push_back(endpoint + " " + payloadJson);
        // The wait comes before the failure check, so setting both hold and failure gives a call
        // that fails only after the gate opens.
        if (hold) co_await gate.GetTask();
        if (failure) std::rethrow_exception(failure);
        co_return Response<>();
    }
    Engine::Task<Response<std::string>> SendRequestText(std::string endpoint, std::string payloadJson) override {
        sent.push_back(endpoint + " " + payloadJson);
        co_return Response<std::string>(Korvane::Ormavel::MakeException("not scripted"));
    }
    // The user handler reads no typed result.
    void LogResultFailure(const std::string&, const std::optional<std::string>&,
                          const std::exception_ptr&) const override {}
};

// A session whose access token carries the given variables.
inline Engine::Backend::SessionPtr SessionWithVars(const std::map<std::string, std::string>& vars) {
    nlohmann::json payload = {{"uid", "me"}, {"usn", "frost"}, {"exp", 4'000'000'000}};
    // With no variables the member is left out altogether, so the token differs from one that
    // carries an empty object.
    if (!vars.empty()) payload["vrs"] = vars;
    const std::string access = Engine::Backend::TokenPayload::Encode(payload) + ".t";
    const std::string refresh =
        Engine::Backend::TokenPayload::Encode({{"uid", "me"}, {"exp", 4'000'000'000}}) + ".rt";
    return Engine::Backend::Session::Restore(access, refresh);
}

// Owns the handler's three collaborators. The tests create the handler as a local, so it is gone
// before these members are, and the pointers and references it was given stay valid for its whole
// life.
class Users : public ::testing::Test {
protected:
    // Puts a new account in place with the same id as the uid in SessionWithVars' tokens. A test
    // that never calls this runs with no account fetched.
    void SetAccount(const std::string& metadata) {
        auto account = std::make_shared<Account>();
        account->User.Id = "me";
        account->User.Metadata = metadata;
        sessions.account = account;
    }
    // Gives tasks started in the background a few frames to continue. A check made straight after
    // the call could come before the send has finished.
    void Step(int frames = 5) {
        for (int i = 0; i < frames; ++i) host.StepFrames(1);
    }

    FakeSessionHandler sessions;
    RecordingLogger logger;
    ScriptedRpc rpc;
    Tests::TestHost host;
};

struct SessionVariablesCase {
    std::string name;
    std::optional<std::string> stored;  // the account's metadata; none: no account fetched
    std::map<std::string, std::string> vars;
    // The payload alone; the test puts the RPC name and a space in front of it.
    std::string sent;
};

class SessionVariables : public Users, public ::testing::WithParamInterface<SessionVariablesCase> {};

// The last session is the session's own variables; the stored override stays.
TEST_P(SessionVariables, AreSentAsTheLastSessionOverTheStoredRecord) {
    const SessionVariablesCase& c = GetParam();
    if (c.stored) SetAccount(*c.stored);
    sessions.session = SessionWithVars(c.vars);
    UserHandler users(&logger, rpc, sessions);
    users.UpdateSessionVariables();
    Step();
    // Comparing the whole list also proves that exactly one call was made.
    EXPECT_EQ(rpc.sent, std::vector<std::string>{std::string(UserMetadata::UpdateMetadataRpc) + " " + c.sent});
    EXPECT_TRUE(logger.lines.empty());
    EXPECT_EQ(users.PendingUpdateCount(), 0u);
}

// The payload is matched as text, so member order counts: last_session comes before override even
// where the stored record has them the other way round. In the first case the stored 0.9.0 gives
// way to the session's three variables, the empty test_group included, while override stays true.
// In the last case there are no variables, so 0.9.0 is sent again.
INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionVariables,
    ::testing::Values(
        SessionVariablesCase{"ReplaceTheStoredSessionKeepingTheOverride",
                             R"({"override":true,"last_session":{"version":"0.9.0"}})",
                             {{"device_id", "d1"}, {"test_group", ""}, {"version", "1.4.2"}},
                             R"({"last_session":{"device_id":"d1","test_group":"","version":"1.4.2"},"override":true})"},
        SessionVariablesCase{"NoAccountGivesOverrideFalse", std::nullopt, {{"version", "2.0.1"}},
                             R"({"last_session":{"version":"2.0.1"},"override":false})"},
        SessionVariablesCase{"ASessionWithoutVariablesKeepsTheStoredSession",
                             R"({"override":false,"last_session":{"version":"0.9.0"}})", {},
                             R"({"last_session":{"version":"0.9.0"},"override":false})"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Users, WithoutASessionNothingIsSentAndTheReasonIsLogged) {
    // An account is present, so the missing session is the one reason left for not sending.
    SetAccount("{}");
    UserHandler users(&logger, rpc, sessions);
    users.UpdateSessionVariables();
    Step();
    EXPECT_TRUE(rpc.sent.empty());
    EXPECT_EQ(logger.lines, std::vector<std::string>{"E: [UserHandler] UpdateSessionVariables error : There is no session"});
}

// Reading leaves override unset here, whereas an update sent without an account writes it as
// false, as the NoAccountGivesOverrideFalse case shows.
TEST_F(Users, WithoutAnAccountTheMetadataIsTheEmptyRecordAndNothingIsLogged) {
    UserHandler users(&logger, rpc, sessions);
    const UserMetadata metadata = users.GetMetadata();
    EXPECT_FALSE(metadata.Override.has_value());
    EXPECT_FALSE(metadata.LastSession.has_value());
    EXPECT_TRUE(logger.lines.empty());
}

struct SendFailureCase {
    std::string name;
    std::exception_ptr failure;
    // The one full log line expected, level prefix included.
    std::string line;
};

class SendFailures : public Users, public ::testing::WithParamInterface<SendFailureCase> {};

// A send that throws (a cancelled call does) is logged and goes no further.
TEST_P(SendFailures, AreLoggedAndSwallowed) {
    SetAccount("{}");
    rpc.failure = GetParam().failure;
    UserHandler users(&logger, rpc, sessions);
    UserMetadata request;
    request.Override = true;
    auto task = users.UpdateMetadata(request);
    EXPECT_NO_THROW(RunToEnd(host, task));
    ASSERT_TRUE(task.IsCompleted());
    // One recorded call means the failed send was not tried again.
    EXPECT_EQ(rpc.sent.size(), 1u);
    EXPECT_EQ(logger.lines, std::vector<std::string>{GetParam().line});
}

// The cancelled case takes its text from the exception itself, so it holds whatever the wording of
// that message is.
INSTANTIATE_TEST_SUITE_P(
    Failures, SendFailures,
    ::testing::Values(SendFailureCase{"Thrown", std::make_exception_ptr(std::runtime_error("server down")),
                                      "E: [UserHandler] UpdateMetadata error : server down"},
                      SendFailureCase{"Canceled", std::make_exception_ptr(Engine::OperationCanceled()),
                                      "E: [UserHandler] UpdateMetadata error : " +
                                          std::string(Engine::OperationCanceled().what())}),
    [](const auto& info) { return info.param.name; });

// A send still waiting when its handler goes ends with the handler: when the
// call then fails, nothing continues into the freed handler.
TEST_F(Users, ASendStillWaitingEndsWithItsHandler) {
    SetAccount("{}");
    sessions.session = SessionWithVars({{"version", "1.0.0"}});
    rpc.hold = true;
    // Together with hold, this failure is thrown only once the gate opens, which here is after the
    // handler is gone.
    rpc.failure = std::make_exception_ptr(std::runtime_error("late failure"));
    auto users = std::make_unique<UserHandler>(&logger, rpc, sessions);
    users->UpdateSessionVariables();
    users->UpdateSessionVariables();
    Step();
    // Two updates in a row are two separate sends: the second neither replaces the first nor waits
    // for it.
    EXPECT_EQ(users->PendingUpdateCount(), 2u);
    EXPECT_EQ(rpc.sent.size(), 2u);
    // The handler must go before the gate opens, as this order is what the test is about. A send
    // that still ran on would log "late failure", so the empty log below shows that none did.
    users.reset();
    rpc.gate.TrySetResult();
    Step();
    EXPECT_TRUE(logger.lines.empty());
}

// The counterpart with a living handler: the pending count falls from 1 to 0 once the call has
// answered, so finished sends do not pile up.
TEST_F(Users, AWaitingSendEndsWhenItsCallAnswers) {
    SetAccount("{}");
    sessions.session = SessionWithVars({{"version", "1.0.0"}});
    rpc.hold = true;
    UserHandler users(&logger, rpc, sessions);
    users.UpdateSessionVariables();
    Step();
    EXPECT_EQ(users.PendingUpdateCount(), 1u);
    rpc.gate.TrySetResult();
    Step();
    EXPECT_EQ(users.PendingUpdateCount(), 0u);
    EXPECT_TRUE(logger.lines.empty());
}

}  // namespace UserHandlerTestsLocal
