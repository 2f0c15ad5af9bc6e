#pragma once

#include <cstdint>
#include <optional>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "spine/connection/IServerTimeSource.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class SettingsModel;
struct InternetConnectionAnswer;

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
    // remote asynchronous mode concurrent callers share one request; one
    // still unanswered when the model goes ends with OperationCanceled.
    Engine::Task<std::int64_t> GetServerTimeAsync();
    // The SDK's synchronous server-time call.
    std::int64_t GetServerTime();
    void CacheServerTime(std::int64_t serverTime) { _serverTimeReceived = serverTime != -1; }

private:
    using PendingResult = Engine::TaskCompletionSource<std::int64_t>;
    friend struct InternetConnectionAnswer;

    bool UseAsyncServerTimeCheck() const;
    Engine::Task<std::int64_t> RequestServerTimeAsync();

    const SettingsModel& _settingsModel;
    IServerTimeSource& _serverTimeSource;
    bool _serverTimeReceived = false;
    // Where the SDK's callback finds this model (it may answer after the model went).
    std::uint32_t _slot = 0;
    std::uint32_t _requestNumber = 0;
    // The request in flight, shared by every caller until it is answered.
    std::optional<PendingResult> _activeServerTimeRequest;
};

}  // namespace Tundralis
