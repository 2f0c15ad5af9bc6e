#pragma once

#include <vector>

#include "items/ItemTypeAmountPair.h"

namespace Tundralis {

// A dog loot cache's loot behaviour as its spawners hand it the rolled loot
// (LootCacheUpgradableBehaviour implements it).
class ILootCacheBehaviour {
public:
    virtual ~ILootCacheBehaviour() = default;

    // Replaces the loot the cache gives.
    virtual void SetLootCacheDrop(const std::vector<ItemTypeAmountPair>& items, bool isRareDrop) = 0;
    // Just spawned: not interactable until the dog digs it up.
    virtual void LootCacheSpawned() = 0;
};

}  // namespace Tundralis
