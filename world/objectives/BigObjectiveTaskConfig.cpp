/*
 * Reads one range of story tasks and tests whether a task index falls in it. The ends are kept as
 * keys and looked up in the given list on each Contains call, so no stored index can go stale.
 */
#include "world/objectives/BigObjectiveTaskConfig.h"

#include "platform/core/FieldReader.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay {

void BigObjectiveTaskConfig::ReadFields(const Engine::FieldReader& fields) {
    _taskToEnd = fields.String("_taskToEnd");
    _taskToStartShowWindow = fields.String("_taskToStartShowWindow");
    _windowOffset = fields.Vec3("_windowOffset");
    _overrideIcon = fields.String("_overrideIcon");
    _overrideText = fields.String("_overrideText");
    _overrideTitleText = fields.String("_overrideTitleText");
    _taskIconScale = fields.Float("_taskIconScale");
}

int BigObjectiveTaskConfig::IndexOf(const std::vector<const Tasks::TaskSettings*>& tasks, const std::string& key) {
    if (key.empty()) return -1;
    // Null entries are skipped but still count towards the index; the first match wins.
    for (size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i] != nullptr && (tasks[i]->Guid() == key || tasks[i]->GetName() == key)) return static_cast<int>(i);
    return -1;
}

bool BigObjectiveTaskConfig::Contains(const std::vector<const Tasks::TaskSettings*>& tasks, int currentIndex) const {
    const int start = IndexOf(tasks, _taskToStartShowWindow);
    const int end = IndexOf(tasks, _taskToEnd);
    // With start at 2 and end at 5, index 5 matches and 6 does not. An unknown start gives -1, so
    // index 0 matches as well.
    return start <= currentIndex && currentIndex <= end;
}

}  // namespace Tundralis::Gameplay
