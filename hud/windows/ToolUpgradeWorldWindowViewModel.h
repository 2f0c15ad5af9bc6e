#pragma once

#include <functional>

#include "hud/windows/CraftWorldWindowViewModelBase.h"
#include "items/GatheringToolType.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis::UI {

// A tool workbench's window: the workshop window with the next tool as its
// product. No advert resource is offered while everything is held, the craft
// cannot be stopped, and leaving an idle bench hides whichever tool window
// it shows.
class ToolUpgradeWorldWindowViewModel final : public CraftWorldWindowViewModelBase {
public:
    static constexpr const char* AdPlacement = "rew_GetRes_ToolUpgrade";
    static constexpr const char* PopupAdPlacement = "rew_GetRes_ToolUpgrade_Popup";
    static constexpr const char* StopRefusedError = "Crafting of tools cannot be stopped!";

    // The upgraded panel, shown after a tool is claimed (null until its window is built).
    using ShowUpgradedPanel = std::function<void(GatheringToolType)>;

    ToolUpgradeWorldWindowViewModel(CraftWorldWindowCollaborators collaborators, Brask::UICore::UIModel* ui,
                                    ShowUpgradedPanel showUpgradedPanel = nullptr);

    void HandleStopCraftButtonClick() override;

protected:
    std::string GetAdditionalItemsAdPlacement() const override { return AdPlacement; }
    std::string GetAdditionalItemsPopupAdPlacement() const override { return PopupAdPlacement; }
    void HideWindow() override;
    bool GiveResourcesForAdIfRequirementFulfilled() const override { return false; }
    void OnClaimButtonClicked() override;

private:
    Engine::Ref<Brask::UICore::UIModel> _ui;
    ShowUpgradedPanel _showUpgradedPanel;
};

}  // namespace Tundralis::UI
