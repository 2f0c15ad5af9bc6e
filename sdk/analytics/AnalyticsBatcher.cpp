/*
 * Collects records in _queued, with _index as a hash table from merge key to queue position. Both
 * Queue overloads either merge into the entry found or append a new one, and both restart the wait
 * that Step counts down. SendAll swaps the queue into a second list and sends from there, so
 * records queued during a send never touch the list being walked. Copies made for the by-reference
 * overload return to a free list per record class.
 */
#include "sdk/analytics/AnalyticsBatcher.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <typeinfo>

namespace Tundralis {

namespace {

std::size_t HashOf(const std::string& key) { return std::hash<std::string_view>{}(key); }

}  // namespace

AnalyticsBatcher::AnalyticsBatcher(IAnalyticsEventSink& sink, float waitTime, bool batchingEnabled, bool log)
    : _sink(sink), _waitTime(waitTime), _batchingEnabled(batchingEnabled), _log(log), _remaining(waitTime) {
    // The two lists swap at each send: both get their room now, not on a frame.
    _queued.reserve(QueueRoom);
    _due.reserve(QueueRoom);
}

void AnalyticsBatcher::Queue(std::unique_ptr<IBatch> record) {
    if (record == nullptr) return;
    if (!_batchingEnabled) {
        SendEvent(*record);
        return;
    }
    const std::size_t hash = HashOf(record->MergeKey());
    const std::size_t found = Find(record->MergeKey(), hash);
    // The earlier entry keeps its place in the queue and takes in the new data; the new record is
    // destroyed on return.
    if (found != NotFound) _queued[found].record->Merge(*record);
    else Append(Entry{std::move(record), hash, false});
    _remaining = _waitTime;
}

void AnalyticsBatcher::Queue(const IBatch& record) {
    if (!_batchingEnabled) {
        SendEvent(record);
        return;
    }
    const std::size_t hash = HashOf(record.MergeKey());
    const std::size_t found = Find(record.MergeKey(), hash);
    if (found != NotFound) _queued[found].record->Merge(record);
    else Append(Entry{CopyOf(record), hash, true});
    // With a wait of 5 s, a record at 0 s and another at 4 s are sent together at about 9 s, not
    // at 5 s.
    _remaining = _waitTime;
}

void AnalyticsBatcher::Step(float unscaledDelta) {
    if (!_batchingEnabled || _queued.empty()) return;
    _remaining -= unscaledDelta;
    if (_remaining <= 0.0f) SendAll();
}

void AnalyticsBatcher::SendAll() {
    if (_queued.empty()) return;
    // A record sent may queue another (a listener of the SDK): that one waits
    // for the next round, which a listener's own SendAll sends from a list of its own.
    if (_sending) {
        std::vector<Entry> due;
        due.swap(_queued);
        // The index holds positions in _queued, so it must be emptied whenever that list is
        // swapped away.
        ClearIndex();
        SendAndRelease(due);
        return;
    }
    _due.swap(_queued);
    ClearIndex();
    _sending = true;
    // Resets the flag even when a sink throws; otherwise later rounds would all take the nested
    // path above.
    struct Done {
        bool& sending;
        ~Done() { sending = false; }
    } done{_sending};
    SendAndRelease(_due);
}

void AnalyticsBatcher::SendEvent(const IBatch& record) { record.SendEvent(_sink, _log); }

void AnalyticsBatcher::SendAndRelease(std::vector<Entry>& due) {
    // Sent or not (a sink that throws ends the round), the round's records go.
    struct Release {
        AnalyticsBatcher& batcher;
        std::vector<Entry>& due;
        ~Release() {
            for (Entry& entry : due) batcher.Release(entry);
            due.clear();
        }
    } release{*this, due};
    for (const Entry& entry : due) SendEvent(*entry.record);
}

std::size_t AnalyticsBatcher::Find(const std::string& key, std::size_t hash) const {
    if (_index.empty()) return NotFound;
    const std::size_t mask = _index.size() - 1;
    // Linear probing ends because at least half of the slots are empty; the size is a power of
    // two, so the mask wraps the position.
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t stored = _index[slot];
        if (stored == 0) return NotFound;
        const Entry& entry = _queued[stored - 1];
        // The stored hash is compared first, so the key strings are compared only on a likely
        // match.
        if (entry.hash == hash && entry.record->MergeKey() == key) return stored - 1;
    }
}

void AnalyticsBatcher::Append(Entry entry) {
    _queued.push_back(std::move(entry));
    // Keeps the table at most half full: 16 slots serve 8 entries, and the 9th (18 > 16) rebuilds
    // it with 32. Growing moves the positions, so every entry is indexed again.
    if (_queued.size() * 2 > _index.size()) {
        _index.assign(std::max<std::size_t>(16, _index.size() * 2), 0);
        for (std::size_t i = 0; i < _queued.size(); ++i) IndexEntry(i);
    } else {
        IndexEntry(_queued.size() - 1);
    }
}

void AnalyticsBatcher::IndexEntry(std::size_t entry) {
    const std::size_t mask = _index.size() - 1;
    std::size_t slot = _queued[entry].hash & mask;
    while (_index[slot] != 0) slot = (slot + 1) & mask;
    _index[slot] = static_cast<std::uint32_t>(entry + 1);
}

void AnalyticsBatcher::ClearIndex() { std::fill(_index.begin(), _index.end(), 0u); }

std::vector<std::unique_ptr<IBatch>>& AnalyticsBatcher::FreeOf(const IBatch& record) {
    const std::type_index type(typeid(record));
    for (FreeList& list : _free)
        if (list.first == type) return list.second;
    std::vector<std::unique_ptr<IBatch>>& free = _free.emplace_back(type, std::vector<std::unique_ptr<IBatch>>()).second;
    // Released copies come back when their batch is sent; room for them now.
    free.reserve(QueueRoom);
    return free;
}

std::unique_ptr<IBatch> AnalyticsBatcher::CopyOf(const IBatch& record) {
    std::vector<std::unique_ptr<IBatch>>& free = FreeOf(record);
    // When the record cannot be copied into the spare one, the spare stays on its list and a clone
    // is made instead.
    if (!free.empty() && record.CopyInto(*free.back())) {
        std::unique_ptr<IBatch> reused = std::move(free.back());
        free.pop_back();
        return reused;
    }
    return record.Clone();
}

void AnalyticsBatcher::Release(Entry& entry) {
    // Only the batcher's own copies are kept; a record that was handed over by its owner is
    // destroyed here.
    if (entry.reused && entry.record != nullptr) FreeOf(*entry.record).push_back(std::move(entry.record));
    entry.record.reset();
}

}  // namespace Tundralis
