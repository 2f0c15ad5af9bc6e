/*
 * Turns a workshop's upgrade recipe into a trader row. The constructor settles the label, the
 * flags, the product and the required cells; after that the craft follower supplies state,
 * progress and time left. The start, skip and claim handlers pass the taps on to the craft model
 * and the windows, and do nothing once the row is disposed. In the claim the order of steps
 * matters, since its callback can destroy the row.
 */
#include "hud/traders/BaseLevelUpgradeItemViewModel.h"

#include <utility>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICraftingItem.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/ItemCraftSettings.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "hud/traders/BaseLevelUpgradeCraftItemViewModel.h"
#include "hud/traders/BigCrafterRequiredItemViewModel.h"
#include "items/catalogue/GlobalStatModificatorSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/GlobalStatModificator.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis::UI {

BaseLevelUpgradeItemViewModel::BaseLevelUpgradeItemViewModel(const BaseLevelUpgradeItemContext& context, WorkshopId workshop,
                                                             ClaimStarting claimStarting, CraftClaimed craftClaimed,
                                                             BaseLevelUpgradeItemFlags flags)
    : _c(context),
      _workshopId(workshop),
      _claimStarting(std::move(claimStarting)),
      _craftClaimed(std::move(craftClaimed)),
      _flags(flags) {
    // Set before the recipe lookup, so that a row without a recipe still has its label and flags.
    _startButtonLabel.SetValue(_flags.isUpgrade ? UpgradeLabel : BuildLabel);
    _showUpgradeArrow.SetValue(false);
    _showNewUpgradeNotification.SetValue(_flags.showNewUpgradeNotification);
    _isMaxLevelReached.SetValue(_flags.isMaxLevelReached);

    _recipe = dynamic_cast<const GlobalStatModificatorItemCraftSettings*>(
        _c.recipes != nullptr ? _c.recipes->GetUpgradableItem(workshop) : nullptr);
    if (_recipe == nullptr) {
        Brask::BraskLogger::LogError(
            Brask::TextFormat::Format("There are no craft settings for id: {0}", static_cast<int>(workshop)));
        // Leaves the recipe null, the product Undefined and the product view model null. Start,
        // claim and focus then do nothing, and the window does not draw the row.
        return;
    }
    _product = _recipe->ItemId();

    const GlobalStatModificator* owned = _c.stats != nullptr ? _c.stats->GetGlobalStatModificator(_product) : nullptr;
    int level = 0;
    int gain = 0;
    // With an owned level of 3 an upgrade shows level 4 and the recipe's gain. An upgrade whose
    // item is not owned falls through to the starting values, as a first build does; if the item
    // settings are missing as well, both numbers stay 0.
    if (_flags.isUpgrade && owned != nullptr) {
        level = owned->Level() + 1;
        gain = _recipe->StatGain();
    } else if (const auto* item = dynamic_cast<const GlobalStatModificatorSettings*>(
                   _c.items != nullptr ? _c.items->Get(_product, true) : nullptr)) {
        level = item->StartingLevel();
        gain = item->StartingStatValue();
    }
    _resultingItemViewModel =
        std::make_shared<BaseLevelUpgradeCraftItemViewModel>(_c.items, _c.backgrounds, _c.statsSettings, _product, level, gain);
    _requiredItemsViewModels = BigCrafterRequiredItemViewModel::CellsOf(_recipe->Requirements().AllItems(), _c);

    // A locked row shows its offer and follows nothing.
    if (!_flags.isLocked && _c.crafts != nullptr) _craft.Follow(*_c.crafts, _c.time, _workshopId, *_recipe);
}

void BaseLevelUpgradeItemViewModel::HandleStartButtonClick() {
    if (_disposed || _recipe == nullptr || _c.inventory == nullptr) return;
    // The shortfall is handled before the lock and the running craft are checked, so even a locked
    // row offers the missing items.
    const std::vector<ItemTypeAmountPair> missing = TraderRowCraft::Lacking(_recipe->Requirements(), *_c.inventory);
    if (!missing.empty()) {
        if (_c.showGetMoreItems) _c.showGetMoreItems(missing, GetMorePlacement);
        return;
    }
    // A workshop holds a record both while crafting and while a finished craft waits for its
    // claim; either one blocks a new start.
    if (_flags.isLocked || _c.crafts == nullptr || _c.crafts->GetCraftingItem(_workshopId) != nullptr) return;
    _c.crafts->StartCraft(_workshopId, Source, Source, false);
}

void BaseLevelUpgradeItemViewModel::HandleSkipButtonClick() {
    if (!_disposed && _c.skipWindows != nullptr) _c.skipWindows->ShowCraftSkip(_workshopId);
}

void BaseLevelUpgradeItemViewModel::HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon,
                                                           IResourcesFlightDestination*) {
    if (_disposed || _recipe == nullptr || _c.crafts == nullptr) return;
    // Only a finished craft is claimed: anything else must not count as traded.
    const ICraftingItem* record = _c.crafts->GetCraftingItem(_workshopId);
    if (record == nullptr || !record->IsCrafted()) return;
    // The window rebuilds its rows from the callback, this one included: what is needed after it is taken first.
    const CraftClaimed craftClaimed = _craftClaimed;
    const auto focus = _c.focus;
    // Comes from the flags the row was built with, so the claim itself cannot change the answer.
    const bool firstBuild = !_flags.isUpgrade;
    const ItemId product = _product;
    const WorkshopId workshop = _workshopId;
    // The claimed items fly from this row's icon, so it is handed over before the claim.
    if (_claimStarting) _claimStarting(claimedItemIcon);
    _c.crafts->ClaimGlobalStatModificatorItemResult(workshop, *_recipe, Source);
    // From here on only the locals may be used: the callback can destroy this row, and the focus
    // call still follows it.
    if (craftClaimed) craftClaimed(claimedItemIcon, workshop);
    if (firstBuild && focus) focus(product);
}

void BaseLevelUpgradeItemViewModel::HandleFocusButtonClick() {
    // An empty std::function throws when called, hence the test. Undefined is the product of a row
    // that found no recipe.
    if (!_disposed && _c.focus && _product != ItemId::Undefined) _c.focus(_product);
}

// Runs again from the destructor after an owner's call, and the flag makes the second run a no-op.
// It is set first, so the handlers are already closed while the craft and the cells are torn down.
void BaseLevelUpgradeItemViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _craft.Stop();
    for (const auto& cell : _requiredItemsViewModels) cell->Dispose();
}

}  // namespace Tundralis::UI
