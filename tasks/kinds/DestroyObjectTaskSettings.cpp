/*
 * Pairs the settings with DestroyObjectTask through its type index; the base class reads the
 * fields.
 */
#include "tasks/kinds/DestroyObjectTaskSettings.h"

#include "tasks/kinds/DestroyObjectTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index DestroyObjectTaskSettings::TaskType() const { return typeid(DestroyObjectTask); }

}  // namespace Tundralis::Gameplay::Tasks
