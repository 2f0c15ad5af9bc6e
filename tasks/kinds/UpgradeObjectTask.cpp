#include "tasks/kinds/UpgradeObjectTask.h"

#include "crafting/IFlyingResources.h"
#include "framework/TextFormat.h"
#include "items/inventory/InventoryModel.h"
#include "items/rewards/ICraftSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "sdk/notifications/IUpgradableObjectData.h"
#include "sdk/notifications/IUpgradableObjectsModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/IUpgradableRequirementsDataProvider.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/kinds/IShaderConstantBlink.h"
#include "tasks/kinds/IUpgradableObjectUpgradeSettings.h"
#include "tasks/requirements/SummedRequirementLines.h"
#include "tasks/requirements/UpgradeObjectTaskRequirement.h"
#include "tasks/view_models/UpgradeObjectTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

UpgradeObjectTask::UpgradeObjectTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                     std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : TaskWithResourceRequirements(index, models, settings, std::move(provider)) {
    _upgradableObjectsModel = ModelsHolderExtensions::Find<IUpgradableObjectsModel>(models);
    _settingsModel = ModelsHolderExtensions::Find<SettingsModel>(models);
    _inventoryModel = ModelsHolderExtensions::Find<InventoryModel>(models);
    _flyingResourceModel = ModelsHolderExtensions::Find<IFlyingResources>(models);
    // A missing object is logged here, once, by the model.
    if (_upgradableObjectsModel != nullptr)
        _upgradableObject = _upgradableObjectsModel->GetUpgradableObject(_taskSettings->ObjectId(), false);
}

std::type_index UpgradeObjectTask::ViewModelType() const {
    return typeid(UI::Tasks::UpgradeObjectTaskViewModel);
}

void UpgradeObjectTask::CreateRequirements() {
    _requirements = ITaskRequirement::List{};
    if (_upgradableObject == nullptr) return;
    const auto* upgrades = _settingsModel != nullptr
                               ? _settingsModel->Local().UpgradableObjects<IUpgradableObjectUpgradeSettings>()
                               : nullptr;
    if (upgrades == nullptr) return;
    const UpgradableObjectId id = _taskSettings->ObjectId();
    // A running or finished upgrade already holds its level's items.
    int level = _upgradableObject->Level();
    if (_upgradableObject->State() != UpgradableObjectState::UpgradingNotStarted) ++level;
    for (; level < _taskSettings->Level(); ++level) {
        const std::vector<ItemTypeAmountPair>* items = upgrades->GetUpgradeSettingsForLevel(id, level);
        if (items == nullptr) continue;
        for (const ItemTypeAmountPair& pair : *items) UpdateRequirement(pair.Id(), pair.Amount());
    }
    // Nothing ahead: show the current upgrade's items, met at once.
    if (_requirements->empty() && !_upgradableObject->IsMaxLevelReached()) {
        if (const auto* items = upgrades->GetUpgradeSettingsForLevel(id, _upgradableObject->Level()))
            for (const ItemTypeAmountPair& pair : *items) UpdateRequirement(pair.Id(), 0);
    }
}

void UpgradeObjectTask::UpdateRequirement(ItemId item, int amount) {
    auto* provider = dynamic_cast<IUpgradableRequirementsDataProvider*>(_upgradableObject);
    AddRequiredAmount<UpgradeObjectTaskRequirement>(*_requirements, _models, item, amount, provider);
}

void UpgradeObjectTask::OnStarted() {
    TaskWithResourceRequirements::OnStarted();
    _itemChanges.Subscribe(
        _inventoryModel, _flyingResourceModel, [this](ItemId id) { OnItemChanged(id); },
        [this](ItemId id) { OnPendingResourcesChanged(id); });
    if (_upgradableObjectsModel != nullptr)
        _stateChanged = Engine::Subscription(
            _upgradableObjectsModel->UpgradableObjectStateChanged(),
            [this](UpgradableObjectId id, UpgradableObjectState) { OnObjectUpgradeStateChanged(id); });

    auto* object = SceneObjectsRegistry::Get<IUpgradableObject>(static_cast<int>(_taskSettings->ObjectId()), true);
    auto* component = dynamic_cast<Engine::Component*>(object);
    if (!_taskSettings->MakeTargetBlinkConstantly() || component == nullptr || component->GetGameObject() == nullptr)
        return;
    _constantBlink.Attach(component);
    if (IsAlreadyUpgradingThatObject()) ForceCompleteRequirements();
}

bool UpgradeObjectTask::IsAlreadyUpgradingThatObject() const {
    return _upgradableObject != nullptr && _upgradableObject->State() != UpgradableObjectState::UpgradingNotStarted;
}

void UpgradeObjectTask::OnItemChanged(ItemId item) { TryUpdateRequirements(item); }

void UpgradeObjectTask::OnPendingResourcesChanged(ItemId item) { TryUpdateRequirements(item); }

void UpgradeObjectTask::TryUpdateRequirements(ItemId item) {
    TryUpdateRequirementsOf(item, TaskExtensions::CraftSettingsOf(_settingsModel));
}

void UpgradeObjectTask::OnObjectUpgradeStateChanged(UpgradableObjectId id) {
    if (id == _taskSettings->ObjectId()) UpdateAllRequirements();
}

bool UpgradeObjectTask::IsCompleted() {
    return _upgradableObject != nullptr && _upgradableObject->Level() >= _taskSettings->Level();
}

void UpgradeObjectTask::OnComplete() {
    TaskWithResourceRequirements::OnComplete();
    // A blink the object had before the task stays.
    _constantBlink.Release();
}

std::optional<std::vector<ICameraFocusable*>> UpgradeObjectTask::ProvideCameraTarget() {
    auto* object = SceneObjectsRegistry::Get<IUpgradableObject>(static_cast<int>(_taskSettings->ObjectId()));
    return std::vector<ICameraFocusable*>{object};
}

std::string UpgradeObjectTask::GetLogString() const {
    StringBuilder = Brask::TextFormat::Format("Fix object {0}", UpgradableObjectIdText(_taskSettings->ObjectId()));
    return StringBuilder;
}

void UpgradeObjectTask::Dispose() {
    TaskWithResourceRequirements::Dispose();
    _itemChanges.Reset();
    _stateChanged.Reset();
}

}  // namespace Tundralis::Gameplay::Tasks
