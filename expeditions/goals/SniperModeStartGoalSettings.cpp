/*
 * Reads the base settings, then the sniper position id; a missing field resets the id to a default
 * guid.
 */
#include "expeditions/goals/SniperModeStartGoalSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void SniperModeStartGoalSettings::ReadFields(Engine::FieldReader& fields) {
    ChunkGoalSettings::ReadFields(fields);
    _sniperPositionId = fields.Has("_sniperPositionId") ? SerializableGuid(fields.String("_sniperPositionId")) : SerializableGuid();
}

}  // namespace Tundralis::Gameplay
