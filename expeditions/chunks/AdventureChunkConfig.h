#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "expeditions/chunks/EnemiesChunkGroup.h"
#include "expeditions/goals/ExpeditionChunkConfig.h"
#include "framework/SerializableGuid.h"
#include "items/ItemTypeAmountPair.h"
#include "platform/core/ClassBase.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "upgrades/StateChangeableObjectSettings.h"

namespace Tundralis::Gameplay {

class ChunkGoalSettings;

// A chunk with goals: its goals in display order, its enemy groups, the dog's
// loot caches, per-chunk overrides of state-changeable objects and loot
// boxes, which cold zones are active and a fallback navigation graph.
class AdventureChunkConfig : public ExpeditionChunkConfig {
public:
    ENGINE_CLASS(AdventureChunkConfig, ExpeditionChunkConfig)

    struct LootBoxDropSettings {
        SerializableGuid LootBoxSpawnPointId;
        // Unset counts as not overridden; set and empty drops nothing.
        std::optional<std::vector<ItemTypeAmountPair>> LootBoxDrop;
    };
    struct DiggableLootCachesSettings {
        std::vector<SerializableGuid> PossibleSpawnPointsIds;
        // The registered name of the cache's weighted drop table (read by the dog's digging).
        std::string DiggableLootCacheDropBundle;
    };
    struct OverrideUpgradablesSettingsData {
        Tundralis::UpgradableObjectId UpgradableObjectId{};
        // Unset counts as not overridden.
        std::optional<StateChangeableObjectSettings> StatefullObjectSettings;
    };
    struct OverrideUpgradablesExistenceData {
        SerializableGuid Guid;
        bool Enabled = false;
    };
    struct ColdAreaZoneSettings {
        SerializableGuid Id;
        std::string Name;
        bool IsActive = false;
    };

    void ReadFields(Engine::FieldReader& fields) override;

    // A text asset path under the content root; empty without a fallback graph.
    const std::string& NavmeshGraphsData() const { return _navmeshGraphsData; }
    const std::vector<const ChunkGoalSettings*>& GoalSettings() const { return _goalSettings; }
    const std::vector<OverrideUpgradablesSettingsData>& OverrideUpgradablesSettings() const {
        return _overrideUpgradablesSettings;
    }
    const std::vector<OverrideUpgradablesExistenceData>& OverrideUpgradablesExistence() const {
        return _overrideUpgradablesExistence;
    }
    const std::vector<LootBoxDropSettings>& OverrideLootBoxDropSettings() const { return _overrideLootBoxDropSettings; }
    const std::vector<DiggableLootCachesSettings>& DiggableLootCacheSettings() const {
        return _diggableLootCacheSettings;
    }
    const std::vector<EnemiesChunkGroup>& EnemiesGroups() const { return _enemiesGroups; }
    const std::vector<ColdAreaZoneSettings>& ColdZoneSettings() const { return _coldAreaZoneSettings; }

    // The first override for that id: true with its settings when they are set.
    bool IsOverridden(UpgradableObjectId id, const StateChangeableObjectSettings*& settings) const;
    // The first entry for that point: true with its drop when the drop is set.
    bool IsLootBoxDropOverridden(const SerializableGuid& lootboxSpawnPointId,
                                 std::vector<ItemTypeAmountPair>& drop) const;
    // The first existence override for that GUID; false with `exists` true without one.
    bool TryGetExistence(const SerializableGuid& guid, bool& exists) const;
    // The first cold-zone setting with that id; null without one.
    const ColdAreaZoneSettings* GetColdAreaZoneSettings(const SerializableGuid& id) const;

    // For tests and tools that make configs in code.
    void SetGoalSettings(std::vector<const ChunkGoalSettings*> goals) { _goalSettings = std::move(goals); }
    void SetOverrideUpgradablesExistence(std::vector<OverrideUpgradablesExistenceData> data) {
        _overrideUpgradablesExistence = std::move(data);
    }
    void SetOverrideUpgradablesSettings(std::vector<OverrideUpgradablesSettingsData> data) {
        _overrideUpgradablesSettings = std::move(data);
    }
    void SetOverrideLootBoxDropSettings(std::vector<LootBoxDropSettings> data) {
        _overrideLootBoxDropSettings = std::move(data);
    }
    void SetDiggableLootCacheSettings(std::vector<DiggableLootCachesSettings> data) {
        _diggableLootCacheSettings = std::move(data);
    }
    void SetColdZoneSettings(std::vector<ColdAreaZoneSettings> data) { _coldAreaZoneSettings = std::move(data); }
    void SetEnemiesGroups(std::vector<EnemiesChunkGroup> groups) { _enemiesGroups = std::move(groups); }

private:
    std::string _navmeshGraphsData;
    std::vector<const ChunkGoalSettings*> _goalSettings;
    std::vector<OverrideUpgradablesSettingsData> _overrideUpgradablesSettings;
    std::vector<OverrideUpgradablesExistenceData> _overrideUpgradablesExistence;
    std::vector<LootBoxDropSettings> _overrideLootBoxDropSettings;
    std::vector<DiggableLootCachesSettings> _diggableLootCacheSettings;
    std::vector<EnemiesChunkGroup> _enemiesGroups;
    std::vector<ColdAreaZoneSettings> _coldAreaZoneSettings;
};

}  // namespace Tundralis::Gameplay
