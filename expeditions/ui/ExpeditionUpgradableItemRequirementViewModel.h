#pragma once

#include <string>

#include "expeditions/goals/ExpeditionUpgradableItemLevelRequirement.h"
#include "expeditions/ui/ExpeditionRequirementViewModelBase.h"

namespace Tundralis {
class IModelsHolder;
class ItemSourceModel;
class IUpgradableItem;
class InventoryModel;
class ItemSettings;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// The line asking for an item of some level (owned, for an item without levels): "lvl {0}"; its search points
// the camera at the item's crafter.
class ExpeditionUpgradableItemRequirementViewModel final : public ExpeditionRequirementViewModelBase<ExpeditionUpgradableItemLevelRequirement> {
public:
    ExpeditionUpgradableItemRequirementViewModel(IModelsHolder* models, ExpeditionsControllerModelData* data, const ExpeditionRequirement* requirement);

    std::string RequirementName() const override;
    std::string RequirementDescription() const override;
    std::string RequirementIcon() const override;
    bool IsRequirementMet() const override;
    void HandleSearchButtonClick() override;
    void Dispose() override;

private:
    InventoryModel* _inventory = nullptr;
    const ItemSettings* _item = nullptr;
    bool _isEquipment = false;
    const IUpgradableItem* _upgradableItem = nullptr;
    ItemSourceModel* _itemSource = nullptr;
};

}  // namespace Tundralis::Gameplay
