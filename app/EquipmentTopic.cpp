/*
 * Finds the inventory's equipment manager when listening starts and prints one line for each
 * change of the equipped items.
 */
#include "app/EquipmentTopic.h"

#include <string>

#include "app/StateModelTopicFind.h"
#include "items/EnumText.h"
#include "items/ItemId.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/IEquipment.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis::Host {

// Makes the base template's members for this model here, where both their definitions and the full
// InventoryModel type are included.
template class StateModelTopic<InventoryModel>;

void EquipmentTopic::Listen(InventoryModel& inventory, GameStateBase&) {
    // Once per listen, not per frame: the inventory hands out its interface.
    auto* equipment = dynamic_cast<EquipmentManager*>(inventory.EquipmentManager());
    // An inventory with another implementation of the interface, or none, leaves the topic silent.
    if (equipment == nullptr) return;
    Keep(Engine::Subscription(equipment->EquippedItemsChanged,
                              [this, alive = Alive()](IEquipment& item, ResourceMovementType, const std::string& source) {
                                  if (alive) Print(source + " " + ItemIdText(item.Id()) + " " + EnumText(item.Slot()));
                              }));
}

}  // namespace Tundralis::Host
