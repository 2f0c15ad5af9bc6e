#pragma once

#include "crafting/ItemCraftRequirement.h"
#include "tasks/requirements/ResourceTaskRequirement.h"

namespace Tundralis::Gameplay::Tasks {

// How much of one ingredient is still missing to craft what the parent line
// still needs.
class ResourceCraftSubRequirement : public ResourceTaskRequirement {
public:
    ResourceCraftSubRequirement(IModelsHolder* models, ItemCraftRequirement itemCraftRequirement,
                                bool isBigCrafterCraft, ResourceTaskRequirement* parentRequirement);

    bool HasSubRequirements() const override { return false; }
    // The ingredient's inventory icon, the catalogue's while none is held.
    const std::string& Icon() const override;
    int GetCountRemaining() const override;
    void Dispose() override;

    bool IsParentReqCompleted() const;
    const ItemCraftRequirement& Ingredient() const { return _itemCraftRequirements; }
    const ResourceTaskRequirement* Parent() const { return _parentRequirement; }

private:
    ItemCraftRequirement _itemCraftRequirements;
    bool _isBigCrafterCraft;
    ResourceTaskRequirement* _parentRequirement;
};

}  // namespace Tundralis::Gameplay::Tasks
