/*
 * Works out the header values once from a config and a task sequence, and returns them by value.
 * The last task of the config's range serves only as a fallback source.
 */
#include "hud/windows/BigObjectiveHeader.h"

#include "tasks/core/TaskSettings.h"
#include "world/objectives/BigObjectiveTaskConfig.h"

namespace Tundralis::UI {

BigObjectiveHeader BigObjectiveHeader::Of(const Gameplay::BigObjectiveTaskConfig& config,
                                          const std::vector<const Gameplay::Tasks::TaskSettings*>& tasks) {
    BigObjectiveHeader header;
    const int end = Gameplay::BigObjectiveTaskConfig::IndexOf(tasks, config.TaskToEnd());
    // A negative index means the end task is not in the sequence; the fallbacks below then give
    // empty strings.
    const Gameplay::Tasks::TaskSettings* taskToEnd = end >= 0 ? tasks[static_cast<size_t>(end)] : nullptr;
    // Text and icon fall back separately: a config with an override text but no override icon
    // shows that text beside the task's own icon.
    header.description = !config.OverrideText().empty() ? config.OverrideText()
                         : taskToEnd != nullptr          ? taskToEnd->Description()
                                                         : std::string();
    header.icon = !config.OverrideIcon().empty() ? config.OverrideIcon()
                  : taskToEnd != nullptr         ? taskToEnd->MainIcon()
                                                 : std::string();
    header.title = config.OverrideTitleText();
    header.offset = config.WindowOffset();
    header.iconScale = config.TaskIconScale();
    return header;
}

}  // namespace Tundralis::UI
