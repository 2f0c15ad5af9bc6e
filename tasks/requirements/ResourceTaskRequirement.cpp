/*
 * Gathers what an item line needs, its models, recipe, catalogue entry and icon, and supplies the
 * shared counting and the building of ingredient sub-lines. Subclasses provide GetCountRemaining,
 * from which the text and the completion check are derived. Construction looks everything up once
 * and Dispose drops it, so the methods test these pointers before use.
 */
#include "crafting/IItemCraftSettings.h"
#include "tasks/requirements/ResourceTaskRequirement.h"

#include <algorithm>
#include <cstdint>

#include "crafting/ICraftModel.h"
#include "crafting/IFlyingResources.h"
#include "crafting/IMultiCrafter.h"
#include "crafting/views/IScavengeActivity.h"
#include "framework/TextFormat.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "items/rewards/ICraftSettings.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/requirements/ITaskObjectUnlocks.h"
#include "tasks/requirements/ResourceCraftSubRequirement.h"

namespace Tundralis::Gameplay::Tasks {

ResourceTaskRequirement::ResourceTaskRequirement(IModelsHolder* models, ItemId resourceId, int requiredAmount)
    : TaskRequirement(models), _resourceId(resourceId), _requiredAmount(requiredAmount) {
    _settingsModel = ModelsHolderExtensions::Find<SettingsModel>(models);
    _craftModel = ModelsHolderExtensions::Find<ICraftModel>(models);
    _flyingResourcesModel = ModelsHolderExtensions::Find<IFlyingResources>(models);
    _inventoryModel = ModelsHolderExtensions::Find<InventoryModel>(models);
    // The models are looked up before this exit, so counting still works without settings; only
    // the recipe, catalogue entry and icon stay empty.
    if (_settingsModel == nullptr) return;
    if (const auto* craft = _settingsModel->Local().Craft<ICraftSettings>())
        _itemCraftSettings = craft->Get(resourceId, true);
    if (const auto* items = _settingsModel->Local().Items<ItemsSettings>()) _itemSettings = items->Get(resourceId);
    if (_itemSettings == nullptr) return;
    // Blueprints have their own icon with a background; other items use the plain catalogue icon.
    const auto* blueprint = dynamic_cast<const BlueprintItemSettings*>(_itemSettings);
    _icon = blueprint != nullptr ? blueprint->IconWithBackground() : _itemSettings->Icon();
}

std::string ResourceTaskRequirement::Description() const {
    return Brask::TextFormat::Format("{0}", GetCountRemaining());
}

bool ResourceTaskRequirement::IsResource() const {
    if (_itemSettings == nullptr) return false;
    const ItemCategory category = _itemSettings->Category();
    return category == ItemCategory::Resource || category == ItemCategory::UniqueResource;
}

bool ResourceTaskRequirement::CanHaveSubRequirements() const {
    auto* scavenges = ModelsHolderExtensions::Find<IScavengeActivity>(_models);
    // A running scavenge settles it before the crafter is looked at, so even an item without a
    // workshop passes here.
    if (scavenges != nullptr && scavenges->IsScavengeActive()) return true;
    if (_craftModel == nullptr || _itemCraftSettings == nullptr) return false;
    const CrafterId crafterId = _craftModel->GetCrafterId(_itemCraftSettings->Workshop());
    // An unassigned workshop has no crafter to look up in the scene. From here on each missing
    // link, be it crafter, lockable object or unlock model, means no sub-lines.
    if (crafterId == CrafterId::Unassigned) return false;
    const auto* crafter = SceneObjectsRegistry::Get<IMultiCrafter>(static_cast<int>(crafterId), true);
    if (crafter == nullptr || crafter->LockableObject() == nullptr) return false;
    const auto* unlocks = ModelsHolderExtensions::Find<ITaskObjectUnlocks>(_models);
    return unlocks != nullptr && unlocks->CheckIsUnlocked(*crafter->LockableObject());
}

void ResourceTaskRequirement::CreateSubRequirements() {
    if (_itemCraftSettings == nullptr || !IsResource() || !CanHaveSubRequirements()) return;
    // The ingredients are only computed against running crafts.
    if (_craftModel == nullptr) return;
    // Enough is already being crafted: with 5 required and 5 in progress no ingredients are
    // listed. Like the exits above, this leaves existing sub-lines untouched.
    if (_craftModel->GetAmountCrafting(_resourceId) >= _requiredAmount) return;
    List subRequirements;
    subRequirements.reserve(_itemCraftSettings->Items().size());
    const bool isBigCrafterCraft = _itemCraftSettings->IsBigCrafterCraft();
    for (const ItemCraftRequirement& ingredient : _itemCraftSettings->Items()) {
        auto sub = std::make_unique<ResourceCraftSubRequirement>(_models, ingredient, isBigCrafterCraft, this);
        // Sets the flag before the line is shown in the list. The sub-line asks this object for
        // its remaining count, so the parent must be usable at this point.
        sub->UpdateRequirement();
        subRequirements.push_back(std::move(sub));
    }
    // The new list is complete before the old lines are disposed, and they are disposed before the
    // move destroys them.
    for (const auto& old : _subRequirements) old->Dispose();
    _subRequirements = std::move(subRequirements);
}

// Clears borrowed pointers only; nothing is deleted. The item id, required amount and icon remain
// readable.
void ResourceTaskRequirement::Dispose() {
    TaskRequirement::Dispose();
    _itemCraftSettings = nullptr;
    _itemSettings = nullptr;
    _settingsModel = nullptr;
    _craftModel = nullptr;
    _flyingResourcesModel = nullptr;
    _inventoryModel = nullptr;
}

int ResourceTaskRequirement::PendingAmount(ItemId id) const {
    return _flyingResourcesModel != nullptr ? _flyingResourcesModel->GetPendingResources(id) : 0;
}

int ResourceTaskRequirement::RemainingAfterDelivered(int delivered) const {
    const std::int64_t held = _inventoryModel != nullptr ? _inventoryModel->GetAmount(_resourceId) : 0;
    // Summed in 64 bits so that adding the flying amount cannot overflow an int. With 10 required,
    // 2 flying, 5 held and 3 delivered, 4 remain; with 9 held the result of 0 is already reached
    // exactly, and any more is cut to 0.
    const std::int64_t remaining = static_cast<std::int64_t>(_requiredAmount) + PendingAmount(_resourceId) - held -
                                   static_cast<std::int64_t>(delivered);
    return static_cast<int>(std::max<std::int64_t>(0, remaining));
}

}  // namespace Tundralis::Gameplay::Tasks
