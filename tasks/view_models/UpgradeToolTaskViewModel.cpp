/*
 * Compares the level of the held tool with that of the tool the task results in, and shows the
 * outcome as a bar of a single step.
 */
#include "tasks/view_models/UpgradeToolTaskViewModel.h"

#include <algorithm>

#include "crafting/views/IHeldToolsSource.h"
#include "items/catalogue/GatheringToolItemSettings.h"

namespace Tundralis::UI::Tasks {

UpgradeToolTaskViewModel::UpgradeToolTaskViewModel(Gameplay::Tasks::UpgradeGatheringToolTask& task,
                                                   IModelsHolder& models)
    : TaskWithRequirementsViewModel(task, models) {
    TryUpdateProgress();
}

void UpgradeToolTaskViewModel::UpdateProgress() {
    const GatheringToolItemSettings* resultingTool = _task.ToolItem();
    // Without a resulting tool there is no target level, so the bar keeps its last state.
    if (resultingTool == nullptr) return;
    const GatheringToolItemSettings* held =
        _characterGatheringModel != nullptr ? _characterGatheringModel->HeldToolSettings(resultingTool->Type()) : nullptr;
    const int level = held != nullptr ? held->Level() : 0;
    // A tool past the target reads as reached.
    const int gap = std::max(0, resultingTool->Level() - level);
    const bool visible = gap < 2;
    _isProgressBarVisible.SetValue(visible);
    if (!visible) return;
    // The gap is 0 or 1 here. Target 4 with 3 held gives 0/1; with 4 or 5 held it gives 1/1.
    _progressText.SetValue(Ratio(1 - gap, 1));
    _progress.SetValue(static_cast<float>(1 - gap));
}

}  // namespace Tundralis::UI::Tasks
