#include "spine/connection/InternetConnectionModel.h"

#include <algorithm>
#include <exception>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/NetworkReachability.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/GeneralRemoteSettings.h"

namespace Tundralis {

namespace {
bool IsReachable() { return Engine::Network::Reachability() != Engine::NetworkReachability::NotReachable; }

Engine::Task<std::int64_t> Completed(std::int64_t value) { co_return value; }

struct InternetConnectionSlot {
    InternetConnectionModel* model = nullptr;
    std::uint32_t generation = 0;
};

// Every live model's slot, on the frame loop only. Never freed: an SDK
// callback may still look here at exit.
std::vector<InternetConnectionSlot>& InternetConnectionSlots() {
    static auto* slots = new std::vector<InternetConnectionSlot>();
    return *slots;
}
}  // namespace

// What the SDK's callback carries: a slot, its generation and the request's
// number, never a pointer, since the answer may come after the model went.
// Small and trivially copyable, it stays inside std::function's own buffer,
// so a request (the cloud save retries every second) allocates nothing.
struct InternetConnectionAnswer {
    std::uint32_t slot;
    std::uint32_t generation;
    std::uint32_t request;

    void operator()(std::int64_t serverTime) const {
        auto& slots = InternetConnectionSlots();
        if (slot >= slots.size() || slots[slot].generation != generation) return;
        InternetConnectionModel* model = slots[slot].model;
        if (model == nullptr || model->_requestNumber != request || !model->_activeServerTimeRequest) return;
        InternetConnectionModel::PendingResult result = std::move(*model->_activeServerTimeRequest);
        model->_activeServerTimeRequest.reset();
        result.TrySetResult(serverTime);
    }
};
static_assert(std::is_trivially_copyable_v<InternetConnectionAnswer> && sizeof(InternetConnectionAnswer) <= 16);

InternetConnectionModel::InternetConnectionModel(const SettingsModel& settingsModel,
                                                 IServerTimeSource& serverTimeSource)
    : _settingsModel(settingsModel), _serverTimeSource(serverTimeSource) {
    auto& slots = InternetConnectionSlots();
    const auto free = std::find_if(slots.begin(), slots.end(), [](const auto& s) { return s.model == nullptr; });
    _slot = static_cast<std::uint32_t>(free - slots.begin());
    if (free == slots.end()) slots.emplace_back();
    slots[_slot].model = this;
}

InternetConnectionModel::~InternetConnectionModel() {
    InternetConnectionSlot& slot = InternetConnectionSlots()[_slot];
    slot.model = nullptr;
    ++slot.generation;
    // Its callers are told now rather than left waiting on an answer no one will deliver.
    if (_activeServerTimeRequest) _activeServerTimeRequest->TrySetCanceled();
}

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
    if (_activeServerTimeRequest) return _activeServerTimeRequest->GetTask();

    // A copy shares the outcome: the SDK may answer within the call.
    PendingResult result = _activeServerTimeRequest.emplace();
    const std::uint32_t request = ++_requestNumber;
    try {
        _serverTimeSource.GetServerTimeAsync(
            InternetConnectionAnswer{_slot, InternetConnectionSlots()[_slot].generation, request});
    } catch (const std::exception& error) {
        if (_requestNumber == request) _activeServerTimeRequest.reset();
        Engine::Log::Error(std::string("InternetConnectionModel: the server time request failed: ") + error.what());
        result.TrySetResult(std::int64_t{-1});
    }
    return result.GetTask();
}

}  // namespace Tundralis
