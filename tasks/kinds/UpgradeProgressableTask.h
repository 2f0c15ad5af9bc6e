#pragma once

#include "platform/core/Event.h"
#include "tasks/kinds/UpgradeProgressableTaskSettings.h"
#include "tasks/requirements/ItemChangeSubscriptions.h"
#include "tasks/requirements/TaskWithResourceRequirements.h"

namespace Tundralis {
class IFlyingResources;
class IProgressableUpgrades;
class InventoryModel;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Tasks {

// Bring a progressable up to the asset's level. The lines sum the items of
// every upgrade from the next level up to it; a running upgrade already holds
// its items, so its lines are met at once.
class UpgradeProgressableTask : public TaskWithResourceRequirements<UpgradeProgressableTaskSettings> {
public:
    UpgradeProgressableTask(int index, IModelsHolder* models, const TaskSettings* settings,
                            std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    std::type_index ViewModelType() const override;
    // One entry: the progressable's workshop, null when missing (the registry logs it).
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override;
    bool IsCompleted() override;
    std::string GetLogString() const override;
    void Dispose() override;

protected:
    void OnStarted() override;
    void CreateRequirements() override;

private:
    void UpdateRequirement(ItemId item, int amount);
    void TryUpdateRequirements(ItemId item);
    bool IsAlreadyUpgradingThatProgressable() const;
    void OnItemChanged(ItemId item);
    void OnPendingResourceCountChanged(ItemId item);
    void OnUpgradeStarted(ProgressableId id);

    IProgressableUpgrades* _progressablesModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    InventoryModel* _inventoryModel = nullptr;
    IFlyingResources* _flyingResourcesModel = nullptr;
    ItemChangeSubscriptions _itemChanges;
    Engine::Subscription _upgradeStarted;
};

}  // namespace Tundralis::Gameplay::Tasks
