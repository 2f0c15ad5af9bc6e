/*
 * Registers the factory that builds the monitoring model for a gameplay state. It looks up the
 * storage and each event source in that state, then passes them on as pointers that may be null.
 */
#include "sdk/statistics/StatisticsRows.h"

#include <memory>

#include "crafting/ICraftClaimedSource.h"
#include "items/inventory/InventoryModel.h"
#include "sdk/statistics/ICraftCountingFilter.h"
#include "sdk/statistics/IEnemyKilledSource.h"
#include "sdk/statistics/IObjectDestroyedSource.h"
#include "sdk/statistics/IScavengeExitedSource.h"
#include "sdk/statistics/StatisticsModel.h"
#include "sdk/statistics/StatisticsMonitoringModel.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"

namespace Tundralis {

namespace {
// The rows of the two combat models in the composition root.
constexpr int CharacterCombatRow = 29;
constexpr int DogCompanionCombatRow = 55;
}  // namespace

void RegisterStatisticsRows() {
    RegisterGameplayModelRow("StatisticsMonitoringModel", [](GameplayRowsState& state) {
        auto* storage = state.Get<StatisticsModel>(true);
        // Without a StatisticsModel there is no record to count into, so the row yields an empty
        // result.
        if (storage == nullptr) return GameplayModelRow::Made{};
        StatisticsMonitoringModel::Sources sources;
        // Player and dog combat share one interface, so a search by interface could not tell them
        // apart; the row number does. The cast gives null for a missing model or one without that
        // interface, and the constructor then skips that subscription.
        sources.characterCombat = dynamic_cast<IEnemyKilledSource*>(state.ModelOfRow(CharacterCombatRow));
        sources.dogCombat = dynamic_cast<IEnemyKilledSource*>(state.ModelOfRow(DogCompanionCombatRow));
        sources.gathering = state.FindProvider<IObjectDestroyedSource>();
        sources.scavenges = state.FindProvider<IScavengeExitedSource>();
        sources.craft = state.FindProvider<ICraftClaimedSource>();
        sources.inventory = state.Get<InventoryModel>(true);
        sources.dailyMissions = state.FindProvider<ICraftCountingFilter>();
        return GameplayModelRow::Made::Of(std::make_unique<StatisticsMonitoringModel>(*storage, sources));
    });
}

}  // namespace Tundralis
