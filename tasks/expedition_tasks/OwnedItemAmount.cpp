/*
 * Picks the equipment manager or the plain inventory as the source of an item's amount, depending
 * on the item.
 */
#include "tasks/expedition_tasks/OwnedItemAmount.h"

#include "items/IItem.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "tasks/IExpeditionRequirement.h"

namespace Tundralis::Gameplay::Tasks {

int OwnedItemAmount::Of(const InventoryModel* inventory, ItemId item) {
    if (inventory == nullptr) return 0;
    if (inventory->DoesItemBelongToEquipment(item)) {
        const auto* equipment = dynamic_cast<const EquipmentManager*>(inventory->EquipmentManager());
        if (equipment == nullptr) return 0;
        // Amounts are not summed: pieces holding 2 and 5 give 2. A piece that is not an IItem is
        // passed over.
        for (const auto* piece : equipment->GetAllEquipmentWithId(item))
            if (const auto* held = dynamic_cast<const IItem*>(piece)) return held->Amount();
        return 0;
    }
    return inventory->GetAmount(item);
}

}  // namespace Tundralis::Gameplay::Tasks
