/*
 * Turns the object's state, the inventory and the player's presence into the sections and buttons
 * the window binds. State changes, item changes and interaction events end in UpdateViews, which
 * drops the old sections and builds those of the given state. The click handlers go the other way,
 * into the objects model or the callbacks of the context, and touch no view themselves; the window
 * changes when the model raises its state event.
 */
#include "upgrades/windows/UpgradeObjectGoWindowViewModel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "crafting/IInteractable.h"
#include "hud/IItemsForAd.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/InteractionWatch.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"
#include "upgrades/UpgradableObject.h"
#include "upgrades/UpgradableObjectData.h"
#include "upgrades/UpgradableObjectsModel.h"
#include "upgrades/windows/ApplyItemsViewModel.h"
#include "upgrades/windows/ItemsForAdViewModel.h"
#include "upgrades/windows/ObjectUpdateCompletedViewModel.h"
#include "upgrades/windows/ObjectUpgradeProgressViewModel.h"
#include "upgrades/windows/UpgradeObjectGoWindow.h"

namespace Tundralis {

UpgradeObjectGoWindowViewModel::UpgradeObjectGoWindowViewModel(UpgradableObject& object, UpgradeObjectWindowContext context)
    : _object(&object), _id(object.Id()), _c(std::move(context)) {
    // Without the objects model or the inventory nothing is subscribed and UpdateViews returns
    // early too, so the model stays idle.
    if (_c.objects == nullptr || _c.inventory == nullptr) return;
    const UpgradableObjectData* data = Data();
    // A player already standing at the object is treated as if the interaction had just started,
    // which sets the nearby flag as well. Otherwise only a running or finished upgrade is drawn at
    // once.
    if (Gameplay::InteractionWatch::IsUnder(_c.interaction, object)) OnInteractionStarted(object);
    else if (data != nullptr && (data->State() == UpgradableObjectState::Upgrading ||
                                 data->State() == UpgradableObjectState::Upgraded))
        UpdateViews(data->State());
    // A raise runs the listeners it started with: once disposed (the window released by an earlier listener of
    // the same raise) this must not touch itself.
    std::weak_ptr<bool> alive = _alive;
    // The event carries the id of the object that changed, so others are filtered out. `_id` is
    // read through `this`, so `alive` has to be tested first.
    _stateChanged = Engine::Subscription(_c.objects->UpgradableObjectStateChanged(),
                                         [this, alive](UpgradableObjectId id, UpgradableObjectState state) {
                                             if (!alive.expired() && id == _id) UpdateViews(state);
                                         });
    // A changed item count can alter both the upgrade button and the advert offer, so everything
    // is worked out again, but only while the player is near; walking in rebuilds it anyway.
    _itemChanged = Engine::Subscription(_c.inventory->ItemChanged, [this, alive](ItemId, int, const std::string&) {
        if (alive.expired() || !_isPlayerNearby) return;
        if (const UpgradableObjectData* current = Data()) UpdateViews(current->State());
    });
    _interactions.Watch(_c.interaction, alive, this, &UpgradeObjectGoWindowViewModel::OnInteractionStarted,
                        &UpgradeObjectGoWindowViewModel::OnInteractionEnded);
}

Brask::UICore::UIOwner* UpgradeObjectGoWindowViewModel::OwnerOf(UpgradableObject& object) {
    return object.UIOwner() != nullptr ? object.UIOwner() : object.GetComponent<Brask::UICore::UIOwner>();
}

// Looked up by id on each call, never kept, so callers have to handle null.
UpgradableObjectData* UpgradeObjectGoWindowViewModel::Data() const {
    return _c.objects != nullptr ? _c.objects->GetUpgradableObject(_id, true) : nullptr;
}

// Matches by id, not by address; an interactable of another type fails the cast and is ignored.
bool UpgradeObjectGoWindowViewModel::IsThisObject(Gameplay::IInteractable& interactable) const {
    const auto* object = dynamic_cast<const UpgradableObject*>(&interactable);
    return object != nullptr && object->Id() == _id;
}

// The flag is set before UpdateViews because the skip and claim buttons depend on it.
void UpgradeObjectGoWindowViewModel::OnInteractionStarted(Gameplay::IInteractable& interactable) {
    if (!IsThisObject(interactable)) return;
    _isPlayerNearby = true;
    if (const UpgradableObjectData* data = Data()) UpdateViews(data->State());
}

void UpgradeObjectGoWindowViewModel::OnInteractionEnded(Gameplay::IInteractable& interactable) {
    if (!IsThisObject(interactable)) return;
    _isPlayerNearby = false;
    const UpgradableObjectData* data = Data();
    if (data == nullptr) return;
    const UpgradableObjectState state = data->State();
    if (state == UpgradableObjectState::UpgradingNotStarted || state == UpgradableObjectState::MaxLevelReached) {
        // The object or its owner may be gone by now, and then there is nothing to hide. No member
        // is read after the hide, so this holds even if closing the window releases the model.
        UpgradableObject* object = _object.Get();
        Brask::UICore::UIOwner* owner = object != nullptr ? OwnerOf(*object) : nullptr;
        if (_c.ui != nullptr && owner != nullptr) _c.ui->HideWorldWindow<UpgradeObjectGoWindow>(owner);
        return;
    }
    // Rebuilt with the nearby flag down: the running or finished section stays, its skip or claim
    // button goes.
    UpdateViews(state);
}

// The button serves both to start the upgrade and to get missing items. With 10 required, 4
// applied and 3 in the inventory, 4 + 3 = 7 is below 10, so it shows if the item can be had for
// gems or ads; with 6 in the inventory the sum is 10 and that item does not call for it.
bool UpgradeObjectGoWindowViewModel::CheckUpgradeButton(const UpgradableObjectData& data) const {
    if (data.AreAllRequiredItemsApplied()) return true;
    if (_c.itemsForAd == nullptr) return false;
    // Hidden while everything missing can be handed over from the inventory, or cannot be bought.
    for (const ItemTypeAmountPair& required : data.RequiredItems()) {
        const ItemId id = required.Id();
        if (_c.itemsForAd->CheckIfGivenForGemsOrAds(id) &&
            data.GetAppliedItemsCount(id) + _c.inventory->GetAmount(id) < required.Amount())
            return true;
    }
    return false;
}

// Picks the first required item, in list order, that has a non-zero advert amount and that the
// inventory cannot cover. With 10 required and 4 applied, 6 are still needed: owning 5 leaves the
// item short, owning 6 does not.
ItemId UpgradeObjectGoWindowViewModel::SelectItemGivenForAd(const UpgradableObjectData& data) const {
    if (_c.itemsForAd == nullptr) return ItemId::Undefined;
    const auto stillNeeded = [&data](const ItemTypeAmountPair& required) {
        return required.Amount() - data.GetAppliedItemsCount(required.Id());
    };
    // Items that are not in the catalogue or not resources count as owned, so they alone never
    // bring up the offer. Without a catalogue everything counts as owned.
    const auto ownedInFull = [&](const ItemTypeAmountPair& required) {
        const ItemSettings* item = _c.items != nullptr ? _c.items->Get(required.Id(), true) : nullptr;
        if (item == nullptr || item->Category() != ItemCategory::Resource) return true;
        return _c.inventory->GetAmount(required.Id()) >= stillNeeded(required);
    };
    const std::vector<ItemTypeAmountPair> requiredItems = data.RequiredItems();
    // An empty list also ends here, since all_of is true for no elements.
    if (std::all_of(requiredItems.begin(), requiredItems.end(), ownedInFull)) return ItemId::Undefined;
    for (const ItemTypeAmountPair& required : requiredItems)
        if (_c.itemsForAd->GetAmount(required.Id()) != 0 && _c.inventory->GetAmount(required.Id()) < stillNeeded(required))
            return required.Id();
    return ItemId::Undefined;
}

// Takes the state from the caller, so a state event is drawn with the value it carries, while
// amounts come from the current data.
void UpgradeObjectGoWindowViewModel::UpdateViews(UpgradableObjectState state) {
    if (_disposed || !_isVisible || _c.objects == nullptr || _c.inventory == nullptr) return;
    UpgradableObjectData* data = Data();
    if (data == nullptr) return;
    // Skip and claim need the player nearby; the upgrade button depends on the state and the items
    // only.
    SetButtons(state == UpgradableObjectState::UpgradingNotStarted && CheckUpgradeButton(*data),
               state == UpgradableObjectState::Upgrading && _isPlayerNearby,
               state == UpgradableObjectState::Upgraded && _isPlayerNearby);
    // Has to come before the new sections are made: the Show functions overwrite the kept
    // pointers, and the old sections would be let go without their Dispose.
    DisposeSections();
    switch (state) {
        case UpgradableObjectState::UpgradingNotStarted:
            ShowApplyItems(std::make_shared<Tundralis::ApplyItemsViewModel>(_c, *data));
            break;
        case UpgradableObjectState::Upgrading:
            if (_c.time != nullptr)
                ShowProgress(std::make_shared<ObjectUpgradeProgressViewModel>(*_c.objects, *_c.time, _id, _c.disableVideo));
            break;
        case UpgradableObjectState::Upgraded:
            ShowCompleted(std::make_shared<ObjectUpdateCompletedViewModel>(*data));
            break;
        default:
            break;
    }
    // The flags follow the sections, so a listener that reveals a section finds the new one
    // already in place.
    SetStates(state == UpgradableObjectState::UpgradingNotStarted, state == UpgradableObjectState::Upgrading,
              state == UpgradableObjectState::Upgraded);
    const ItemId givenForAd =
        state == UpgradableObjectState::UpgradingNotStarted ? SelectItemGivenForAd(*data) : ItemId::Undefined;
    // `itemsForAd` needs no null check below, because SelectItemGivenForAd returns Undefined
    // without it. An empty offer is still passed on, which hides the get-item button.
    std::shared_ptr<IItemsForAdViewModel> offer;
    if (givenForAd != ItemId::Undefined)
        offer = std::make_shared<Tundralis::ItemsForAdViewModel>(_c, givenForAd, _c.itemsForAd->GetAmount(givenForAd), _id);
    ShowItemsForAd(givenForAd, std::move(offer));
}

// Starts the upgrade once everything is applied; otherwise opens the get-more window with the
// items that made CheckUpgradeButton show the button.
void UpgradeObjectGoWindowViewModel::HandleUpgradeButtonClick() {
    UpgradableObjectData* data = Data();
    if (data == nullptr) return;
    if (data->AreAllRequiredItemsApplied()) {
        _c.objects->Upgrade(_id);
        return;
    }
    if (!_c.showGetMoreItems || _c.itemsForAd == nullptr) return;
    std::vector<ItemTypeAmountPair> missing;
    for (const ItemTypeAmountPair& required : data->RequiredItems()) {
        // With 10 required, 4 applied and 3 in the inventory, 6 are still needed and 6 - 3 = 3 are
        // lacking, so the item is listed. The amount passed on is the 6 left to apply, not the 3.
        const int stillNeeded = required.Amount() - data->GetAppliedItemsCount(required.Id());
        if (_c.itemsForAd->CheckIfGivenForGemsOrAds(required.Id()) &&
            stillNeeded - _c.inventory->GetAmount(required.Id()) >= 1)
            missing.emplace_back(required.Id(), stillNeeded);
    }
    _c.showGetMoreItems(missing, GetMorePlacement);
}

void UpgradeObjectGoWindowViewModel::HandleClaimButtonClick() {
    if (_c.objects != nullptr) _c.objects->ConfirmUpgrade(_id);
}

void UpgradeObjectGoWindowViewModel::HandleSkipTimeButtonClick() {
    if (_c.showSkip) _c.showSkip(_id);
}

// Called by the base when the window comes back on screen; reading the state afresh picks up
// changes that UpdateViews skipped while it was hidden.
void UpgradeObjectGoWindowViewModel::RefreshViews() {
    if (const UpgradableObjectData* data = Data()) UpdateViews(data->State());
}

// Runs from the destructor as well, so BeginDispose lets only the first call through. It also
// drops `_alive` before the subscriptions go, which silences a raise still under way.
void UpgradeObjectGoWindowViewModel::Dispose() {
    if (!BeginDispose()) return;
    _stateChanged.Reset();
    _itemChanged.Reset();
    _interactions.Reset();
    DisposeSections();
}

}  // namespace Tundralis
