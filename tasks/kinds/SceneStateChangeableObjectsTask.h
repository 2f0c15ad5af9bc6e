#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "tasks/kinds/SceneStateChangeableObjectsTaskSettings.h"
#include "tasks/kinds/TaskTargetBlink.h"
#include "tasks/requirements/ItemChangeSubscriptions.h"
#include "tasks/requirements/TaskWithResourceRequirements.h"

namespace Tundralis {
class IFlyingResources;
class IStateChangeableObject;
class InventoryModel;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Tasks {

// Bring a state-changeable object of the scene to its last state. The lines are
// the items its settings ask for, items put into it counting as brought. An
// object past its first state already holds them. Without its object the task
// has no lines and never completes.
class SceneStateChangeableObjectsTask : public TaskWithResourceRequirements<SceneStateChangeableObjectsTaskSettings> {
public:
    SceneStateChangeableObjectsTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                    std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    std::type_index ViewModelType() const override;
    // One entry: the object, null when the scene has none.
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override;
    bool IsCompleted() override;
    std::string GetLogString() const override;
    void Dispose() override;

    // Null when the scene holds no such object.
    IStateChangeableObject* StateChangeableObject() const { return _stateChangeableObject; }

protected:
    void OnStarted() override;
    void OnComplete() override;
    void CreateRequirements() override;

private:
    void UpdateRequirement(ItemId item, int amount);
    void TryUpdateRequirements(ItemId item);

    SettingsModel* _settingsModel = nullptr;
    InventoryModel* _inventoryModel = nullptr;
    IFlyingResources* _flyingResourceModel = nullptr;
    IStateChangeableObject* _stateChangeableObject = nullptr;
    TaskTargetBlink _constantBlink;
    ItemChangeSubscriptions _itemChanges;
    Engine::Subscription _stateChanged;
};

}  // namespace Tundralis::Gameplay::Tasks
