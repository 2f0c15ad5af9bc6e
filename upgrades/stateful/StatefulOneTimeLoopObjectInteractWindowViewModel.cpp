/*
 * Drives the upgrade window from three inputs: the object's state index, the behaviour's upgraded
 * flag and whether the player is near. Interaction events, inventory changes, button taps and the
 * timer routine all end in UpdateViews, which throws the sections away and rebuilds them from the
 * current values. A tap on the upgrade button starts the timer through StartUpgradingObject, and
 * the timer's end calls the finish callback, which opens the way to the claim. Callbacks can
 * destroy this view model, so code that runs after one checks the _alive token before touching
 * members.
 */
#include "upgrades/stateful/StatefulOneTimeLoopObjectInteractWindowViewModel.h"

#include <cmath>
#include <utility>
#include <vector>

#include "crafting/IInteractable.h"
#include "crafting/views/IExpeditionActivity.h"
#include "hud/IItemsForAd.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "scavenges/content/IStateChangeableObjectBehaviour.h"
#include "sdk/analytics/IUpgradeAnalytics.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/facade/UIModel.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/StatefullObjectData.h"
#include "upgrades/StatfullObjectCompletionTimeProvider.h"
#include "upgrades/stateful/StatefullObjectApplyItemsViewModel.h"
#include "upgrades/stateful/StatefullObjectItemsForAdViewModel.h"
#include "upgrades/stateful/StatefullObjectUpdateCompletedViewModel.h"
#include "upgrades/stateful/StatefullProgressWindowViewModel.h"
#include "upgrades/windows/UpgradeObjectGoWindow.h"

namespace Tundralis {

StatefulOneTimeLoopObjectInteractWindowViewModel::StatefulOneTimeLoopObjectInteractWindowViewModel(
    const std::string& objectGuid, Callback onUpgradeActionStarted, Callback onUpgradeProcessFinished,
    Callback onClaimUpgrade, StatefulObjectWindowContext context)
    : _objectGuid(objectGuid), _onUpgradeActionStarted(std::move(onUpgradeActionStarted)),
      _onUpgradeProcessFinished(std::move(onUpgradeProcessFinished)), _onClaimUpgrade(std::move(onClaimUpgrade)),
      _c(std::move(context)), _changeableObject(StatfullObjectCompletionTimeProvider::Find(objectGuid)) {
    // If the player is already interacting with the object, the start event came before this view
    // model existed, so it is replayed here to set _isPlayerNearby. Otherwise the views are drawn
    // as for an absent player.
    if (StateChangeableObject* object = _changeableObject.Get()) {
        if (Gameplay::InteractionWatch::IsUnder(_c.interaction, *object)) OnInteractionStarted(*object);
        else UpdateViews(object->CurrentStateIndex());
    }
    std::weak_ptr<bool> alive = _alive;
    if (_c.inventory != nullptr)
        _itemChanged = Engine::Subscription(_c.inventory->ItemChanged, [this, alive](ItemId, int, const std::string&) {
            // Inventory changes while the player is away are ignored; the next interaction start
            // redraws with the amounts held by then.
            if (!alive.expired() && _isPlayerNearby) UpdateViewsOfObject();
        });
    _interactions.Watch(_c.interaction, alive, this, &StatefulOneTimeLoopObjectInteractWindowViewModel::OnInteractionStarted,
                        &StatefulOneTimeLoopObjectInteractWindowViewModel::OnInteractionEnded);
}

bool StatefulOneTimeLoopObjectInteractWindowViewModel::IsThisObject(Gameplay::IInteractable& interactable) const {
    const auto* object = dynamic_cast<const StateChangeableObject*>(&interactable);
    // Matched by GUID text, since interaction events can concern other objects as well.
    return object != nullptr && object->GuidText() == _objectGuid;
}

void StatefulOneTimeLoopObjectInteractWindowViewModel::OnInteractionStarted(Gameplay::IInteractable& interactable) {
    if (!IsThisObject(interactable)) return;
    _isPlayerNearby = true;
    UpdateViewsOfObject();
}

void StatefulOneTimeLoopObjectInteractWindowViewModel::OnInteractionEnded(Gameplay::IInteractable& interactable) {
    if (!IsThisObject(interactable)) return;
    _isPlayerNearby = false;
    // If the window stays, the redraw removes the buttons that need the player nearby. After a
    // hide no member is touched.
    if (!TryHideWindow()) UpdateViewsOfObject();
}

// Returns true when the object calls for closing, even if there was no UI or owner to close the
// window with. A running or finished timer in state 1 keeps the window open unless that is the
// object's last state.
bool StatefulOneTimeLoopObjectInteractWindowViewModel::TryHideWindow() {
    StateChangeableObject* object = _changeableObject.Get();
    if (object == nullptr) return false;
    const bool waitsForItems = object->CurrentStateIndex() == 0 && !_isPlayerNearby;
    if (!waitsForItems && !object->MaxState()) return false;
    IStateChangeableObjectBehaviour* behaviour = object->StateChangeableObjectBehaviour();
    if (_c.ui != nullptr && behaviour != nullptr && behaviour->UIOwner() != nullptr)
        _c.ui->HideWorldWindow<UpgradeObjectGoWindow>(behaviour->UIOwner());
    return true;
}

void StatefulOneTimeLoopObjectInteractWindowViewModel::UpdateViewsOfObject() {
    if (StateChangeableObject* object = _changeableObject.Get()) UpdateViews(object->CurrentStateIndex());
}

// Rebuilds everything for the given state. It does nothing once disposed, while hidden, or without
// an inventory or object data, so the helpers it calls can rely on the inventory being there.
void StatefulOneTimeLoopObjectInteractWindowViewModel::UpdateViews(int stateIndex) {
    if (_disposed || !_isVisible || _c.inventory == nullptr) return;
    StateChangeableObject* object = _changeableObject.Get();
    if (object == nullptr || object->ObjectData() == nullptr) return;
    const IStateChangeableObjectBehaviour* behaviour = object->StateChangeableObjectBehaviour();
    const bool upgraded = behaviour != nullptr && behaviour->IsUpgraded();
    // State 1 covers two phases, told apart by the behaviour's flag: false means the timer is
    // running, true means the result waits for its claim.
    const bool inProgress = stateIndex == 1 && !upgraded;
    // The first flag ignores the player's distance, as leaving in state 0 closes the window
    // anyway.
    SetButtons(stateIndex == 0 && CheckUpgradeButtonVisibility(), inProgress && _isPlayerNearby,
               upgraded && _isPlayerNearby);
    // The old sections are disposed before new ones are made, so two sets never follow the same
    // object at once.
    DisposeSections();
    if (stateIndex == 0) {
        ShowApplyItems(std::make_shared<StatefullObjectApplyItemsViewModel>(_objectGuid, _c));
    } else if (inProgress) {
        // Without a time model no progress section is built, but the state is still reported as in
        // progress below.
        if (_c.time != nullptr) ShowProgress(std::make_shared<StatefullProgressWindowViewModel>(_objectGuid, *_c.time));
    } else if (upgraded) {
        ShowCompleted(std::make_shared<StatefullObjectUpdateCompletedViewModel>(_objectGuid));
    }
    SetStates(stateIndex == 0, inProgress, upgraded);
    // An offer is considered only while items are being collected and some required resource is
    // short.
    const ItemId givenForAd =
        stateIndex == 0 && !HasEnoughItemsToApply() ? SelectResourceGivenForAd() : ItemId::Undefined;
    // A defined item implies that itemsForAd is set, because the selection returns Undefined
    // without it. With no offer an empty pointer is passed on.
    std::shared_ptr<IItemsForAdViewModel> offer;
    if (givenForAd != ItemId::Undefined)
        offer = std::make_shared<StatefullObjectItemsForAdViewModel>(_c, givenForAd, _c.itemsForAd->GetAmount(givenForAd),
                                                                     _objectGuid);
    ShowItemsForAd(givenForAd, std::move(offer));
}

// Shows the button when everything is put in, or when a tap could lead to getting missing items.
// For example, 10 required, 4 applied and 3 owned leaves 3 lacking, which counts if that item is
// given for gems or ads.
bool StatefulOneTimeLoopObjectInteractWindowViewModel::CheckUpgradeButtonVisibility() const {
    const StateChangeableObject* object = _changeableObject.Get();
    const StatefullObjectData* data = object != nullptr ? object->ObjectData() : nullptr;
    if (data == nullptr) return false;
    if (data->AreAllRequiredItemsApplied()) return true;
    // With one kind of item the cell itself offers what is missing.
    if (data->RequiredItems().size() < 2 || _c.itemsForAd == nullptr) return false;
    for (const auto& [item, required] : data->RequiredItems()) {
        const int lacking = required - data->GetAppliedItemsCount(item) - _c.inventory->GetAmount(item);
        if (_c.itemsForAd->CheckIfGivenForGemsOrAds(item) && lacking > 0) return true;
    }
    return false;
}

// With 10 required, 4 applied and 5 owned, 6 are missing, so the result is 1 left and not enough;
// owning 6 gives 0 left and enough. The count is clamped at zero, and without object data nothing
// is missing.
ItemsLeft StatefulOneTimeLoopObjectInteractWindowViewModel::CheckHasEnoughItems(ItemId item) const {
    const StateChangeableObject* object = _changeableObject.Get();
    const StatefullObjectData* data = object != nullptr ? object->ObjectData() : nullptr;
    const int missing = data != nullptr ? data->GetItemsRequirement(item) - data->GetAppliedItemsCount(item) : 0;
    const int owned = _c.inventory != nullptr ? _c.inventory->GetAmount(item) : 0;
    ItemsLeft left;
    left.ItemsLeftCount = missing - owned > 0 ? missing - owned : 0;
    left.HasEnough = owned >= missing;
    return left;
}

// Looks only at items of the Resource category. Other kinds, and items whose settings are not
// found, never make the answer false.
bool StatefulOneTimeLoopObjectInteractWindowViewModel::HasEnoughItemsToApply() const {
    const StateChangeableObject* object = _changeableObject.Get();
    const StatefullObjectData* data = object != nullptr ? object->ObjectData() : nullptr;
    if (data == nullptr) return true;
    for (const auto& entry : data->RequiredItems()) {
        const ItemSettings* settings = _c.items != nullptr ? _c.items->Get(entry.first, true) : nullptr;
        const bool resource = settings != nullptr && settings->Category() == ItemCategory::Resource;
        if (resource && !CheckHasEnoughItems(entry.first).HasEnough) return false;
    }
    return true;
}

// Takes the first match in the order of RequiredItems: an item with a non-zero ad amount that the
// inventory cannot cover.
ItemId StatefulOneTimeLoopObjectInteractWindowViewModel::SelectResourceGivenForAd() const {
    const StateChangeableObject* object = _changeableObject.Get();
    const StatefullObjectData* data = object != nullptr ? object->ObjectData() : nullptr;
    if (data == nullptr || _c.itemsForAd == nullptr) return ItemId::Undefined;
    for (const auto& entry : data->RequiredItems())
        if (_c.itemsForAd->GetAmount(entry.first) != 0 && !CheckHasEnoughItems(entry.first).HasEnough) return entry.first;
    return ItemId::Undefined;
}

void StatefulOneTimeLoopObjectInteractWindowViewModel::HandleUpgradeButtonClick() {
    StateChangeableObject* object = _changeableObject.Get();
    const StatefullObjectData* data = object != nullptr ? object->ObjectData() : nullptr;
    // Only an object that waits for its items starts: a second tap in the frame of the start would
    // otherwise move it past its timer.
    if (data == nullptr || _c.inventory == nullptr || object->CurrentStateIndex() != 0) return;
    // Owning the items is not enough: until all of them are put in, a tap opens the window for
    // getting more.
    if (!data->AreAllRequiredItemsApplied()) {
        ShowGetMoreItemsWindow();
        return;
    }
    // A forced window skips this call and enters at StartUpgradingObject, keeping the done time it
    // was saved with.
    object->UpgradeRequestedOnProgressState();
    StartUpgradingObject();
}

void StatefulOneTimeLoopObjectInteractWindowViewModel::ShowGetMoreItemsWindow() {
    const StateChangeableObject* object = _changeableObject.Get();
    const StatefullObjectData* data = object != nullptr ? object->ObjectData() : nullptr;
    if (data == nullptr || !_c.showGetMoreItems) return;
    std::vector<ItemTypeAmountPair> missing;
    for (const auto& [item, required] : data->RequiredItems()) {
        const int stillNeeded = required - data->GetAppliedItemsCount(item);
        // An item is listed when the inventory falls short, but with the whole amount still to put
        // in. With 10 required, 4 applied and 2 owned, the entry says 6, not 4.
        if (stillNeeded - _c.inventory->GetAmount(item) >= 1) missing.emplace_back(item, stillNeeded);
    }
    _c.showGetMoreItems(missing, GetMorePlacement);
}

void StatefulOneTimeLoopObjectInteractWindowViewModel::StartUpgradingObject() {
    if (_disposed) return;
    std::weak_ptr<bool> alive = _alive;
    // The start callback comes first so that the views below are drawn from the state it leaves
    // behind.
    if (_onUpgradeActionStarted) _onUpgradeActionStarted();
    // The callback may have led to the window being closed and this object destroyed.
    if (alive.expired()) return;
    // A repeated start replaces the old timer; two running routines would each report a finish.
    if (_timerRoutine.IsRunning()) _timerRoutine.Stop();
    // TimerRoutine uses the time model without checking it, so it must not start without one. The
    // views and the event follow even when no timer runs.
    if (_c.startRoutine && _c.time != nullptr) _timerRoutine = _c.startRoutine(TimerRoutine(alive));
    if (alive.expired()) return;
    UpdateViewsOfObject();
    QueueStartEvent();
}

void StatefulOneTimeLoopObjectInteractWindowViewModel::QueueStartEvent() {
    const StateChangeableObject* object = _changeableObject.Get();
    const StatefullObjectData* data = object != nullptr ? object->ObjectData() : nullptr;
    if (_c.analytics == nullptr || data == nullptr) return;
    UpgradeStartEvent event;
    // An active expedition takes precedence over the name of the current scene.
    if (_c.expeditions != nullptr && _c.expeditions->IsExpeditionActive()) event.ZoneName = "Expedition";
    else if (_c.scenes != nullptr) event.ZoneName = std::string(SceneName(_c.scenes->CurrentScene()));
    const float duration = data->UpgradingDuration();
    // Converting a float outside the range of int is undefined, so NaN, infinity and magnitudes
    // from 2.0e9 up become 0. Otherwise the fraction is cut: 90.7 gives 90.
    event.Duration = std::isfinite(duration) && std::fabs(duration) < 2.0e9f ? static_cast<int>(duration) : 0;
    for (const auto& [item, required] : data->RequiredItems()) {
        const int owned = _c.inventory != nullptr ? _c.inventory->GetAmount(item) : 0;
        // The first number goes negative when the inventory holds less than the requirement: 3
        // owned against 10 required gives -7 and 3.
        event.Resources.push_back(CraftResourceEntry{item, owned - required, owned});
    }
    event.Item = UpgradableObjectIdName(object->UpgradableId());
    event.Source = StartSource;
    event.Amount = 1;
    _c.analytics->AddUpgradeStart(event);
}

// Waits for the object's done time and then reports the finish once. The token is taken by value
// so that the coroutine keeps its own copy across yields, and it is tested after each resume
// before any member is read.
Engine::Routine StatefulOneTimeLoopObjectInteractWindowViewModel::TimerRoutine(std::weak_ptr<bool> alive) {
    while (true) {
        if (alive.expired()) co_return;
        // Looked up anew on each pass, since the object can disappear during the wait; the routine
        // then ends without reporting a finish.
        const StateChangeableObject* object = _changeableObject.Get();
        const StatefullObjectData* data = object != nullptr ? object->ObjectData() : nullptr;
        if (data == nullptr) co_return;
        // The done time is read again on each pass, so a change to it takes effect at the next
        // resume.
        if (_c.time->GetSecondsLeft(data->UpgradeDoneTime()) <= 0.0f) break;
        co_yield nullptr;
    }
    // Yields even if the time had already passed at the start. A runner that stops at the first
    // yield therefore returns to StartUpgradingObject, which stores the handle, draws the views
    // and queues the event before the finish is reported.
    co_yield nullptr;
    if (alive.expired()) co_return;
    if (_onUpgradeProcessFinished) _onUpgradeProcessFinished();
    if (alive.expired()) co_return;
    // The finish callback has set the upgraded flag, so this redraw replaces the progress section
    // with the claim.
    UpdateViewsOfObject();
}

void StatefulOneTimeLoopObjectInteractWindowViewModel::HandleClaimButtonClick() {
    const StateChangeableObject* object = _changeableObject.Get();
    const IStateChangeableObjectBehaviour* behaviour = object != nullptr ? object->StateChangeableObjectBehaviour() : nullptr;
    // One claim per finished timer: a second tap before the window has gone must not move the
    // object on again.
    if (behaviour == nullptr || !behaviour->IsUpgraded() || object->CurrentStateIndex() != 1) return;
    // The token is copied first because the claim callback hides the window, which can destroy
    // this view model.
    std::weak_ptr<bool> alive = _alive;
    if (_onClaimUpgrade) _onClaimUpgrade();
    if (!alive.expired()) UpdateViewsOfObject();
}

void StatefulOneTimeLoopObjectInteractWindowViewModel::HandleSkipTimeButtonClick() { ShowSkipTimeWindow(); }

// Changes nothing itself: the running timer goes on reading the done time while the skip window is
// open. Without an object or an opener the tap has no effect.
void StatefulOneTimeLoopObjectInteractWindowViewModel::ShowSkipTimeWindow() {
    const StateChangeableObject* object = _changeableObject.Get();
    if (object != nullptr && _c.showSkip) _c.showSkip(_objectGuid, object->UpgradableId());
}

void StatefulOneTimeLoopObjectInteractWindowViewModel::RefreshViews() { UpdateViewsOfObject(); }

// The destructor calls this too, so BeginDispose decides whether the body runs. The timer and the
// subscriptions end before the sections go, so that none of them can ask for a redraw during the
// teardown.
void StatefulOneTimeLoopObjectInteractWindowViewModel::Dispose() {
    if (!BeginDispose()) return;
    if (_timerRoutine.IsRunning()) _timerRoutine.Stop();
    _itemChanged.Reset();
    _interactions.Reset();
    DisposeSections();
}

}  // namespace Tundralis
