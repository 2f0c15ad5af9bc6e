/*
 * Reads the base task's fields first, then the preload flag, which falls back to false, and the
 * two GUIDs, where malformed text fails the asset.
 */
#include "tasks/expedition_tasks/ExpeditionStageTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/expedition_tasks/GuidFields.h"

namespace Tundralis::Gameplay::Tasks {

void ExpeditionStageTaskSettings::ReadFields(Engine::FieldReader& fields) {
    TaskSettings::ReadFields(fields);
    _preloadData = fields.Bool("_preloadData", false);
    _expeditionId = ReadGuidField(fields, "_expeditionId");
    _segmentId = ReadGuidField(fields, "_segmentId");
}

}  // namespace Tundralis::Gameplay::Tasks
