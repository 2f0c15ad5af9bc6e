#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/character/InteractionWatch.h"
#include "upgrades/stateful/ItemsLeft.h"
#include "upgrades/stateful/StatefulObjectWindowContext.h"
#include "upgrades/windows/IUpgradeObjectGoWindowViewModel.h"

namespace Tundralis {

namespace Gameplay {
class IInteractable;
}

class StateChangeableObject;
class StatefullObjectApplyItemsViewModel;
class StatefullObjectItemsForAdViewModel;
class StatefullProgressWindowViewModel;

// The upgrade window of a timed state-changeable object, which loops once:
// put in every required item, start the timer, wait or skip, claim. State 0
// shows the hand-over, state 1 the running timer and, once the behaviour says
// the timer is done, the claim. Leaving the object in state 0, or an object
// in its last state, closes the window; otherwise it stays, without its
// buttons. Nothing is rebuilt while the window is off screen.
class StatefulOneTimeLoopObjectInteractWindowViewModel final : public IUpgradeObjectGoWindowViewModel {
public:
    static constexpr const char* GetMorePlacement = "rew_GetRes_ObjectUpgrade_Popup";
    static constexpr const char* StartSource = "UpgradeObject_";

    using Callback = std::function<void()>;

    StatefulOneTimeLoopObjectInteractWindowViewModel(const std::string& objectGuid, Callback onUpgradeActionStarted,
                                                     Callback onUpgradeProcessFinished, Callback onClaimUpgrade,
                                                     StatefulObjectWindowContext context);
    ~StatefulOneTimeLoopObjectInteractWindowViewModel() override { Dispose(); }
    StatefulOneTimeLoopObjectInteractWindowViewModel(const StatefulOneTimeLoopObjectInteractWindowViewModel&) = delete;
    StatefulOneTimeLoopObjectInteractWindowViewModel& operator=(const StatefulOneTimeLoopObjectInteractWindowViewModel&) = delete;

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
    // The start callback, the timer and the "craft_start" event; the done time is the object's own
    // (a restored window resumes the saved one).
    void StartUpgradingObject();
    void Dispose() override;

    // What the inventory lacks of one required item after what was put in.
    ItemsLeft CheckHasEnoughItems(ItemId item) const;
    bool IsPlayerNearby() const { return _isPlayerNearby; }
    bool IsTimerRunning() const { return _timerRoutine.IsRunning(); }
    // The item the advert offer gives; Undefined when none.
    ItemId ItemsGivenForAd() const { return _itemsGivenForAd; }

private:
    bool IsThisObject(Gameplay::IInteractable& interactable) const;
    void OnInteractionStarted(Gameplay::IInteractable& interactable);
    void OnInteractionEnded(Gameplay::IInteractable& interactable);
    void UpdateViews(int stateIndex);
    void UpdateViewsOfObject();
    void DisposeSections();
    bool CheckUpgradeButtonVisibility() const;
    bool HasEnoughItemsToApply() const;
    ItemId SelectResourceGivenForAd() const;
    void ShowGetMoreItemsWindow();
    void ShowSkipTimeWindow();
    bool TryHideWindow();
    void QueueStartEvent();
    Engine::Routine TimerRoutine(std::weak_ptr<bool> alive);

    std::string _objectGuid;
    Callback _onUpgradeActionStarted;
    Callback _onUpgradeProcessFinished;
    Callback _onClaimUpgrade;
    StatefulObjectWindowContext _c;
    Engine::Ref<StateChangeableObject> _changeableObject;
    ItemId _itemsGivenForAd = ItemId::Undefined;
    bool _isVisible = true;
    bool _isPlayerNearby = false;
    bool _disposed = false;
    Engine::RoutineHandle _timerRoutine;
    std::shared_ptr<StatefullObjectApplyItemsViewModel> _applyItems;
    std::shared_ptr<StatefullObjectItemsForAdViewModel> _itemsForAd;
    std::shared_ptr<StatefullProgressWindowViewModel> _progress;
    // Dropped on dispose: a raise or a routine step that still reaches this afterwards does nothing.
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

    Engine::Subscription _itemChanged;
    Gameplay::InteractionWatch _interactions;
};

}  // namespace Tundralis
