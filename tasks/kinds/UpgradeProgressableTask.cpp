#include "tasks/kinds/UpgradeProgressableTask.h"

#include "crafting/IFlyingResources.h"
#include "framework/TextFormat.h"
#include "items/inventory/InventoryModel.h"
#include "items/rewards/ICraftSettings.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/IProgressableUpgradeSettings.h"
#include "tasks/IProgressableWorkshop.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/kinds/IProgressableUpgrades.h"
#include "tasks/kinds/ProgressableId.h"
#include "tasks/requirements/SummedRequirementLines.h"
#include "tasks/requirements/UpgradeProgressableTaskItemRequirement.h"
#include "tasks/view_models/UpgradeProgressableTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

UpgradeProgressableTask::UpgradeProgressableTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                                 std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : TaskWithResourceRequirements(index, models, settings, std::move(provider)) {
    _progressablesModel = ModelsHolderExtensions::Find<IProgressableUpgrades>(models);
    _settingsModel = ModelsHolderExtensions::Find<SettingsModel>(models);
    _inventoryModel = ModelsHolderExtensions::Find<InventoryModel>(models);
    _flyingResourcesModel = ModelsHolderExtensions::Find<IFlyingResources>(models);
}

std::type_index UpgradeProgressableTask::ViewModelType() const {
    return typeid(UI::Tasks::UpgradeProgressableTaskViewModel);
}

void UpgradeProgressableTask::CreateRequirements() {
    _requirements = ITaskRequirement::List{};
    const auto* upgrades = _settingsModel != nullptr
                               ? _settingsModel->Local().Progressables<IProgressableUpgradeSettings>()
                               : nullptr;
    if (_progressablesModel == nullptr || upgrades == nullptr) return;
    const ProgressableId id = _taskSettings->ProgressableId();
    const int current = _progressablesModel->GetCurrentLevel(id);
    // A running or unclaimed upgrade already holds the next level's items.
    int level = current + 1;
    if (_progressablesModel->GetProgressableState(id) != ProcessingState::Idle) ++level;
    for (; level <= _taskSettings->Level(); ++level) {
        const std::vector<ItemTypeAmountPair>* items = upgrades->GetUpgradeForLevel(id, level);
        if (items == nullptr) continue;
        for (const ItemTypeAmountPair& pair : *items) UpdateRequirement(pair.Id(), pair.Amount());
    }
    // Nothing ahead: show the next upgrade's items, met at once.
    if (_requirements->empty() && !_progressablesModel->CheckMaxLevelReached(id)) {
        if (const auto* items = upgrades->GetUpgradeForLevel(id, current + 1))
            for (const ItemTypeAmountPair& pair : *items) UpdateRequirement(pair.Id(), 0);
    }
}

void UpgradeProgressableTask::UpdateRequirement(ItemId item, int amount) {
    AddRequiredAmount<UpgradeProgressableTaskItemRequirement>(*_requirements, _models, item, amount);
}

void UpgradeProgressableTask::OnStarted() {
    TaskWithResourceRequirements::OnStarted();
    _itemChanges.Subscribe(
        _inventoryModel, _flyingResourcesModel, [this](ItemId id) { OnItemChanged(id); },
        [this](ItemId id) { OnPendingResourceCountChanged(id); });
    if (_progressablesModel != nullptr)
        _upgradeStarted = Engine::Subscription(_progressablesModel->UpgradeStarted(),
                                               [this](ProgressableId id) { OnUpgradeStarted(id); });
    if (IsAlreadyUpgradingThatProgressable()) ForceCompleteRequirements();
}

bool UpgradeProgressableTask::IsAlreadyUpgradingThatProgressable() const {
    return _progressablesModel != nullptr &&
           _progressablesModel->GetUpgradingProgressable(_taskSettings->ProgressableId()) != nullptr;
}

void UpgradeProgressableTask::TryUpdateRequirements(ItemId item) {
    if (IsAlreadyUpgradingThatProgressable()) return;
    TryUpdateRequirementsOf(item, TaskExtensions::CraftSettingsOf(_settingsModel));
}

void UpgradeProgressableTask::OnItemChanged(ItemId item) { TryUpdateRequirements(item); }

void UpgradeProgressableTask::OnPendingResourceCountChanged(ItemId item) { TryUpdateRequirements(item); }

void UpgradeProgressableTask::OnUpgradeStarted(ProgressableId id) {
    if (id == _taskSettings->ProgressableId()) ForceCompleteRequirements();
}

bool UpgradeProgressableTask::IsCompleted() {
    return _progressablesModel != nullptr &&
           _progressablesModel->GetCurrentLevel(_taskSettings->ProgressableId()) >= _taskSettings->Level();
}

std::optional<std::vector<ICameraFocusable*>> UpgradeProgressableTask::ProvideCameraTarget() {
    auto* workshop =
        SceneObjectsRegistry::Get<IProgressableWorkshop>(static_cast<int>(_taskSettings->ProgressableId()));
    return std::vector<ICameraFocusable*>{workshop};
}

std::string UpgradeProgressableTask::GetLogString() const {
    StringBuilder =
        Brask::TextFormat::Format("Upgrade progressable {0}", ProgressableIdName(_taskSettings->ProgressableId()));
    return StringBuilder;
}

void UpgradeProgressableTask::Dispose() {
    TaskWithResourceRequirements::Dispose();
    _itemChanges.Reset();
    _upgradeStarted.Reset();
}

}  // namespace Tundralis::Gameplay::Tasks
