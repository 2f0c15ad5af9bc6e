#pragma once

#include "framework/SerializableGuid.h"

namespace Tundralis::Gameplay::Tasks {

// Whose requirement a line counts: an expedition segment's (expedition and
// segment ids) or a huntress scavenge event's (event id); the other ids stay empty.
struct RequirementOwner {
    SerializableGuid expeditionId;
    SerializableGuid segmentId;
    SerializableGuid eventId;
};

}  // namespace Tundralis::Gameplay::Tasks
