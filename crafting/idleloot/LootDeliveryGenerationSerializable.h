/*
 * Holds the state of one source's delivery, a record that is reused from one delivery to the next.
 * Start and Claim each set all the flags together, so a record is idle, running, done but
 * unclaimed, or claimed; the single setters serve a loader and a change of the end time.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "crafting/idleloot/IActiveIdleLootGeneratorsGroup.h"
#include "framework/SerializableGuid.h"
#include "items/ItemTypeAmountPair.h"

namespace Tundralis {

// One delivery source's record: the running (or last) delivery with its items.
class LootDeliveryGenerationSerializable final : public IActiveIdleLootGeneratorsGroup {
public:
    LootDeliveryGenerationSerializable() = default;
    LootDeliveryGenerationSerializable(SerializableGuid sourceId, std::int64_t startTime, std::int64_t doneTime,
                                       const std::vector<ItemTypeAmountPair>& items)
        : SourceId(std::move(sourceId)) {
        Start(startTime, doneTime, items);
    }

    SerializableGuid SourceId;
    std::int64_t StartTime = 0;
    bool IsStarted = false;
    bool IsClaimed = false;

    std::int64_t DoneTime() const override { return _doneTime; }
    bool IsDone() const override { return _isDone; }
    // Stays true when the delivery is done but not yet claimed, so such a delivery still blocks a
    // new one for its source.
    bool IsActive() const { return IsStarted && !IsClaimed; }
    const std::vector<ItemTypeAmountPair>& ItemsToGenerate() const { return _itemsToGenerate; }

    // Keeps only the pairs of 1 or more, in their order.
    void Start(std::int64_t startTime, std::int64_t doneTime, const std::vector<ItemTypeAmountPair>& items) {
        StartTime = startTime;
        _doneTime = doneTime;
        IsStarted = true;
        IsClaimed = false;
        _isDone = false;
        // `items` must not be this record's own list, which is emptied before `items` is read.
        _itemsToGenerate.clear();
        for (const ItemTypeAmountPair& pair : items)
            if (pair.Amount() >= 1) _itemsToGenerate.push_back(pair);
    }
    // Moves only the end. StartTime stays, so progress is then measured over the new, shorter or
    // longer span.
    void SetDoneTime(std::int64_t doneTime) { _doneTime = doneTime; }
    void SetDone(bool done) { _isDone = done; }
    // Times stay as they were.
    void Claim() {
        IsStarted = false;
        IsClaimed = true;
        _isDone = false;
        _itemsToGenerate.clear();
    }
    // For the save reader: the items exactly as saved.
    void SetItems(std::vector<ItemTypeAmountPair> items) { _itemsToGenerate = std::move(items); }

private:
    std::int64_t _doneTime = 0;
    bool _isDone = false;
    std::vector<ItemTypeAmountPair> _itemsToGenerate;
};

}  // namespace Tundralis
