#include "tasks/kinds/UnfinishableTaskSettings.h"

#include "tasks/kinds/UnfinishableTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index UnfinishableTaskSettings::TaskType() const { return typeid(UnfinishableTask); }

}  // namespace Tundralis::Gameplay::Tasks
