#include "sdk/analytics/AnalyticsBatcher.h"

#include <utility>

namespace Tundralis {

AnalyticsBatcher::AnalyticsBatcher(IAnalyticsEventSink& sink, float waitTime, bool batchingEnabled, bool log)
    : _sink(sink), _waitTime(waitTime), _batchingEnabled(batchingEnabled), _log(log), _remaining(waitTime) {}

void AnalyticsBatcher::Queue(std::unique_ptr<IBatch> record) {
    if (record == nullptr) return;
    if (!_batchingEnabled) {
        SendEvent(*record);
        return;
    }
    const auto found = _byKey.find(record->MergeKey());
    if (found != _byKey.end()) {
        std::unique_ptr<IBatch>& queued = _queued[found->second];
        queued = queued->Add(*record);
    } else {
        _byKey.emplace(record->MergeKey(), _queued.size());
        _queued.push_back(std::move(record));
    }
    _remaining = _waitTime;
}

void AnalyticsBatcher::Step(float unscaledDelta) {
    if (!_batchingEnabled || _queued.empty()) return;
    _remaining -= unscaledDelta;
    if (_remaining <= 0.0f) SendAll();
}

void AnalyticsBatcher::SendAll() {
    // A record sent may queue another (a listener of the SDK): that one waits for the next round.
    std::vector<std::unique_ptr<IBatch>> due = std::move(_queued);
    _queued.clear();
    _byKey.clear();
    for (const auto& record : due) SendEvent(*record);
}

void AnalyticsBatcher::SendEvent(const IBatch& record) { record.SendEvent(_sink, _log); }

}  // namespace Tundralis
