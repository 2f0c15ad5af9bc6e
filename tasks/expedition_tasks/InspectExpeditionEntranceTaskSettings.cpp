/*
 * Ties these settings to their task class and reads the window-close channel on top of the stage
 * fields.
 */
#include "tasks/expedition_tasks/InspectExpeditionEntranceTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/expedition_tasks/GuidFields.h"
#include "tasks/expedition_tasks/InspectExpeditionEntranceTask.h"
#include "tasks/IExpeditionRequirement.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index InspectExpeditionEntranceTaskSettings::TaskType() const { return typeid(InspectExpeditionEntranceTask); }

// The base call fills the inherited fields, among them the expedition and segment ids that the
// task matches events against.
void InspectExpeditionEntranceTaskSettings::ReadFields(Engine::FieldReader& fields) {
    ExpeditionStageTaskSettings::ReadFields(fields);
    ReadAsset(fields, "_expeditionWindowCloseChannel", _expeditionWindowCloseChannel);
}

}  // namespace Tundralis::Gameplay::Tasks
