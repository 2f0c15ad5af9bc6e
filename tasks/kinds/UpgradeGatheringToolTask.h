#pragma once

#include <unordered_map>

#include "crafting/WorkshopId.h"
#include "items/GatheringToolType.h"
#include "platform/core/Event.h"
#include "tasks/kinds/UpgradeGatheringToolTaskSettings.h"
#include "tasks/requirements/ItemChangeSubscriptions.h"
#include "tasks/requirements/TaskWithResourceRequirements.h"

namespace Tundralis {
class CraftModel;
class GatheringToolItemSettings;
class IFlyingResources;
class InventoryModel;
class ItemsSettings;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay {
class IHeldToolsSource;
}

namespace Tundralis::Gameplay::Tasks {

// Bring the player's tool of one type (main tool or shovel) up to the level of
// the asset's tool item. The lines sum the ingredients of every tool recipe
// between the held tool and that one; tools named in a recipe are never lines.
// An asset naming no gathering tool is logged at construction: the task then
// has no lines and never completes.
class UpgradeGatheringToolTask : public TaskWithResourceRequirements<UpgradeGatheringToolTaskSettings> {
public:
    UpgradeGatheringToolTask(int index, IModelsHolder* models, const TaskSettings* settings,
                             std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    std::type_index ViewModelType() const override;
    // One entry: the workbench of the tool's type, null when missing (the registry logs it).
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override;
    bool IsCompleted() override;
    std::string GetLogString() const override;
    void Dispose() override;

    // The catalogue entry of the asset's tool; null when it names no gathering tool.
    const GatheringToolItemSettings* ToolItem() const { return _toolItem; }
    // The level the asset's tool stands for among the tools of its type; -1 when not listed.
    int TargetLevel() const;

protected:
    void OnStarted() override;
    void CreateRequirements() override;

private:
    void UpdateRequirement(ItemId item, int amount);
    // Adds the recipe's ingredients that are no gathering tools.
    void AddRecipeOf(ItemId tool, bool zeroAmounts);
    void TryUpdateRequirements(ItemId item);
    bool IsAlreadyCraftingThatTool() const;
    void OnItemChanged(ItemId item);
    void OnPendingResourcesChanged(ItemId item);
    void OnCraftedItemsClaimed(WorkshopId workshop);
    bool IsGatheringTool(ItemId item) const;

    IHeldToolsSource* _characterGatheringModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    IFlyingResources* _flyingResourcesModel = nullptr;
    CraftModel* _craftModel = nullptr;
    InventoryModel* _inventoryModel = nullptr;
    const ItemsSettings* _itemsSettings = nullptr;
    std::unordered_map<ItemId, int> _toolsLevels;
    const GatheringToolItemSettings* _toolItem = nullptr;
    ItemChangeSubscriptions _itemChanges;
    Engine::Subscription _craftedItemsClaimed;
};

}  // namespace Tundralis::Gameplay::Tasks
