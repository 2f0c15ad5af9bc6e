/*
 * Reads the remote list that ties companions to story tasks and answers which task belongs to an
 * id. Entries keep the document's order, which decides between duplicates. Errors are thrown to
 * the caller; `SetDefault` offers a fixed list that needs no document.
 */
#include "companion/config/CompanionsSpawnConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "companion/config/CompanionIdField.h"

namespace Tundralis::Gameplay::Companion {

std::string CompanionsSpawnConfig::GetTaskId(FriendshipableObjectId id) const {
    for (const SpawnConfig& config : _spawnConfigs)
        if (config.Id == id) return config.TaskID;
    // The same answer as for an entry without a task, so callers that must tell the two apart need
    // `SpawnConfigs`.
    return {};
}

void CompanionsSpawnConfig::SetDefault() {
    _spawnConfigs.clear();
    _spawnConfigs.push_back(SpawnConfig{FriendshipableObjectId::DogCompanion, {}});
}

void ReadJson(const nlohmann::json& json, CompanionsSpawnConfig& config) {
    // Starts from an empty config, so entries never mix with earlier ones. If a later entry
    // throws, `config` keeps the entries read before it, not its former content.
    config = CompanionsSpawnConfig();
    const nlohmann::json& list = json.at("_spawnConfigs");
    if (!list.is_array()) throw std::runtime_error("\"_spawnConfigs\" is no list");
    for (const nlohmann::json& entry : list) {
        CompanionsSpawnConfig::SpawnConfig spawn;
        const auto id = CompanionIdFromJson(entry.at("Id"));
        // One unknown id rejects the whole document instead of skipping the entry.
        if (!id) throw std::runtime_error("unknown companion id " + entry.at("Id").dump());
        spawn.Id = *id;
        // A null or missing task leaves the entry without one.
        if (const auto task = entry.find("TaskID"); task != entry.end() && !task->is_null())
            spawn.TaskID = task->get<std::string>();
        config.Add(std::move(spawn));
    }
}

}  // namespace Tundralis::Gameplay::Companion
