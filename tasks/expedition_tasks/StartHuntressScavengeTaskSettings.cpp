/*
 * Names StartHuntressScavengeTask as the task for these settings and reads the scavenge event
 * asset it works on.
 */
#include "tasks/expedition_tasks/StartHuntressScavengeTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/expedition_tasks/IHuntressScavengeEvent.h"
#include "tasks/expedition_tasks/StartHuntressScavengeTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index StartHuntressScavengeTaskSettings::TaskType() const { return typeid(StartHuntressScavengeTask); }

void StartHuntressScavengeTaskSettings::ReadFields(Engine::FieldReader& fields) {
    // The base reads its own fields first, then the event is added. While the event is null, the
    // task reports itself as not completed.
    LootDeliveryTaskSettings::ReadFields(fields);
    ReadAsset(fields, "_scavengeEvent", _scavengeEvent);
}

}  // namespace Tundralis::Gameplay::Tasks
