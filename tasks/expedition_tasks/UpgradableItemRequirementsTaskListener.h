#pragma once

#include "platform/core/Event.h"
#include "tasks/expedition_tasks/ExpeditionRequirementUpdateListener.h"
#include "crafting/CrafterId.h"

namespace Tundralis::Gameplay::Tasks {

// Refreshes the upgradable-item lines of a crafter when a craft is claimed there.
class UpgradableItemRequirementsTaskListener : public ExpeditionRequirementUpdateListener {
public:
    UpgradableItemRequirementsTaskListener(IModelsHolder* models, Lines lines);
    void Dispose() override;

private:
    void OnCraftClaimed(CrafterId crafter);
    Engine::Subscription _craftClaimed;
};

}  // namespace Tundralis::Gameplay::Tasks
