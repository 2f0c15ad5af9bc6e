/*
 * Runs a task that asks for listed items to be applied to an upgradable object. The constructor
 * looks up the models and the object's data once, and both the requirement lines and the
 * completion test rely on that data. Once started, the task follows three events: a state change
 * of the object refreshes all lines, while inventory and pending-resource changes are handled by
 * item. IsCompleted asks the object's data directly and does not consult the lines.
 */
#include "tasks/kinds/ApplyItemsTask.h"

#include "crafting/IFlyingResources.h"
#include "framework/TextFormat.h"
#include "items/inventory/InventoryModel.h"
#include "items/rewards/ICraftSettings.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "sdk/notifications/IUpgradableObjectsModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/requirements/ApplyTaskItemRequirement.h"
#include "tasks/view_models/ApplyItemsTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

ApplyItemsTask::ApplyItemsTask(int index, IModelsHolder* models, const TaskSettings* settings,
                               std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : TaskWithResourceRequirements(index, models, settings, std::move(provider)) {
    // OnStarted skips the events of a model that was not found here.
    _upgradableObjectsModel = ModelsHolderExtensions::Find<IUpgradableObjectsModel>(models);
    _flyingResourcesModel = ModelsHolderExtensions::Find<IFlyingResources>(models);
    _inventoryModel = ModelsHolderExtensions::Find<InventoryModel>(models);
    _settingsModel = ModelsHolderExtensions::Find<SettingsModel>(models);
    // The data pointer is set here and nowhere else, so an object that enters the scene later is
    // not picked up.
    const auto* object =
        SceneObjectsRegistry::Get<IUpgradableObject>(static_cast<int>(_taskSettings->ObjectId()), true);
    if (object != nullptr && _upgradableObjectsModel != nullptr)
        _upgradableObjectData = _upgradableObjectsModel->GetUpgradableObject(object->Id(), false);
}

std::type_index ApplyItemsTask::ViewModelType() const {
    return typeid(UI::Tasks::ApplyItemsTaskViewModel);
}

void ApplyItemsTask::OnStarted() {
    TaskWithResourceRequirements::OnStarted();
    // The callbacks capture this, so the subscriptions must end before the task does; Dispose
    // resets all three.
    if (_upgradableObjectsModel != nullptr)
        _stateChanged =
            Engine::Subscription(_upgradableObjectsModel->UpgradableObjectStateChanged(),
                                 [this](UpgradableObjectId id, UpgradableObjectState) { OnObjectStateChanged(id); });
    if (_flyingResourcesModel != nullptr)
        _pendingChanged = Engine::Subscription(_flyingResourcesModel->PendingResourceCountChanged(),
                                               [this](ItemId id, int) { OnItemChanged(id); });
    if (_inventoryModel != nullptr)
        _itemChanged = Engine::Subscription(_inventoryModel->ItemChanged,
                                            [this](ItemId id, int, const std::string&) { OnItemChanged(id); });
}

void ApplyItemsTask::CreateRequirements() {
    ITaskRequirement::List requirements;
    // Without object data the list is still assigned, but empty. Lines are built in a local list
    // and moved in at the end, so _requirements is not seen half filled.
    if (_upgradableObjectData != nullptr) {
        requirements.reserve(_taskSettings->Resources().size());
        for (const ItemTypeAmountPair& pair : _taskSettings->Resources()) {
            auto requirement =
                std::make_unique<ApplyTaskItemRequirement>(_models, pair.Id(), pair.Amount(), _upgradableObjectData);
            requirement->UpdateRequirement();
            requirement->CreateSubRequirements();
            requirements.push_back(std::move(requirement));
        }
    }
    _requirements = std::move(requirements);
}

bool ApplyItemsTask::IsCompleted() {
    // No object to read a level or applied items from: nothing can show the
    // task done, so it waits for its follow-ups or completion sources.
    if (_upgradableObjectData == nullptr) return false;
    // Strictly above: with ObjectLevel 2, an object at level 2 still has its items counted, while
    // one at level 3 is done whatever was applied.
    if (_taskSettings->ObjectLevel() < _upgradableObjectData->Level()) return true;
    // The first item that falls short decides: with 5 asked, 4 applied gives false and 5 passes.
    // With object data present, an empty list passes at once.
    for (const ItemTypeAmountPair& pair : _taskSettings->Resources())
        if (_upgradableObjectData->GetAppliedItemsCount(pair.Id()) < pair.Amount()) return false;
    return true;
}

void ApplyItemsTask::OnObjectStateChanged(UpgradableObjectId id) {
    // The event names an object but no item, so one line cannot be singled out.
    if (id == _taskSettings->ObjectId()) UpdateAllRequirements();
}

void ApplyItemsTask::OnItemChanged(ItemId id) {
    TryUpdateRequirementsOf(id, TaskExtensions::CraftSettingsOf(_settingsModel));
}

std::optional<std::vector<ICameraFocusable*>> ApplyItemsTask::ProvideCameraTarget() {
    auto* object = SceneObjectsRegistry::Get<IUpgradableObject>(static_cast<int>(_taskSettings->ObjectId()));
    return std::vector<ICameraFocusable*>{object};
}

std::string ApplyItemsTask::GetLogString() const {
    // This assignment drops the text of an earlier call; the appends below rely on it.
    StringBuilder = "Apply items to ";
    StringBuilder += UpgradableObjectIdText(_taskSettings->ObjectId());
    StringBuilder += ": ";
    for (const ItemTypeAmountPair& pair : _taskSettings->Resources()) {
        StringBuilder += ItemIdText(pair.Id());
        StringBuilder += Brask::TextFormat::Format(", ({0})", pair.Amount());
    }
    return StringBuilder;
}

void ApplyItemsTask::Dispose() {
    _stateChanged.Reset();
    _pendingChanged.Reset();
    _itemChanged.Reset();
}

}  // namespace Tundralis::Gameplay::Tasks
