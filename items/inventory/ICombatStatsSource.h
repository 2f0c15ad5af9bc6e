#pragma once

#include "items/inventory/CombatStat.h"
#include "platform/core/Event.h"

namespace Tundralis {

// What the stat report reads of the equipment manager.
class ICombatStatsSource {
public:
    virtual ~ICombatStatsSource() = default;

    virtual int GetCombatStatValue(CombatStat stat) const = 0;
    // Raised when combat stats change.
    virtual Engine::Event<>& CombatStatsChanged() = 0;
};

}  // namespace Tundralis
