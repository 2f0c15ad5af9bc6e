#pragma once

#include <vector>

#include "items/ItemId.h"
#include "items/ItemTypeAmountPair.h"
#include "tasks/requirements/ITaskRequirement.h"

namespace Tundralis {
class ICraftSettings;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Tasks {

class ResourceTaskRequirement;
class Task;

// Helpers with which resource tasks filter item events.
class TaskExtensions {
public:
    // The recipe book of the local settings; none without settings or a book.
    static const ICraftSettings* CraftSettingsOf(const SettingsModel* settings);
    // Each resource line on the item, then each of its ingredient sub-lines on
    // the item whose parent is not completed; other entries are skipped.
    static std::vector<ResourceTaskRequirement*> FindRequirementsWithItemId(const ITaskRequirement::List& requirements,
                                                                            ItemId id);
    // The same into the caller's list (emptied first), so a kept list with room allocates nothing.
    static void FindRequirementsWithItemId(const ITaskRequirement::List& requirements, ItemId id,
                                           std::vector<ResourceTaskRequirement*>& found);
    // The item of every line, in order; entries that are no resource lines are skipped.
    static std::vector<ItemId> ToItemIdsList(const ITaskRequirement::List& requirements);
    // A resource line on the item, or one whose sub-lines hold one at any depth.
    static bool HasRequirementWithItemId(const ITaskRequirement::List& requirements, ItemId id);
    // Whether the item is a direct ingredient of the recipe of a required item.
    // The task is not used.
    static bool CheckIsCraftComponent(const Task* task, ItemId itemId, const std::vector<ItemId>& requiredItems,
                                      const ICraftSettings* craftSettings);
    static bool CheckIsCraftComponent(const Task* task, ItemId itemId, const std::vector<ItemTypeAmountPair>& resources,
                                      const ICraftSettings* craftSettings);
    // Over the items of the resource lines themselves, without listing them first.
    static bool CheckIsCraftComponent(ItemId itemId, const ITaskRequirement::List& requirements,
                                      const ICraftSettings* craftSettings);

private:
    static bool IsIngredientOf(ItemId itemId, ItemId product, const ICraftSettings& craftSettings);
};

}  // namespace Tundralis::Gameplay::Tasks
