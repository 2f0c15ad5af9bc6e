#pragma once

#include <string>

#include "items/ItemId.h"
#include "tasks/requirements/TaskRequirement.h"

namespace Tundralis {
class ICraftModel;
class IFlyingResources;
class IItemCraftSettings;
class InventoryModel;
class ItemSettings;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Tasks {

// A requirement on an amount of one item. Craftable resources may carry one
// sub-line per ingredient of their recipe.
class ResourceTaskRequirement : public TaskRequirement {
public:
    // Reads the item's recipe (none expected) and its catalogue entry
    // (a missing entry is logged by the catalogue).
    ResourceTaskRequirement(IModelsHolder* models, ItemId resourceId, int requiredAmount);

    ItemId ResourceId() const { return _resourceId; }
    int RequiredAmount() const { return _requiredAmount; }

    bool HasSubRequirements() const override { return true; }
    const std::string& Icon() const override { return _icon; }
    // The remaining count.
    std::string Description() const override;
    void CreateSubRequirements() override;
    bool CheckCompletion() const override { return GetCountRemaining() == 0; }
    void Dispose() override;

    // Never negative.
    virtual int GetCountRemaining() const = 0;

    // Resource or UniqueResource.
    bool IsResource() const;
    // Always during a scavenge; otherwise while the crafter of the recipe's
    // workshop is unlocked by story progress.
    bool CanHaveSubRequirements() const;

protected:
    // The in-flight amount of the item; 0 without the flying-icons model.
    int PendingAmount(ItemId id) const;
    // The required amount plus what is still flying, less what is held and the
    // amount already handed over elsewhere; never below 0.
    int RemainingAfterDelivered(int delivered) const;

    ItemId _resourceId;
    std::string _icon;
    int _requiredAmount;
    const IItemCraftSettings* _itemCraftSettings = nullptr;
    const ItemSettings* _itemSettings = nullptr;
    SettingsModel* _settingsModel = nullptr;
    ICraftModel* _craftModel = nullptr;
    IFlyingResources* _flyingResourcesModel = nullptr;
    InventoryModel* _inventoryModel = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
