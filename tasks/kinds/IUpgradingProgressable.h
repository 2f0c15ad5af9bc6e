#pragma once

#include <cstdint>

namespace Tundralis {

enum class ProgressableId : int;

// The read-only view of a running (or finished, unclaimed) progressable upgrade.
class IUpgradingProgressable {
public:
    virtual ~IUpgradingProgressable() = default;

    virtual ProgressableId Id() const = 0;
    virtual int TargetLevel() const = 0;
    // Unix seconds.
    virtual std::int64_t DoneTime() const = 0;
    virtual bool IsDone() const = 0;
};

// What the skip-time offer uses of the progressables model (which implements it).
class IProgressableUpgradeSkips {
public:
    virtual ~IProgressableUpgradeSkips() = default;

    // Null when the progressable has no running or unclaimed upgrade.
    virtual const IUpgradingProgressable* GetUpgradingProgressable(ProgressableId id) const = 0;
    // Seconds of the upgrade to that level from the progressable's settings; 0 when it has none.
    virtual std::int64_t GetUpgradeDuration(ProgressableId id, int targetLevel) const = 0;
    // Moves the done time to max(done - seconds, now); nothing without a running record.
    virtual void SkipTime(ProgressableId id, std::int64_t secondsToSkip, bool withAds) = 0;
};

}  // namespace Tundralis
