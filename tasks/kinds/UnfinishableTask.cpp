#include "tasks/kinds/UnfinishableTask.h"

#include "tasks/view_models/UnfinishableTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index UnfinishableTask::ViewModelType() const {
    return typeid(UI::Tasks::UnfinishableTaskViewModel);
}

std::string UnfinishableTask::GetLogString() const {
    StringBuilder = "UnfinishableTask: ";
    StringBuilder += Description();
    return StringBuilder;
}

}  // namespace Tundralis::Gameplay::Tasks
