#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/analytics/IBatch.h"

namespace Tundralis {

class IAnalyticsEventSink;

// Holds analytics records for a while, merges those with equal merge keys
// and sends them in the order their keys were first queued. Every queued
// record restarts the wait, which runs down in unscaled time (also while the
// game is paused). With batching off each record is sent as it is queued.
class AnalyticsBatcher {
public:
    AnalyticsBatcher(IAnalyticsEventSink& sink, float waitTime, bool batchingEnabled, bool log);

    void Queue(std::unique_ptr<IBatch> record);
    // Each frame, with the frame's unscaled duration.
    void Step(float unscaledDelta);
    void SendAll();
    void SendEvent(const IBatch& record);

    bool BatchingEnabled() const { return _batchingEnabled; }
    size_t QueuedCount() const { return _queued.size(); }
    float RemainingTime() const { return _remaining; }

private:
    IAnalyticsEventSink& _sink;
    float _waitTime;
    bool _batchingEnabled;
    bool _log;
    float _remaining;
    std::vector<std::unique_ptr<IBatch>> _queued;
    std::unordered_map<std::string, size_t> _byKey;
};

}  // namespace Tundralis
