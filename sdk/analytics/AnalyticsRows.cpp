/*
 * Registers under the name "AnalyticsModel" a function that builds the analytics model for a
 * gameplay state. When run, it gathers the model's collaborators from that state, some as concrete
 * models and others through whichever provider implements an interface. The function captures
 * nothing, so it can serve several states.
 */
#include "sdk/analytics/AnalyticsRows.h"

#include <memory>

#include "crafting/views/IExpeditionActivity.h"
#include "items/inventory/InventoryModel.h"
#include "sdk/analytics/AnalyticsModel.h"
#include "sdk/analytics/IAnalyticsEventSink.h"
#include "sdk/analytics/IDailyMissionsEvents.h"
#include "sdk/analytics/IExpeditionMilestones.h"
#include "sdk/analytics/IScavengeMilestones.h"
#include "sdk/analytics/IScavengePassEvents.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

void RegisterAnalyticsRows() {
    RegisterGameplayModelRow("AnalyticsModel", [](GameplayRowsState& state) {
        AnalyticsModel::Collaborators c;
        c.sink = state.FindProvider<IAnalyticsEventSink>();
        c.inventory = state.Get<InventoryModel>(true);
        c.scenes = state.Get<ScenesModel>(true);
        c.settings = state.Get<SettingsModel>(true);
        c.expeditions = state.FindProvider<Gameplay::Expeditions::IExpeditionActivity>();
        c.expeditionMilestones = state.FindProvider<Gameplay::Expeditions::IExpeditionMilestones>();
        c.scavenges = state.FindProvider<IScavengeMilestones>();
        c.dailyMissions = state.FindProvider<IDailyMissionsEvents>();
        c.scavengePass = state.FindProvider<IScavengePassEvents>();
        // The sink is the one collaborator tested here: without it events have nowhere to go, so
        // the row yields no model. The others are handed over as they were found.
        if (c.sink == nullptr) return GameplayModelRow::Made{};
        return GameplayModelRow::Made::Of(std::make_unique<AnalyticsModel>(c));
    });
}

}  // namespace Tundralis
