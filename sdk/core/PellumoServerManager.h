#pragma once

#include <cstdint>
#include <functional>

namespace Engine {
struct HttpRequest;
struct HttpResponse;
}  // namespace Engine

namespace Pellumo::PellumoSpace {

// The SDK back end's current Unix time ("info"); -1 stands for no answer.
class PellumoServerManager {
public:
    static constexpr double kTimeoutSeconds = 3.0;

    // Blocks the caller for at most the time limit.
    static std::int64_t GetServerTime();
    // Exactly one callback per call, on the frame loop.
    static void GetServerTimeAsync(std::function<void(std::int64_t)> onComplete);

    // False when no server is configured.
    static bool BuildRequest(Engine::HttpRequest& request);
    static std::int64_t ParseServerTime(const Engine::HttpResponse& response);
};

}  // namespace Pellumo::PellumoSpace
