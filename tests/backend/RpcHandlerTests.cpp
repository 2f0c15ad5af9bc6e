/*
 * Drives the remote-call handler against a fake client, a fake session handler and a recording
 * logger. A call that throws leads to one session restore and then a second try, while a call that
 * succeeds returns its text at once. The typed helpers sit on top of the same handler: they write
 * the argument as JSON and read the answer back into a struct. The tests replace the client's rpc
 * function or the restore function, run the task on the test host, and then look at the recorded
 * calls, sessions and log lines.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/kit/rpc/RpcHandler.h"
#include "backend/kit/rpc/RpcRequests.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Clock.h"
#include "tests/backend/FakeClient.h"
#include "tests/support/TestHost.h"

namespace RpcHandlerTestsLocal {

using Korvane::Ormavel::ExceptionText;
using Korvane::Ormavel::MakeException;
using Korvane::Ormavel::Response;
using Korvane::Ormavel::Rpc::RpcExecutor;
using Korvane::Ormavel::Rpc::RpcHandler;
using Tests::Backend::ApiResponseException;
using Tests::Backend::FakeClient;
using Tests::Backend::FakeSessionHandler;
using Tests::Backend::MakeSession;
using Tests::Backend::RecordingLogger;
using Tests::Backend::RunToEnd;

class Rpc : public ::testing::Test {
protected:
    void SetUp() override {
        sessions.session = MakeSession("me", 4'000'000'000, 4'000'000'000, "first");
        // The default restore swaps in a different session object and reports success, so a test
        // can tell by the session used whether a call ran before or after it. Tests that need a
        // failing restore, or one that leaves the session alone, replace this function.
        sessions.restore = [this] {
            sessions.session = MakeSession("me", 4'000'000'000, 4'000'000'000, "restored");
            return Response<>();
        };
    }

    Tests::TestHost host;
    FakeClient client;
    FakeSessionHandler sessions;
    RecordingLogger logger;
    Engine::CancellationTokenSource exit;
    // Declared last because its initializer uses the logger, client, sessions and exit members,
    // and members are built in the order of their declaration.
    RpcHandler handler{&logger, client, sessions, exit.Token()};
};

TEST_F(Rpc, ACallThatSucceedsAtOnceRunsNoRestore) {
    client.rpc = [](const std::string&, const auto&) { return std::string(R"({"n":4})"); };
    auto task = handler.SendRequestText("count");
    const auto& result = RunToEnd(host, task);
    ASSERT_FALSE(result.Failed());
    EXPECT_EQ(result.Payload(), R"({"n":4})");
    EXPECT_EQ(client.calls, std::vector<std::string>{"Rpc count"});
    EXPECT_EQ(sessions.restores, 0);
    // Success writes no log line, so the tests below can read the logger as a list of failures.
    EXPECT_TRUE(logger.lines.empty());
}

TEST_F(Rpc, AFailedCallIsRetriedOnceOnTheRestoredSession) {
    int attempts = 0;
    client.rpc = [&attempts](const std::string&, const auto&) {
        // Only the first attempt throws; the pre-increment makes attempts 1 there and 2 on the
        // retry, which then returns an empty text and still counts as success.
        if (++attempts == 1) throw ApiResponseException(401, "token expired");
        return std::string();
    };
    auto task = handler.SendRequest("save_stats", R"({"a":1})");
    EXPECT_FALSE(RunToEnd(host, task).Failed());
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(sessions.restores, 1);
    ASSERT_EQ(client.sessionsUsed.size(), 2u);
    EXPECT_NE(client.sessionsUsed[0], client.sessionsUsed[1]);
    // The retry must read the session again after the restore. A handler that kept the session
    // from its first attempt would use the old one here.
    EXPECT_EQ(client.sessionsUsed[1], sessions.session);
    // The first failure was logged by the one attempt.
    EXPECT_EQ(logger.lines, std::vector<std::string>{"E: token expired"});
}

TEST_F(Rpc, AFailedRestoreEndsWithBothFailuresAndNoSecondCall) {
    client.rpc = [](const std::string&, const auto&) -> std::string { throw ApiResponseException(500, "call broke"); };
    sessions.restore = [] { return Response<>(MakeException("restore broke")); };
    auto task = handler.SendRequest("x", "{}");
    const auto& result = RunToEnd(host, task);
    ASSERT_TRUE(result.Failed());
    const std::string text = ExceptionText(result.Exception());
    // The combined text puts the restore's failure first and the call's own failure second, and
    // the single recorded call shows that a failed restore stops the retry.
    EXPECT_EQ(text, "[Retry task exception] \n restore broke \n[Task exception] \n call broke");
    EXPECT_EQ(client.calls.size(), 1u);
}

TEST_F(Rpc, TheFailureLineNamesTheEndpointAndThePayloadOnlyWhenThereIsOne) {
    client.rpc = [](const std::string&, const auto&) -> std::string { throw ApiResponseException(500, "nope"); };
    // This restore succeeds without changing anything, and the call goes on throwing, so the
    // request ends as a failure. Only the newest log line is compared because one request may log
    // more than once.
    sessions.restore = [] { return Response<>(); };
    auto bare = handler.SendRequestText("ping");
    RunToEnd(host, bare);
    EXPECT_EQ(logger.lines.back(), "E: RPC Failed (ping)\nException:\nnope");
    auto withPayload = handler.SendRequest("put", R"({"k":"v"})");
    RunToEnd(host, withPayload);
    EXPECT_EQ(logger.lines.back(), "E: RPC Failed (put), payload:\n{\"k\":\"v\"}\nException:\nnope");
}

struct Score {
    int points = 0;
    std::string name;
};
// The JSON library finds this function and to_json by argument-dependent lookup, so both must stay
// in the namespace of Score. Here at() throws on a missing key and get_to() throws on a value of
// the wrong kind, which the unreadable-answer tests depend on.
void from_json(const nlohmann::json& json, Score& score) {
    json.at("points").get_to(score.points);
    json.at("name").get_to(score.name);
}
void to_json(nlohmann::json& json, const Score& score) { json = {{"points", score.points}, {"name", score.name}}; }

TEST_F(Rpc, TypedCallsWriteAndReadTheirJson) {
    // With a payload the fake echoes it, so what the typed call wrote is also what it reads back;
    // without one it returns a fixed score.
    client.rpc = [](const std::string&, const std::optional<std::string>& payload) {
        return payload ? *payload : std::string(R"({"points":3,"name":"a"})");
    };
    auto plain = Korvane::Ormavel::Rpc::SendRequest<Score>(handler, "best");
    const auto& best = RunToEnd(host, plain);
    ASSERT_FALSE(best.Failed());
    EXPECT_EQ(best.Payload().points, 3);
    auto echoed = Korvane::Ormavel::Rpc::SendRequest<Score>(handler, "echo", Score{9, "z"});
    const auto& echo = RunToEnd(host, echoed);
    ASSERT_FALSE(echo.Failed());
    EXPECT_EQ(echo.Payload().name, "z");
    // The library's default object keeps its keys sorted, so "name" comes before "points" although
    // to_json lists them the other way round.
    EXPECT_EQ(client.calls.back(), R"(Rpc echo {"name":"z","points":9})");

    // Without a result type the answer is not read into a struct; only success or failure comes
    // back.
    auto stored = Korvane::Ormavel::Rpc::SendRequest(handler, "store", Score{1, "b"});
    EXPECT_FALSE(RunToEnd(host, stored).Failed());
    EXPECT_EQ(client.calls.back(), R"(Rpc store {"name":"b","points":1})");

    client.rpc = [](const std::string&, const auto&) { return std::string(R"({"points":"many"})"); };
    auto wrong = Korvane::Ormavel::Rpc::SendRequest<Score>(handler, "best");
    EXPECT_TRUE(RunToEnd(host, wrong).Failed());
}

// A typed answer that cannot be read is a failure like any other: logged
// with the endpoint and the payload the call carried.
TEST_F(Rpc, ATypedAnswerThatCannotBeReadIsLoggedLikeAFailedCall) {
    struct Case {
        std::string answer;
        bool withPayload;
        std::string line;
    };
    // The first answer has text where a number belongs, the second does not parse, and the third
    // lacks "points". The third also sends a payload, so its expected line includes the payload
    // section.
    const std::vector<Case> cases{
        {R"({"points":"many"})", false, "E: RPC Failed (best)\nException:\nThe call's result does not fit: "},
        {"not json", false, "E: RPC Failed (best)\nException:\nThe call's result is no JSON: "},
        {R"({"name":"a"})", true,
         "E: RPC Failed (best), payload:\n{\"name\":\"z\",\"points\":9}\nException:\nThe call's result does not fit: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The logger is shared by all cases, so it is emptied to let the size check below count
        // one case alone.
        logger.lines.clear();
        client.rpc = [&c](const std::string&, const auto&) { return c.answer; };
        auto task = c.withPayload ? Korvane::Ormavel::Rpc::SendRequest<Score>(handler, "best", Score{9, "z"})
                                  : Korvane::Ormavel::Rpc::SendRequest<Score>(handler, "best");
        const auto& result = RunToEnd(host, task);
        ASSERT_TRUE(result.Failed());
        ASSERT_EQ(logger.lines.size(), 1u);
        // rfind with position 0 tests for a prefix. Only the start of the line is fixed because
        // the rest is the detail that follows the colon.
        EXPECT_EQ(logger.lines[0].rfind(c.line, 0), 0u) << logger.lines[0];
        EXPECT_NE(logger.lines[0].find(ExceptionText(result.Exception())), std::string::npos);
        // The call itself went through and only its answer was unreadable, so no new session is
        // asked for.
        EXPECT_EQ(sessions.restores, 0);
    }
}

TEST_F(Rpc, ACanceledExitReachesTheCallerAsACancellation) {
    client.rpc = [this](const std::string&, const auto&) {
        // The token is canceled while the call is running, and the call then returns normally, so
        // the handler has to notice the cancellation after a successful answer.
        exit.Cancel();
        return std::string();
    };
    auto task = handler.SendRequest("x", "{}");
    task.Start();
    // The limit of ten frames makes a task that never finishes fail the check below instead of
    // hanging the test.
    for (int i = 0; i < 10 && !task.IsCompleted(); ++i) host.StepFrames(1);
    EXPECT_TRUE(task.IsCanceled());
}

}  // namespace RpcHandlerTestsLocal
