/*
 * Exercises the in-flight count and the wait that HttpClient shares between its instances, against
 * servers on the local machine. Requests go out through SendAsync, WaitForRequestsInFlight blocks
 * until none is left, and Poll on the sending client then runs the callbacks. The tests cover two
 * clients at once, a request that runs into its time limit, and a client destroyed with its
 * request pending.
 */
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/services/HttpClient.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SilentServer.h"

namespace HttpClientTestsLocal {

using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using WallClock = std::chrono::steady_clock;

// Answers "/slow" after `delay`, anything else at once.
class AnsweringServer {
public:
    explicit AnsweringServer(std::chrono::milliseconds delay) {
        // The delay is captured by value because the handler runs long after the constructor's
        // parameter is gone.
        _http.Routes().Get("/slow", [delay](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(delay);
            response.set_content("slow", "text/plain");
        });
        _http.Routes().Get("/fast", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("fast", "text/plain");
        });
        _http.Start();
    }
    ~AnsweringServer() {
        _http.Stop();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_http.Port()) + path; }

private:
    Tests::LoopbackServer _http;
};

// The limit is in seconds and may be fractional: 0.3 means 300 ms.
HttpRequest Get(const std::string& url, double limit) {
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = limit;
    return request;
}

// Reads a steady clock, so a change of the system time can't distort the measured span.
double SecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

TEST(HttpClientInFlight, WaitingCoversEveryClientAndTheAnswersComeWithTheNextPoll) {
    AnsweringServer server(std::chrono::milliseconds(200));
    HttpClient sdk;
    HttpClient help;
    std::optional<HttpResponse> slow;
    std::optional<HttpResponse> fast;
    // Timed from before the send: the server's 200 ms sleep then bounds the wait from below however the test is scheduled.
    const auto started = WallClock::now();
    sdk.SendAsync(Get(server.Url("/slow"), 5), [&](const HttpResponse& response) { slow = response; });
    help.SendAsync(Get(server.Url("/fast"), 5), [&](const HttpResponse& response) { fast = response; });
    EXPECT_EQ(HttpClient::RequestsInFlight(), 2u);

    HttpClient::WaitForRequestsInFlight();
    // The fast answer alone would end the wait almost at once, so this bound shows the other
    // client's request was waited for too. It sits 50 ms below the server's sleep.
    EXPECT_GE(SecondsSince(started), 0.15) << "returned before the slow answer";
    // A request stops counting once its exchange is over, even though its callback hasn't run yet.
    EXPECT_EQ(HttpClient::RequestsInFlight(), 0u);
    EXPECT_FALSE(slow.has_value()) << "answers reach their callbacks only from Poll";

    sdk.Poll();
    help.Poll();
    ASSERT_TRUE(slow && fast);
    EXPECT_TRUE(slow->IsSuccess());
    EXPECT_EQ(slow->body, "slow");
    EXPECT_EQ(fast->body, "fast");
}

TEST(HttpClientInFlight, ARequestPastItsTimeLimitFailsWithATransportError) {
    Tests::SilentServer silent;
    HttpClient client;
    std::optional<HttpResponse> answer;
    client.SendAsync(Get(silent.BaseUrl(), 0.3), [&](const HttpResponse& response) { answer = response; });

    // Part of the 0.3 s limit may already have passed here, hence the lower bound of 0.25.
    const auto started = WallClock::now();
    HttpClient::WaitForRequestsInFlight();
    const double waited = SecondsSince(started);
    EXPECT_GT(waited, 0.25);
    EXPECT_LT(waited, 2.0) << "the limit bounds the wait";
    client.Poll();
    ASSERT_TRUE(answer.has_value());
    // A timeout still reaches the callback, as a response carrying an error text.
    EXPECT_FALSE(answer->transportOk);
    EXPECT_FALSE(answer->error.empty());
}

TEST(HttpClientInFlight, AClientGoneWithItsRequestsIsNoLongerWaitedFor) {
    Tests::SilentServer silent;
    {
        HttpClient client;
        client.SendAsync(Get(silent.BaseUrl(), 0.5), [](const HttpResponse&) {});
        EXPECT_EQ(HttpClient::RequestsInFlight(), 1u);
    }
    EXPECT_EQ(HttpClient::RequestsInFlight(), 0u);
    // Started after the client's destruction, so only the wait itself is measured, against less
    // than half the 0.5 s limit.
    const auto started = WallClock::now();
    HttpClient::WaitForRequestsInFlight();
    EXPECT_LT(SecondsSince(started), 0.2);
}

}  // namespace HttpClientTestsLocal
