#pragma once

#include "framework/SerializableGuid.h"
#include "expeditions/hub/ExpeditionSegmentContentDataReference.h"
#include "expeditions/hub/ExpeditionSegmentInfoDataReference.h"

namespace Tundralis::Gameplay {

// One segment of an expedition: its id and the two assets loaded on demand,
// the info (price, requirements, rewards) and the content (chunks, path).
struct ExpeditionSegmentsData {
    SerializableGuid Id;
    ExpeditionSegmentInfoDataReference InfoDataRef;
    ExpeditionSegmentContentDataReference ContentDataRef;
};

}  // namespace Tundralis::Gameplay
