#pragma once

#include "platform/core/Event.h"
#include "tasks/kinds/CollectItemsTaskSettings.h"
#include "tasks/requirements/TaskWithResourceRequirements.h"

namespace Tundralis {
class IFlyingResources;
class InventoryModel;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Tasks {

// Done when every listed item is held (or was ever received) in its amount;
// an empty list never completes by itself.
class CollectItemsTask : public TaskWithResourceRequirements<CollectItemsTaskSettings> {
public:
    CollectItemsTask(int index, IModelsHolder* models, const TaskSettings* settings,
                     std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    std::type_index ViewModelType() const override;
    // One entry: the task object under CameraTarget when it can be framed
    // (null otherwise); a null entry without a lookup for None.
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override;
    std::string GetLogString() const override;
    void Dispose() override;

protected:
    void OnStarted() override;
    void CreateRequirements() override;

private:
    void OnItemChanged(ItemId id);

    InventoryModel* _inventory = nullptr;
    IFlyingResources* _flyingResourcesModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    Engine::Subscription _itemChanged;
    Engine::Subscription _pendingChanged;
};

}  // namespace Tundralis::Gameplay::Tasks
