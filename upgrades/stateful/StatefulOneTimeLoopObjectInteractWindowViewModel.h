#pragma once

#include <functional>
#include <memory>
#include <string>

#include "items/ItemId.h"
#include "items/inventory/ResourceMovementSource.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/character/InteractionWatch.h"
#include "upgrades/stateful/ItemsLeft.h"
#include "upgrades/stateful/StatefulObjectWindowContext.h"
#include "upgrades/windows/UpgradeObjectGoWindowViewModelBase.h"

namespace Tundralis {

namespace Gameplay {
class IInteractable;
}

class StateChangeableObject;

// The upgrade window of a timed state-changeable object, which loops once:
// put in every required item, start the timer, wait or skip, claim. State 0
// shows the hand-over, state 1 the running timer and, once the behaviour says
// the timer is done, the claim. Leaving the object in state 0, or an object
// in its last state, closes the window; otherwise it stays, without its
// buttons. Nothing is rebuilt while the window is off screen.
class StatefulOneTimeLoopObjectInteractWindowViewModel final : public UpgradeObjectGoWindowViewModelBase {
public:
    static constexpr const char* StartSource = ResourceMovementSource::UpgradeObject;

    using Callback = std::function<void()>;

    StatefulOneTimeLoopObjectInteractWindowViewModel(const std::string& objectGuid, Callback onUpgradeActionStarted,
                                                     Callback onUpgradeProcessFinished, Callback onClaimUpgrade,
                                                     StatefulObjectWindowContext context);
    ~StatefulOneTimeLoopObjectInteractWindowViewModel() override { Dispose(); }
    StatefulOneTimeLoopObjectInteractWindowViewModel(const StatefulOneTimeLoopObjectInteractWindowViewModel&) = delete;
    StatefulOneTimeLoopObjectInteractWindowViewModel& operator=(const StatefulOneTimeLoopObjectInteractWindowViewModel&) = delete;

    void HandleUpgradeButtonClick() override;
    void HandleClaimButtonClick() override;
    void HandleSkipTimeButtonClick() override;
    // The start callback, the timer and the "craft_start" event; the done time is the object's own
    // (a restored window resumes the saved one).
    void StartUpgradingObject();
    void Dispose() override;

    // What the inventory lacks of one required item after what was put in.
    ItemsLeft CheckHasEnoughItems(ItemId item) const;
    bool IsTimerRunning() const { return _timerRoutine.IsRunning(); }

private:
    void RefreshViews() override;
    bool IsThisObject(Gameplay::IInteractable& interactable) const;
    void OnInteractionStarted(Gameplay::IInteractable& interactable);
    void OnInteractionEnded(Gameplay::IInteractable& interactable);
    void UpdateViews(int stateIndex);
    void UpdateViewsOfObject();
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
    Engine::RoutineHandle _timerRoutine;

    Engine::Subscription _itemChanged;
    Gameplay::InteractionWatch _interactions;
};

}  // namespace Tundralis
