#pragma once

#include <memory>

#include "items/inventory/IEquipmentManager.h"
#include "items/inventory/IGatheringToolItemFactory.h"
#include "items/inventory/IGlobalStatsManager.h"
#include "items/inventory/IItemInstancesHolder.h"

namespace Tundralis {

// The collaborators of the inventory that other parts of the items library
// and the gathering provide; each may be missing, and the inventory then
// does without it (instance items and tool items are not created).
struct InventoryModelParts {
    std::unique_ptr<IItemInstancesHolder> equipmentHolder;
    std::unique_ptr<IItemInstancesHolder> gunComponentsHolder;
    std::unique_ptr<IItemInstancesHolder> globalStatModifiersHolder;
    std::unique_ptr<IEquipmentManager> equipmentManager;
    std::unique_ptr<IGlobalStatsManager> globalStatsManager;
    // Not owned; outlives the inventory. When ownedToolFactory is set it is that one.
    IGatheringToolItemFactory* toolFactory = nullptr;
    std::unique_ptr<IGatheringToolItemFactory> ownedToolFactory;
};

}  // namespace Tundralis
