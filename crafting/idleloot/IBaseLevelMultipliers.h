#pragma once

#include "crafting/idleloot/IdleLootGeneratorGroupId.h"
#include "framework/SerializableGuid.h"
#include "platform/core/Event.h"

namespace Tundralis {

// The passive-income multipliers the base level unlocks, as the idle-loot and
// loot-delivery models read them (the base-level upgrades model implements it).
// Every multiplier is 1 while no unlock touched its target.
class IBaseLevelMultipliers {
public:
    virtual ~IBaseLevelMultipliers() = default;

    virtual float GetIdleLootSizeMultiplier(IdleLootGeneratorGroupId groupId) const = 0;
    virtual float GetIdleLootTimeMultiplier(IdleLootGeneratorGroupId groupId) const = 0;
    virtual float GetLootDeliveryTimeMultiplier(const SerializableGuid& deliverySourceId) const = 0;
    // Raised with the group after one of its idle-loot multipliers changed.
    virtual Engine::Event<IdleLootGeneratorGroupId>& IdleLootModifiersUpdatedEvent() = 0;
};

}  // namespace Tundralis
