#pragma once

#include <memory>

#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/character/InteractionWatch.h"
#include "upgrades/windows/IUpgradeObjectGoWindowViewModel.h"
#include "upgrades/UpgradableObjectId.h"
#include "upgrades/UpgradableObjectState.h"
#include "upgrades/windows/UpgradeObjectWindowContext.h"

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {

namespace Gameplay {
class IInteractable;
}

class ApplyItemsViewModel;
class ItemsForAdViewModel;
class ObjectUpgradeProgressViewModel;
class UpgradableObject;
class UpgradableObjectData;

// The upgrade window of an upgradable object: the section of its state (the
// items to hand over, the running upgrade, the finished upgrade; none at the
// maximum level) and the buttons that go with the state and with the player
// standing at the object. Leaving an object that waits for items, or is at its
// maximum level, closes the window; a running or finished upgrade keeps it
// without its buttons. Nothing is rebuilt while the window is off screen.
class UpgradeObjectGoWindowViewModel final : public IUpgradeObjectGoWindowViewModel {
public:
    static constexpr const char* GetMorePlacement = "rew_GetRes_ObjectUpgrade_Popup";

    UpgradeObjectGoWindowViewModel(UpgradableObject& object, UpgradeObjectWindowContext context);
    ~UpgradeObjectGoWindowViewModel() override { Dispose(); }

    Property<std::shared_ptr<IProgressViewModel>>* UpgradingProgressViewModel() override { return &_upgradingProgressViewModel; }
    Property<std::shared_ptr<ICompleteViewModel>>* CompleteViewModel() override { return &_completeViewModel; }
    Property<std::shared_ptr<IApplyItemsViewModel>>* ApplyItemsViewModel() override { return &_applyItemsViewModel; }
    Property<bool>* IsApplyItemsStateVisible() override { return &_isApplyItemsStateVisible; }
    Property<bool>* IsUpgradingStateVisible() override { return &_isUpgradingStateVisible; }
    Property<bool>* IsCompletedStateVisible() override { return &_isCompletedStateVisible; }
    Property<bool>* IsUpgradeButtonVisible() override { return &_isUpgradeButtonVisible; }
    Property<bool>* IsGetItemButtonVisible() override { return &_isGetItemButtonVisible; }
    Property<bool>* IsSkipUpgradeButtonVisible() override { return &_isSkipUpgradeButtonVisible; }
    Property<bool>* IsClaimButtonVisible() override { return &_isClaimButtonVisible; }
    Property<std::shared_ptr<IItemsForAdViewModel>>* ItemsForAdViewModel() override { return &_itemsForAdViewModel; }

    void HandleUpgradeButtonClick() override;
    void HandleClaimButtonClick() override;
    void HandleVisibilityChanged(bool isVisible) override;
    void HandleSkipTimeButtonClick() override;
    void Dispose() override;

    bool IsPlayerNearby() const { return _isPlayerNearby; }
    // The object's authored UI owner, else the one on its own object; null without either.
    static Brask::UICore::UIOwner* OwnerOf(UpgradableObject& object);
    // The item the advert offer gives; Undefined when none.
    ItemId ItemsGivenForAd() const { return _itemsGivenForAd; }

private:
    UpgradableObjectData* Data() const;
    bool IsThisObject(Gameplay::IInteractable& interactable) const;
    void OnInteractionStarted(Gameplay::IInteractable& interactable);
    void OnInteractionEnded(Gameplay::IInteractable& interactable);
    void UpdateViews(UpgradableObjectState state);
    void DisposeSections();
    bool CheckUpgradeButton(const UpgradableObjectData& data) const;
    ItemId SelectItemGivenForAd(const UpgradableObjectData& data) const;

    Engine::Ref<UpgradableObject> _object;
    UpgradableObjectId _id;
    UpgradeObjectWindowContext _c;
    bool _isPlayerNearby = false;
    bool _isVisible = true;
    bool _disposed = false;
    ItemId _itemsGivenForAd = ItemId::Undefined;
    std::shared_ptr<Tundralis::ApplyItemsViewModel> _applyItems;
    std::shared_ptr<Tundralis::ItemsForAdViewModel> _itemsForAd;
    std::shared_ptr<ObjectUpgradeProgressViewModel> _progress;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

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

    Engine::Subscription _stateChanged;
    Engine::Subscription _itemChanged;
    Gameplay::InteractionWatch _interactions;
};

}  // namespace Tundralis
