/*
 * Backs one product row: it looks up the workshop's recipe, builds the product and required-item
 * cells from it, and keeps the start button's state in step with the craft model. Two craft model
 * events lead to UpdateStartButton, which asks IsAlreadyStarted again. A start tap checks the
 * inventory first, then the lock and the running state, and only then asks for a slot in the
 * queue.
 */
#include "hud/crafters/BigCrafterWindowItemViewModel.h"

#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ItemCraftSettings.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "hud/traders/BigCrafterRequiredItemViewModel.h"
#include "hud/windows/CraftResultingItemViewModel.h"
#include "items/ItemTypeAmountPair.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis::UI {

BigCrafterWindowItemViewModel::BigCrafterWindowItemViewModel(const CrafterWindowContext& context, WorkshopId workshop,
                                                             CrafterId crafter, bool isLocked)
    : _c(context), _workshopId(workshop), _crafterId(crafter), _isLocked(isLocked) {
    // IsAlreadyStarted uses the craft model unchecked. Leaving here makes no subscriptions and
    // keeps _craftSettings null, which stops the start handler before it gets that far.
    if (_c.crafts == nullptr || _c.inventory == nullptr) return;
    // A dynamic_cast of null gives null, so a missing recipe source, a missing recipe and a recipe
    // of another type all end in the same error below.
    _craftSettings = dynamic_cast<const BigCrafterItemCraftSettings*>(_c.recipes != nullptr ? _c.recipes->Get(workshop) : nullptr);
    if (_craftSettings == nullptr) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format("There are no craft settings for id: {0}", static_cast<int>(workshop)));
        return;
    }
    _resultingItemViewModel = std::make_shared<CraftResultingItemViewModel>(
        CraftItemLook::Of(_c.items, _c.backgrounds, _craftSettings->ItemId()), 1, _craftSettings->ItemAmountToCraft(), false);
    _requiredItemsViewModels = BigCrafterRequiredItemViewModel::CellsOf(_craftSettings->Requirements().AllItems(), _c);
    // Sets the first value by hand, since the events below only report later changes.
    UpdateStartButton();
    _slotsUpdated = Engine::Subscription(_c.crafts->SlotsUpdated(), _alive.Guard([this] { UpdateStartButton(); }));
    _craftedItemsClaimed = Engine::Subscription(_c.crafts->CraftedItemsClaimed(),
                                                _alive.Guard([this](WorkshopId, ItemId, int) { UpdateStartButton(); }));
}

// True from either a craft record or a queued slot, so a workshop has at most one batch started
// from this row at a time.
bool BigCrafterWindowItemViewModel::IsAlreadyStarted() const {
    return _c.crafts->GetCraftingItem(_workshopId) != nullptr || _c.crafts->CheckInSlot(_workshopId);
}

void BigCrafterWindowItemViewModel::UpdateStartButton() {
    if (!_disposed) _isStartButtonActive.SetValue(!IsAlreadyStarted());
}

void BigCrafterWindowItemViewModel::HandleStartButtonClick() {
    if (_disposed || _craftSettings == nullptr) return;
    std::vector<ItemTypeAmountPair> lacking;
    // With requirements of 5 and 3 where only the first is short, the list gets one entry with the
    // amount 5.
    for (const ItemCraftRequirement& requirement : _craftSettings->Requirements().AllItems())
        if (!_c.inventory->HasEnough(requirement.Id, requirement.Amount)) lacking.emplace_back(requirement.Id, requirement.Amount);
    // Short of something: the full amounts of what is short, locked or not.
    if (!lacking.empty()) {
        if (_c.showGetMoreItems) _c.showGetMoreItems(lacking, GetMorePlacement);
        return;
    }
    // The lock is not part of the start button's state, so a locked row can still show the button
    // and the tap is refused here.
    if (_isLocked || IsAlreadyStarted()) return;
    // A full queue takes nothing and queues nothing.
    _c.crafts->AddPendingSlot(_workshopId, _crafterId);
}

// Runs again from the destructor after the owner has called it, so the second call must do
// nothing.
void BigCrafterWindowItemViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.Kill();
    _slotsUpdated.Reset();
    _craftedItemsClaimed.Reset();
    for (const auto& cell : _requiredItemsViewModels)
        if (cell != nullptr) cell->Dispose();
    _requiredItemsViewModels.clear();
}

}  // namespace Tundralis::UI
