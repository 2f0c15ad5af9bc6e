#pragma once

#include <cstdint>
#include <functional>

namespace Tundralis {

// The publishing SDK's server-time calls, Pellumo::GetServerTime and
// GetServerTimeAsync (the SDK's side implements it: the spine sits below the
// SDK); -1 stands for "no time could be read".
class IServerTimeSource {
public:
    using Callback = std::function<void(std::int64_t serverTime)>;

    virtual ~IServerTimeSource() = default;
    // Waits for the answer.
    virtual std::int64_t GetServerTime() = 0;
    // Calls back on completion, possibly within the call.
    virtual void GetServerTimeAsync(Callback onComplete) = 0;
};

}  // namespace Tundralis
