#pragma once

#include "crafting/ProcessingState.h"
#include "platform/core/Event.h"
#include "tasks/kinds/IUpgradingProgressable.h"

namespace Tundralis {

enum class ProgressableId : int;

// What story tasks use of the progressables model (which implements it).
class IProgressableUpgrades {
public:
    virtual ~IProgressableUpgrades() = default;

    // 1 when the progressable was never upgraded.
    virtual int GetCurrentLevel(ProgressableId id) const = 0;
    // The current level is at or past the progressable's last one.
    virtual bool CheckMaxLevelReached(ProgressableId id) const = 0;
    // Idle without a running upgrade, InProgress while it runs, Complete when done but not claimed.
    virtual ProcessingState GetProgressableState(ProgressableId id) const = 0;
    // Null when the progressable has no running or unclaimed upgrade.
    virtual const IUpgradingProgressable* GetUpgradingProgressable(ProgressableId id) const = 0;
    // Raised with the id when an upgrade starts.
    virtual Engine::Event<ProgressableId>& UpgradeStarted() = 0;
};

}  // namespace Tundralis
