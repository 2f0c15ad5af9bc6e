#pragma once

#include <string>

#include "expeditions/goals/ExpeditionUpgradableItemLevelRequirement.h"
#include "expeditions/ui/ExpeditionSceneRequirementViewModel.h"

namespace Tundralis {
class IModelsHolder;
class IUpgradableItem;
class InventoryModel;
class ItemSettings;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// The line asking for an item of some level (owned, for an item without levels): "lvl {0}"; its search points
// the camera at the item's crafter.
class ExpeditionUpgradableItemRequirementViewModel final : public ExpeditionSceneRequirementViewModel<ExpeditionUpgradableItemLevelRequirement> {
public:
    ExpeditionUpgradableItemRequirementViewModel(IModelsHolder* models, ExpeditionsControllerModelData* data, const ExpeditionRequirement* requirement);

    std::string RequirementName() const override;
    std::string RequirementDescription() const override;
    std::string RequirementIcon() const override;
    bool IsRequirementMet() const override;
    void Dispose() override;

private:
    ICameraFocusable* SearchTarget() const override;
    bool SearchFollowsGoToObjectOnFix() const override { return false; }
    InventoryModel* _inventory = nullptr;
    const ItemSettings* _item = nullptr;
    bool _isEquipment = false;
    const IUpgradableItem* _upgradableItem = nullptr;
};

}  // namespace Tundralis::Gameplay
