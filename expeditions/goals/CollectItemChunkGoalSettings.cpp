/*
 * Reads the base goal fields, then the item id and the spawn point; a missing point gives a
 * default id instead of parsing absent text.
 */
#include "expeditions/goals/CollectItemChunkGoalSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/requirements/ItemPairFields.h"

namespace Tundralis::Gameplay {

void CollectItemChunkGoalSettings::ReadFields(Engine::FieldReader& fields) {
    ChunkGoalSettings::ReadFields(fields);
    _itemId = Tasks::ItemPairFields::ReadItemId(fields, "_itemId");
    _pointId = fields.Has("_pointId") ? SerializableGuid(fields.String("_pointId")) : SerializableGuid();
}

}  // namespace Tundralis::Gameplay
