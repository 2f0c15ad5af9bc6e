/*
 * Answers completion and target questions by calling back into the task given to SetTask; until
 * then neither completion check passes.
 */
#include "tasks/core/DefaultTaskDataRelatedProvider.h"

#include "tasks/core/Task.h"

namespace Tundralis::Gameplay::Tasks {

bool DefaultTaskDataRelatedProvider::CheckCompletion() {
    if (_taskTocheck == nullptr) return false;
    // Follow-ups are asked first, which can walk a whole chain of tasks through
    // Task::CheckCompletion; the later conditions run only if that fails.
    return _taskTocheck->AreFollowUpTasksCompleted() || _taskTocheck->IsCompleted() ||
           _taskTocheck->AreAdditionalConditionsCompleted();
}

bool DefaultTaskDataRelatedProvider::CheckCompletionDisplayed() {
    if (_taskTocheck == nullptr) return false;
    return _taskTocheck->IsCompleted() || _taskTocheck->AreAdditionalConditionsCompleted();
}

std::optional<std::vector<ICameraFocusable*>> DefaultTaskDataRelatedProvider::GetTaskTarget() {
    if (_taskTocheck == nullptr) return std::nullopt;
    return _taskTocheck->ProvideCameraTarget();
}

bool DefaultTaskDataRelatedProvider::CanShowTarget() { return !CheckCompletionDisplayed(); }

}  // namespace Tundralis::Gameplay::Tasks
