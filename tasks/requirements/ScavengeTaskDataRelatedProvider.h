#pragma once

#include "tasks/core/GameStateTaskDataRelatedProviderBase.h"
#include "tasks/requirements/ITaskRequirement.h"

namespace Tundralis {
class IFlyingResources;
class IInventory;
class IItemSource;
class IScavengeTaskObjects;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Tasks {

// The provider of the task a running scavenge makes from the current story
// task: done once nothing the task still needs can be had in this scavenge.
// Every collaborator may be null.
class ScavengeTaskDataRelatedProvider : public GameStateTaskDataRelatedProviderBase {
public:
    ScavengeTaskDataRelatedProvider(IItemSource* itemSourceModel, IScavengeTaskObjects* scavengeModel,
                                    IFlyingResources* flyingResourcesModel, IInventory* inventoryModel);

    bool CheckCompletion() override;
    // Also waits for item icons still flying to the HUD.
    bool CheckCompletionDisplayed() override;
    // One entry: the first registered scavenge exit, or null.
    std::optional<std::vector<ICameraFocusable*>> GetTaskTarget() override;
    bool CanShowTarget() override { return true; }

    bool CheckCanBeProgressed(const ITaskRequirement::List* requirements, bool shouldCheckItemStillFlying) const;

private:
    IItemSource* _itemSourceModel;
    IScavengeTaskObjects* _scavengeModel;
    IFlyingResources* _flyingResourcesModel;
    [[maybe_unused]] IInventory* _inventoryModel;  // taken as the design does; no check reads it
};

}  // namespace Tundralis::Gameplay::Tasks
