/*
 * Works out how many units of a product the inventory can pay for, and turns that maximum and the
 * chosen amount into the values a craft panel shows. The constructor picks a default amount and
 * computes everything once; afterwards a change in a required item or a slider move runs
 * UpdateAvailability again. When a craft stops, its product and refunds fly to the items panel
 * from the positions given to RegisterItemPosition. Dispose ends both subscriptions.
 */
#include "hud/windows/CraftAvailableViewModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/ItemCraftSettings.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "framework/BraskLogger.h"
#include "hud/windows/CraftResultingItemViewModel.h"
#include "hud/windows/ItemRequiredForCraftViewModel.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Transform.h"
#include "sdk/device/HapticModel.h"

namespace Tundralis::UI {

namespace {

std::string LowerCase(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// The inputs must carry an inventory and a craft model, as both are dereferenced here; haptics and
// flights may be null and are tested where they are used.
CraftAvailableViewModel::CraftAvailableViewModel(Inputs inputs, const ItemCraftSettings& recipe)
    : _in(std::move(inputs)), _craftSettings(recipe) {
    const ItemSettings* product = _in.items != nullptr ? _in.items->Get(_in.product, true) : nullptr;
    const std::string plural = LowerCase(product != nullptr ? product->NamePlural() : std::string());
    _tooMuchItemsText = "You don't need that many " + plural + ".";
    _itemsAreNotNeededText = "You don't need " + plural + " now.";
    const int maximum = MaxCraftable();
    // The amount is set first, because UpdateAvailability reads it back from _sliderValue.
    SetSliderValue(maximum);
    UpdateAvailability(maximum);
    // A raise runs the listeners it started with: a panel disposed by an earlier listener is still called.
    std::weak_ptr<bool> alive = _alive;
    _itemChanged = Engine::Subscription(_in.inventory->ItemChanged, [this, alive](ItemId item, int, const std::string&) {
        // The alive test has to come first: once it has expired this object may be gone, and
        // _isDisposed could not be read.
        if (alive.expired() || _isDisposed) return;
        const auto& all = _craftSettings.Requirements().AllItems();
        if (std::none_of(all.begin(), all.end(), [item](const ItemCraftRequirement& entry) { return entry.Id == item; }))
            return;
        UpdateAvailability(MaxCraftable());
    });
    _craftStopped = Engine::Subscription(
        _in.crafts->CraftStopped(),
        [this, alive](WorkshopId workshop, const CraftModel::RefundMap& returned, ItemId crafted, int amount) {
            if (!alive.expired()) OnCraftStopped(workshop, returned, crafted, amount);
        });
}

// Half the maximum plus one, kept between 0 and the maximum: 10 gives 6, 2 gives 2, 1 gives 1 and
// 0 gives 0.
int CraftAvailableViewModel::DefaultAmount(int maximum) { return std::max(0, std::min(maximum, maximum / 2 + 1)); }

int CraftAvailableViewModel::MaxCraftable() const { return MaxCraftable(*_in.inventory, _craftSettings); }

int CraftAvailableViewModel::MaxCraftable(const InventoryModel& inventory, const ItemCraftSettings& recipe) {
    const auto& all = recipe.Requirements().AllItems();
    // A count other than one is logged, but the calculation goes on: no requirement gives 0, and
    // with several the scarcest one decides.
    if (all.size() != 1) Brask::BraskLogger::LogError(SingleRequirementError);
    if (all.empty()) return 0;
    int maximum = -1;
    for (const ItemCraftRequirement& entry : all) {
        // Integer division drops the remainder: 7 owned at 3 per unit pays for 2. An Amount of
        // zero or less counts as 0 units, which avoids a division by zero and brings the whole
        // maximum to 0.
        const int units = entry.Amount > 0 ? inventory.GetAmount(entry.Id) / entry.Amount : 0;
        // A maximum of -1 means nothing has been counted yet, so the first entry sets it and later
        // ones can only lower it: 4 and then 2 give 2.
        maximum = maximum < 0 ? units : std::min(maximum, units);
    }
    return std::max(0, maximum);
}

void CraftAvailableViewModel::SetSliderValue(int maximum) {
    // The slider reports the value set here: that one notification is not the player's.
    _ignoreSliderValueChanged = true;
    _sliderValue.SetValue(DefaultAmount(maximum));
}

void CraftAvailableViewModel::UpdateAvailability(int maximum) {
    const int amount = _sliderValue.Value();
    _minSliderValue.SetValue(std::min(maximum, 1));
    _maxSliderValue.SetValue(maximum);
    // The slider shows only when there is a choice: a maximum of 5 gives the bounds 1 and 5, while
    // a maximum of 1 gives 1 and 1, and 0 gives 0 and 0, both hidden.
    _isSliderVisible.SetValue(_minSliderValue.Value() < _maxSliderValue.Value());
    _doesHaveEnoughResources.SetValue(maximum > 0);
    _resultingItemViewModel.SetValue(std::make_shared<CraftResultingItemViewModel>(
        CraftItemLook::Of(_in.items, _in.backgrounds, _in.product), maximum, amount, true));
    const auto& all = _craftSettings.Requirements().AllItems();
    if (!all.empty())
        _requiredItemViewModel.SetValue(std::make_shared<ItemRequiredForCraftViewModel>(
            CraftItemLook::Of(_in.items, _in.backgrounds, all.front().Id), *_in.inventory, _in.itemSource, all.front(),
            amount, true));
    const int crafted = _in.crafts->GetTotalAmountOfCraftedItems(_in.product);
    // With a limit of 10 and 7 already crafted, an amount of 3 reaches 10 and shows no note, while
    // 4 makes 11 and does. When nothing can be made the note stays hidden.
    _isTooMuchItemsObjectVisible.SetValue(maximum >= 1 && _in.craftLimit < crafted + amount);
    _isItemsAreNotNeededObjectVisible.SetValue(false);
}

void CraftAvailableViewModel::HandleSliderValueChanged(float value) {
    // The echo of the default amount is swallowed once; a value other than it is the player's even when no
    // echo came first (a slider bound before it listens never echoes), so the first move is never lost.
    if (_ignoreSliderValueChanged) {
        // Cleared by the first report whatever its value: after a default of 6, a report of 6 is
        // dropped and a second 6 is accepted, while a first report of 8 goes straight on.
        _ignoreSliderValueChanged = false;
        if (static_cast<int>(value) == _sliderValue.Value()) return;
    }
    // The cast drops the fraction, so 3.9 becomes 3. The value must be stored before
    // UpdateAvailability reads it.
    _sliderValue.SetValue(static_cast<int>(value));
    if (_in.haptics != nullptr) _in.haptics->PlayWithCooldown(Vibration::Type::Medium);
    UpdateAvailability(MaxCraftable());
}

void CraftAvailableViewModel::RegisterItemPosition(Engine::Transform* requiredItem, Engine::Transform* resultingItem) {
    _requiredItemPosition = requiredItem;
    _resultingItemPosition = resultingItem;
}

void CraftAvailableViewModel::OnCraftStopped(WorkshopId workshop, const Engine::OrderedMap<ItemId, int>& returned,
                                             ItemId crafted, int amount) {
    Engine::Transform* required = _requiredItemPosition.Get();
    Engine::Transform* resulting = _resultingItemPosition.Get();
    // Stops of other workshops are ignored. Both positions are required even when only one of the
    // flights below would start.
    if (_isDisposed || workshop != _in.workshop || required == nullptr || resulting == nullptr || _in.flights == nullptr)
        return;
    if (amount > 0) _in.flights->StartFlightToItemsPanel(crafted, amount, resulting->GetPosition(), MaxFlyingIcons);
    for (const auto& [item, count] : returned)
        if (count >= 1) _in.flights->StartFlightToItemsPanel(item, count, required->GetPosition(), MaxFlyingIcons);
}

void CraftAvailableViewModel::Dispose() {
    if (_isDisposed) return;
    _isDisposed = true;
    // Expires the weak copies held by the listeners, so one that is still called by a raise
    // already under way returns at once.
    _alive.reset();
    _itemChanged.Reset();
    _craftStopped.Reset();
}

}  // namespace Tundralis::UI
