#include "spine/connection/InternetConnectionModel.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/NetworkReachability.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/GeneralRemoteSettings.h"

namespace Tundralis {

namespace {
bool IsReachable() { return Engine::Network::Reachability() != Engine::NetworkReachability::NotReachable; }

Engine::Task<std::int64_t> Completed(std::int64_t value) { co_return value; }

Engine::Task<std::int64_t> AwaitResult(std::shared_ptr<Engine::TaskCompletionSource<std::int64_t>> result) {
    co_return co_await result->GetTask();
}
}  // namespace

InternetConnectionModel::InternetConnectionModel(const SettingsModel& settingsModel,
                                                 IServerTimeSource& serverTimeSource)
    : _settingsModel(settingsModel),
      _serverTimeSource(serverTimeSource),
      _activeServerTimeRequest(std::make_shared<Requests>()) {}

InternetConnectionModel::~InternetConnectionModel() = default;

Engine::Task<bool> InternetConnectionModel::HasConnectionAsync() {
    if (!IsReachable()) {
        _serverTimeReceived = false;
        co_return false;
    }
    const std::int64_t serverTime = co_await GetServerTimeAsync();
    _serverTimeReceived = serverTime != -1;
    co_return HasCachedConnection();
}

bool InternetConnectionModel::HasCachedConnection() const { return IsReachable() && _serverTimeReceived; }

Engine::Task<std::int64_t> InternetConnectionModel::GetServerTimeAsync() {
    if (UseAsyncServerTimeCheck()) return RequestServerTimeAsync();
    return Completed(GetServerTime());
}

std::int64_t InternetConnectionModel::GetServerTime() { return _serverTimeSource.GetServerTime(); }

bool InternetConnectionModel::UseAsyncServerTimeCheck() const {
    if (!_settingsModel.HasRemote()) return false;
    const GeneralRemoteSettings* general = _settingsModel.Remote().General();
    return general != nullptr && general->UseAsyncServerTimeCheck();
}

Engine::Task<std::int64_t> InternetConnectionModel::RequestServerTimeAsync() {
    if (_activeServerTimeRequest->active) return AwaitResult(_activeServerTimeRequest->active);

    auto result = std::make_shared<PendingResult>();
    _activeServerTimeRequest->active = result;
    std::weak_ptr<Requests> requests = _activeServerTimeRequest;
    try {
        _serverTimeSource.GetServerTimeAsync([requests, result](std::int64_t serverTime) {
            if (auto live = requests.lock(); live && live->active == result) live->active.reset();
            result->TrySetResult(serverTime);
        });
    } catch (const std::exception& error) {
        if (_activeServerTimeRequest->active == result) _activeServerTimeRequest->active.reset();
        Engine::Log::Error(std::string("InternetConnectionModel: the server time request failed: ") + error.what());
        result->TrySetResult(std::int64_t{-1});
    }
    return AwaitResult(result);
}

}  // namespace Tundralis
