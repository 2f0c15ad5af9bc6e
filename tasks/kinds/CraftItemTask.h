#pragma once

#include "platform/core/Event.h"
#include "tasks/kinds/CraftItemTaskSettings.h"
#include "tasks/requirements/ItemChangeSubscriptions.h"
#include "tasks/requirements/TaskWithResourceRequirements.h"

namespace Tundralis {
class CraftModel;
class CraftSettings;
class IFlyingResources;
class InventoryModel;
class ItemCraftSettings;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Tasks {

// Craft the product of one workshop. The lines are the recipe's ingredients,
// one per item; a craft started at the workshop meets them all. Complete when
// the product is held (less what still flies to the HUD), or was ever crafted,
// in the recipe's amount.
class CraftItemTask : public TaskWithResourceRequirements<CraftItemTaskSettings> {
public:
    CraftItemTask(int index, IModelsHolder* models, const TaskSettings* settings,
                  std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    std::type_index ViewModelType() const override;
    // The crafter that owns the workshop (null when the scene has none); no
    // entry for a workshop without a crafter.
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override;
    bool IsCompleted() override;
    std::string GetLogString() const override;
    void Dispose() override;

protected:
    void OnStarted() override;
    void CreateRequirements() override;

private:
    // The workshop's recipe; a missing one is logged once per task.
    const ItemCraftSettings* Recipe();
    bool IsAlreadyCraftingThatItem() const;
    void TryUpdateRequirements(ItemId item);
    void TryUpdateRequirements(WorkshopId workshop);
    void OnItemChanged(ItemId item);
    void OnPendingResourcesChanged(ItemId item);
    void OnCraftStarted(WorkshopId workshop);
    int ProductAmount(ItemId product, bool& found) const;

    CraftModel* _craftModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    InventoryModel* _inventoryModel = nullptr;
    IFlyingResources* _flyingResourcesModel = nullptr;
    bool _missingRecipeLogged = false;
    ItemChangeSubscriptions _itemChanges;
    Engine::Subscription _craftStarted;
};

}  // namespace Tundralis::Gameplay::Tasks
