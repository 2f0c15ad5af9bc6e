/*
 * Extends the equipment cell model with the flags of a skin cell and a second click target. The
 * flags are settled in the constructor and do not change afterwards; the interactable flag drives
 * the get label, the discount label and the click route alike.
 */
#include "items/views/HidableEquipmentItemViewModel.h"

#include <utility>

#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/IEquipment.h"
#include "items/inventory/Outfit.h"
#include "items/inventory/ToolSkin.h"

namespace Tundralis {

HidableEquipmentItemViewModel::HidableEquipmentItemViewModel(IEquipment& item, InventoryModel& inventoryModel,
                                                             const ItemViewSettings& settings, bool shouldShowEquipped,
                                                             bool isMissingStateActive, bool isInteractable,
                                                             ClickHandler onClick, bool showNew,
                                                             std::function<void()> showBattlePass)
    : EquipmentItemViewModel(item, inventoryModel, settings, shouldShowEquipped, std::move(onClick), showNew),
      _isMissingStateActive(isMissingStateActive), _isInteractable(isInteractable),
      _showBattlePass(std::move(showBattlePass)) {
    const bool skin = dynamic_cast<const Outfit*>(&item) != nullptr || dynamic_cast<const ToolSkin*>(&item) != nullptr;
    // An interactable outfit shows the label, but the same outfit in the Backpack slot, or one
    // that is not interactable, does not.
    _isDiscountLabelVisible = skin && item.Slot() != EquipmentSlot::Backpack && isInteractable;
}

// The base click runs only for an interactable cell; otherwise the callback runs, or nothing if it
// is empty.
void HidableEquipmentItemViewModel::HandleClick() {
    if (_isInteractable) {
        EquipmentItemViewModel::HandleClick();
        return;
    }
    if (_showBattlePass) _showBattlePass();
}

}  // namespace Tundralis
