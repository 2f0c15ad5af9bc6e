/*
 * Runs a task that asks for amounts of listed items, with one requirement line per entry.
 * Inventory and pending-resource events both lead to OnItemChanged, which lets through listed
 * items and the craft components of listed items. Only the lines concerned are then refreshed. The
 * completion rule itself is left to the base class.
 */
#include "tasks/kinds/CollectItemsTask.h"

#include <algorithm>

#include "crafting/IFlyingResources.h"
#include "framework/TextFormat.h"
#include "items/inventory/InventoryModel.h"
#include "items/rewards/ICraftSettings.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/requirements/CollectTaskItemRequirement.h"
#include "tasks/view_models/CollectTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

CollectItemsTask::CollectItemsTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                   std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : TaskWithResourceRequirements(index, models, settings, std::move(provider)) {
    // Each lookup may come back null; OnStarted then leaves out that model's events.
    _inventory = ModelsHolderExtensions::Find<InventoryModel>(models);
    _flyingResourcesModel = ModelsHolderExtensions::Find<IFlyingResources>(models);
    _settingsModel = ModelsHolderExtensions::Find<SettingsModel>(models);
}

std::type_index CollectItemsTask::ViewModelType() const {
    return typeid(UI::Tasks::CollectTaskViewModel);
}

void CollectItemsTask::OnStarted() {
    TaskWithResourceRequirements::OnStarted();
    if (_inventory != nullptr)
        _itemChanged = Engine::Subscription(_inventory->ItemChanged,
                                            [this](ItemId id, int, const std::string&) { OnItemChanged(id); });
    // Pending counts are followed as well as the inventory, so a line is also refreshed when only
    // the pending count of its item moves.
    if (_flyingResourcesModel != nullptr)
        _pendingChanged = Engine::Subscription(_flyingResourcesModel->PendingResourceCountChanged(),
                                               [this](ItemId id, int) { OnItemChanged(id); });
}

void CollectItemsTask::CreateRequirements() {
    ITaskRequirement::List requirements;
    requirements.reserve(_taskSettings->Resources().size());
    for (const ItemTypeAmountPair& pair : _taskSettings->Resources()) {
        // One flag from the settings goes to every line, so a task counts all its items the same
        // way: either held now or ever received.
        auto requirement = std::make_unique<CollectTaskItemRequirement>(_models, pair.Id(), pair.Amount(),
                                                                        _taskSettings->CheckTotalAmountEverCollected());
        requirement->UpdateRequirement();
        requirement->CreateSubRequirements();
        requirements.push_back(std::move(requirement));
    }
    // The finished list replaces the old one in a single step. With no resources it is present but
    // empty, which differs from not being set.
    _requirements = std::move(requirements);
}

void CollectItemsTask::OnItemChanged(ItemId id) {
    const auto& resources = _taskSettings->Resources();
    const bool listed = std::any_of(resources.begin(), resources.end(),
                                    [id](const ItemTypeAmountPair& pair) { return pair.Id() == id; });
    // An unlisted item can still matter. If the list asks for A and A is crafted from B, a change
    // of B must reach the lines under A; an item unrelated to both stops here. The craft settings
    // are fetched only in this case, as a listed item needs no such check.
    if (!listed) {
        const ICraftSettings* craft = TaskExtensions::CraftSettingsOf(_settingsModel);
        if (!TaskExtensions::CheckIsCraftComponent(this, id, resources, craft)) return;
    }
    // An event may find no list yet; there is nothing to refresh then.
    if (_requirements) UpdateRequirementWithId(id);
}

std::optional<std::vector<ICameraFocusable*>> CollectItemsTask::ProvideCameraTarget() {
    const TaskObjectId target = _taskSettings->CameraTarget();
    if (target == TaskObjectId::None) return std::vector<ICameraFocusable*>{nullptr};
    // The lookup returns a general object, so a run-time cast decides whether the camera can use
    // it.
    Engine::Object* found = SceneObjectsRegistry::GetFirstTaskObject(target);
    return std::vector<ICameraFocusable*>{dynamic_cast<ICameraFocusable*>(found)};
}

std::string CollectItemsTask::GetLogString() const {
    // Starts the text afresh before the items are appended.
    StringBuilder = "Collect resources: ";
    for (const ItemTypeAmountPair& pair : _taskSettings->Resources()) {
        StringBuilder += ItemIdText(pair.Id());
        StringBuilder += Brask::TextFormat::Format(", ({0})", pair.Amount());
    }
    return StringBuilder;
}

void CollectItemsTask::Dispose() {
    TaskWithResourceRequirements::Dispose();
    // Both callbacks hold a pointer to this task and must not outlive it.
    _itemChanged.Reset();
    _pendingChanged.Reset();
}

}  // namespace Tundralis::Gameplay::Tasks
