#pragma once

#include "framework/SerializableGuid.h"
#include "platform/assets/AssetReference.h"

namespace Tundralis::Gameplay {

// One segment of an expedition: its id and the two assets loaded on demand,
// the info (price, requirements, rewards) and the content (chunks, path).
struct ExpeditionSegmentsData {
    SerializableGuid Id;
    // Each names an ExpeditionSegmentInfoData / ExpeditionSegmentContentData asset.
    Engine::AssetReference InfoDataRef;
    Engine::AssetReference ContentDataRef;
};

}  // namespace Tundralis::Gameplay
