/*
 * Reads the focus goal's own fields after the base ones; without a target key the id is reset to a
 * default one.
 */
#include "expeditions/goals/FocusToChunkGoalSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void FocusToChunkGoalSettings::ReadFields(Engine::FieldReader& fields) {
    ChunkGoalSettings::ReadFields(fields);
    _targetGuid = fields.Has("_targetGuid") ? SerializableGuid(fields.String("_targetGuid")) : SerializableGuid();
    _focusTime = fields.Float("_focusTime");
}

}  // namespace Tundralis::Gameplay
