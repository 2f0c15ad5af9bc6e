#pragma once

#include <cstdint>

#include "crafting/idleloot/IActiveIdleLootGeneratorsGroup.h"
#include "crafting/idleloot/IdleLootGeneratorGroupId.h"

namespace Tundralis {

// One unlocked idle-loot group. The done flag lives in memory only: a loaded
// group whose time is up finishes again on the first tick.
class IdleLootGeneratorsGroupSerializable final : public IActiveIdleLootGeneratorsGroup {
public:
    IdleLootGeneratorsGroupSerializable() = default;
    IdleLootGeneratorsGroupSerializable(IdleLootGeneratorGroupId id, std::int64_t doneTime)
        : _id(id), _doneTime(doneTime) {}

    IdleLootGeneratorGroupId Id() const { return _id; }
    std::int64_t DoneTime() const override { return _doneTime; }
    void SetDoneTime(std::int64_t doneTime) { _doneTime = doneTime; }
    void UpdateDoneTime(std::int64_t doneTime) { _doneTime = doneTime; }
    bool IsDone() const override { return _isDone; }
    bool IsClaimed() const { return _isClaimed; }

    // Clearing the done flag clears the claimed flag too.
    void SetDone(bool isDone) {
        _isDone = isDone;
        if (!isDone) _isClaimed = false;
    }
    void Claim() { _isClaimed = true; }
    // For the save reader.
    void SetClaimed(bool claimed) { _isClaimed = claimed; }

private:
    IdleLootGeneratorGroupId _id = IdleLootGeneratorGroupId::Water;
    std::int64_t _doneTime = 0;
    bool _isClaimed = false;
    bool _isDone = false;
};

}  // namespace Tundralis
