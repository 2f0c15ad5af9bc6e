/*
 * Runs each HTTP request on a worker thread of its own, waited for by Send or collected by Poll.
 * StartJob checks the URL, sets the limits and starts the worker; the worker fills in the response
 * and then marks the job done. A request that cannot start is marked done in the same way, so the
 * waiting code needs no special case. The lists of clients and jobs have no lock and belong to the
 * frame loop.
 */
#include "platform/services/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <utility>

#include <httplib.h>

#include "platform/core/Invariant.h"
#include "platform/core/Log.h"

namespace Engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The library's limits apply per wait; the whole request also gets this much
// past its limit before it is stopped from outside.
constexpr double kStopGraceSeconds = 0.25;

bool SplitUrl(const std::string& url, std::string& origin, std::string& path) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos || scheme == 0) return false;
    const std::string schemeName = url.substr(0, scheme);
    if (schemeName != "http" && schemeName != "https") return false;
    const size_t pathStart = url.find_first_of("/?#", scheme + 3);
    origin = url.substr(0, pathStart);
    if (origin.size() <= scheme + 3) return false;
    path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    if (path.empty() || path[0] != '/') path = "/" + path;
    const size_t fragment = path.find('#');
    if (fragment != std::string::npos) path.erase(fragment);
    return true;
}

// The live clients; touched only on the frame loop.
std::vector<HttpClient*>& LiveClients() {
    static std::vector<HttpClient*> clients;
    return clients;
}

std::chrono::microseconds ToMicroseconds(double seconds) {
    // The negated test also catches NaN, which would pass a plain "seconds <= 0" and make the cast
    // below undefined.
    if (!(seconds > 0.0)) seconds = 0.001;
    return std::chrono::microseconds(static_cast<std::int64_t>(seconds * 1e6));
}

}  // namespace

// The worker holds only a raw pointer to its job, so the worker must be joined before the last
// shared_ptr goes. Destroying a std::thread that is still joinable ends the program.
struct HttpClient::Job {
    HttpRequest request;
    HttpResponse response;
    Callback onComplete;
    std::unique_ptr<httplib::Client> client;
    std::string path;
    std::thread worker;
    std::promise<void> finished;
    std::future<void> finishedFuture;
    std::atomic<bool> done{false};
    std::atomic<bool> stopped{false};
    SteadyClock::time_point deadline;

    // Runs on the worker: only the job's own fields are touched.
    void Run() {
        // An exception that left the thread's function would end the program, so it becomes the
        // response's error.
        try {
            httplib::Headers headers;
            for (const auto& [name, value] : request.headers) headers.emplace(name, value);
            // Starts as a failed result, so an unsupported method skips the success branch and
            // keeps its own message.
            httplib::Result result{nullptr, httplib::Error::Unknown};
            if (request.method == "GET") {
                result = client->Get(path, headers);
            } else if (request.method == "POST") {
                result = client->Post(path, headers, request.body, request.contentType);
            } else if (request.method == "PUT") {
                result = client->Put(path, headers, request.body, request.contentType);
            } else if (request.method == "DELETE") {
                result = client->Delete(path, headers, request.body, request.contentType);
            } else {
                response.error = "Unsupported method " + request.method;
            }
            if (result) {
                response.transportOk = true;
                response.status = result->status;
                response.reason = result->reason;
                response.body = result->body;
            } else if (response.error.empty()) {
                // Stop sets the flag before it closes the connection, so a request cut short reads
                // "Request timeout", after CancelAll too.
                response.error = stopped.load() ? std::string("Request timeout") : httplib::to_string(result.error());
            }
        } catch (const std::exception& error) {
            response.transportOk = false;
            response.error = error.what();
        }
        // Comes after the last write to the response: whoever sees done or a ready future may read
        // it without a lock.
        done.store(true);
        finished.set_value();
    }

    // Only asks the request to end; the caller still has to wait or join. The client is null when
    // the URL was refused.
    void Stop() {
        stopped.store(true);
        if (client) client->stop();
    }

    // A request that failed before its start has no thread, and joining that would throw.
    void Join() {
        if (worker.joinable()) worker.join();
    }
};

namespace {

std::shared_ptr<HttpClient::Job> StartJob(HttpRequest request) {
    auto job = std::make_shared<HttpClient::Job>();
    job->request = std::move(request);
    // The last line of defence: a caller that did not bound its limit.
    job->request.timeoutSeconds = HttpClient::BoundedTimeLimit(job->request.timeoutSeconds, "a request's time limit");
    job->finishedFuture = job->finished.get_future();
    // A limit of 10 s gives a deadline 10.25 s from now, which leaves the library time to report
    // its own timeout first.
    job->deadline = SteadyClock::now() +
                    std::chrono::duration_cast<SteadyClock::duration>(
                        ToMicroseconds(job->request.timeoutSeconds + kStopGraceSeconds));
    std::string origin;
    if (!SplitUrl(job->request.url, origin, job->path)) {
        // No worker will run for this job, so done and the promise are set here; otherwise a wait
        // on the future would never end.
        job->response.error = "Invalid URL";
        job->done.store(true);
        job->finished.set_value();
        return job;
    }
    try {
        job->client = std::make_unique<httplib::Client>(origin);
    } catch (const std::exception& error) {
        job->response.error = error.what();
    }
    if (!job->client || !job->client->is_valid()) {
        if (job->response.error.empty()) job->response.error = "Invalid URL";
        job->done.store(true);
        job->finished.set_value();
        return job;
    }
    const auto limit = ToMicroseconds(job->request.timeoutSeconds);
    job->client->set_connection_timeout(limit);
    job->client->set_read_timeout(limit);
    job->client->set_write_timeout(limit);
    job->client->set_keep_alive(false);
    try {
        job->worker = std::thread([raw = job.get()] { raw->Run(); });
    } catch (const std::exception& error) {
        // No thread to spare: the request fails instead of throwing at the caller.
        job->response.error = error.what();
        job->done.store(true);
        job->finished.set_value();
    }
    return job;
}

}  // namespace

double HttpClient::BoundedTimeLimit(double seconds, std::string_view what) {
    if (seconds >= MinTimeLimitSeconds && seconds <= MaxTimeLimitSeconds) return seconds;
    // NaN fails this comparison as well and gets the upper bound; 0 becomes 0.1 and 300 becomes
    // 60.
    const double bounded = seconds < MinTimeLimitSeconds ? MinTimeLimitSeconds : MaxTimeLimitSeconds;
    Log::Warning(std::string(what) + ": " + Invariant::ToString(seconds) + " s is outside " +
                 Invariant::ToString(MinTimeLimitSeconds) + " to " + Invariant::ToString(MaxTimeLimitSeconds) +
                 " s; " + Invariant::ToString(bounded) + " s is used");
    return bounded;
}

HttpClient::HttpClient() { LiveClients().push_back(this); }

HttpClient::~HttpClient() {
    std::vector<HttpClient*>& clients = LiveClients();
    clients.erase(std::remove(clients.begin(), clients.end(), this), clients.end());
    // Stops all jobs before joining the first, so the workers wind down side by side instead of
    // one after another.
    for (auto& job : _jobs) job->Stop();
    for (auto& job : _jobs) job->Join();
}

// Leaves out finished jobs that still await Poll, which PendingCount does include.
size_t HttpClient::RequestsInFlight() {
    size_t count = 0;
    for (const HttpClient* client : LiveClients())
        for (const auto& job : client->_jobs)
            if (!job->done.load()) ++count;
    return count;
}

void HttpClient::WaitForRequestsInFlight() {
    for (HttpClient* client : LiveClients()) {
        for (auto& job : client->_jobs) {
            if (job->done.load()) continue;
            // Deadlines are points in time, so waiting on jobs in turn does not add up their
            // limits.
            if (job->finishedFuture.wait_until(job->deadline) != std::future_status::ready) {
                job->Stop();
                job->finishedFuture.wait();
            }
        }
    }
}

// This job enters no client's list, so Poll and the in-flight count do not see it. The second wait
// lets a stopped worker finish before its response is copied.
HttpResponse HttpClient::Send(const HttpRequest& request) {
    std::shared_ptr<Job> job = StartJob(request);
    if (job->finishedFuture.wait_until(job->deadline) != std::future_status::ready) job->Stop();
    job->finishedFuture.wait();
    job->Join();
    return job->response;
}

void HttpClient::SendAsync(HttpRequest request, Callback onComplete) {
    std::shared_ptr<Job> job = StartJob(std::move(request));
    // The worker may already be running, but it never reads onComplete. A refused URL is queued
    // too, so its callback also comes from Poll.
    job->onComplete = std::move(onComplete);
    _jobs.push_back(std::move(job));
}

void HttpClient::Poll() {
    if (_jobs.empty()) return;
    const auto now = SteadyClock::now();
    std::vector<std::shared_ptr<Job>> finished;
    for (size_t i = 0; i < _jobs.size();) {
        Job& job = *_jobs[i];
        if (!job.done.load()) {
            // An expired job is stopped once and stays listed until a later Poll finds it done.
            if (now > job.deadline && !job.stopped.load()) job.Stop();
            ++i;
            continue;
        }
        // The worker sets done just before it fulfils the promise, so it may still be using the
        // job at this point.
        job.Join();
        finished.push_back(std::move(_jobs[i]));
        _jobs.erase(_jobs.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Callbacks last: they may start new requests.
    for (auto& job : finished)
        if (job->onComplete) job->onComplete(job->response);
}

void HttpClient::CancelAll() {
    for (auto& job : _jobs) job->Stop();
    // After these waits each job is done, so the one Poll below delivers all their callbacks. A
    // request that had already succeeded keeps its answer, and requests started by those callbacks
    // run on.
    for (auto& job : _jobs) job->finishedFuture.wait();
    Poll();
}

}  // namespace Engine
