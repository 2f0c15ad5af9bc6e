/*
 * Reads the stock animation track's fields, then _trackId through ReadGuidField, so text that is
 * no GUID fails the read.
 */
#include "world/cinematics/AnimationTrackWithIdentifier.h"

#include "platform/core/FieldReader.h"
#include "world/cinematics/CinematicGuidField.h"

namespace Tundralis::Gameplay {

void AnimationTrackWithIdentifier::ReadFields(Engine::FieldReader& fields) {
    AnimationTrack::ReadFields(fields);
    _trackId = ReadGuidField(fields, "_trackId");
}

}  // namespace Tundralis::Gameplay
