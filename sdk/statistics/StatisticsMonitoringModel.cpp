/*
 * Translates gameplay events into counter changes on the current record. The constructor
 * subscribes to whichever sources exist, the huntress source is attached later, and fires are
 * counted by a direct call. Each handler fetches the record, reads one counter and sets the raised
 * value, and that setter marks the record dirty and tells its listeners. Crafts and money pass a
 * filter first.
 */
#include "sdk/statistics/StatisticsMonitoringModel.h"

#include <algorithm>

#include "crafting/ICraftClaimedSource.h"
#include "items/inventory/InventoryModel.h"
#include "sdk/statistics/DailyStatistics.h"
#include "sdk/statistics/ICraftCountingFilter.h"
#include "sdk/statistics/IEnemyKilledSource.h"
#include "sdk/statistics/IHuntressIdleLootSource.h"
#include "sdk/statistics/IObjectDestroyedSource.h"
#include "sdk/statistics/IScavengeExitedSource.h"
#include "sdk/statistics/IStatisticsStorage.h"

namespace Tundralis {

StatisticsMonitoringModel::StatisticsMonitoringModel(IStatisticsStorage& storage, Sources sources)
    : _storage(storage), _dailyMissions(sources.dailyMissions) {
    // Player and dog kills use separate subscriptions but the same handler, so both add to one
    // KillsCount.
    if (sources.characterCombat != nullptr)
        _characterKills = Engine::Subscription(sources.characterCombat->OnEnemyKilled(), [this] { OnEnemyKilled(); });
    if (sources.dogCombat != nullptr)
        _dogKills = Engine::Subscription(sources.dogCombat->OnEnemyKilled(), [this] { OnEnemyKilled(); });
    if (sources.gathering != nullptr)
        _objectDestroyed = Engine::Subscription(sources.gathering->ObjectDestroyed(),
                                                [this](IDestructibleObject*) { OnObjectDestroyed(); });
    if (sources.scavenges != nullptr)
        _scavengeExited =
            Engine::Subscription(sources.scavenges->ScavengeExited(), [this](Scavenge*) { OnScavengeExited(); });
    if (sources.craft != nullptr)
        _craftClaimed =
            Engine::Subscription(sources.craft->CraftClaimed(), [this](CrafterId crafter) { OnCraftClaimed(crafter); });
    if (sources.inventory != nullptr)
        _itemChanged = Engine::Subscription(
            sources.inventory->ItemChanged,
            [this](ItemId id, int delta, const std::string& source) { OnItemChanged(id, delta, source); });
}

StatisticsMonitoringModel::~StatisticsMonitoringModel() { Dispose(); }

// The callbacks capture this, so the destructor runs it too, before the members go.
// IncrementFiresLitCount uses no subscription and still counts afterwards.
void StatisticsMonitoringModel::Dispose() {
    _characterKills = Engine::Subscription();
    _dogKills = Engine::Subscription();
    _objectDestroyed = Engine::Subscription();
    _scavengeExited = Engine::Subscription();
    _craftClaimed = Engine::Subscription();
    _itemChanged = Engine::Subscription();
    _huntressIdleLootSent = Engine::Subscription();
}

void StatisticsMonitoringModel::RegisterHuntressScavengeModel(IHuntressIdleLootSource& huntress) {
    _huntressIdleLootSent = Engine::Subscription(huntress.HuntressIdleLootSent(), [this] { OnHuntressIdleLootSent(); });
}

void StatisticsMonitoringModel::IncrementFiresLitCount() {
    DailyStatistics& record = _storage.DailyStatistics();
    record.SetFiresLitCount(record.FiresLitCount() + 1);
}

void StatisticsMonitoringModel::OnEnemyKilled() {
    DailyStatistics& record = _storage.DailyStatistics();
    record.SetKillsCount(record.KillsCount() + 1);
}

void StatisticsMonitoringModel::OnObjectDestroyed() {
    DailyStatistics& record = _storage.DailyStatistics();
    record.SetDestroyedObjectsCount(record.DestroyedObjectsCount() + 1);
}

// The scavenge itself is not passed on, so each exit adds one, whatever its outcome.
void StatisticsMonitoringModel::OnScavengeExited() {
    DailyStatistics& record = _storage.DailyStatistics();
    record.SetCompletedScavengesCount(record.CompletedScavengesCount() + 1);
}

void StatisticsMonitoringModel::OnCraftClaimed(CrafterId crafter) {
    if (_dailyMissions != nullptr) {
        // The list is read at every claim, not kept from construction, so a change of the ignored
        // crafters applies to the next claim. Without a filter every claim counts.
        const auto& ignored = _dailyMissions->CraftersToIgnoreForCountingCrafts();
        if (std::find(ignored.begin(), ignored.end(), crafter) != ignored.end()) return;
    }
    DailyStatistics& record = _storage.DailyStatistics();
    record.SetCraftsCount(record.CraftsCount() + 1);
}

void StatisticsMonitoringModel::OnItemChanged(ItemId id, int delta, const std::string& source) {
    // Spending arrives as a negative delta and must not lower the total: a change of -50 leaves
    // MoneyFound as it was.
    if (id != ItemId::Money || delta <= 0) return;
    // The source text must equal a listed name exactly, including case.
    if (std::find(MoneyFindingSources.begin(), MoneyFindingSources.end(), source) == MoneyFindingSources.end()) return;
    DailyStatistics& record = _storage.DailyStatistics();
    // Adds the amount, not one per event: 30 Money from "EnemyDrop" takes MoneyFound from 100 to
    // 130.
    record.SetMoneyFound(record.MoneyFound() + delta);
}

void StatisticsMonitoringModel::OnHuntressIdleLootSent() {
    DailyStatistics& record = _storage.DailyStatistics();
    record.SetHuntressIdleLootSentCount(record.HuntressIdleLootSentCount() + 1);
}

}  // namespace Tundralis
