#pragma once

#include "items/ItemId.h"
#include "platform/core/Event.h"

namespace Tundralis {

// What the scavenge pass tells the rest of the game (the scavenge pass model implements it).
class IScavengePassEvents {
public:
    virtual ~IScavengePassEvents() = default;

    // The pass's snowbike-skin main reward was claimed, with its item id.
    virtual Engine::Event<ItemId>& RewardClaimed() = 0;
};

}  // namespace Tundralis
