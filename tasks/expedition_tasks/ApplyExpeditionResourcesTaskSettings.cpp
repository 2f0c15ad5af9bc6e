/*
 * Ties these settings to ApplyExpeditionResourceTask and reads the id of the requirement which
 * that task looks up in its segment.
 */
#include "tasks/expedition_tasks/ApplyExpeditionResourcesTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/expedition_tasks/ApplyExpeditionResourceTask.h"
#include "tasks/expedition_tasks/GuidFields.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index ApplyExpeditionResourcesTaskSettings::TaskType() const { return typeid(ApplyExpeditionResourceTask); }

void ApplyExpeditionResourcesTaskSettings::ReadFields(Engine::FieldReader& fields) {
    // The base reads its own fields here; this override would otherwise replace that reading and
    // leave them unread.
    ExpeditionStageTaskSettings::ReadFields(fields);
    _resourceRequirementIdToTrack = ReadGuidField(fields, "_resourceRequirementIdToTrack");
}

}  // namespace Tundralis::Gameplay::Tasks
