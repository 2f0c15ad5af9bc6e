/*
 * Gathers all that the offer shows in the constructor: level and icon from the tool's item
 * settings, then a row for each item its recipe requires. Nothing here is looked up again later.
 */
#include "hud/windows/ToolUpgradeAvailableViewModel.h"

#include <memory>

#include "crafting/CraftSettings.h"
#include "hud/windows/UpgradeRequirementViewModel.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "items/catalogue/ItemsSettings.h"

namespace Tundralis::UI {

ToolUpgradeAvailableViewModel::ToolUpgradeAvailableViewModel(InventoryModel& inventory, const ItemsSettings* items,
                                                             const CraftSettings* recipes, IItemSource* itemSource,
                                                             ItemId toolToCraft) {
    // When the catalogue is missing or the item is not a gathering tool, the level stays 0 and the
    // icon empty.
    if (items != nullptr)
        if (const auto* tool = dynamic_cast<const GatheringToolItemSettings*>(items->Get(toolToCraft, true))) {
            _toolLevel = tool->Level();
            _toolIcon = tool->Icon();
        }
    const IItemCraftSettings* found = recipes != nullptr ? recipes->Get(toolToCraft, true) : nullptr;
    const auto* recipe = dynamic_cast<const ItemCraftSettings*>(found);
    // Also reached when the recipe found is of another kind; the icon and level set above remain.
    if (recipe == nullptr) return;
    for (const ItemCraftRequirement& requirement : recipe->Requirements().InstantlyRequiredItems())
        _requirementsViewModels.push_back(std::make_shared<UpgradeRequirementViewModel>(
            items, inventory, itemSource, ItemTypeAmountPair(requirement.Id, requirement.Amount)));
}

// The destructor calls this too and the rows stay in the list, so a row may be disposed more than
// once.
void ToolUpgradeAvailableViewModel::Dispose() {
    for (const auto& requirement : _requirementsViewModels) requirement->Dispose();
}

}  // namespace Tundralis::UI
