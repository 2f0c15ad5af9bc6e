#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "upgrades/weapontrader/IWeaponTraderWindowItemViewModel.h"
#include "upgrades/weapontrader/WeaponTraderContext.h"

namespace Tundralis::UI {

// One weapon-trader offer. Its product cell shows the weapon at its starting
// level and power (a new weapon) or the owned piece at its current level with
// the gain the claim adds (an upgrade); without either it has no product and
// the window hides it. Start opens get-more while anything is short, else
// crafts with the "WeaponTrader" tag; a special offer is bought in the store
// instead and brings its bonus items. The window's state and timer drive it.
class WeaponTraderWindowItemViewModel final : public IWeaponTraderWindowItemViewModel {
public:
    static constexpr const char* GetMorePlacement = "rew_GetRes_Craft_Popup";
    static constexpr const char* Source = "WeaponTrader";
    static constexpr int MaxBonusFlyingIcons = 10;
    // Told the workshop after a claim or a special purchase went through; it may outlive the row.
    using CraftClaimed = std::function<void(Tundralis::WorkshopId)>;

    WeaponTraderWindowItemViewModel(const WeaponTraderContext& context, CraftClaimed craftClaimed, Tundralis::WorkshopId workshop,
                                    const EquipmentItemCraftSettings* craftSettings, bool isLocked, bool isMaxLevelReached,
                                    bool showUpgradeArrow, bool showNewUpgradeNotification, const std::string& defaultButtonName);
    ~WeaponTraderWindowItemViewModel() override { Dispose(); }

    std::shared_ptr<ICraftItemViewModel> ResultingItemViewModel() const override { return _resultingItemViewModel; }
    const Cells& RequiredItemsViewModels() const override { return _requiredItemsViewModels; }
    bool IsLocked() const override { return _isLocked; }
    Property<TraderWindowItemState>* CurrentState() override { return &_currentState; }
    Property<float>* Progress() override { return &_progress; }
    Property<std::string>* TimeLeft() override { return &_timeLeft; }
    void HandleStartButtonClick() override;
    void HandleSkipButtonClick() override;
    void HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon, IResourcesFlightDestination* resourcesFlightDestination) override;

    const std::string& TradeButtonText() const override { return _tradeButtonText; }
    bool IsSpecialOffer() const override { return _isSpecialOffer; }
    Property<bool>* ShowUpgradeArrow() override { return &_showUpgradeArrow; }
    Property<bool>* ShowNewUpgradeNotification() override { return &_showNewUpgradeNotification; }
    Property<bool>* IsMaxLevelReached() override { return &_isMaxLevelReached; }
    Tundralis::WorkshopId WorkshopId() const override { return _workshopId; }
    const EquipmentItemCraftSettings* CraftSettings() const override { return _craftSettings; }
    const BonusCells& BonusItemsViewModels() const override { return _bonusItemsViewModels; }
    void HandleSpecialPurchase(Engine::RectTransform* claimedItemIcon, IResourcesFlightDestination* resourcesFlightDestination,
                               const std::vector<Engine::RectTransform*>& bonusItemsViews) override;
    void SetState(TraderWindowItemState state) override { _currentState.SetValue(state); }
    void UpdateProgress(float progress, const std::string& timeLeft) override;
    void Dispose() override;

private:
    void BuildResultingItem();

    WeaponTraderContext _c;
    CraftClaimed _craftClaimed;
    Tundralis::WorkshopId _workshopId;
    const EquipmentItemCraftSettings* _craftSettings;
    bool _isLocked;
    bool _isSpecialOffer = false;
    bool _disposed = false;
    std::string _tradeButtonText;
    std::shared_ptr<ICraftItemViewModel> _resultingItemViewModel;
    Cells _requiredItemsViewModels;
    BonusCells _bonusItemsViewModels;
    Brask::Reactive::ReactiveProperty<TraderWindowItemState> _currentState{TraderWindowItemState::Idle};
    Brask::Reactive::ReactiveProperty<float> _progress;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeft;
    Brask::Reactive::ReactiveProperty<bool> _showUpgradeArrow;
    Brask::Reactive::ReactiveProperty<bool> _showNewUpgradeNotification;
    Brask::Reactive::ReactiveProperty<bool> _isMaxLevelReached;
};

}  // namespace Tundralis::UI
