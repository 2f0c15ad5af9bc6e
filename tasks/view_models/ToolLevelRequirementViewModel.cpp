/*
 * Turns one required tool into an icon, a level text and a checkmark. Icon and text are fixed at
 * construction; the checkmark is worked out anew from the held tool at the start and on each tool
 * change.
 */
#include "tasks/view_models/ToolLevelRequirementViewModel.h"

#include "crafting/views/IHeldToolsSource.h"
#include "framework/TextFormat.h"
#include "items/catalogue/GatheringToolItemSettings.h"

namespace Tundralis::UI::Tasks {

ToolLevelRequirementViewModel::ToolLevelRequirementViewModel(Gameplay::IHeldToolsSource* characterGatheringModel,
                                                             const GatheringToolItemSettings& requiredToolSettings)
    : _characterGatheringModel(characterGatheringModel),
      _requiredTool(requiredToolSettings),
      _toolIcon(requiredToolSettings.Icon()),
      _requirementText(Brask::TextFormat::Format("lvl {0}", requiredToolSettings.Level())) {
    if (_characterGatheringModel != nullptr)
        _toolChanged = Engine::Subscription(_characterGatheringModel->AnyToolChangedEvent(),
                                            [this](Gameplay::IGatheringTool*) { Refresh(); });
    // The subscription reports later changes only, so the starting state is set here. Without a
    // model this is the one refresh, with the held level at 0.
    Refresh();
}

void ToolLevelRequirementViewModel::Refresh() {
    const GatheringToolItemSettings* held =
        _characterGatheringModel != nullptr ? _characterGatheringModel->HeldToolSettings(_requiredTool.Type()) : nullptr;
    const int level = held != nullptr ? held->Level() : 0;
    // For a required level 3, a held 3 or 4 shows the checkmark and a held 2 does not.
    _isCheckmarkVisible.SetValue(level >= _requiredTool.Level());
}

}  // namespace Tundralis::UI::Tasks
