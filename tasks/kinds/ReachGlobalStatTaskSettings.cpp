/*
 * Links the settings to ReachGlobalStatTask by type index and loads the stat, its target value and
 * the crafter whose offers are suggested.
 */
#include "tasks/kinds/ReachGlobalStatTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/core/EnumFields.h"
#include "tasks/kinds/ReachGlobalStatTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index ReachGlobalStatTaskSettings::TaskType() const { return typeid(ReachGlobalStatTask); }

// Base fields come first; the enum reads pass the header's initial values as their last argument.
void ReachGlobalStatTaskSettings::ReadFields(Engine::FieldReader& fields) {
    TaskSettings::ReadFields(fields);
    _globalStat = EnumFields::Read(fields, "_globalStat", Tundralis::GlobalStat::None);
    _requiredValue = fields.Int("_requiredValue");
    _crafterId = EnumFields::Read(fields, "_crafterId", Tundralis::CrafterId::Unassigned);
}

}  // namespace Tundralis::Gameplay::Tasks
