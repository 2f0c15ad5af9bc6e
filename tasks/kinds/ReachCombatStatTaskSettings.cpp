/*
 * Reads the combat-stat task's stat, required value and trader from the asset and links the
 * settings to their task class.
 */
#include "tasks/kinds/ReachCombatStatTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/core/EnumFields.h"
#include "tasks/kinds/ReachCombatStatTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index ReachCombatStatTaskSettings::TaskType() const { return typeid(ReachCombatStatTask); }

void ReachCombatStatTaskSettings::ReadFields(Engine::FieldReader& fields) {
    // This override replaces the base reader, so the shared task fields are read only through this
    // call.
    TaskSettings::ReadFields(fields);
    _combatStat = EnumFields::Read(fields, "_combatStat", Tundralis::CombatStat::None);
    _requiredValue = fields.Int("_requiredValue");
    _crafterId = EnumFields::Read(fields, "_crafterId", Tundralis::CrafterId::Unassigned);
}

}  // namespace Tundralis::Gameplay::Tasks
