#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "expeditions/ui/IExpeditionsNavigationWindowViewModel.h"
#include "items/ItemId.h"
#include "items/ItemTypeAmountPair.h"
#include "platform/core/Event.h"

namespace Brask::UICore {
class UIModel;
}
namespace Tundralis {
class IModelsHolder;
class InventoryModel;
}  // namespace Tundralis
namespace Tundralis::UI {
class IToastPresenter;
class UIFacadeModel;
}  // namespace Tundralis::UI

namespace Tundralis::Gameplay {

class ExpeditionNpcViewModel;
class ExpeditionRadarViewModel;
class ExpeditionSegmentInfoData;
class ExpeditionsControllerModel;

// The navigation window over the chosen segment: its requirement lines and
// rewards, the fuel price, and the start that pays the fuel and starts the
// segment, or offers what is missing, or points at the unmet lines.
class ExpeditionsNavigationWindowViewModel final : public IExpeditionsNavigationWindowViewModel {
public:
    static constexpr const char* AdPlacement = "rew_GetRes_Expedition_Popup";
    static constexpr const char* FuelSource = "ReservingExpeditionResources";
    static inline const char* const NoInfoMessage = "No info preloaded";
    static inline const char* const CompleteAllMessage = "Complete all requirements";
    static inline const char* const NoLineMessage = "[Expedition] no requirement line is set for {0}; the line is left out";

    ExpeditionsNavigationWindowViewModel(IModelsHolder& models, std::function<void()> onBeforeEnter);
    ~ExpeditionsNavigationWindowViewModel() override;

    IExpeditionRadarViewModel* RadarViewModel() override;
    const IExpeditionNpcViewModel* NpcViewModel() const override;
    const Requirements& RequirementLines() const override { return _requirements; }
    const Rewards& RewardItems() const override { return _rewards; }
    Brask::Reactive::ReactiveProperty<bool>& CanStartExpedition() override { return _canStartExpedition; }
    Brask::Reactive::ReactiveProperty<bool>& IsEnoughFuel() override { return _isEnoughFuel; }
    int ExpeditionNumber() const override { return _expeditionNumber; }
    const std::string& NpcToSave() const override { return _npcToSave; }
    int CostInFuel() const override;
    void HandleStartButtonClick() override;
    void HandleCloseButtonClick() override;

    bool CheckFuel() const;
    bool CheckRequirements() const;
    // False when the start may go ahead; otherwise the items to get (each the
    // total the inventory must hold) and the other unmet lines.
    bool CheckIfResourcesNeeded(std::vector<ItemTypeAmountPair>& requiredItems,
                                std::vector<IExpeditionRequirementItemViewModel*>& otherLines) const;
    bool IsAlreadyEntering() const { return _isAlreadyEntering; }

    // Disposes the lines with the window.
    void Dispose() override;

private:
    void LoadRequirements();
    // The expedition's number and the portrait of the NPC it rescues.
    void CheckExpeditionInfo();
    void OnInventoryChanged(ItemId item, int delta, const std::string& source);
    void OnRequirementItemChanged();
    void Refresh();

    IModelsHolder& _modelsHolder;
    Brask::UICore::UIModel* _uiModel = nullptr;
    UI::UIFacadeModel* _uiFacadeModel = nullptr;
    UI::IToastPresenter* _toasts = nullptr;
    InventoryModel* _inventoryModel = nullptr;
    ExpeditionsControllerModel* _expeditionsControllerModel = nullptr;
    std::unique_ptr<ExpeditionRadarViewModel> _expeditionRadarViewModel;
    std::unique_ptr<ExpeditionNpcViewModel> _expeditionNpcViewModel;
    Requirements _requirements;
    Rewards _rewards;
    std::vector<Engine::Subscription> _lineSubscriptions;
    Engine::Subscription _inventoryChanged;
    Brask::Reactive::ReactiveProperty<bool> _isEnoughFuel;
    Brask::Reactive::ReactiveProperty<bool> _canStartExpedition;
    int _expeditionNumber = 1;
    std::string _npcToSave;
    bool _isAlreadyEntering = false;
    bool _disposed = false;
    std::function<void()> _onBeforeEnter;
    const ExpeditionSegmentInfoData* _expeditionInfoData = nullptr;
};

}  // namespace Tundralis::Gameplay
