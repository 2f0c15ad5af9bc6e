#pragma once

#include "platform/core/Event.h"
#include "tasks/expedition_tasks/ExpeditionRequirementUpdateListener.h"

namespace Tundralis {
enum class ProgressableId : int;
}

namespace Tundralis::Gameplay::Tasks {

// Refreshes the lines of a progressable when its upgrade is claimed.
class ProgressableUpdateRequirementsTaskListener : public ExpeditionRequirementUpdateListener {
public:
    ProgressableUpdateRequirementsTaskListener(IModelsHolder* models, Lines lines);
    void Dispose() override;

private:
    void OnUpgradeClaimed(ProgressableId id);
    Engine::Subscription _upgradeClaimed;
};

}  // namespace Tundralis::Gameplay::Tasks
