#pragma once

#include "crafting/WorkshopId.h"
#include "crafting/idleloot/IdleLootGeneratorGroupId.h"
#include "framework/SerializableGuid.h"

namespace Tundralis {

// Opens the skip-time window over one timer, for the windows below the
// upgrades folder (the crafting strip and tool views, the idle-loot windows).
// The skip-time windows model of upgrades/skiptime implements it.
class ISkipTimeWindows {
public:
    virtual ~ISkipTimeWindows() = default;

    virtual void ShowCraftSkip(WorkshopId workshop) = 0;
    virtual void ShowIdleLootSkip(IdleLootGeneratorGroupId group) = 0;
    virtual void ShowLootDeliverySkip(const SerializableGuid& deliverySourceId) = 0;
};

}  // namespace Tundralis
