/*
 * Follows one scene object, found by GUID, until it reports its last state, and lists the items
 * its data asks for. The constructor resolves the object once, and the other methods work from
 * that pointer, which stays null if the lookup fails. Item events refresh the affected lines,
 * while a state change of the object refreshes all of them. Completion is read from the object
 * itself, not from the lines. Subscriptions begin in OnStarted and end in Dispose.
 */
#include "tasks/kinds/SceneStateChangeableObjectsTask.h"

#include "crafting/IFlyingResources.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "items/inventory/InventoryModel.h"
#include "items/rewards/ICraftSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/ISceneStateChangableObject.h"
#include "tasks/IStateChangeableObject.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/kinds/IShaderConstantBlink.h"
#include "tasks/requirements/SummedRequirementLines.h"
#include "tasks/requirements/UpgradeObjectTaskRequirement.h"
#include "tasks/view_models/SceneStateChangableObjectsTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

SceneStateChangeableObjectsTask::SceneStateChangeableObjectsTask(
    int index, IModelsHolder* models, const TaskSettings* settings,
    std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : TaskWithResourceRequirements(index, models, settings, std::move(provider)) {
    _settingsModel = ModelsHolderExtensions::Find<SettingsModel>(models);
    _inventoryModel = ModelsHolderExtensions::Find<InventoryModel>(models);
    _flyingResourceModel = ModelsHolderExtensions::Find<IFlyingResources>(models);
    // Only the story scene's kind counts; a miss is expected and not logged.
    ISceneStateChangableObject* owner = nullptr;
    // An empty id skips the registry lookup. An owner that is found but does not implement
    // IStateChangeableObject also leaves the pointer null, and so reaches the error below.
    if (!_taskSettings->ObjectId().empty() &&
        SceneObjectsRegistry::TryGetGuidOwner<ISceneStateChangableObject>(_taskSettings->ObjectId(), owner))
        _stateChangeableObject = dynamic_cast<IStateChangeableObject*>(owner);
    // Said once here: the task then waits for nothing.
    if (_stateChangeableObject == nullptr)
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(
            "[SceneStateChangeableObjectsTask] No state-changeable object {0} in the scene", _taskSettings->ObjectId()));
}

std::type_index SceneStateChangeableObjectsTask::ViewModelType() const {
    return typeid(UI::Tasks::SceneStateChangableObjectsTaskViewModel);
}

void SceneStateChangeableObjectsTask::CreateRequirements() {
    // The list is set before the early return, so a task without an object or object data has an
    // empty list, not an unset one.
    _requirements = ITaskRequirement::List{};
    if (_stateChangeableObject == nullptr || _stateChangeableObject->ObjectData() == nullptr) return;
    for (const auto& [item, count] : _stateChangeableObject->ObjectData()->RequiredItems())
        UpdateRequirement(item, count);
}

// Dereferences the object without a check; CreateRequirements has already ruled out null. The
// object's data is handed to the line as its provider.
void SceneStateChangeableObjectsTask::UpdateRequirement(ItemId item, int amount) {
    IUpgradableRequirementsDataProvider* provider = _stateChangeableObject->ObjectData();
    AddRequiredAmount<UpgradeObjectTaskRequirement>(*_requirements, _models, item, amount, provider);
}

// The base start runs even without an object; what follows needs one, hence the return right after
// it.
void SceneStateChangeableObjectsTask::OnStarted() {
    TaskWithResourceRequirements::OnStarted();
    if (_stateChangeableObject == nullptr) return;
    _itemChanges.Subscribe(_inventoryModel, _flyingResourceModel, [this](ItemId id) { TryUpdateRequirements(id); });
    // The object's own event: every raise is about this object.
    _stateChanged = _stateChangeableObject->SubscribeStateChanged([this] { UpdateAllRequirements(); });
    // Past its first state the object already holds the items.
    if (_stateChangeableObject->CurrentStateIndex() != 0) ForceCompleteRequirements();
    // Blinking is optional and must stay the last step: anything added below this return would run
    // only for settings that ask for a blink.
    if (!_taskSettings->MakeTargetBlinkConstantly()) return;
    _constantBlink.Attach(dynamic_cast<Engine::Component*>(_stateChangeableObject));
}

// The craft settings go along with the item so that the base can judge the change against recipes
// as well as against the lines.
void SceneStateChangeableObjectsTask::TryUpdateRequirements(ItemId item) {
    TryUpdateRequirementsOf(item, TaskExtensions::CraftSettingsOf(_settingsModel));
}

// Having all items is not enough: the object must report its maximum state.
bool SceneStateChangeableObjectsTask::IsCompleted() {
    return _stateChangeableObject != nullptr && _stateChangeableObject->MaxState();
}

void SceneStateChangeableObjectsTask::OnComplete() {
    TaskWithResourceRequirements::OnComplete();
    // A blink the object had before the task stays.
    _constantBlink.Release();
}

// Casting a null object yields null, so the result still has one entry and callers must check the
// pointer, not the size.
std::optional<std::vector<ICameraFocusable*>> SceneStateChangeableObjectsTask::ProvideCameraTarget() {
    return std::vector<ICameraFocusable*>{dynamic_cast<ICameraFocusable*>(_stateChangeableObject)};
}

std::string SceneStateChangeableObjectsTask::GetLogString() const {
    // Without the object the asset's GUID is all there is to name.
    if (_stateChangeableObject == nullptr)
        StringBuilder = Brask::TextFormat::Format("Fix object {0} with id {1}", "None", _taskSettings->ObjectId());
    else
        StringBuilder = Brask::TextFormat::Format("Fix object {0} with id {1}",
                                                  UpgradableObjectIdText(_stateChangeableObject->UpgradableId()),
                                                  _stateChangeableObject->GuidText());
    return StringBuilder;
}

// Both callbacks capture this, so they are dropped here and cannot run on a destroyed task.
void SceneStateChangeableObjectsTask::Dispose() {
    TaskWithResourceRequirements::Dispose();
    _itemChanges.Reset();
    _stateChanged.Reset();
}

}  // namespace Tundralis::Gameplay::Tasks
