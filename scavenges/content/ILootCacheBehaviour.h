#pragma once

#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "platform/core/Event.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Tundralis {

class StateChangeableObject;

// A dog loot cache's loot behaviour as its spawners hand it the rolled loot
// and the dog digs it up (LootCacheUpgradableBehaviour implements it).
class ILootCacheBehaviour {
public:
    virtual ~ILootCacheBehaviour() = default;

    // Replaces the loot the cache gives.
    virtual void SetLootCacheDrop(const std::vector<ItemTypeAmountPair>& items, bool isRareDrop) = 0;
    // Just spawned: not interactable until the dog digs it up.
    virtual void LootCacheSpawned() = 0;

    // Where the dog stands while it digs and while it waits to be petted; null when not set.
    virtual Engine::Transform* DogDiggingTransform() const = 0;
    virtual Engine::Transform* DogWaitingForPettingTransform() const = 0;
    // The claim trigger; null when not set.
    virtual Engine::Collider* InteractionCollider() const = 0;
    virtual bool IsClaimed() const = 0;
    // The state-changeable object it drives.
    virtual StateChangeableObject* Changable() const = 0;
    // The dog has dug it open: the claim can be made.
    virtual void OnDiggedUp() = 0;
    // Raised with the cache once the player has claimed its loot.
    virtual Engine::Event<StateChangeableObject&>& LootClaimed() = 0;
};

}  // namespace Tundralis
