#pragma once

#include "platform/core/Event.h"

namespace Tundralis {

// The progressables' ids; upgrades/ProgressableId.h lists the values.
enum class ProgressableId : int;

// The progressables' levels as the idle-loot generators read them
// (the progressables model implements it).
class IProgressableLevels {
public:
    virtual ~IProgressableLevels() = default;

    // 1 when the progressable was never upgraded.
    virtual int GetCurrentLevel(ProgressableId id) const = 0;
    // Raised with the id after a claimed upgrade raised its level.
    virtual Engine::Event<ProgressableId>& UpgradeClaimedEvent() = 0;
};

}  // namespace Tundralis
