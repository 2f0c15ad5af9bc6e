#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "tasks/kinds/TaskTargetBlink.h"
#include "tasks/kinds/UpgradeObjectTaskSettings.h"
#include "tasks/requirements/ItemChangeSubscriptions.h"
#include "tasks/requirements/TaskWithResourceRequirements.h"

namespace Tundralis {
class IFlyingResources;
class IUpgradableObjectData;
class IUpgradableObjectsModel;
class InventoryModel;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Tasks {

// Bring an upgradable object up to the asset's level. The lines sum the items
// of every upgrade still ahead; items applied to the object count as brought.
// Without its object it has no lines and never completes.
class UpgradeObjectTask : public TaskWithResourceRequirements<UpgradeObjectTaskSettings> {
public:
    UpgradeObjectTask(int index, IModelsHolder* models, const TaskSettings* settings,
                      std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    std::type_index ViewModelType() const override;
    // One entry: the scene object, null when missing (the registry logs it).
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override;
    bool IsCompleted() override;
    std::string GetLogString() const override;
    void Dispose() override;

protected:
    void OnStarted() override;
    void OnComplete() override;
    void CreateRequirements() override;

private:
    // Adds the amount to the item's line, making the line when there is none.
    void UpdateRequirement(ItemId item, int amount);
    void TryUpdateRequirements(ItemId item);
    bool IsAlreadyUpgradingThatObject() const;
    void OnItemChanged(ItemId item);
    void OnPendingResourcesChanged(ItemId item);
    void OnObjectUpgradeStateChanged(UpgradableObjectId id);

    IUpgradableObjectsModel* _upgradableObjectsModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    IUpgradableObjectData* _upgradableObject = nullptr;
    InventoryModel* _inventoryModel = nullptr;
    IFlyingResources* _flyingResourceModel = nullptr;
    TaskTargetBlink _constantBlink;
    ItemChangeSubscriptions _itemChanges;
    Engine::Subscription _stateChanged;
};

}  // namespace Tundralis::Gameplay::Tasks
