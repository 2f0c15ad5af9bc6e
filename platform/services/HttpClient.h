#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/services/HttpRequest.h"
#include "platform/services/HttpResponse.h"

namespace Engine {

// HTTP over cpp-httplib. Send blocks its caller. SendAsync runs the request on
// a worker thread of its own and hands the answer to `onComplete` only from
// Poll, which the owner calls on the frame loop, so no game code ever runs on
// a worker. Poll also stops a request that has outlived its time limit (the
// library's own limits restart with every byte received). Every live client
// is known, so the host can wait for all requests in flight between frames.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Stops what is still in flight and waits for its workers; their
    // callbacks never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpResponse Send(const HttpRequest& request);

    // Every network wait is bounded, whatever content or a server says.
    static constexpr double MinTimeLimitSeconds = 0.1;
    static constexpr double MaxTimeLimitSeconds = 60.0;
    // `seconds` when within those bounds; otherwise (no number included) the
    // nearest bound, with a warning naming `what` (a file and its field).
    static double BoundedTimeLimit(double seconds, std::string_view what);

    void SendAsync(HttpRequest request, Callback onComplete);
    // Delivers every finished request, in the order they finished being
    // noticed; a callback may start new requests.
    void Poll();
    size_t PendingCount() const { return _jobs.size(); }
    // Stops every request in flight; each still gets its callback (failed).
    void CancelAll();

    // Every request in flight, of every client (frame loop only).
    static size_t RequestsInFlight();
    // Blocks, in wall time, until each request in flight of every client has
    // finished or reached its time limit (it is then stopped and fails); the
    // answers are delivered by the owners' next Poll.
    static void WaitForRequestsInFlight();

    struct Job;

private:
    std::vector<std::shared_ptr<Job>> _jobs;
};

}  // namespace Engine
