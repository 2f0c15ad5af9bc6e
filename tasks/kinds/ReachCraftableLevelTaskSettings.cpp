/*
 * Ties the settings to ReachCraftableLevelTask by type index and fills them from the asset's
 * fields.
 */
#include "tasks/kinds/ReachCraftableLevelTaskSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/core/EnumFields.h"
#include "tasks/kinds/ReachCraftableLevelTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index ReachCraftableLevelTaskSettings::TaskType() const { return typeid(ReachCraftableLevelTask); }

// The base reads its own fields first. Each enum read passes the same value the header gives that
// member as its initialiser, so keep the two in step.
void ReachCraftableLevelTaskSettings::ReadFields(Engine::FieldReader& fields) {
    TaskSettings::ReadFields(fields);
    _requiredValue = fields.Int("_requiredValue");
    _itemId = EnumFields::Read(fields, "_itemId", Tundralis::ItemId::Undefined);
    _crafterId = EnumFields::Read(fields, "_crafterId", Tundralis::CrafterId::Unassigned);
    _workshopId = EnumFields::Read(fields, "_workshopId", Tundralis::WorkshopId::None);
}

}  // namespace Tundralis::Gameplay::Tasks
