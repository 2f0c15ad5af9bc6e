#pragma once

#include <string>
#include <utility>
#include <vector>

#include "items/ItemId.h"
#include "platform/core/Event.h"

namespace Tundralis {

class Scavenge;

// The scavenge milestones the game's analytics follow (the scavenges model
// implements it): a scavenge's scene has loaded, the player left it.
class IScavengeMilestones {
public:
    virtual ~IScavengeMilestones() = default;

    virtual Engine::Event<Scavenge*>& ScavengeLoadedEvent() = 0;
    virtual Engine::Event<Scavenge*>& ScavengeExited() = 0;
    // "{scene}_{level title}_{level number}" of the scavenge.
    virtual std::string ScavengeZoneName(const Scavenge& scavenge) const = 0;
    virtual bool IsScavengeActive() const = 0;
    // The items collected in the active scavenge, in the order first
    // collected; empty without one.
    virtual std::vector<std::pair<ItemId, int>> CollectedItemsOfActiveScavenge() const = 0;
};

}  // namespace Tundralis
