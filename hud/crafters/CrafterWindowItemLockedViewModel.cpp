/*
 * Builds the lock text and icon name in the constructor and keeps them as own strings.
 */
#include "hud/crafters/CrafterWindowItemLockedViewModel.h"

#include "items/catalogue/ItemSettings.h"
#include "tasks/core/TaskSettings.h"
#include "world/objectives/BigObjectiveTaskConfig.h"

namespace Tundralis::UI {

CrafterWindowItemLockedViewModel::CrafterWindowItemLockedViewModel(
    const Gameplay::BigObjectiveTaskConfig& config, const std::vector<const Gameplay::Tasks::TaskSettings*>& tasks,
    const ItemSettings& item)
    : _itemSprite(item.Icon()) {
    if (!config.OverrideText().empty()) {
        _lockReasonText = config.OverrideText();
        return;
    }
    // A negative index means no match and is tested before the cast, which would turn -1 into a
    // huge index.
    const int index = Gameplay::BigObjectiveTaskConfig::IndexOf(tasks, config.TaskToEnd());
    const Gameplay::Tasks::TaskSettings* task = index >= 0 ? tasks[static_cast<size_t>(index)] : nullptr;
    // "Build the mill" and "Plank" give "Build the mill to unlock Plank", with only the item name
    // coloured.
    _lockReasonText = (task != nullptr ? task->Description() : std::string()) + " to unlock <color=#0FEB7D>" +
                      item.NameSingular() + "</color>";
}

}  // namespace Tundralis::UI
