/*
 * Prints each equipment item claimed from crafting, as bought or upgraded. The trader model itself
 * is not read: its presence in the state is what makes the base class call Listen, and the claims
 * come from the craft model. The subscription is handed to Keep, so it ends at the state switch
 * and the captured model pointers are not used after that.
 */
#include "app/WeaponTraderTopic.h"

#include <string>
#include <vector>

#include "app/StateModelTopicFind.h"
#include "crafting/CraftModel.h"
#include "crafting/EquipmentCraftType.h"
#include "crafting/ItemCraftSettings.h"
#include "items/ItemId.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "upgrades/WeaponTraderModel.h"

namespace Tundralis::Host {

template class StateModelTopic<WeaponTraderModel>;

void WeaponTraderTopic::Listen(WeaponTraderModel&, GameStateBase& state) {
    CraftModel* crafts = state.Get<CraftModel>(true);
    InventoryModel* inventory = state.Get<InventoryModel>(true);
    if (crafts == nullptr) return;
    Keep(Engine::Subscription(crafts->CraftedItemsClaimed(), [this, alive = Alive(), crafts, inventory](WorkshopId workshop,
                                                                                                      ItemId item, int) {
        if (!alive) return;
        // Looked up at the claim only: the recipe tells a new weapon from an upgrade.
        const auto* recipe = dynamic_cast<const EquipmentItemCraftSettings*>(crafts->Settings().Get(workshop));
        // A claim whose recipe is missing or not for equipment prints nothing.
        if (recipe == nullptr) return;
        // Every craft type but these two counts as a purchase.
        if (recipe->CraftType() != EquipmentCraftType::WeaponUpgrade &&
            recipe->CraftType() != EquipmentCraftType::SniperUpgrade) {
            Print("bought " + ItemIdText(item));
            return;
        }
        const auto* equipment =
            inventory != nullptr ? dynamic_cast<const EquipmentManager*>(inventory->EquipmentManager()) : nullptr;
        const std::vector<Equipment*> owned =
            equipment != nullptr ? equipment->GetAllEquipmentWithId(item) : std::vector<Equipment*>{};
        // The level is that of the first owned copy; without an inventory or a copy it prints as
        // "?".
        Print("upgraded " + ItemIdText(item) + " " + (owned.empty() ? std::string("?") : std::to_string(owned.front()->Level())));
    }));
}

}  // namespace Tundralis::Host
