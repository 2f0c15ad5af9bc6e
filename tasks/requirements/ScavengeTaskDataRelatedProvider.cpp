/*
 * Decides whether a scavenge can still advance the checked task by searching its unfinished item
 * lines, and their sub-lines, for something obtainable. Both completion checks run the same search
 * and negate it; they differ only in whether flying items count as progress still to come. The
 * camera target is found separately, through the scene registry.
 */
#include "tasks/requirements/ScavengeTaskDataRelatedProvider.h"

#include "crafting/IFlyingResources.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/IItemSource.h"
#include "tasks/IScavengeExit.h"
#include "tasks/core/Task.h"
#include "tasks/requirements/IScavengeTaskObjects.h"
#include "tasks/requirements/ITaskWithRequirements.h"
#include "tasks/requirements/ResourceTaskRequirement.h"

namespace Tundralis::Gameplay::Tasks {

namespace {

// A static list gives the caller a reference that stays valid, so the choice between it and the
// model's list needs no copy.
const std::vector<IDestructibleObject*>& NoDestructibles() {
    static const std::vector<IDestructibleObject*> none;
    return none;
}

}  // namespace

ScavengeTaskDataRelatedProvider::ScavengeTaskDataRelatedProvider(IItemSource* itemSourceModel,
                                                                 IScavengeTaskObjects* scavengeModel,
                                                                 IFlyingResources* flyingResourcesModel,
                                                                 IInventory* inventoryModel)
    : _itemSourceModel(itemSourceModel),
      _scavengeModel(scavengeModel),
      _flyingResourcesModel(flyingResourcesModel),
      _inventoryModel(inventoryModel) {}

bool ScavengeTaskDataRelatedProvider::CheckCompletion() {
    auto* withRequirements = dynamic_cast<ITaskWithRequirements*>(_taskTocheck);
    // The cast also yields null when no task is set, so that case counts as complete, as does a
    // task without requirement lines.
    if (withRequirements == nullptr) return true;
    return !CheckCanBeProgressed(withRequirements->TaskRequirements(), false);
}

bool ScavengeTaskDataRelatedProvider::CheckCompletionDisplayed() {
    auto* withRequirements = dynamic_cast<ITaskWithRequirements*>(_taskTocheck);
    if (withRequirements == nullptr) return true;
    return !CheckCanBeProgressed(withRequirements->TaskRequirements(), true);
}

bool ScavengeTaskDataRelatedProvider::CheckCanBeProgressed(const ITaskRequirement::List* requirements,
                                                           bool shouldCheckItemStillFlying) const {
    // No list means nothing to progress, which the callers turn into completed.
    if (requirements == nullptr) return false;
    const auto& destructibles =
        _scavengeModel != nullptr ? _scavengeModel->TaskRelevantDestructibleObjects() : NoDestructibles();
    for (const auto& entry : *requirements) {
        const auto* requirement = dynamic_cast<const ResourceTaskRequirement*>(entry.get());
        // Lines that are not item amounts are passed over, and a completed line is skipped
        // together with its sub-lines. The stored flag is read, so the lines must have been
        // updated beforehand.
        if (requirement == nullptr || requirement->IsCompleted().Value()) continue;
        const ItemId item = requirement->ResourceId();
        if (_itemSourceModel != nullptr && _itemSourceModel->CheckCanBeObtained(item, destructibles)) return true;
        if (shouldCheckItemStillFlying && _flyingResourcesModel != nullptr &&
            _flyingResourcesModel->GetPendingResources(item) > 0)
            return true;
        // An item that cannot be had itself may still be craftable: if one unfinished ingredient
        // is obtainable, the whole line can progress. The first hit ends the search at every
        // level.
        if (CheckCanBeProgressed(&requirement->SubRequirements(), shouldCheckItemStillFlying)) return true;
    }
    return false;
}

std::optional<std::vector<ICameraFocusable*>> ScavengeTaskDataRelatedProvider::GetTaskTarget() {
    const std::vector<IScavengeExit*> exits = SceneObjectsRegistry::GetAllConfigurable<IScavengeExit>();
    // Without an exit the result is a list holding one null, not an empty optional, so callers
    // must check the entry itself.
    return std::vector<ICameraFocusable*>{exits.empty() ? nullptr : exits.front()};
}

}  // namespace Tundralis::Gameplay::Tasks
