/*
 * Computes the missing amount of one ingredient from what its parent line still needs. The
 * parent's count is taken afresh on each call and handed to the craft model with the ingredient
 * and the crafter kind, so no amount is cached here.
 */
#include "tasks/requirements/ResourceCraftSubRequirement.h"

#include "crafting/ICraftModel.h"
#include "items/IItem.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis::Gameplay::Tasks {

// The base receives the ingredient's id and amount, so _resourceId is the ingredient, not the
// crafted item. The parent is a plain pointer and must stay alive until Dispose.
ResourceCraftSubRequirement::ResourceCraftSubRequirement(IModelsHolder* models,
                                                         ItemCraftRequirement itemCraftRequirement,
                                                         bool isBigCrafterCraft,
                                                         ResourceTaskRequirement* parentRequirement)
    : ResourceTaskRequirement(models, itemCraftRequirement.Id, itemCraftRequirement.Amount),
      _itemCraftRequirements(itemCraftRequirement),
      _isBigCrafterCraft(isBigCrafterCraft),
      _parentRequirement(parentRequirement) {}

const std::string& ResourceCraftSubRequirement::Icon() const {
    if (_inventoryModel != nullptr)
        if (const IItem* item = _inventoryModel->Data().FindCounted(_resourceId)) return item->Icon();
    return ResourceTaskRequirement::Icon();
}

int ResourceCraftSubRequirement::GetCountRemaining() const {
    // With no craft model or parent the count is 0, which makes CheckCompletion true; this is also
    // the state after Dispose.
    if (_craftModel == nullptr || _parentRequirement == nullptr) return 0;
    return _craftModel->GetAmountRemaining(_itemCraftRequirements, _parentRequirement->ResourceId(),
                                           _parentRequirement->GetCountRemaining(), _isBigCrafterCraft);
}

void ResourceCraftSubRequirement::Dispose() {
    ResourceTaskRequirement::Dispose();
    _parentRequirement = nullptr;
}

// Reads the parent's stored flag without recomputing it.
bool ResourceCraftSubRequirement::IsParentReqCompleted() const {
    return _parentRequirement != nullptr && _parentRequirement->IsCompleted().Value();
}

}  // namespace Tundralis::Gameplay::Tasks
