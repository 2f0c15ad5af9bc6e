/*
 * Asks the SDK back end for its clock and turns the outcome into one number, -1 when there is
 * none. The blocking and the callback call share BuildRequest and ParseServerTime, so both send
 * the same request and judge the answer alike. The server address and the token are read from
 * PellumoManager on each call.
 */
#include "sdk/core/PellumoServerManager.h"

#include "platform/core/Log.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Uri.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoServerTime.h"

namespace Pellumo::PellumoSpace {

bool PellumoServerManager::BuildRequest(Engine::HttpRequest& request) {
    // Tested before anything is written, so on false the request is untouched.
    if (PellumoManager::ServerUrl().empty()) return false;
    request.method = "GET";
    request.url = Engine::Uri::Combine(PellumoManager::ServerUrl(), "info");
    request.headers.emplace_back("Authorization", "Bearer " + PellumoManager::appToken);
    request.timeoutSeconds = kTimeoutSeconds;
    return true;
}

std::int64_t PellumoServerManager::ParseServerTime(const Engine::HttpResponse& response) {
    // Only status 200 counts: a 204, for example, gives -1 without its body being read.
    if (!response.transportOk || response.status != 200) return PellumoServerTime::kNoServerTime;
    // Read throws on a malformed body; the catch turns that into -1, so the callback of
    // GetServerTimeAsync still runs.
    try {
        const std::optional<PellumoServerTime> answer = PellumoServerTime::Read(response.body);
        return answer ? answer->ts_int : PellumoServerTime::kNoServerTime;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Error parsing server response: ") + error.what());
        return PellumoServerTime::kNoServerTime;
    }
}

std::int64_t PellumoServerManager::GetServerTime() {
    Engine::HttpRequest request;
    if (!BuildRequest(request)) return -1;
    return ParseServerTime(Engine::HttpClient::Send(request));
}

void PellumoServerManager::GetServerTimeAsync(std::function<void(std::int64_t)> onComplete) {
    Engine::HttpRequest request;
    Engine::HttpClient* http = PellumoManager::Http();
    if (!BuildRequest(request) || http == nullptr) {
        // Runs inside this call, before it returns, so the caller must be ready for the callback
        // by then.
        if (onComplete) onComplete(-1);
        return;
    }
    http->SendAsync(std::move(request), [onComplete = std::move(onComplete)](const Engine::HttpResponse& response) {
        const std::int64_t time = ParseServerTime(response);
        if (onComplete) onComplete(time);
    });
}

}  // namespace Pellumo::PellumoSpace
