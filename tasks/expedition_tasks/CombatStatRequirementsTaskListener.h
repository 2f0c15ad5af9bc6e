#pragma once

#include "platform/core/Event.h"
#include "tasks/expedition_tasks/ExpeditionRequirementUpdateListener.h"

namespace Tundralis::Gameplay::Tasks {

// Refreshes the combat-stat lines when the equipment's stats are recalculated.
class CombatStatRequirementsTaskListener : public ExpeditionRequirementUpdateListener {
public:
    CombatStatRequirementsTaskListener(IModelsHolder* models, Lines lines);
    void Dispose() override;

private:
    void OnStatsChanged();
    Engine::Subscription _statsChanged;
};

}  // namespace Tundralis::Gameplay::Tasks
