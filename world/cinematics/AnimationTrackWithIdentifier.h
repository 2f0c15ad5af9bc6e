#pragma once

#include <string>

#include "framework/SerializableGuid.h"
#include "platform/timeline/TrackAsset.h"
#include "world/cinematics/ITimelineTrackWithIdentifier.h"

namespace Tundralis::Gameplay {

// The timeline's animation track with a stable identifier.
class AnimationTrackWithIdentifier : public Engine::AnimationTrack, public ITimelineTrackWithIdentifier {
public:
    ENGINE_CLASS(AnimationTrackWithIdentifier, AnimationTrack)

    std::string TrackId() const override { return _trackId.ToString(); }
    void SetTrackId(std::string id) { _trackId = SerializableGuid(std::move(id)); }

    // The track's fields and `_trackId`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    SerializableGuid _trackId;
};

}  // namespace Tundralis::Gameplay
