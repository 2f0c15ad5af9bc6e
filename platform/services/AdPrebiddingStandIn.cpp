/*
 * Queues bid requests under rising ids and answers the whole queue on Step, in the order sent,
 * with the mode in force at that moment.
 */
#include "platform/services/AdPrebiddingStandIn.h"

#include <utility>

namespace Engine {

IAdPrebidding::RequestId AdPrebiddingStandIn::SendBidRequest(const PrebidRequest& request,
                                                             std::function<void(const std::string&)> onSuccess,
                                                             std::function<void(const PrebidError&)> onFailure) {
    _requests.push_back(request);
    const RequestId id = _nextId++;
    _pending.emplace(id, Pending{request, std::move(onSuccess), std::move(onFailure)});
    return id;
}

void AdPrebiddingStandIn::Step() {
    // Requests stay queued, so they are answered if the mode changes later.
    if (_mode == Mode::Never) return;
    // Answers may send new requests; those wait for the next step.
    std::map<RequestId, Pending> due = std::move(_pending);
    // A moved-from map has no guaranteed content, so it is emptied explicitly before handlers add
    // to it.
    _pending.clear();
    for (auto& entry : due) {
        Pending& pending = entry.second;
        if (_mode == Mode::Success) {
            if (pending.onSuccess) pending.onSuccess("bid:" + pending.request.slotId);
        } else if (pending.onFailure) {
            pending.onFailure(PrebidError{204, "No bid", "error:" + pending.request.slotId});
        }
    }
}

}  // namespace Engine
