/*
 * Compares the player's tool of one type with the level a destroy task requires and publishes the
 * result as a flag. The constructor seeds the flag from the tool held now, then subscribes to tool
 * changes, whose handler recomputes it. The badge text and sprite are fixed at construction.
 */
#include "hud/windows/DestroyTaskGoWindowViewModel.h"

#include "framework/TextFormat.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/GatheringToolBase.h"
#include "player/gathering/IGatheringTool.h"

namespace Tundralis::UI {

DestroyTaskGoWindowViewModel::DestroyTaskGoWindowViewModel(Gameplay::CharacterGatheringModel& characterGatheringModel,
                                                           const GatheringToolItemSettings& requiredTool)
    : _requiredToolSprite(requiredTool.Icon()),
      _requiredToolLevel(requiredTool.Level()),
      _requiredToolType(requiredTool.Type()) {
    const Gameplay::GatheringToolBase* current = characterGatheringModel.GetGatheringTool(_requiredToolType);
    _currentToolLevel = current != nullptr ? current->Level() : 0;
    _requiredToolLevelText = Brask::TextFormat::Format(RequiredLevelFormat, _requiredToolLevel);
    // Strictly below: with level 3 required, a level 2 tool or no tool (0) raises the flag and a
    // level 3 tool clears it.
    _toggleRequiredToolLevel.SetValue(_currentToolLevel < _requiredToolLevel);
    _anyToolChanged = Engine::Subscription(characterGatheringModel.AnyToolChanged,
                                           [this](Gameplay::IGatheringTool* tool) { OnAnyToolChanged(tool); });
}

void DestroyTaskGoWindowViewModel::OnAnyToolChanged(Gameplay::IGatheringTool* tool) {
    // Null and tools of other types leave the last known level and flag as they are.
    if (tool == nullptr || tool->Type() != _requiredToolType) return;
    _currentToolLevel = tool->Level();
    _toggleRequiredToolLevel.SetValue(_currentToolLevel < _requiredToolLevel);
}

}  // namespace Tundralis::UI
