/*
 * Adds an identifier to a track class by inheriting from both that class and the interface, which
 * lets a lookup cast from track to interface and back.
 */
#pragma once

#include <string>

#include "framework/SerializableGuid.h"
#include "platform/core/FieldReader.h"
#include "world/cinematics/CinematicGuidField.h"
#include "world/cinematics/ITimelineTrackWithIdentifier.h"

namespace Tundralis::Gameplay {

// A timeline track kind given a stable identifier (`_trackId`, a GUID).
template <typename TrackKind>
class TrackWithIdentifier : public TrackKind, public ITimelineTrackWithIdentifier {
public:
    std::string TrackId() const override { return _trackId.ToString(); }
    void SetTrackId(std::string id) { _trackId = SerializableGuid(std::move(id)); }

    void ReadFields(Engine::FieldReader& fields) override {
        // The track kind's own fields are read here; without this call the override would leave
        // them unread.
        TrackKind::ReadFields(fields);
        _trackId = ReadGuidField(fields, "_trackId");
    }

private:
    SerializableGuid _trackId;
};

}  // namespace Tundralis::Gameplay
