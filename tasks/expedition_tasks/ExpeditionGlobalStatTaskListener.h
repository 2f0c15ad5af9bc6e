#pragma once

#include "platform/core/Event.h"
#include "tasks/expedition_tasks/ExpeditionRequirementUpdateListener.h"

namespace Tundralis::Gameplay::Tasks {

class ExpeditionGlobalStatTaskRequirement;

// Refreshes the global-stat lines when the global stats are recalculated.
class ExpeditionGlobalStatTaskListener : public ExpeditionRequirementUpdateListener {
public:
    ExpeditionGlobalStatTaskListener(IModelsHolder* models, Lines lines);
    void Dispose() override;

private:
    void OnStatsChanged();
    void TryUpdateRequirement(ExpeditionGlobalStatTaskRequirement& line);
    Engine::Subscription _statsChanged;
};

}  // namespace Tundralis::Gameplay::Tasks
