#pragma once

#include <memory>

#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "upgrades/windows/IUpgradeObjectGoWindowViewModel.h"

namespace Tundralis {

class TimerProgressViewModel;

// What the upgrade window's view models of an upgradable object and of a
// timed state-changeable object share: the sections and flags the window
// binds, the sections made for the state shown (disposed when the next state
// is shown and on dispose), whether the player stands at the object and
// whether the window is on screen. Each derived model decides which state it
// shows and builds that state's sections.
class UpgradeObjectGoWindowViewModelBase : public IUpgradeObjectGoWindowViewModel {
public:
    static constexpr const char* GetMorePlacement = "rew_GetRes_ObjectUpgrade_Popup";

    UpgradeObjectGoWindowViewModelBase(const UpgradeObjectGoWindowViewModelBase&) = delete;
    UpgradeObjectGoWindowViewModelBase& operator=(const UpgradeObjectGoWindowViewModelBase&) = delete;

    Property<std::shared_ptr<IProgressViewModel>>* UpgradingProgressViewModel() final { return &_upgradingProgressViewModel; }
    Property<std::shared_ptr<ICompleteViewModel>>* CompleteViewModel() final { return &_completeViewModel; }
    Property<std::shared_ptr<IApplyItemsViewModel>>* ApplyItemsViewModel() final { return &_applyItemsViewModel; }
    Property<bool>* IsApplyItemsStateVisible() final { return &_isApplyItemsStateVisible; }
    Property<bool>* IsUpgradingStateVisible() final { return &_isUpgradingStateVisible; }
    Property<bool>* IsCompletedStateVisible() final { return &_isCompletedStateVisible; }
    Property<bool>* IsUpgradeButtonVisible() final { return &_isUpgradeButtonVisible; }
    Property<bool>* IsGetItemButtonVisible() final { return &_isGetItemButtonVisible; }
    Property<bool>* IsSkipUpgradeButtonVisible() final { return &_isSkipUpgradeButtonVisible; }
    Property<bool>* IsClaimButtonVisible() final { return &_isClaimButtonVisible; }
    Property<std::shared_ptr<IItemsForAdViewModel>>* ItemsForAdViewModel() final { return &_itemsForAdViewModel; }

    // Off screen nothing is rebuilt; back on screen the views are rebuilt at once.
    void HandleVisibilityChanged(bool isVisible) final;

    bool IsPlayerNearby() const { return _isPlayerNearby; }
    // The item the advert offer gives; Undefined when none.
    ItemId ItemsGivenForAd() const { return _itemsGivenForAd; }

protected:
    UpgradeObjectGoWindowViewModelBase() = default;
    ~UpgradeObjectGoWindowViewModelBase() override;

    // Rebuilds the views of the object's current state.
    virtual void RefreshViews() = 0;

    void SetButtons(bool upgrade, bool skip, bool claim);
    void SetStates(bool applyItems, bool upgrading, bool completed);
    void DisposeSections();
    void ShowApplyItems(std::shared_ptr<IApplyItemsViewModel> section);
    // The running timer's section, told whether the window is on screen.
    void ShowProgress(std::shared_ptr<TimerProgressViewModel> section);
    void ShowCompleted(std::shared_ptr<ICompleteViewModel> section);
    // The advert offer for `item` (none for Undefined) and the get-item button with it.
    void ShowItemsForAd(ItemId item, std::shared_ptr<IItemsForAdViewModel> offer);
    // True on the first call: marks the model disposed and drops `_alive`.
    bool BeginDispose();

    bool _isPlayerNearby = false;
    bool _isVisible = true;
    bool _disposed = false;
    // Dropped on dispose: a raise or a routine step that still reaches this afterwards does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

private:
    ItemId _itemsGivenForAd = ItemId::Undefined;
    std::shared_ptr<IApplyItemsViewModel> _applyItems;
    std::shared_ptr<IItemsForAdViewModel> _itemsForAd;
    std::shared_ptr<TimerProgressViewModel> _progress;

    Brask::Reactive::ReactiveProperty<std::shared_ptr<IApplyItemsViewModel>> _applyItemsViewModel;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<IProgressViewModel>> _upgradingProgressViewModel;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<ICompleteViewModel>> _completeViewModel;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<IItemsForAdViewModel>> _itemsForAdViewModel;
    Brask::Reactive::ReactiveProperty<bool> _isApplyItemsStateVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isUpgradingStateVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isCompletedStateVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isUpgradeButtonVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isGetItemButtonVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isSkipUpgradeButtonVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isClaimButtonVisible{false};
};

}  // namespace Tundralis
