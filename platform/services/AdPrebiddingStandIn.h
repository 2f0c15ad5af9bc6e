/*
 * Stands in for a bidding service whose answers a test can choose and time. SendBidRequest puts
 * the callbacks in a queue, and nothing is called back until the owner calls Step. Settings are
 * only stored, and some can be read back; they do not affect the answers.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/IAdPrebidding.h"

namespace Engine {

// Deterministic pre-bidding service: each bid is answered on the next Step
// as the mode says (a bid response "bid:<slot>", an error 204 "No bid"), or
// never.
class AdPrebiddingStandIn final : public IAdPrebidding {
public:
    enum class Mode { Success, Failure, Never };

    explicit AdPrebiddingStandIn(Mode mode = Mode::Success) : _mode(mode) {}
    // Applies to requests already waiting as well, because the mode is read in Step and not when a
    // request is sent.
    void SetMode(Mode mode) { _mode = mode; }

    void Step();

    void Initialize(std::string_view appId) override { _appId = appId; }
    void SetUseGeolocation(bool enabled) override { _geolocation = enabled; }
    void SetCustomMraidPolicy(const std::vector<std::string>& supportedVersions) override {
        _mraidVersions = supportedVersions;
    }
    void SetLogging(bool enabled) override { _logging = enabled; }
    void SetTestMode(bool enabled) override { _testMode = enabled; }
    RequestId SendBidRequest(const PrebidRequest& request, std::function<void(const std::string&)> onSuccess,
                             std::function<void(const PrebidError&)> onFailure) override;
    // Drops a waiting request so that neither callback runs on a later Step. An unknown or already
    // answered id does nothing.
    void Dispose(RequestId request) override { _pending.erase(request); }

    // What it was told.
    const std::string& AppId() const { return _appId; }
    bool Geolocation() const { return _geolocation; }
    const std::vector<std::string>& MraidVersions() const { return _mraidVersions; }
    // The full history in sending order; answering or disposing of a request does not remove it,
    // unlike PendingCount.
    const std::vector<PrebidRequest>& Requests() const { return _requests; }
    size_t PendingCount() const { return _pending.size(); }

private:
    // Owns copies of the request and its callbacks until the answer. Either callback may be empty,
    // and that answer is then skipped.
    struct Pending {
        PrebidRequest request;
        std::function<void(const std::string&)> onSuccess;
        std::function<void(const PrebidError&)> onFailure;
    };

    Mode _mode;
    std::string _appId;
    bool _geolocation = false;
    bool _logging = false;
    bool _testMode = false;
    std::vector<std::string> _mraidVersions;
    std::vector<PrebidRequest> _requests;
    std::map<RequestId, Pending> _pending;
    // Starts at 1 and is not reused after Dispose, so 0 is not among the first ids handed out.
    RequestId _nextId = 1;
};

}  // namespace Engine
