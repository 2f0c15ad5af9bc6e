#pragma once

namespace Tundralis {

// What the data migration needs of the inventory's data (InventoryModelData
// implements it next to its ModelDataBase side).
class IInventoryMigrationData {
public:
    virtual ~IInventoryMigrationData() = default;
    // Removes the first equipment, in the equipment holder's order, whose slot
    // is Gun; false when there is none.
    virtual bool RemoveFirstGunEquipment() = 0;
};

}  // namespace Tundralis
