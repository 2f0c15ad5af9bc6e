#pragma once

#include <cstdint>
#include <memory>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "spine/connection/IServerTimeSource.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class SettingsModel;

// Whether the device is online: it must report network reachability and the
// publishing SDK must return a server time. Remembers the last answer. No
// saved data.
class InternetConnectionModel final : public ModelBase {
public:
    // Reads the server time through the publishing SDK's calls, which outlive the model.
    InternetConnectionModel(const SettingsModel& settingsModel, IServerTimeSource& serverTimeSource);
    ~InternetConnectionModel() override;

    // False at once without reachability (no request); otherwise asks for the
    // server time and answers HasCachedConnection().
    Engine::Task<bool> HasConnectionAsync();
    // Reachability and the last request's success; makes no request.
    bool HasCachedConnection() const;
    // The server time in whole seconds, -1 when none could be read. In the
    // remote asynchronous mode concurrent callers share one request.
    Engine::Task<std::int64_t> GetServerTimeAsync();
    // The SDK's synchronous server-time call.
    std::int64_t GetServerTime();
    void CacheServerTime(std::int64_t serverTime) { _serverTimeReceived = serverTime != -1; }

private:
    using PendingResult = Engine::TaskCompletionSource<std::int64_t>;
    // Shared with the SDK callback, which may come after the model went.
    struct Requests {
        std::shared_ptr<PendingResult> active;
    };

    bool UseAsyncServerTimeCheck() const;
    Engine::Task<std::int64_t> RequestServerTimeAsync();

    const SettingsModel& _settingsModel;
    IServerTimeSource& _serverTimeSource;
    bool _serverTimeReceived = false;
    std::shared_ptr<Requests> _activeServerTimeRequest;
};

}  // namespace Tundralis
