/*
 * Runs the shared claim step first, then counts the fire if a statistics model is found.
 */
#include "upgrades/stateful/LightOnFireBehaviour.h"

#include "sdk/statistics/StatisticsMonitoringModel.h"

namespace Tundralis {

void LightOnFireBehaviour::OnClaimUpgrade() {
    StatefulObjectWithTimerBehaviour::OnClaimUpgrade();
    if (auto* statistics = GetModel<StatisticsMonitoringModel>()) statistics->IncrementFiresLitCount();
}

}  // namespace Tundralis
