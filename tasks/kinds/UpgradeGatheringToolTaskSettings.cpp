#include "tasks/kinds/UpgradeGatheringToolTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/core/EnumFields.h"
#include "tasks/kinds/UpgradeGatheringToolTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index UpgradeGatheringToolTaskSettings::TaskType() const { return typeid(UpgradeGatheringToolTask); }

void UpgradeGatheringToolTaskSettings::ReadFields(Engine::FieldReader& fields) {
    TaskSettings::ReadFields(fields);
    _tool = EnumFields::Read(fields, "_tool", ItemId::Undefined);
}

}  // namespace Tundralis::Gameplay::Tasks
