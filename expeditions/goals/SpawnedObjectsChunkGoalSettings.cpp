/*
 * Fills the goal's settings from the asset's fields: the base class reads its part first, then the
 * three spawn values follow.
 */
#include "expeditions/goals/SpawnedObjectsChunkGoalSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void SpawnedObjectsChunkGoalSettings::ReadFields(Engine::FieldReader& fields) {
    ChunkGoalSettings::ReadFields(fields);
    _objectType = fields.String("_objectType");
    _spawnParams = fields.Strings("_spawnParams");
    _objectCount = fields.Int("_objectCount");
}

}  // namespace Tundralis::Gameplay
