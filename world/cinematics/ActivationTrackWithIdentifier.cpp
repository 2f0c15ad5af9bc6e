/*
 * Reads the stock activation track's fields, then _trackId through ReadGuidField, so text that is
 * no GUID fails the read.
 */
#include "world/cinematics/ActivationTrackWithIdentifier.h"

#include "platform/core/FieldReader.h"
#include "world/cinematics/CinematicGuidField.h"

namespace Tundralis::Gameplay {

void ActivationTrackWithIdentifier::ReadFields(Engine::FieldReader& fields) {
    ActivationTrack::ReadFields(fields);
    _trackId = ReadGuidField(fields, "_trackId");
}

}  // namespace Tundralis::Gameplay
