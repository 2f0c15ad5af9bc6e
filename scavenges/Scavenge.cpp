/*
 * Keeps the state of one running scavenge: a count of what was gathered and an own instance of the
 * story task. Inventory changes arrive through a subscription made in the constructor and are
 * filtered by source before they are added up. InitializeScavengeTask is a separate step after
 * construction, and until then GetTask returns null. Dispose ends both the task and the
 * subscription, while the counts stay readable.
 */
#include "scavenges/Scavenge.h"

#include <algorithm>
#include <utility>

#include "items/ItemCategory.h"
#include "items/inventory/InventoryModel.h"
#include "tasks/core/Task.h"
#include "tasks/core/TasksSequenceBuilder.h"
#include "tasks/requirements/IResourcesTask.h"
#include "tasks/requirements/ScavengeTaskDataRelatedProvider.h"

namespace Tundralis {

Scavenge::Scavenge(const ScavengeLevelSettings& level, Scene hubScene, const TaskSettings* taskSettings,
                   InventoryModel* inventoryModel)
    : _scavengeLevel(level), _hubScene(hubScene), _taskSettings(taskSettings), _inventoryModel(inventoryModel) {
    // Without an inventory nothing is counted. The callback captures this, so the subscription
    // must not outlive the object.
    if (_inventoryModel != nullptr)
        _itemChanged = Engine::Subscription(_inventoryModel->ItemChanged,
                                            [this](ItemId item, int delta, const std::string& source) {
                                                OnItemChanged(item, delta, source);
                                            });
}

Scavenge::~Scavenge() { Dispose(); }

Scene Scavenge::GetScene() const { return _scavengeLevel.GetScene(); }

void Scavenge::InitializeScavengeTask(IModelsHolder* models, IItemSource* itemSource,
                                      IScavengeTaskObjects* scavengeModel, IFlyingResources* flyingResources,
                                      IInventory* inventory) {
    // A repeated call disposes the former task before replacing it, even when no new one follows.
    if (_task != nullptr) {
        _task->Dispose();
        _task.reset();
    }
    if (_taskSettings == nullptr) return;
    auto provider = std::make_unique<Gameplay::Tasks::ScavengeTaskDataRelatedProvider>(itemSource, scavengeModel,
                                                                                       flyingResources, inventory);
    _task = Gameplay::Tasks::TasksSequenceBuilder::CreateTask(*_taskSettings, 0, models, std::move(provider));
    // Other kinds of task are created here but not started.
    if (dynamic_cast<Gameplay::Tasks::IResourcesTask*>(_task.get()) != nullptr) _task->Start();
}

Scavenge::CollectedItems Scavenge::GetCollectedItems() const {
    CollectedItems collected;
    // Net amounts of 0 or less are left out: +3 and -1 give 2, while +2 and -2 drop the item.
    for (const auto& entry : _collectedItems)
        if (entry.second > 0) collected.insert(entry.first, entry.second);
    return collected;
}

bool Scavenge::IsEligibleToScavenge(ItemCategory category) { return category != ItemCategory::Currency; }

void Scavenge::OnItemChanged(ItemId item, int delta, const std::string& source) {
    // A loss lowers the count just when it carries one of the listed sources; spending under
    // another source changes nothing here.
    const auto& sources = scavengeCollectedResourcesMovementSources;
    if (std::find(sources.begin(), sources.end(), std::string_view(source)) == sources.end()) return;
    _collectedItems[item] += delta;
}

void Scavenge::Dispose() {
    if (_task != nullptr) {
        _task->Dispose();
        _task.reset();
    }
    // Assigning an empty subscription lets go of the old one, so OnItemChanged is no longer
    // called.
    _itemChanged = Engine::Subscription();
}

}  // namespace Tundralis
