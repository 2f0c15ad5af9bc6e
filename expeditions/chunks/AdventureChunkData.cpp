/*
 * Converts an adventure chunk's saved state to JSON and back. Both directions use the same three
 * top-level keys, each holding one array, so a key changed in one method must change in the other
 * too. Records of state-changeable objects go through the shared ChangeableObjectSaveJson
 * functions, while destructibles and loot caches are laid out here. Reading replaces the object's
 * lists and keeps the order of the records.
 */
#include "expeditions/chunks/AdventureChunkData.h"

#include "expeditions/chunks/ChangeableObjectSaveJson.h"
#include "expeditions/goals/SavedJson.h"

namespace Tundralis::Gameplay {

using Json = nlohmann::ordered_json;
using SavedJson::Array;

void AdventureChunkData::WriteJson(Json& writer, const Brask::JsonSerializer&) const {
    // Starting from an explicit array makes a chunk without records write [] and not null.
    Json changeables = Json::array();
    for (const ChangeableObjectSaveData& record : savedChangeableObjects)
        changeables.push_back(WriteChangeableObjectSave(record));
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

// Keys are looked up independently: a list for which Array gives null stays empty while the others
// still load.
void AdventureChunkData::ReadJson(const Json& reader, const Brask::JsonSerializer&) {
    SavedJson::Object(reader, "a chunk state record");
    // The lists are cleared before anything is appended, so reading twice into one object does not
    // double its records.
    savedChangeableObjects.clear();
    destructibleObjectsSaves.clear();
    diggableLootCachesSaves.clear();
    if (const Json* list = Array(reader, "savedChangeableObjects"))
        for (const Json& entry : *list) savedChangeableObjects.push_back(ReadChangeableObjectSave(entry));
    if (const Json* list = Array(reader, "destructibleObjectsSaves"))
        for (const Json& entry : *list) {
            SavedJson::Object(entry, "a destructible record");
            // A new record per entry starts from the struct's defaults, so no value carries over
            // from the entry before.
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
