/*
 * Checks that the blocking GetServerTime and the callback-based GetServerTimeAsync give one and
 * the same answer: the server's ts_int from a 200 answer, and -1 for a call that fails. AskAsync
 * steps frames until the callback comes.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "sdk/core/PellumoServerTimeSource.h"
#include "tests/sdk/SdkTestSupport.h"

namespace ServerTimeSourceTestsLocal {

class ServerTimeSource : public SdkTests::SdkTest {
protected:
    // The spine sees only the interface.
    std::int64_t AskAsync(Tundralis::IServerTimeSource& source, int& calls) {
        std::int64_t answer = 0;
        source.GetServerTimeAsync([&](std::int64_t time) {
            ++calls;
            answer = time;
        });
        // The callback writes through references to locals of this call. The three further frames
        // give a second call the chance to show, which the caller's check for exactly 1 would
        // catch.
        EXPECT_TRUE(StepUntil([&] { return calls > 0; }));
        _host->StepFrames(3);
        return answer;
    }

    SdkTests::LoopbackServer _server;
    Pellumo::PellumoSpace::PellumoServerTimeSource _source;
};

TEST_F(ServerTimeSource, ForwardsTheServersTimeAndMinusOneOnFailure) {
    UseServer(_server.BaseUrl());
    ASSERT_TRUE(StartAndWaitReady());
    struct Case {
        int status;
        std::string body;
        std::int64_t expected;
    };
    // The 500 answer carries a good body, so the status alone must turn it into -1.
    const Case cases[] = {
        {200, R"({"ts_int":1700000456})", 1700000456},
        {500, R"({"ts_int":1700000456})", -1},
        {200, "garbage", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        _server.SetInfo(c.status, c.body);
        EXPECT_EQ(_source.GetServerTime(), c.expected);
        int calls = 0;
        EXPECT_EQ(AskAsync(_source, calls), c.expected);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(ServerTimeSource, WithoutAServerBothAnswerMinusOneAndTheCallbackComesAtOnce) {
    UseServer("");
    EXPECT_EQ(_source.GetServerTime(), -1);
    int calls = 0;
    std::int64_t answer = 0;
    _source.GetServerTimeAsync([&](std::int64_t time) {
        ++calls;
        answer = time;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(answer, -1);
}

}  // namespace ServerTimeSourceTestsLocal
