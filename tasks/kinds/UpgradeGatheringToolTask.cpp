#include "crafting/IItemCraftSettings.h"
#include "tasks/kinds/UpgradeGatheringToolTask.h"

#include "crafting/CraftModel.h"
#include "crafting/IFlyingResources.h"
#include "crafting/IWorkshopAvailability.h"
#include "crafting/views/IHeldToolsSource.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "items/rewards/ICraftSettings.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/requirements/SummedRequirementLines.h"
#include "tasks/requirements/UpgradeToolTaskItemRequirement.h"
#include "tasks/view_models/UpgradeToolTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

namespace {

// The workbench that crafts the tools of the type; None for types without one.
WorkshopId WorkbenchOf(GatheringToolType type) {
    switch (type) {
        case GatheringToolType::Main:
            return WorkshopId::Workbench_Axe;
        case GatheringToolType::Shovel:
            return WorkshopId::Workbench_Shovel;
        default:
            return WorkshopId::None;
    }
}

}  // namespace

UpgradeGatheringToolTask::UpgradeGatheringToolTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                                   std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : TaskWithResourceRequirements(index, models, settings, std::move(provider)) {
    _characterGatheringModel = ModelsHolderExtensions::Find<IHeldToolsSource>(models);
    _settingsModel = ModelsHolderExtensions::Find<SettingsModel>(models);
    _flyingResourcesModel = ModelsHolderExtensions::Find<IFlyingResources>(models);
    _craftModel = ModelsHolderExtensions::Find<CraftModel>(models);
    _inventoryModel = ModelsHolderExtensions::Find<InventoryModel>(models);
    _itemsSettings = _settingsModel != nullptr ? _settingsModel->Local().Items<ItemsSettings>() : nullptr;
    const ItemId tool = _taskSettings->ToolId();
    _toolItem = _itemsSettings != nullptr
                    ? dynamic_cast<const GatheringToolItemSettings*>(_itemsSettings->Get(tool, true))
                    : nullptr;
    if (_toolItem == nullptr) {
        // The rest of the sequence still runs: this task only never completes.
        Brask::BraskLogger::LogError(
            Brask::TextFormat::Format("[UpgradeGatheringToolTask.constr()] Unkown tool. {0}", ItemIdText(tool)));
        return;
    }
    if (_toolItem->Type() == GatheringToolType::Shovel) {
        for (const auto& entry : _itemsSettings->ShovelTools()) _toolsLevels[entry->Id()] = entry->Level();
    } else if (_toolItem->Type() == GatheringToolType::Main) {
        for (const auto& entry : _itemsSettings->GatheringTools()) _toolsLevels[entry->Id()] = entry->Level();
    }
}

std::type_index UpgradeGatheringToolTask::ViewModelType() const {
    return typeid(UI::Tasks::UpgradeToolTaskViewModel);
}

int UpgradeGatheringToolTask::TargetLevel() const {
    auto found = _toolsLevels.find(_taskSettings->ToolId());
    return found != _toolsLevels.end() ? found->second : -1;
}

bool UpgradeGatheringToolTask::IsGatheringTool(ItemId item) const {
    return _itemsSettings != nullptr &&
           dynamic_cast<const GatheringToolItemSettings*>(_itemsSettings->Get(item, true)) != nullptr;
}

void UpgradeGatheringToolTask::CreateRequirements() {
    _requirements = ITaskRequirement::List{};
    if (_toolItem == nullptr) return;
    const GatheringToolType type = _toolItem->Type();
    const GatheringToolItemSettings* held =
        _characterGatheringModel != nullptr ? _characterGatheringModel->HeldToolSettings(type) : nullptr;
    int level = -1;
    if (held != nullptr) {
        level = held->Level() + 1;
        // A tool on the workbench already holds its recipe's items.
        const WorkshopId workbench = WorkbenchOf(type);
        if (workbench != WorkshopId::None && _craftModel != nullptr &&
            _craftModel->GetCraftingItem(workbench) != nullptr)
            ++level;
    }
    // The tool in the catalogue stands for its level, held or not.
    const int last = _toolItem->Level();
    for (; level <= last; ++level) {
        const GatheringToolItemSettings* tool = _itemsSettings->GetGatheringToolForLevel(type, level);
        if (tool != nullptr) AddRecipeOf(tool->Id(), false);
    }
    if (_requirements->empty()) AddRecipeOf(_toolItem->Id(), true);
}

void UpgradeGatheringToolTask::AddRecipeOf(ItemId tool, bool zeroAmounts) {
    const ICraftSettings* craft = TaskExtensions::CraftSettingsOf(_settingsModel);
    // A missing recipe is logged by the recipe book.
    const IItemCraftSettings* recipe = craft != nullptr ? craft->Get(tool, false) : nullptr;
    if (recipe == nullptr) return;
    for (const ItemCraftRequirement& ingredient : recipe->Items()) {
        if (IsGatheringTool(ingredient.Id)) continue;
        UpdateRequirement(ingredient.Id, zeroAmounts ? 0 : ingredient.Amount);
    }
}

void UpgradeGatheringToolTask::UpdateRequirement(ItemId item, int amount) {
    AddRequiredAmount<UpgradeToolTaskItemRequirement>(*_requirements, _models, item, amount);
}

void UpgradeGatheringToolTask::OnStarted() {
    TaskWithResourceRequirements::OnStarted();
    _itemChanges.Subscribe(
        _inventoryModel, _flyingResourcesModel, [this](ItemId id) { OnItemChanged(id); },
        [this](ItemId id) { OnPendingResourcesChanged(id); });
    if (_craftModel != nullptr)
        _craftedItemsClaimed = Engine::Subscription(_craftModel->CraftedItemsClaimed(),
                                                    [this](WorkshopId workshop, ItemId, int) {
                                                        OnCraftedItemsClaimed(workshop);
                                                    });
    if (IsAlreadyCraftingThatTool()) ForceCompleteRequirements();
}

bool UpgradeGatheringToolTask::IsAlreadyCraftingThatTool() const {
    // Either workbench busy stops the refreshes, whatever this task's type.
    return _craftModel != nullptr && (_craftModel->GetCraftingItem(WorkshopId::Workbench_Axe) != nullptr ||
                                      _craftModel->GetCraftingItem(WorkshopId::Workbench_Shovel) != nullptr);
}

void UpgradeGatheringToolTask::OnItemChanged(ItemId item) { TryUpdateRequirements(item); }

void UpgradeGatheringToolTask::OnPendingResourcesChanged(ItemId item) { TryUpdateRequirements(item); }

void UpgradeGatheringToolTask::TryUpdateRequirements(ItemId item) {
    if (IsAlreadyCraftingThatTool()) return;
    TryUpdateRequirementsOf(item, TaskExtensions::CraftSettingsOf(_settingsModel));
}

void UpgradeGatheringToolTask::OnCraftedItemsClaimed(WorkshopId workshop) {
    if (!_requirements || _toolItem == nullptr) return;
    const WorkshopId workbench = WorkbenchOf(_toolItem->Type());
    if (workbench != WorkshopId::None && workshop == workbench) ForceCompleteRequirements();
}

bool UpgradeGatheringToolTask::IsCompleted() {
    if (_toolItem == nullptr || _characterGatheringModel == nullptr) return false;
    const int target = TargetLevel();
    if (target < 0) return false;
    const GatheringToolItemSettings* held = _characterGatheringModel->HeldToolSettings(_toolItem->Type());
    return held != nullptr && held->Level() >= target;
}

std::optional<std::vector<ICameraFocusable*>> UpgradeGatheringToolTask::ProvideCameraTarget() {
    const WorkshopId workbench = _toolItem != nullptr ? WorkbenchOf(_toolItem->Type()) : WorkshopId::None;
    if (workbench == WorkshopId::None) return std::vector<ICameraFocusable*>{nullptr};
    auto* workshop = SceneObjectsRegistry::Get<IWorkshopAvailability>(static_cast<int>(workbench));
    return std::vector<ICameraFocusable*>{dynamic_cast<ICameraFocusable*>(workshop)};
}

std::string UpgradeGatheringToolTask::GetLogString() const {
    const GatheringToolType type = _toolItem != nullptr ? _toolItem->Type() : GatheringToolType::Undefined;
    if (type == GatheringToolType::Shovel)
        StringBuilder = Brask::TextFormat::Format("Upgrade shovel to level {0}", TargetLevel());
    else if (type == GatheringToolType::Main)
        StringBuilder = Brask::TextFormat::Format("Upgrade gathering tool to level {0}", TargetLevel());
    else
        StringBuilder.clear();
    return StringBuilder;
}

void UpgradeGatheringToolTask::Dispose() {
    TaskWithResourceRequirements::Dispose();
    _itemChanges.Reset();
    _craftedItemsClaimed.Reset();
}

}  // namespace Tundralis::Gameplay::Tasks
