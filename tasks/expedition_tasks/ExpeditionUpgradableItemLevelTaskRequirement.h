#pragma once

#include <string>

#include "items/ItemId.h"
#include "tasks/expedition_tasks/ExpeditionItemTaskRequirement.h"
#include "tasks/expedition_tasks/IRequirementWithValue.h"
#include "tasks/expedition_tasks/RequirementOwner.h"

namespace Tundralis {
class IUpgradableItem;
class InventoryModel;
}

namespace Tundralis::Gameplay::Tasks {

// An upgradable item at the level or more ("lvl {0}"). Whether a piece is held
// is fixed when the line is made: with one, the first held piece's level
// counts; without, holding the item at all meets it.
class ExpeditionUpgradableItemLevelTaskRequirement : public ExpeditionItemTaskRequirement {
public:
    ExpeditionUpgradableItemLevelTaskRequirement(IModelsHolder* models,
                                                 const Expeditions::IExpeditionRequirement* requirement,
                                                 const RequirementOwner& owner = {});

    std::string Description() const override;
    bool CheckCompletion() const override;
    void Dispose() override;
    const Expeditions::IRequirementWithValue<ItemId>* LevelRequirement() const;

private:
    const InventoryModel* _inventoryModel = nullptr;
    const IUpgradableItem* _upgradableItem = nullptr;
    ItemId _upgradableItemId = ItemId::Undefined;
    bool _isUpgradableEquipment = false;
};

}  // namespace Tundralis::Gameplay::Tasks
