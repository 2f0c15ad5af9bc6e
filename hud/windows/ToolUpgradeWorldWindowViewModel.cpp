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
    Start();
}

void ToolUpgradeWorldWindowViewModel::HandleStopCraftButtonClick() { Engine::Log::Error(StopRefusedError); }

void ToolUpgradeWorldWindowViewModel::HideWindow() {
    Brask::UICore::UIModel* ui = _ui.Get();
    Workshop* workshop = GetWorkshop();
    Brask::UICore::UIOwner* owner = OwnerOf(workshop);
    if (ui != nullptr && owner != nullptr) ui->HideWorldWindow<ToolUpgradeWorldWindow>(owner);
}

void ToolUpgradeWorldWindowViewModel::OnClaimButtonClicked() {
    const ItemsSettings* items = Collaborators().items;
    if (!_showUpgradedPanel || items == nullptr || ProductId() == ItemId::Undefined) return;
    if (const auto* tool = dynamic_cast<const GatheringToolItemSettings*>(items->Get(ProductId(), true)))
        _showUpgradedPanel(tool->Type());
}

}  // namespace Tundralis::UI
