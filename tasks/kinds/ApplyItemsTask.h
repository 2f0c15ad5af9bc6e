#pragma once

#include "platform/core/Event.h"
#include "sdk/notifications/UpgradableObjectState.h"
#include "tasks/kinds/ApplyItemsTaskSettings.h"
#include "tasks/requirements/TaskWithResourceRequirements.h"

namespace Tundralis {
class IFlyingResources;
class IUpgradableObjectData;
class IUpgradableObjectsModel;
class InventoryModel;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Tasks {

// Hand the listed items over to an upgradable base object; done once the
// object is above the asset's level or every item has been applied. Without
// its object in the scene it has no lines and never completes by itself.
class ApplyItemsTask : public TaskWithResourceRequirements<ApplyItemsTaskSettings> {
public:
    ApplyItemsTask(int index, IModelsHolder* models, const TaskSettings* settings,
                   std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    std::type_index ViewModelType() const override;
    bool IsCompleted() override;
    // One entry: the upgradable object, null when missing.
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override;
    std::string GetLogString() const override;
    // Drops the subscriptions; the completion provider stays.
    void Dispose() override;

protected:
    void OnStarted() override;
    void CreateRequirements() override;

private:
    void OnItemChanged(ItemId id);
    void OnObjectStateChanged(UpgradableObjectId id);

    IUpgradableObjectsModel* _upgradableObjectsModel = nullptr;
    IFlyingResources* _flyingResourcesModel = nullptr;
    InventoryModel* _inventoryModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    IUpgradableObjectData* _upgradableObjectData = nullptr;
    Engine::Subscription _stateChanged;
    Engine::Subscription _pendingChanged;
    Engine::Subscription _itemChanged;
};

}  // namespace Tundralis::Gameplay::Tasks
