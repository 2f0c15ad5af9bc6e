/*
 * Holds one progressable upgrade: which progressable, the level it leads to, when it is due and
 * whether it has finished.
 */
#pragma once

#include <cstdint>

#include "tasks/kinds/IUpgradingProgressable.h"
#include "tasks/kinds/ProgressableId.h"

namespace Tundralis {

// A running (or finished, unclaimed) progressable upgrade as it is saved.
class UpgradingProgressableSerializable final : public IUpgradingProgressable {
public:
    UpgradingProgressableSerializable() = default;
    UpgradingProgressableSerializable(ProgressableId id, int targetLevel, std::int64_t doneTime, bool isDone = false)
        : _id(id), _targetLevel(targetLevel), _doneTime(doneTime), _isDone(isDone) {}

    ProgressableId Id() const override { return _id; }
    int TargetLevel() const override { return _targetLevel; }
    std::int64_t DoneTime() const override { return _doneTime; }
    // Moves only the due time; the finished flag stays as it is.
    void SetDoneTime(std::int64_t unixSeconds) { _doneTime = unixSeconds; }
    bool IsDone() const override { return _isDone; }
    // Finishing is a separate step: a due time that has passed does not set the flag by itself,
    // and no setter clears it again.
    void FinishUpgrade() { _isDone = true; }

private:
    ProgressableId _id{};
    int _targetLevel = 0;
    std::int64_t _doneTime = 0;
    bool _isDone = false;
};

}  // namespace Tundralis
