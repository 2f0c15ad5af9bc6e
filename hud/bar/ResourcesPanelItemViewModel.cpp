/*
 * Turns inventory, flight and story events about one item into the properties its slot shows. The
 * constructor loads the fixed data and the first amount, then subscribes; from there each event
 * for this item passes through UpdateAmount, and some also through CheckForGain. The amount shown
 * leaves out icons still in flight, while visibility goes by the full inventory amount. Dispose
 * ends the subscriptions, and the shared _life marker silences listeners called after destruction.
 */
#include "hud/bar/ResourcesPanelItemViewModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "crafting/IFlyingResources.h"
#include "crafting/views/IExpeditionActivity.h"
#include "hud/bar/IStoryProgressNumbers.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/strips/RegenerationTimerViewModel.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/Currency.h"
#include "items/IItem.h"
#include "items/inventory/InventoryModel.h"
#include "items/Item.h"
#include "items/ItemCategory.h"
#include "items/renewable/RenewableItemsModel.h"

namespace Tundralis::UI {

ResourcesPanelItemViewModel::ResourcesPanelItemViewModel(ItemId itemId, const ResourcesPanelModels& models,
                                                         bool hideIfZeroAmountItems)
    : _models(models), _itemId(itemId), _hideIfZeroAmountItems(hideIfZeroAmountItems) {
    InventoryModel& inventory = *_models.inventory;
    _item = inventory.Data().FindCounted(itemId);
    if (_item == nullptr) throw std::invalid_argument("the inventory counts no such item");
    const ItemsSettings* catalogue = inventory.Data().Settings();
    const ItemSettings* settings = catalogue != nullptr ? catalogue->Get(itemId, true) : nullptr;
    // Without catalogue settings the item supplies its own icon and the effect takes the default
    // colour.
    _icon = settings != nullptr ? settings->Icon() : _item->Icon();
    _effectColor = settings != nullptr ? settings->EffectColor() : ItemSettings::DefaultEffectColor;
    // Taken before any subscription, so the amount already owned does not count as a gain.
    _previousAmount = ShownAmount();

    if (_item->Category() == ItemCategory::Currency) {
        _isCurrencyItem.SetValue(true);
        _currency = dynamic_cast<Currency*>(_item);
        // IsRenewableCurrency reads _currency, so the cast above has to come first.
        if (IsRenewableCurrency() && _models.renewableItems != nullptr && _models.time != nullptr)
            _regenerationTimer = std::make_shared<RegenerationTimerViewModel>(itemId, *_models.time, inventory,
                                                                              *_models.renewableItems);
        _lockedVisibilityByTask = _currency != nullptr && _currency->IsLockedVisibilityByTask();
        if (_lockedVisibilityByTask && _models.story != nullptr && _models.story->LatestReachedTaskNumber()) {
            // A task reached earlier unlocks the item at once. Otherwise the story is watched
            // until the task is reached.
            if (IsUnlockReached()) {
                _lockedVisibilityByTask = false;
            } else if (auto* changed = _models.story->CurrentTaskChanged()) {
                _taskChanged = Engine::Subscription(
                    *changed, [this, life = std::weak_ptr<char>(_life)](Gameplay::Tasks::Task*, Gameplay::Tasks::Task*) {
                        if (!life.expired()) OnCurrentTaskChanged();
                    });
            }
        }
    }
    // The lock must be settled before this call, because it decides the first visibility.
    UpdateAmount();
    // The bar drops replaced recent items inside these raises, which still
    // call the listeners they started with: a freed item must not answer.
    _itemChanged = Engine::Subscription(inventory.ItemChanged, [this, life = std::weak_ptr<char>(_life)](
                                                                   ItemId id, int delta, const std::string&) {
        if (!life.expired()) OnItemChanged(id, delta);
    });
    if (_models.flyingResources != nullptr)
        _pendingChanged = Engine::Subscription(_models.flyingResources->PendingResourceCountChanged(),
                                               [this, life = std::weak_ptr<char>(_life)](ItemId id, int) {
                                                   if (!life.expired()) OnPendingChanged(id);
                                               });
}

ResourcesPanelItemViewModel::~ResourcesPanelItemViewModel() = default;

bool ResourcesPanelItemViewModel::IsRenewableCurrency() const { return _currency != nullptr && _currency->IsRenewable(); }

// With 120 in the inventory and 20 in flight this gives 100. It can fall below zero when more is
// in flight than owned, which UpdateAmount clamps for the label.
int ResourcesPanelItemViewModel::ShownAmount() const {
    const int pending = _models.flyingResources != nullptr ? _models.flyingResources->GetPendingResources(_itemId) : 0;
    return _models.inventory->GetAmount(_itemId) - pending;
}

void ResourcesPanelItemViewModel::UpdateAmount() {
    _amount.SetValue(std::to_string(std::max(0, ShownAmount())));
    const bool wasVisible = _isVisible.Value();
    // Uses the inventory amount rather than the shown one: with 5 owned and all 5 in flight, the
    // slot is already visible and reads 0, giving the icons a place to land.
    const bool visible =
        !_lockedVisibilityByTask && (!_hideIfZeroAmountItems || _models.inventory->GetAmount(_itemId) > 0);
    _isVisible.SetValue(visible);
    // The event is raised only on a real change, after the property holds the new value.
    if (visible != wasVisible) _visibilityChanged.Raise(visible);
}

void ResourcesPanelItemViewModel::CheckForGain() {
    const int current = ShownAmount();
    // A pulse: the view plays its effect on the rise to true.
    _isItemGained.SetValue(_previousAmount < current);
    // The property rests at false between pulses, so the next gain is again a rise to true. If the
    // shown amount goes from 100 to 120, listeners see true and then false within this one call.
    _isItemGained.SetValue(false);
    _previousAmount = current;
}

void ResourcesPanelItemViewModel::OnItemChanged(ItemId id, int delta) {
    if (id != _itemId) return;
    UpdateAmount();
    // Renewable currencies also pulse on a direct inventory gain; other items pulse from
    // OnPendingChanged alone.
    if (delta > 0 && IsRenewableCurrency()) CheckForGain();
}

void ResourcesPanelItemViewModel::OnPendingChanged(ItemId id) {
    if (id != _itemId) return;
    UpdateAmount();
    CheckForGain();
}

// Callers make sure that both the story and _currency are set. With 12 reached and the unlocking
// task numbered 10 the result is true; with no number reached it is false.
bool ResourcesPanelItemViewModel::IsUnlockReached() const {
    const std::optional<int> reached = _models.story->LatestReachedTaskNumber();
    return reached && *reached >= _models.story->TaskNumber(_currency->TaskToUnlockVisibility());
}

void ResourcesPanelItemViewModel::OnCurrentTaskChanged() {
    if (!_lockedVisibilityByTask || _models.story == nullptr || !IsUnlockReached()) return;
    // Unlocking is one-way, so the story needs no more watching.
    _taskChanged = Engine::Subscription();
    _lockedVisibilityByTask = false;
    UpdateAmount();
}

void ResourcesPanelItemViewModel::HandleClick() {
    UIFacadeModel* facade = _models.uiFacade;
    if (facade == nullptr) return;
    if (IsRenewableCurrency()) {
        RenewableItemsModel* renewables = _models.renewableItems;
        // A renewable currency never falls through to the shop: if it is full, or the offer is
        // already open, the tap does nothing.
        if (renewables == nullptr || renewables->IsMaxed(_itemId) || facade->IsGetMoreItemsWindowOpen()) return;
        facade->ShowGetMoreItemsWindow({ItemTypeAmountPair(_itemId, renewables->GetMaxAmount(_itemId))},
                                       GetMorePlacement);
        return;
    }
    // The facade itself opens nothing while a shop is shown or queued.
    if (_models.expeditions != nullptr && _models.expeditions->IsExpeditionActive()) return;
    facade->ShowShopWindow({"OnTop", std::string("None")});
}

void ResourcesPanelItemViewModel::Dispose() {
    _taskChanged = Engine::Subscription();
    _itemChanged = Engine::Subscription();
    _pendingChanged = Engine::Subscription();
    // The timer interface is not itself disposable, hence the cast. With no timer the cast yields
    // null and nothing happens.
    if (auto* timer = dynamic_cast<Brask::IDisposable*>(_regenerationTimer.get())) timer->Dispose();
}

}  // namespace Tundralis::UI
