/*
 * Links these settings to CraftItemTask and reads the workshop and the crafting check after the
 * base fields.
 */
#include "tasks/kinds/CraftItemTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/core/EnumFields.h"
#include "tasks/kinds/CraftItemTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index CraftItemTaskSettings::TaskType() const { return typeid(CraftItemTask); }

void CraftItemTaskSettings::ReadFields(Engine::FieldReader& fields) {
    TaskSettings::ReadFields(fields);
    // WorkshopId::None is passed as the default, the same value the member starts with.
    _workshop = EnumFields::Read(fields, "_workshop", WorkshopId::None);
    _checkIfEverCrafted = fields.Bool("_checkIfEverCrafted");
}

}  // namespace Tundralis::Gameplay::Tasks
