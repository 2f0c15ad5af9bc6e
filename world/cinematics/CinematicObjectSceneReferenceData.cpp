/*
 * Reads one track binding: the track id is stored at once, the object reference is registered with
 * the reader.
 */
#include "world/cinematics/CinematicObjectSceneReferenceData.h"

#include "platform/core/FieldReader.h"
#include "world/cinematics/CinematicGuidField.h"

namespace Tundralis::Gameplay {

void CinematicObjectSceneReferenceData::ReadFields(const Engine::FieldReader& fields) {
    _trackId = ReadGuidField(fields, "_trackId");
    fields.Reference("_sceneReference", _sceneReference);
}

}  // namespace Tundralis::Gameplay
