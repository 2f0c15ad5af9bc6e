#include "expeditions/chunks/AdventureChunkData.h"

#include "expeditions/goals/SavedJson.h"

namespace Tundralis::Gameplay {

namespace {

using Json = nlohmann::ordered_json;

const Json* Array(const Json& object, const char* name) {
    const Json* member = SavedJson::Find(object, name);
    if (member == nullptr || member->is_null()) return nullptr;
    if (!member->is_array()) throw SavedJson::Unreadable(std::string("'") + name + "' is no list");
    return member;
}

void Long(const Json& object, const char* name, std::int64_t& value) {
    const Json* member = SavedJson::Find(object, name);
    if (member == nullptr) return;
    if (!member->is_number_integer() || (member->is_number_unsigned() && member->get<std::uint64_t>() > INT64_MAX))
        throw SavedJson::Unreadable(std::string("'") + name + "' is no 64-bit integer");
    value = member->get<std::int64_t>();
}

}  // namespace

void AdventureChunkData::WriteJson(Json& writer, const Brask::JsonSerializer&) const {
    Json changeables = Json::array();
    for (const ChangeableObjectSaveData& record : savedChangeableObjects) {
        Json items = Json::array();
        for (const ItemTypeAmountPair& pair : record.AppliedItems)
            items.push_back({{"_id", static_cast<int>(pair.Id())}, {"_amount", pair.Amount()}});
        changeables.push_back({{"Id", SerializableGuid(record.Id)},
                               {"CurrentStateIndex", record.CurrentStateIndex},
                               {"AppliedItems", std::move(items)},
                               {"UpgradeDoneTime", record.UpgradeDoneTime},
                               {"UpgradeProcessDone", record.UpgradeProcessDone}});
    }
    writer["savedChangeableObjects"] = std::move(changeables);
    Json destructibles = Json::array();
    for (const DestructibleObjectSave& record : destructibleObjectsSaves)
        destructibles.push_back({{"guid", record.guid}, {"currentHealth", record.currentHealth}});
    writer["destructibleObjectsSaves"] = std::move(destructibles);
    Json caches = Json::array();
    for (const DiggableLootCacheSaveData& record : diggableLootCachesSaves)
        caches.push_back({{"PointId", record.PointId},
                          {"CurrentStateIndex", record.CurrentStateIndex},
                          {"ChunkId", record.ChunkId}});
    writer["diggableLootCachesSaves"] = std::move(caches);
}

void AdventureChunkData::ReadJson(const Json& reader, const Brask::JsonSerializer&) {
    SavedJson::Object(reader, "a chunk state record");
    savedChangeableObjects.clear();
    destructibleObjectsSaves.clear();
    diggableLootCachesSaves.clear();
    if (const Json* list = Array(reader, "savedChangeableObjects"))
        for (const Json& entry : *list) {
            SavedJson::Object(entry, "a state-changeable object record");
            ChangeableObjectSaveData record;
            SerializableGuid id;
            SavedJson::Guid(entry, "Id", id);
            record.Id = id.Value.value_or(std::string());
            std::int32_t state = 0;
            SavedJson::Int(entry, "CurrentStateIndex", state);
            record.CurrentStateIndex = state;
            if (const Json* items = Array(entry, "AppliedItems"))
                for (const Json& item : *items) {
                    SavedJson::Object(item, "an applied item");
                    std::int32_t itemId = 0;
                    std::int32_t amount = 0;
                    SavedJson::Int(item, "_id", itemId);
                    SavedJson::Int(item, "_amount", amount);
                    record.AppliedItems.emplace_back(static_cast<ItemId>(itemId), amount);
                }
            Long(entry, "UpgradeDoneTime", record.UpgradeDoneTime);
            SavedJson::Bool(entry, "UpgradeProcessDone", record.UpgradeProcessDone);
            savedChangeableObjects.push_back(std::move(record));
        }
    if (const Json* list = Array(reader, "destructibleObjectsSaves"))
        for (const Json& entry : *list) {
            SavedJson::Object(entry, "a destructible record");
            DestructibleObjectSave record;
            SavedJson::Guid(entry, "guid", record.guid);
            SavedJson::Float(entry, "currentHealth", record.currentHealth);
            destructibleObjectsSaves.push_back(std::move(record));
        }
    if (const Json* list = Array(reader, "diggableLootCachesSaves"))
        for (const Json& entry : *list) {
            SavedJson::Object(entry, "a loot cache record");
            DiggableLootCacheSaveData record;
            SavedJson::Guid(entry, "PointId", record.PointId);
            SavedJson::Int(entry, "CurrentStateIndex", record.CurrentStateIndex);
            SavedJson::Guid(entry, "ChunkId", record.ChunkId);
            diggableLootCachesSaves.push_back(std::move(record));
        }
}

}  // namespace Tundralis::Gameplay
