#pragma once

#include <memory>
#include <string>

namespace Tundralis {

class IAnalyticsEventSink;

// One queued analytics event.
class IBatch {
public:
    virtual ~IBatch() = default;

    // What a merge adds up: the merge count, the moved amount, the currency amount.
    virtual int Value() const = 0;
    // Records with equal keys merge: the record kind, the event name and the
    // key members compared by value (lists by content).
    virtual const std::string& MergeKey() const = 0;
    // A new record: this one with the other's Value added (the other is of the same kind).
    virtual std::unique_ptr<IBatch> Add(const IBatch& other) const = 0;
    virtual void SendEvent(IAnalyticsEventSink& sink, bool log) const = 0;

    // The batcher keeps the records it queued and reuses them, so a steady
    // stream of events costs no allocation once its records exist.
    // As Add, into this record itself.
    virtual void Merge(const IBatch& other) = 0;
    virtual std::unique_ptr<IBatch> Clone() const = 0;
    // Makes `into` a copy of this record, reusing its buffers; false (and
    // `into` untouched) when it is a record of another class.
    virtual bool CopyInto(IBatch& into) const = 0;
};

}  // namespace Tundralis
