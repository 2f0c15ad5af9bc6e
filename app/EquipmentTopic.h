#pragma once

#include "app/StateModelTopic.h"

namespace Tundralis {
class InventoryModel;
}

namespace Tundralis::Host {

// "equipment": each equip and unequip with its source, the item and the
// slot ("equipment: Equipped Handgun_block Gun").
class EquipmentTopic : public StateModelTopic<InventoryModel> {
private:
    void Listen(InventoryModel& inventory, GameStateBase& state) override;
};

}  // namespace Tundralis::Host
