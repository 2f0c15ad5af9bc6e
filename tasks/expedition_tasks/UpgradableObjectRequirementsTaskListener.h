#pragma once

#include "platform/core/Event.h"
#include "tasks/expedition_tasks/ExpeditionRequirementUpdateListener.h"

namespace Tundralis {
enum class UpgradableObjectId : int;
enum class UpgradableObjectState : int;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Tasks {

// Refreshes the lines of an upgradable object when its state changes.
class UpgradableObjectRequirementsTaskListener : public ExpeditionRequirementUpdateListener {
public:
    UpgradableObjectRequirementsTaskListener(IModelsHolder* models, Lines lines);
    void Dispose() override;

private:
    void OnStateChanged(UpgradableObjectId id, UpgradableObjectState state);
    Engine::Subscription _stateChanged;
};

}  // namespace Tundralis::Gameplay::Tasks
