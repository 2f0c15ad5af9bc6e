/*
 * Backs one trade row: the constructor looks up the workshop's recipe and builds the product and
 * required cells from it, and an unlocked row then follows the craft through TraderRowCraft. The
 * taps go to the craft model or the skip windows and do not set the state themselves; it comes
 * back through the craft events. After Dispose the taps are ignored.
 */
#include "hud/traders/TraderWindowItemViewModel.h"

#include <utility>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/ItemCraftSettings.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "hud/traders/BigCrafterRequiredItemViewModel.h"
#include "hud/windows/CraftResultingItemViewModel.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis::UI {

TraderWindowItemViewModel::TraderWindowItemViewModel(const CrafterWindowContext& context, WorkshopId workshop,
                                                     ClaimStarting claimStarting, CraftClaimed craftClaimed, bool isLocked)
    : _c(context),
      _workshopId(workshop),
      _claimStarting(std::move(claimStarting)),
      _craftClaimed(std::move(craftClaimed)),
      _isLocked(isLocked) {
    // From here on, recipe settings that are not null imply that the craft model and inventory are
    // there too. HandleStartButtonClick relies on this and checks only the settings.
    if (_c.crafts == nullptr || _c.inventory == nullptr) return;
    // The cast gives null both for a missing recipe and for one of another kind, so both end in
    // the error below and a row without cells.
    _craftSettings = dynamic_cast<const BigCrafterItemCraftSettings*>(_c.recipes != nullptr ? _c.recipes->Get(workshop) : nullptr);
    if (_craftSettings == nullptr) {
        Brask::BraskLogger::LogError(
            Brask::TextFormat::Format("There are no big crafter craft settings for id: {0}", static_cast<int>(workshop)));
        return;
    }
    _resultingItemViewModel = std::make_shared<CraftResultingItemViewModel>(
        CraftItemLook::Of(_c.items, _c.backgrounds, _craftSettings->ItemId()), 1, _craftSettings->ItemAmountToCraft(), false);
    _requiredItemsViewModels = BigCrafterRequiredItemViewModel::CellsOf(_craftSettings->Requirements().AllItems(), _c);
    // A locked row is not followed, so its craft stays Idle even if the workshop has a record.
    if (!_isLocked) _craft.Follow(*_c.crafts, _c.time, _workshopId, *_craftSettings);
}

void TraderWindowItemViewModel::HandleStartButtonClick() {
    if (_disposed || _craftSettings == nullptr) return;
    const std::vector<ItemTypeAmountPair> lacking = TraderRowCraft::Lacking(_craftSettings->Requirements(), *_c.inventory);
    // Short of something: the full amounts of what is short, whether the row could start or not.
    if (!lacking.empty()) {
        if (_c.showGetMoreItems) _c.showGetMoreItems(lacking, GetMorePlacement);
        return;
    }
    // A record stands for a craft that is running or done but unclaimed, so a new start waits
    // until the claim has removed it.
    if (_isLocked || _c.crafts->GetCraftingItem(_workshopId) != nullptr) return;
    _c.crafts->StartBigCraft(_workshopId, false);
}

void TraderWindowItemViewModel::HandleSkipButtonClick() {
    if (!_disposed && _c.skipWindows != nullptr) _c.skipWindows->ShowCraftSkip(_workshopId);
}

void TraderWindowItemViewModel::HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon, IResourcesFlightDestination*) {
    if (_disposed || _c.crafts == nullptr) return;
    // The claimed callback rebuilds the trader's list, which disposes and may free this row: it runs on copies.
    CraftModel* crafts = _c.crafts;
    const WorkshopId workshop = _workshopId;
    CraftClaimed claimed = _craftClaimed;
    // Runs before the claim, and so even when the claim is then refused; the claimed callback runs
    // only once the record is gone.
    if (_claimStarting) _claimStarting(claimedItemIcon);
    // The craft model refuses a record whose time is not up (a clock moved back): the trade stays listed then.
    crafts->ClaimCraftResult(workshop, false, nullptr);
    if (crafts->GetCraftingItem(workshop) != nullptr) return;
    if (claimed) claimed(claimedItemIcon);
}

void TraderWindowItemViewModel::Dispose() {
    // A repeated call returns here, so the cells are disposed only once.
    if (_disposed) return;
    _disposed = true;
    // The craft is let go first, so no event or tick reaches the row while its cells are taken
    // down.
    _craft.Stop();
    for (const auto& cell : _requiredItemsViewModels)
        if (cell != nullptr) cell->Dispose();
    _requiredItemsViewModels.clear();
}

}  // namespace Tundralis::UI
