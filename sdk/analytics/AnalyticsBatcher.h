#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "sdk/analytics/IBatch.h"

namespace Tundralis {

class IAnalyticsEventSink;

// Holds analytics records for a while, merges those with equal merge keys
// and sends them in the order their keys were first queued. Every queued
// record restarts the wait, which runs down in unscaled time (also while the
// game is paused). With batching off each record is sent as it is queued.
// A record queued by reference is copied into one the batcher reuses once it
// is sent, and the keys are looked up in a flat table: a steady stream of
// events allocates nothing once the batcher has held its largest batch.
class AnalyticsBatcher {
public:
    AnalyticsBatcher(IAnalyticsEventSink& sink, float waitTime, bool batchingEnabled, bool log);

    // Queues the record itself.
    void Queue(std::unique_ptr<IBatch> record);
    // Queues a copy; the caller may refill its record at once.
    void Queue(const IBatch& record);
    // Each frame, with the frame's unscaled duration.
    void Step(float unscaledDelta);
    void SendAll();
    void SendEvent(const IBatch& record);

    bool BatchingEnabled() const { return _batchingEnabled; }
    size_t QueuedCount() const { return _queued.size(); }
    float RemainingTime() const { return _remaining; }

private:
    struct Entry {
        std::unique_ptr<IBatch> record;
        std::size_t hash = 0;
        bool reused = false;  // the batcher's own copy, kept for reuse once sent
    };
    using FreeList = std::pair<std::type_index, std::vector<std::unique_ptr<IBatch>>>;
    static constexpr std::size_t NotFound = static_cast<std::size_t>(-1);
    // Records a batch round holds before its lists grow.
    static constexpr std::size_t QueueRoom = 64;

    // The queued entry with this key, or NotFound.
    std::size_t Find(const std::string& key, std::size_t hash) const;
    void Append(Entry entry);
    void IndexEntry(std::size_t entry);
    void ClearIndex();
    std::vector<std::unique_ptr<IBatch>>& FreeOf(const IBatch& record);
    std::unique_ptr<IBatch> CopyOf(const IBatch& record);
    void Release(Entry& entry);
    void SendAndRelease(std::vector<Entry>& due);

    IAnalyticsEventSink& _sink;
    float _waitTime;
    bool _batchingEnabled;
    bool _log;
    float _remaining;
    std::vector<Entry> _queued;
    // The round being sent, kept (with its capacity) for the next round.
    std::vector<Entry> _due;
    bool _sending = false;
    // Open addressing over the queued entries: entry index + 1, 0 for empty;
    // its size a power of two, at least twice the entries.
    std::vector<std::uint32_t> _index;
    // Sent copies, by record class, waiting to be reused.
    std::vector<FreeList> _free;
};

}  // namespace Tundralis
