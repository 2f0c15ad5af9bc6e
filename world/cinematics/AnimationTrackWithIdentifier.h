#pragma once

#include "platform/core/ClassBase.h"
#include "platform/timeline/TrackAsset.h"
#include "world/cinematics/TrackWithIdentifier.h"

namespace Tundralis::Gameplay {

// The timeline's animation track with a stable identifier.
class AnimationTrackWithIdentifier : public TrackWithIdentifier<Engine::AnimationTrack> {
public:
    ENGINE_CLASS(AnimationTrackWithIdentifier, AnimationTrack)
};

}  // namespace Tundralis::Gameplay
