#pragma once

#include "platform/core/ClassBase.h"
#include "platform/timeline/TrackAsset.h"

namespace Tundralis::Gameplay {

// The track that holds roof visibility clips.
class RoofVisibilityTrack : public Engine::PlayableTrack {
public:
    ENGINE_CLASS(RoofVisibilityTrack, PlayableTrack)
};

}  // namespace Tundralis::Gameplay
