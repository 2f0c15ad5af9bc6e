/*
 * Reads a chunk's designer data and answers lookups on it by id. ReadFields rebuilds this class's
 * lists from scratch, and the lookups scan them from the front, so the first entry with a matching
 * id decides and later duplicates are ignored. AdventureChunk::Init uses the lookups for
 * state-changeable objects and cold zones. Two of them hand out pointers into the lists, which
 * hold until ReadFields runs again or the config is destroyed.
 */
#include "expeditions/chunks/AdventureChunkConfig.h"

#include "expeditions/goals/ChunkGoalSettings.h"
#include "platform/core/FieldReader.h"
#include "tasks/core/EnumFields.h"
#include "tasks/requirements/ItemPairFields.h"

namespace Tundralis::Gameplay {

namespace {

// An absent field gives a default guid without any string being parsed.
SerializableGuid GuidField(const Engine::FieldReader& fields, std::string_view name) {
    return fields.Has(name) ? SerializableGuid(fields.String(name)) : SerializableGuid();
}

}  // namespace

void AdventureChunkConfig::ReadFields(Engine::FieldReader& fields) {
    ExpeditionChunkConfig::ReadFields(fields);
    _navmeshGraphsData = fields.String("_navmeshGraphsData");
    std::vector<ChunkGoalSettings*> goals;
    ReadAssets(fields, "_goalSettings", goals);
    // Assigning replaces the earlier goals, as the clear calls do for the lists below, so a
    // repeated read does not append.
    _goalSettings.assign(goals.begin(), goals.end());

    _overrideUpgradablesSettings.clear();
    for (size_t i = 0, n = fields.ArraySize("_overrideUpgradablesSettings"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_overrideUpgradablesSettings", i);
        OverrideUpgradablesSettingsData data;
        data.UpgradableObjectId = Tasks::EnumFields::Read(entry, "UpgradableObjectId", UpgradableObjectId::None);
        // Without this block the entry keeps its id but has no settings, and IsOverridden then
        // reports no override.
        if (entry.Has("StatefullObjectSettings")) {
            const Engine::FieldReader value = entry.Child("StatefullObjectSettings");
            StateChangeableObjectSettings::ItemPerAmount required;
            // Pairs with the same item id are added up: amounts of 3 and 2 for one item make 5
            // required.
            for (const ItemTypeAmountPair& pair : Tasks::ItemPairFields::ReadPairs(value, "_requiredItems"))
                required[pair.Id()] += pair.Amount();
            data.StatefullObjectSettings.emplace(value.String("_name"), value.Float("_timerDuration"),
                                                 value.String("_icon"), required);
        }
        _overrideUpgradablesSettings.push_back(std::move(data));
    }

    _overrideUpgradablesExistence.clear();
    for (size_t i = 0, n = fields.ArraySize("_overrideUpgradablesExistence"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_overrideUpgradablesExistence", i);
        _overrideUpgradablesExistence.push_back({GuidField(entry, "Guid"), entry.Bool("Enabled")});
    }

    _overrideLootBoxDropSettings.clear();
    for (size_t i = 0, n = fields.ArraySize("_overrideLootBoxDropSettings"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_overrideLootBoxDropSettings", i);
        LootBoxDropSettings data;
        data.LootBoxSpawnPointId = GuidField(entry, "LootBoxSpawnPointId");
        // An absent list and an empty one stay distinct: absent means no override, empty means the
        // box drops nothing.
        if (entry.Has("LootBoxDrop")) data.LootBoxDrop = Tasks::ItemPairFields::ReadPairs(entry, "LootBoxDrop");
        _overrideLootBoxDropSettings.push_back(std::move(data));
    }

    _diggableLootCacheSettings.clear();
    for (size_t i = 0, n = fields.ArraySize("_diggableLootCacheSettings"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_diggableLootCacheSettings", i);
        DiggableLootCachesSettings data;
        for (const std::string& point : entry.Strings("PossibleSpawnPointsIds")) data.PossibleSpawnPointsIds.emplace_back(point);
        data.DiggableLootCacheDropBundle = entry.String("DiggableLootCacheDropBundle");
        _diggableLootCacheSettings.push_back(std::move(data));
    }

    _enemiesGroups.clear();
    for (size_t i = 0, n = fields.ArraySize("_enemiesGroups"); i < n; ++i)
        _enemiesGroups.push_back(EnemiesChunkGroup::Read(fields.Element("_enemiesGroups", i)));

    _coldAreaZoneSettings.clear();
    for (size_t i = 0, n = fields.ArraySize("_coldAreaZoneSettings"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_coldAreaZoneSettings", i);
        _coldAreaZoneSettings.push_back({GuidField(entry, "_id"), entry.String("_name"), entry.Bool("_isActive")});
    }
}

// True only when settings are handed out, and settings is null whenever the result is false. A
// first match without settings ends the search, even if a later entry for the same id has some.
bool AdventureChunkConfig::IsOverridden(UpgradableObjectId id, const StateChangeableObjectSettings*& settings) const {
    settings = nullptr;
    for (const OverrideUpgradablesSettingsData& entry : _overrideUpgradablesSettings) {
        if (entry.UpgradableObjectId != id) continue;
        if (entry.StatefullObjectSettings) settings = &*entry.StatefullObjectSettings;
        return settings != nullptr;
    }
    return false;
}

// On false, drop is left untouched, so the caller can fill it with the usual drop beforehand.
bool AdventureChunkConfig::IsLootBoxDropOverridden(const SerializableGuid& lootboxSpawnPointId,
                                                   std::vector<ItemTypeAmountPair>& drop) const {
    for (const LootBoxDropSettings& entry : _overrideLootBoxDropSettings) {
        if (entry.LootBoxSpawnPointId != lootboxSpawnPointId) continue;
        if (!entry.LootBoxDrop) return false;
        drop = *entry.LootBoxDrop;
        return true;
    }
    return false;
}

// Without an entry exists is still set, to true, so the return value alone tells an override from
// the default.
bool AdventureChunkConfig::TryGetExistence(const SerializableGuid& guid, bool& exists) const {
    for (const OverrideUpgradablesExistenceData& entry : _overrideUpgradablesExistence)
        if (entry.Guid == guid) {
            exists = entry.Enabled;
            return true;
        }
    exists = true;
    return false;
}

// Null means the zone has no entry, which differs from an entry with IsActive false:
// AdventureChunk switches the zone off in both cases but logs an error only for the first.
const AdventureChunkConfig::ColdAreaZoneSettings* AdventureChunkConfig::GetColdAreaZoneSettings(
    const SerializableGuid& id) const {
    for (const ColdAreaZoneSettings& entry : _coldAreaZoneSettings)
        if (entry.Id == id) return &entry;
    return nullptr;
}

}  // namespace Tundralis::Gameplay
