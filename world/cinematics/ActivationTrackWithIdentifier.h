#pragma once

#include <string>

#include "framework/SerializableGuid.h"
#include "platform/timeline/TrackAsset.h"
#include "world/cinematics/ITimelineTrackWithIdentifier.h"

namespace Tundralis::Gameplay {

// The timeline's activation track with a stable identifier.
class ActivationTrackWithIdentifier : public Engine::ActivationTrack, public ITimelineTrackWithIdentifier {
public:
    ENGINE_CLASS(ActivationTrackWithIdentifier, ActivationTrack)

    std::string TrackId() const override { return _trackId.ToString(); }
    void SetTrackId(std::string id) { _trackId = SerializableGuid(std::move(id)); }

    // The track's fields and `_trackId`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    SerializableGuid _trackId;
};

}  // namespace Tundralis::Gameplay
