/*
 * Pairs the settings with DestructibleObjectGroupTask through its type index; the base class reads
 * the target fields.
 */
#include "tasks/kinds/DestructibleObjectGroupTaskSettings.h"

#include "tasks/kinds/DestructibleObjectGroupTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index DestructibleObjectGroupTaskSettings::TaskType() const { return typeid(DestructibleObjectGroupTask); }

}  // namespace Tundralis::Gameplay::Tasks
