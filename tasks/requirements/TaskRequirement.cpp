/*
 * Evaluates a requirement line before its sub-lines and raises the update event last, so listeners
 * see the whole tree settled.
 */
#include "tasks/requirements/TaskRequirement.h"

namespace Tundralis::Gameplay::Tasks {

TaskRequirement::~TaskRequirement() = default;

void TaskRequirement::UpdateRequirement() {
    _isCompleted.SetValue(CheckCompletion());
    // Must come before the forcing below, because a sub-line's own check can set it back to not
    // completed.
    for (const auto& sub : _subRequirements) sub->UpdateRequirement();
    // A line that is met needs none of its ingredients any more.
    if (_isCompleted.Value())
        for (const auto& sub : _subRequirements) sub->ForceComplete();
    _requirementUpdated.Raise();
}

void TaskRequirement::ForceComplete() {
    if (!_isCompleted.Value()) _isCompleted.SetValue(true);
}

void TaskRequirement::Dispose() {
    _models = nullptr;
    for (const auto& sub : _subRequirements) sub->Dispose();
    _subRequirements.clear();
    _requirementUpdated.Clear();
}

}  // namespace Tundralis::Gameplay::Tasks
