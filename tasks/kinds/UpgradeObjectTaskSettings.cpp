#include "tasks/kinds/UpgradeObjectTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/core/EnumFields.h"
#include "tasks/kinds/UpgradeObjectTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index UpgradeObjectTaskSettings::TaskType() const { return typeid(UpgradeObjectTask); }

void UpgradeObjectTaskSettings::ReadFields(Engine::FieldReader& fields) {
    TaskSettings::ReadFields(fields);
    _objectId = EnumFields::Read(fields, "_objectId", UpgradableObjectId::None);
    _level = fields.Int("_level");
    _makeTargetBlinkConstantly = fields.Bool("_makeTargetBlinkConstantly");
}

}  // namespace Tundralis::Gameplay::Tasks
