#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/IDisposable.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class IStatisticsStorage;
class IEnemyKilledSource;
class IObjectDestroyedSource;
class IScavengeExitedSource;
class ICraftClaimedSource;
class ICraftCountingFilter;
class IHuntressIdleLootSource;
class InventoryModel;
enum class CrafterId : int;

// Counts the day's statistics from gameplay events, one per gameplay state.
// Every source may be absent (its counter then stays as it is); each update
// reads the current record from the storage again, since a daily reset
// replaces it.
class StatisticsMonitoringModel final : public ModelBase, public Brask::IDisposable {
public:
    // The sources whose positive Money changes count as money found.
    static constexpr std::array<std::string_view, 6> MoneyFindingSources{
        "EnemyDrop", "GatheringDrop", "IdleLootReward", "PickUpFromGround", "WorldChestDrop", "DogLootCache"};

    struct Sources {
        IEnemyKilledSource* characterCombat = nullptr;
        IEnemyKilledSource* dogCombat = nullptr;
        IObjectDestroyedSource* gathering = nullptr;
        IScavengeExitedSource* scavenges = nullptr;
        ICraftClaimedSource* craft = nullptr;
        InventoryModel* inventory = nullptr;
        const ICraftCountingFilter* dailyMissions = nullptr;
    };

    StatisticsMonitoringModel(IStatisticsStorage& storage, Sources sources);
    ~StatisticsMonitoringModel() override;

    // The huntress's model registers itself from its constructor; a second
    // registration replaces the first.
    void RegisterHuntressScavengeModel(IHuntressIdleLootSource& huntress);
    // The light-on-fire behaviour, when its upgrade is claimed.
    void IncrementFiresLitCount();

    void Dispose() override;

private:
    void OnEnemyKilled();
    void OnObjectDestroyed();
    void OnScavengeExited();
    void OnCraftClaimed(CrafterId crafter);
    void OnItemChanged(ItemId id, int delta, const std::string& source);
    void OnHuntressIdleLootSent();

    IStatisticsStorage& _storage;
    const ICraftCountingFilter* _dailyMissions;
    Engine::Subscription _characterKills;
    Engine::Subscription _dogKills;
    Engine::Subscription _objectDestroyed;
    Engine::Subscription _scavengeExited;
    Engine::Subscription _craftClaimed;
    Engine::Subscription _itemChanged;
    Engine::Subscription _huntressIdleLootSent;
};

}  // namespace Tundralis
