#pragma once

#include "platform/core/Event.h"
#include "tasks/expedition_tasks/ExpeditionRequirementUpdateListener.h"
#include <vector>

#include "items/ItemId.h"

namespace Tundralis::Gameplay::Tasks {

// Refreshes the lines of an item (and the open lines' ingredient sub-lines of it) when the item is added, removed or lands from flight.
class ResourceRelatedRequirementsTaskListener : public ExpeditionRequirementUpdateListener {
public:
    ResourceRelatedRequirementsTaskListener(IModelsHolder* models, Lines lines);
    void Dispose() override;

private:
    void UpdateRequirementWithId(ItemId item, int amount);
    Engine::Subscription _itemChanged;
    Engine::Subscription _pendingChanged;
    // Kept, so a refresh allocates nothing once it has room.
    std::vector<ITaskRequirement*> _found;
};

}  // namespace Tundralis::Gameplay::Tasks
