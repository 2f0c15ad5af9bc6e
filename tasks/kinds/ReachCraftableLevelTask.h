#pragma once

#include "platform/core/Event.h"
#include "tasks/kinds/ReachCraftableLevelTaskSettings.h"
#include "tasks/requirements/ItemChangeSubscriptions.h"
#include "tasks/requirements/TaskWithResourceRequirements.h"

namespace Tundralis {
class CraftModel;
class Equipment;
class IFlyingResources;
class InventoryModel;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Tasks {

// An owned piece of equipment reaches the asset's level. The lines are the
// recipe of the asset's workshop; a craft there meets them. Without the piece
// owned at the start the task is logged and never completes.
class ReachCraftableLevelTask : public TaskWithResourceRequirements<ReachCraftableLevelTaskSettings> {
public:
    ReachCraftableLevelTask(int index, IModelsHolder* models, const TaskSettings* settings,
                            std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    std::type_index ViewModelType() const override;
    // One entry: the crafter, null when the scene has none (the registry logs it).
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override;
    bool IsCompleted() override;
    std::string GetLogString() const override;
    void Dispose() override;

    // After the list was replaced.
    Engine::Event<>& RequirementsRebuilt() { return _requirementsRebuilt; }

protected:
    void OnStarted() override;
    void CreateRequirements() override;

private:
    bool IsAlreadyCraftingThatItem() const;
    void TryUpdateRequirements(ItemId item);
    void OnInventoryChanged(ItemId item);
    void OnPendingChanged(ItemId item);
    void OnCraftChanged(ItemId item);
    void CraftClaimed(WorkshopId workshop, ItemId item, int amount);

    InventoryModel* _inventoryModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    CraftModel* _craftModel = nullptr;
    IFlyingResources* _flyingResourcesModel = nullptr;
    const Equipment* _upgradableItem = nullptr;
    Engine::Event<> _requirementsRebuilt;
    ItemChangeSubscriptions _itemChanges;
    Engine::Subscription _craftStarted;
    Engine::Subscription _craftFinished;
    Engine::Subscription _craftClaimed;
};

}  // namespace Tundralis::Gameplay::Tasks
