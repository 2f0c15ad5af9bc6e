#pragma once

#include <string>
#include <vector>

#include "items/rewards/CountRange.h"
#include "platform/core/Event.h"
#include "scavenges/IScavengeSetting.h"
#include "scavenges/IScavengeSettingHandler.h"
#include "scavenges/content/DiggableLootCacheDropBundle.h"
#include "scavenges/content/StateChangeableObjectScavengeSettingsParams.h"

namespace Tundralis::EntitiesSpawnSystem {
class ISpawnableEntity;
}

namespace Tundralis {

class ICompanionScavengeCaches;
class IEntitiesSpawnModel;
class IFriendshipUpgrades;
class IProgressableAbilityModifiers;

// The dog's diggable loot caches of a scavenge: what to spawn, how many when
// the dog's model gives no count, and the loot table they roll from.
class LootboxCacheScavengeSetting : public IScavengeSetting {
public:
    static constexpr const char* Handler = "Tundralis.LootboxCacheScavengeSettingHandler";

    std::string HandlerType() const override { return Handler; }
    void ReadFields(const Engine::FieldReader& fields) override;

    const StateChangeableObjectScavengeSettingsParams& StateChangeableObjectParams() const {
        return _stateChangeableObjectParams;
    }
    const std::string& StateChangeableObjectType() const { return _stateChangeableObjectParams.StateChangeableObjectType(); }
    const std::string& StateChangeableObjectSubType() const {
        return _stateChangeableObjectParams.StateChangeableObjectSubType();
    }
    const std::vector<std::string>& SpawnParams() const { return _stateChangeableObjectParams.SpawnParams(); }
    const Tundralis::CountRange& CountRange() const { return _countRange; }
    // The caches' loot table.
    const Tundralis::DiggableLootCacheDropBundle& DiggableLootCacheDropBundle() const { return _diggableLootCacheDropBundle; }

    void Configure(std::string type, std::string subType, Tundralis::CountRange range,
                   Tundralis::DiggableLootCacheDropBundle bundle = {});

private:
    StateChangeableObjectScavengeSettingsParams _stateChangeableObjectParams;
    Tundralis::CountRange _countRange;
    Tundralis::DiggableLootCacheDropBundle _diggableLootCacheDropBundle;
};

// Spawns the caches once the dog may be in the game: the dog model's count
// when it gives one, else a draw from the setting's range (both bounds
// included). Each cache spawned meanwhile rolls its loot from the setting's
// table: the dog bed's sniffing upgrade is the rare list's chance, the
// friendship's hidden-cache upgrade the amounts' bonus.
class LootboxCacheScavengeSettingHandler : public IScavengeSettingHandler {
public:
    void Init(const IScavengeSetting& setting, IModelsHolder& modelsHolder) override;

    // Gives a spawned cache its rolled loot; other entities are left alone.
    static void RollLoot(EntitiesSpawnSystem::ISpawnableEntity& entity, const LootboxCacheScavengeSetting& setting,
                         const IProgressableAbilityModifiers* progressables, const IFriendshipUpgrades* friendship);

    // Spawns the caches of a loot-cache setting (any other setting spawns
    // nothing): the dog model's count when it gives one, else a draw from the
    // range.
    static void SpawnDiggableLootCaches(const IScavengeSetting& setting, IEntitiesSpawnModel& spawn,
                                        ICompanionScavengeCaches* dog);

    // How many caches to spawn: none without the dog, the dog model's count
    // when it gives one, else a draw from the range.
    static int CacheCount(const LootboxCacheScavengeSetting& setting, bool dogCanBeInTheGame,
                          ICompanionScavengeCaches* dog);
};

}  // namespace Tundralis
