#pragma once

#include "platform/core/Event.h"
#include "tasks/expedition_tasks/ExpeditionRequirementUpdateListener.h"
#include "crafting/WorkshopId.h"
#include "items/ItemId.h"

namespace Tundralis::Gameplay::Tasks {

// Refreshes the tool lines when crafted items are claimed at the axe or the shovel workbench.
class ToolLevelRequirementsTaskListener : public ExpeditionRequirementUpdateListener {
public:
    ToolLevelRequirementsTaskListener(IModelsHolder* models, Lines lines);
    void Dispose() override;

private:
    void OnCraftedItemsClaimed(WorkshopId workshop, ItemId item, int count);
    Engine::Subscription _craftedItemsClaimed;
};

}  // namespace Tundralis::Gameplay::Tasks
