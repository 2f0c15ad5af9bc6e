#pragma once

#include "framework/Guid.h"
#include "framework/SerializableGuid.h"
#include "items/ItemId.h"

namespace Tundralis {

// What the story tasks read of the huntress's scavenge model and its saved
// data (her scavenge model implements it).
class IHuntressScavenges {
public:
    virtual ~IHuntressScavenges() = default;
    // The saved progress of the event exists and has left its preparation
    // (in progress, finished, claimed and completed all count).
    virtual bool HasScavengeEventStarted(const SerializableGuid& eventId) const = 0;
    // The amount of the item applied to the event while it was prepared; 0 when none.
    virtual int GetAppliedResourceCount(const Brask::Guid& eventId, ItemId item) const = 0;
};

}  // namespace Tundralis
