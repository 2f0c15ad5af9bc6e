/*
 * Reads the goal's interaction id after the base settings; a missing field resets it to a default
 * id.
 */
#include "expeditions/goals/NPCInteractionGoalSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void NPCInteractionGoalSettings::ReadFields(Engine::FieldReader& fields) {
    ChunkGoalSettings::ReadFields(fields);
    _interactionGuid = fields.Has("_interactionGuid") ? SerializableGuid(fields.String("_interactionGuid")) : SerializableGuid();
}

}  // namespace Tundralis::Gameplay
