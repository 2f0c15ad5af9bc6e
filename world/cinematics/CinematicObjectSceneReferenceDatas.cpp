/*
 * Fills a cinematic's id and track bindings, from ready values or from authored fields; either way
 * the earlier contents are replaced.
 */
#include "world/cinematics/CinematicObjectSceneReferenceDatas.h"

#include "platform/core/FieldReader.h"
#include "world/cinematics/CinematicGuidField.h"

namespace Tundralis::Gameplay {

void CinematicObjectSceneReferenceDatas::Setup(std::string cinematicId,
                                               std::vector<CinematicObjectSceneReferenceData> references) {
    _cinematicId = SerializableGuid(std::move(cinematicId));
    _references = std::move(references);
}

void CinematicObjectSceneReferenceDatas::ReadFields(Engine::FieldReader& fields) {
    _cinematicId = ReadGuidField(fields, "_cinematicId");
    // Sized before reading: the deferred references point into the entries.
    _references.assign(fields.ArraySize("_references"), CinematicObjectSceneReferenceData());
    // Each entry is read in place, so the list must not be resized or replaced, by Setup for
    // instance, until the scene's references resolve.
    for (size_t i = 0; i < _references.size(); ++i) _references[i].ReadFields(fields.Element("_references", i));
}

}  // namespace Tundralis::Gameplay
