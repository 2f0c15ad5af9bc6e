#pragma once

#include <functional>
#include <memory>
#include <string>

#include "crafting/WorkshopId.h"
#include "hud/windows/CraftWorldWindowViewModelBase.h"
#include "platform/core/Object.h"

namespace Brask::UICore {
class UIModel;
class UIOwner;
}  // namespace Brask::UICore

namespace Tundralis {

class MultiCrafter;
class UpgradableItemCraftSettings;

// The thermo-suit station: a crafter NPC whose workshops are the suit's
// upgrades in turn. The window follows the first workshop not yet traded
// (none once all are: then it shows nothing more); its offer is the suit's
// next level, the claim trades the workshop, levels the suit up, moves on to
// the next upgrade and shows the upgraded panel. The rest (buttons, adverts,
// the running and finished panels) is the station window's.
class ThermoSuitWorldWindowViewModel final : public UI::CraftWorldWindowViewModelBase {
public:
    static constexpr const char* Source = "ThermoSuitUpgrade";
    static constexpr const char* AdPlacement = "rew_GetRes_ThermoSuitUpgrade";
    static constexpr const char* PopupAdPlacement = "rew_GetRes_ThermoSuitUpgrade_Popup";
    using ShowUpgradedPanel = std::function<void()>;

    // The collaborators' workshop and product are not read: the crafter's workshops stand for them.
    ThermoSuitWorldWindowViewModel(UI::CraftWorldWindowCollaborators collaborators, MultiCrafter& crafter,
                                   Brask::UICore::UIModel* ui, ShowUpgradedPanel showUpgradedPanel);

    // The first of the crafter's workshops not traded yet; None when all are (or the crafter is gone).
    WorkshopId GetWorkshopId() const override;
    void HandleClaimButtonClick() override;
    // The suit's upgrades cannot be stopped.
    void HandleStopCraftButtonClick() override {}

protected:
    std::string GetAdditionalItemsAdPlacement() const override { return AdPlacement; }
    std::string GetAdditionalItemsPopupAdPlacement() const override { return PopupAdPlacement; }
    void HideWindow() override;
    bool GiveResourcesForAdIfRequirementFulfilled() const override { return false; }
    Gameplay::IInteractable* Interactable() const override;
    bool IsThisStation(Gameplay::IInteractable& interactable) const override;
    ItemId ProductId() const override;
    const ItemCraftSettings* ProductRecipe() const override;
    float TotalDuration(const ICraftingItem& record) const override;
    std::shared_ptr<UI::IToolUpgradeAvailableViewModel> MakeUpgradeOffer() const override;
    void StartCraft() override;

private:
    const UpgradableItemCraftSettings* CurrentSettings() const;

    Engine::Ref<MultiCrafter> _crafter;
    Brask::UICore::UIModel* _ui;
    ShowUpgradedPanel _showUpgradedPanel;
};

}  // namespace Tundralis
