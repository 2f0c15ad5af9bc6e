/*
 * Answers two questions about an item: which requirement lines it touches, and whether it goes
 * into the recipe of something required. Resource lines are picked out of a mixed list by
 * dynamic_cast, and recipes come from the craft settings the caller passes in, which
 * CraftSettingsOf can supply. The functions are static and keep no state between calls. Line
 * pointers handed back are borrowed from the list, so they are good only while its lines live.
 */
#include "crafting/IItemCraftSettings.h"
#include "tasks/requirements/TaskExtensions.h"

#include "items/rewards/ICraftSettings.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/requirements/ResourceCraftSubRequirement.h"
#include "tasks/requirements/ResourceTaskRequirement.h"

namespace Tundralis::Gameplay::Tasks {

const ICraftSettings* TaskExtensions::CraftSettingsOf(const SettingsModel* settings) {
    // A null result may be passed straight on: each CheckIsCraftComponent overload answers false
    // for it.
    return settings != nullptr ? settings->Local().Craft<ICraftSettings>() : nullptr;
}

std::vector<ResourceTaskRequirement*> TaskExtensions::FindRequirementsWithItemId(
    const ITaskRequirement::List& requirements, ItemId id) {
    std::vector<ResourceTaskRequirement*> found;
    FindRequirementsWithItemId(requirements, id, found);
    return found;
}

void TaskExtensions::FindRequirementsWithItemId(const ITaskRequirement::List& requirements, ItemId id,
                                                std::vector<ResourceTaskRequirement*>& found) {
    // Done before the search, so that an item without lines leaves no pointers from an earlier
    // call behind.
    found.clear();
    for (const auto& entry : requirements) {
        auto* requirement = dynamic_cast<ResourceTaskRequirement*>(entry.get());
        if (requirement == nullptr) continue;
        if (requirement->ResourceId() == id) found.push_back(requirement);
        // Sub-lines are looked at whether or not the parent is on the item, one level deep only.
        // Searching for item 3, a line on 7 with an open sub-line on 3 yields just the sub-line.
        for (const auto& subEntry : requirement->SubRequirements()) {
            auto* sub = dynamic_cast<ResourceCraftSubRequirement*>(subEntry.get());
            if (sub != nullptr && sub->ResourceId() == id && !sub->IsParentReqCompleted()) found.push_back(sub);
        }
    }
}

bool TaskExtensions::CheckIsCraftComponent(ItemId itemId, const ITaskRequirement::List& requirements,
                                           const ICraftSettings* craftSettings) {
    if (craftSettings == nullptr) return false;
    for (const auto& entry : requirements)
        if (const auto* requirement = dynamic_cast<const ResourceTaskRequirement*>(entry.get()))
            if (IsIngredientOf(itemId, requirement->ResourceId(), *craftSettings)) return true;
    return false;
}

std::vector<ItemId> TaskExtensions::ToItemIdsList(const ITaskRequirement::List& requirements) {
    std::vector<ItemId> ids;
    // Room for the case where every entry is a resource line. An item with two lines appears twice
    // in the result.
    ids.reserve(requirements.size());
    for (const auto& entry : requirements)
        if (const auto* requirement = dynamic_cast<const ResourceTaskRequirement*>(entry.get()))
            ids.push_back(requirement->ResourceId());
    return ids;
}

// Stops at the first match. Unlike the search that collects lines, it also counts sub-lines whose
// parent is completed.
bool TaskExtensions::HasRequirementWithItemId(const ITaskRequirement::List& requirements, ItemId id) {
    for (const auto& entry : requirements) {
        const auto* requirement = dynamic_cast<const ResourceTaskRequirement*>(entry.get());
        if (requirement == nullptr) continue;
        if (requirement->ResourceId() == id) return true;
        if (requirement->HasSubRequirements() && HasRequirementWithItemId(requirement->SubRequirements(), id))
            return true;
    }
    return false;
}

bool TaskExtensions::IsIngredientOf(ItemId itemId, ItemId product, const ICraftSettings& craftSettings) {
    // Looks one recipe deep. If 7 is made from 3 and 4, then 3 and 4 are ingredients of 7, but
    // whatever 3 is made from is not. A product without a recipe has none.
    const IItemCraftSettings* recipe = craftSettings.Get(product, true);
    if (recipe == nullptr) return false;
    for (const ItemCraftRequirement& ingredient : recipe->Items())
        if (ingredient.Id == itemId) return true;
    return false;
}

bool TaskExtensions::CheckIsCraftComponent(const Task*, ItemId itemId, const std::vector<ItemId>& requiredItems,
                                           const ICraftSettings* craftSettings) {
    if (craftSettings == nullptr) return false;
    for (ItemId product : requiredItems)
        if (IsIngredientOf(itemId, product, *craftSettings)) return true;
    return false;
}

bool TaskExtensions::CheckIsCraftComponent(const Task*, ItemId itemId, const std::vector<ItemTypeAmountPair>& resources,
                                           const ICraftSettings* craftSettings) {
    if (craftSettings == nullptr) return false;
    for (const ItemTypeAmountPair& pair : resources)
        if (IsIngredientOf(itemId, pair.Id(), *craftSettings)) return true;
    return false;
}

}  // namespace Tundralis::Gameplay::Tasks
