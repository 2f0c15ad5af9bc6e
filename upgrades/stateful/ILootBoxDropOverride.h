#pragma once

#include <vector>

#include "framework/SerializableGuid.h"
#include "items/ItemTypeAmountPair.h"

namespace Tundralis::Gameplay::Expeditions {

// The current adventure chunk's own loot for a loot box spawned on one of its
// points, which replaces the box's authored loot (ExpeditionModel implements it).
class ILootBoxDropOverride {
public:
    virtual ~ILootBoxDropOverride() = default;
    // False, and `drop` untouched, when no chunk is current or it keeps the point's own loot.
    virtual bool TryGetLootBoxDropOverride(const SerializableGuid& spawnPointId,
                                           std::vector<ItemTypeAmountPair>& drop) const = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
