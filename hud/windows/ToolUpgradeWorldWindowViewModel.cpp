/*
 * Adapts the common workshop view model to tool benches: stopping is refused, hiding goes through
 * the UI facade, and a claim opens the upgraded panel for the bench's tool type.
 */
#include "hud/windows/ToolUpgradeWorldWindowViewModel.h"

#include <utility>

#include "crafting/Workshop.h"
#include "hud/windows/ToolUpgradeWorldWindow.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/core/Log.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::UI {

ToolUpgradeWorldWindowViewModel::ToolUpgradeWorldWindowViewModel(CraftWorldWindowCollaborators collaborators,
                                                                 Brask::UICore::UIModel* ui,
                                                                 ShowUpgradedPanel showUpgradedPanel)
    : CraftWorldWindowViewModelBase(std::move(collaborators)), _ui(ui), _showUpgradedPanel(std::move(showUpgradedPanel)) {
    // Called here rather than left to the base constructor, because this class's overrides and its
    // _ui and _showUpgradedPanel members are ready only now.
    Start();
}

// Logs the refusal and leaves the craft running.
void ToolUpgradeWorldWindowViewModel::HandleStopCraftButtonClick() { Engine::Log::Error(StopRefusedError); }

// The window is found by its owner, so nothing is hidden when the workshop has none or the UI is
// gone.
void ToolUpgradeWorldWindowViewModel::HideWindow() {
    Brask::UICore::UIModel* ui = _ui.Get();
    Workshop* workshop = GetWorkshop();
    Brask::UICore::UIOwner* owner = OwnerOf(workshop);
    if (ui != nullptr && owner != nullptr) ui->HideWorldWindow<ToolUpgradeWorldWindow>(owner);
}

void ToolUpgradeWorldWindowViewModel::OnClaimButtonClicked() {
    // The bench's kind, not the product's: the claim has already moved the next tool on (none after the last).
    if (!_showUpgradedPanel) return;
    const WorkshopId bench = GetWorkshopId();
    // The axe bench stands for the Main tool type; a bench of another kind opens no panel.
    if (bench == WorkshopId::Workbench_Shovel) _showUpgradedPanel(GatheringToolType::Shovel);
    else if (bench == WorkshopId::Workbench_Axe) _showUpgradedPanel(GatheringToolType::Main);
}

}  // namespace Tundralis::UI
