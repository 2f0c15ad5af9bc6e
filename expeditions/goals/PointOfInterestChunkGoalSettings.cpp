/*
 * Reads the goal's point id after the base settings; a missing field resets it to a default id.
 */
#include "expeditions/goals/PointOfInterestChunkGoalSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void PointOfInterestChunkGoalSettings::ReadFields(Engine::FieldReader& fields) {
    ChunkGoalSettings::ReadFields(fields);
    _poiId = fields.Has("_poiId") ? SerializableGuid(fields.String("_poiId")) : SerializableGuid();
}

}  // namespace Tundralis::Gameplay
