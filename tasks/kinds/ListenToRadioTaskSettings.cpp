/*
 * Links the listen-to-radio settings to their task class by returning that class's type.
 */
#include "tasks/kinds/ListenToRadioTaskSettings.h"

#include "tasks/kinds/ListenToRadioTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index ListenToRadioTaskSettings::TaskType() const { return typeid(ListenToRadioTask); }

}  // namespace Tundralis::Gameplay::Tasks
