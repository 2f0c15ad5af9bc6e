/*
 * Implements the task of bringing a crafted piece of equipment to a required level, and keeps its
 * ingredient lines current. OnStarted finds the owned piece and subscribes to inventory,
 * flying-resource and craft events, whose handlers either refresh the lines or mark them complete
 * while the workshop is busy. Completion is judged by the level of the piece alone, so completed
 * lines do not mean a completed task. Dispose drops the subscriptions.
 */
#include "tasks/kinds/ReachCraftableLevelTask.h"

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/IFlyingResources.h"
#include "crafting/IMultiCrafter.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/requirements/CraftTaskRequirement.h"
#include "tasks/view_models/ReachCraftableLevelTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

ReachCraftableLevelTask::ReachCraftableLevelTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                                 std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : TaskWithResourceRequirements(index, models, settings, std::move(provider)) {
    _inventoryModel = ModelsHolderExtensions::Find<InventoryModel>(models);
    _settingsModel = ModelsHolderExtensions::Find<SettingsModel>(models);
    _craftModel = ModelsHolderExtensions::Find<CraftModel>(models);
    _flyingResourcesModel = ModelsHolderExtensions::Find<IFlyingResources>(models);
}

std::type_index ReachCraftableLevelTask::ViewModelType() const {
    return typeid(UI::Tasks::ReachCraftableLevelTaskViewModel);
}

void ReachCraftableLevelTask::OnStarted() {
    const auto* equipment =
        _inventoryModel != nullptr ? dynamic_cast<const EquipmentManager*>(_inventoryModel->EquipmentManager()) : nullptr;
    if (equipment != nullptr) {
        const std::vector<Equipment*> owned = equipment->GetAllEquipmentWithId(_taskSettings->ItemId());
        // The first piece in the list is the one measured, even if another owned piece has a
        // higher level.
        if (!owned.empty()) _upgradableItem = owned.front();
    }
    if (_upgradableItem == nullptr) {
        Brask::BraskLogger::LogError(
            Brask::TextFormat::Format("There is no item {0} crafted yet or is not defined as equipment, ",
                                      ItemIdText(_taskSettings->ItemId())) +
            "craft it first than use task for checking crafted item level");
        // Leaving here skips the subscriptions and the base class's start, and IsCompleted stays
        // false while there is no piece to measure.
        return;
    }
    _itemChanges.Subscribe(
        _inventoryModel, _flyingResourcesModel, [this](ItemId id) { OnInventoryChanged(id); },
        [this](ItemId id) { OnPendingChanged(id); });
    if (_craftModel != nullptr) {
        // The workshop argument is dropped, so crafts in any workshop reach OnCraftChanged, which
        // then checks the task's own workshop.
        _craftStarted = Engine::Subscription(_craftModel->CraftStarted(), [this](WorkshopId, ItemId item) { OnCraftChanged(item); });
        _craftFinished =
            Engine::Subscription(_craftModel->CraftFinished(), [this](WorkshopId, ItemId item) { OnCraftChanged(item); });
        _craftClaimed = Engine::Subscription(_craftModel->CraftedItemsClaimed(),
                                             [this](WorkshopId workshop, ItemId item, int amount) {
                                                 CraftClaimed(workshop, item, amount);
                                             });
    }
    TaskWithResourceRequirements::OnStarted();
    // A craft begun before the task started raises no further CraftStarted event, so the running
    // state is checked once by hand.
    if (IsAlreadyCraftingThatItem()) ForceCompleteRequirements();
}

void ReachCraftableLevelTask::OnInventoryChanged(ItemId item) {
    // While the workshop is busy the lines are held complete; refreshing them from the inventory
    // could show ingredients already spent on the craft as missing.
    if (!IsAlreadyCraftingThatItem()) TryUpdateRequirements(item);
}

void ReachCraftableLevelTask::OnPendingChanged(ItemId item) {
    if (!IsAlreadyCraftingThatItem()) TryUpdateRequirements(item);
}

// A claim anywhere may have raised the item's level or spent ingredients.
void ReachCraftableLevelTask::CraftClaimed(WorkshopId, ItemId, int) { UpdateAllRequirements(); }

void ReachCraftableLevelTask::CreateRequirements() {
    // Starting from a new list keeps a repeated call from doubling the lines. It also gives the
    // list a value on the early exits, where TryUpdateRequirements checks for both no list and an
    // empty one.
    _requirements = ITaskRequirement::List{};
    if (IsCompleted()) {
        ForceCompleteRequirements();
        CallRequirementsUpdated();
        return;
    }
    const auto* recipes = _settingsModel != nullptr ? _settingsModel->Local().Craft<CraftSettings>() : nullptr;
    const ItemCraftSettings* recipe = recipes != nullptr ? recipes->Get(_taskSettings->WorkshopId()) : nullptr;
    if (recipe == nullptr) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format("There is no craft settings defined for {0}",
                                                               WorkshopIdText(_taskSettings->WorkshopId())));
        return;
    }
    for (const ItemCraftRequirement& ingredient : recipe->Items()) {
        // Each line is filled and evaluated before it joins the list, and listeners are told only
        // after the whole recipe has been added.
        auto line = std::make_unique<CraftTaskRequirement>(_models, ingredient.Id, ingredient.Amount);
        line->CreateSubRequirements();
        line->UpdateRequirement();
        _requirements->push_back(std::move(line));
    }
    _requirementsRebuilt.Raise();
    CallRequirementsUpdated();
}

bool ReachCraftableLevelTask::IsAlreadyCraftingThatItem() const {
    // Only the workshop is checked: whatever it is crafting counts, and the item is not compared
    // with the task's ItemId.
    return _craftModel != nullptr && _craftModel->GetCraftingItem(_taskSettings->WorkshopId()) != nullptr;
}

void ReachCraftableLevelTask::TryUpdateRequirements(ItemId item) {
    if (!_requirements || _requirements->empty()) return;
    // An ingredient of the recipe updates its own line. Failing that, an item that is a craft
    // component of an ingredient is passed on in the same way, so with a recipe asking for gears
    // made of iron, a change in iron takes the second route. Any other item just raises the
    // general update.
    if (TaskExtensions::HasRequirementWithItemId(*_requirements, item)) {
        UpdateRequirementWithId(item);
        return;
    }
    const ICraftSettings* recipes = TaskExtensions::CraftSettingsOf(_settingsModel);
    if (TaskExtensions::CheckIsCraftComponent(item, *_requirements, recipes))
        UpdateRequirementWithId(item);
    else
        CallRequirementsUpdated();
}

void ReachCraftableLevelTask::OnCraftChanged(ItemId item) {
    // The workshop's present state decides, not which event arrived: a craft finishing elsewhere
    // leaves the lines complete while this workshop is still busy.
    if (IsAlreadyCraftingThatItem())
        ForceCompleteRequirements();
    else
        TryUpdateRequirements(item);
}

bool ReachCraftableLevelTask::IsCompleted() {
    // Reaching the value exactly is enough: with 5 required, level 5 completes the task and level
    // 4 does not.
    return _upgradableItem != nullptr && _upgradableItem->Level() >= _taskSettings->RequiredValue();
}

std::optional<std::vector<ICameraFocusable*>> ReachCraftableLevelTask::ProvideCameraTarget() {
    // The registry is keyed by the number of the crafter id, hence the cast to int.
    auto* crafter = SceneObjectsRegistry::Get<IMultiCrafter>(static_cast<int>(_taskSettings->CrafterId()));
    return std::vector<ICameraFocusable*>{dynamic_cast<ICameraFocusable*>(crafter)};
}

std::string ReachCraftableLevelTask::GetLogString() const {
    StringBuilder = Brask::TextFormat::Format("Reach {0} level for item {1}", _taskSettings->RequiredValue(),
                                              std::string(ItemIdName(_taskSettings->ItemId())));
    return StringBuilder;
}

void ReachCraftableLevelTask::Dispose() {
    TaskWithResourceRequirements::Dispose();
    // The craft callbacks capture this, so they have to be dropped before the task is destroyed.
    _itemChanges.Reset();
    _craftStarted.Reset();
    _craftFinished.Reset();
    _craftClaimed.Reset();
}

}  // namespace Tundralis::Gameplay::Tasks
