#pragma once

#include "platform/core/ClassBase.h"
#include "platform/timeline/TrackAsset.h"
#include "world/cinematics/TrackWithIdentifier.h"

namespace Tundralis::Gameplay {

// The timeline's activation track with a stable identifier.
class ActivationTrackWithIdentifier : public TrackWithIdentifier<Engine::ActivationTrack> {
public:
    ENGINE_CLASS(ActivationTrackWithIdentifier, ActivationTrack)
};

}  // namespace Tundralis::Gameplay
