/*
 * Saves and restores a goal's spawn records and activated group ids on top of the base record.
 * Optional values are written as null when unset, so the keys are present in the output either
 * way. Reading replaces a list only when its array is found, and text of the wrong type throws.
 * The live enemy reference takes no part in either direction.
 */
#include "expeditions/goals/SpawnInfoPerGoalData.h"

#include "expeditions/goals/SavedJson.h"

namespace Tundralis::Gameplay {

namespace {

using Json = nlohmann::ordered_json;

Json OptionalText(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

// Three cases are kept apart: a missing member leaves the value alone, null clears it, and text
// replaces it. Anything else, such as the number 5, throws.
void ReadText(const Json& object, const char* name, std::optional<std::string>& value) {
    const Json* member = SavedJson::Find(object, name);
    if (member == nullptr) return;
    if (member->is_null()) {
        value.reset();
        return;
    }
    if (!member->is_string()) throw SavedJson::Unreadable(std::string("'") + name + "' is no text");
    value = member->get<std::string>();
}

}  // namespace

void SpawnInfoPerGoalData::WriteJson(Json& writer, const Brask::JsonSerializer& serializer) const {
    ChunkGoalHandlerData::WriteJson(writer, serializer);
    Json infos = Json::array();
    for (const SpawnInfo& info : goalsSpawnInfo) {
        // Unset parameters stay null, while a set but empty list becomes [], so the two remain
        // distinct in the saved form.
        Json params = nullptr;
        if (info.spawnParamIds) params = Json(*info.spawnParamIds);
        // Each inner pair begins with a string, so the JSON library builds an object from the list
        // rather than an array of arrays.
        infos.push_back({{"spawnPointId", info.spawnPointId},
                         {"spawned", info.spawned},
                         {"killed", info.killed},
                         {"enemyTypeId", OptionalText(info.enemyTypeId)},
                         {"enemySubTypeId", OptionalText(info.enemySubTypeId)},
                         {"spawnParamIds", std::move(params)},
                         {"groupId", OptionalText(info.groupId)}});
    }
    writer["goalsSpawnInfo"] = std::move(infos);
    if (!activatedGroupIds) {
        writer["activatedGroupIds"] = nullptr;
        return;
    }
    // The reference points into the writer's own storage; adding another key to the writer while
    // it is in use could invalidate it.
    auto& groups = writer["activatedGroupIds"] = Json::array();
    for (const SerializableGuid& id : *activatedGroupIds) groups.push_back(id);
}

void SpawnInfoPerGoalData::ReadJson(const Json& reader, const Brask::JsonSerializer& serializer) {
    ChunkGoalHandlerData::ReadJson(reader, serializer);
    if (const Json* infos = SavedJson::Array(reader, "goalsSpawnInfo")) {
        goalsSpawnInfo.clear();
        for (const Json& entry : *infos) {
            SavedJson::Object(entry, "a spawn record");
            // A new record for each entry means that members missing from the JSON keep their
            // defaults, not the previous entry's values.
            SpawnInfo info;
            SavedJson::Guid(entry, "spawnPointId", info.spawnPointId);
            SavedJson::Bool(entry, "spawned", info.spawned);
            SavedJson::Bool(entry, "killed", info.killed);
            ReadText(entry, "enemyTypeId", info.enemyTypeId);
            ReadText(entry, "enemySubTypeId", info.enemySubTypeId);
            ReadText(entry, "groupId", info.groupId);
            if (const Json* params = SavedJson::Array(entry, "spawnParamIds")) {
                std::vector<std::string> names;
                for (const Json& name : *params) {
                    if (!name.is_string()) throw SavedJson::Unreadable("'spawnParamIds' holds no text");
                    names.push_back(name.get<std::string>());
                }
                info.spawnParamIds = std::move(names);
            }
            goalsSpawnInfo.push_back(std::move(info));
        }
    }
    if (const Json* groups = SavedJson::Array(reader, "activatedGroupIds")) {
        // The ids are collected aside first, so an exception on a bad one leaves the current
        // groups unchanged.
        std::vector<SerializableGuid> ids;
        for (const Json& id : *groups) ids.push_back(SavedJson::GuidValue(id, "activatedGroupIds"));
        activatedGroupIds = std::move(ids);
    }
}

}  // namespace Tundralis::Gameplay
