#include "tasks/kinds/UnfinishableTask.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index UnfinishableTask::ViewModelType() const {
    // The HUD's task view models are not part of the game yet.
    return typeid(void);
}

std::string UnfinishableTask::GetLogString() const {
    StringBuilder = "UnfinishableTask: ";
    StringBuilder += Description();
    return StringBuilder;
}

}  // namespace Tundralis::Gameplay::Tasks
