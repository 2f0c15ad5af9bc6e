/*
 * Fills the settings from a task asset, base fields first and then the progressable and its target
 * level, and ties them to the task class that runs them.
 */
#include "tasks/kinds/UpgradeProgressableTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/core/EnumFields.h"
#include "tasks/kinds/ProgressableId.h"
#include "tasks/kinds/UpgradeProgressableTask.h"

namespace Tundralis::Gameplay::Tasks {

// The typeid needs the complete task class, whose header includes this settings header, so the
// body stays out of line here.
std::type_index UpgradeProgressableTaskSettings::TaskType() const { return typeid(UpgradeProgressableTask); }

void UpgradeProgressableTaskSettings::ReadFields(Engine::FieldReader& fields) {
    TaskSettings::ReadFields(fields);
    _progressableId = EnumFields::Read(fields, "_progressableId", Tundralis::ProgressableId{});
    _level = fields.Int("_level");
}

}  // namespace Tundralis::Gameplay::Tasks
