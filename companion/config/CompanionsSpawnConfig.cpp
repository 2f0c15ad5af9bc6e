#include "companion/config/CompanionsSpawnConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Tundralis::Gameplay::Companion {

namespace {

FriendshipableObjectId IdOf(const nlohmann::json& id) {
    for (const auto& member : Brask::EnumTraits<FriendshipableObjectId>::Members) {
        if (id.is_string() && id.get_ref<const std::string&>() == member.name) return member.value;
        if (id.is_number_integer() && id.get<long long>() == static_cast<long long>(member.value)) return member.value;
    }
    throw std::runtime_error("unknown companion id " + id.dump());
}

}  // namespace

std::string CompanionsSpawnConfig::GetTaskId(FriendshipableObjectId id) const {
    for (const SpawnConfig& config : _spawnConfigs)
        if (config.Id == id) return config.TaskID;
    return {};
}

void CompanionsSpawnConfig::SetDefault() {
    _spawnConfigs.clear();
    _spawnConfigs.push_back(SpawnConfig{FriendshipableObjectId::DogCompanion, {}});
}

void ReadJson(const nlohmann::json& json, CompanionsSpawnConfig& config) {
    config = CompanionsSpawnConfig();
    const nlohmann::json& list = json.at("_spawnConfigs");
    if (!list.is_array()) throw std::runtime_error("\"_spawnConfigs\" is no list");
    for (const nlohmann::json& entry : list) {
        CompanionsSpawnConfig::SpawnConfig spawn;
        spawn.Id = IdOf(entry.at("Id"));
        // A null or missing task leaves the entry without one.
        if (const auto task = entry.find("TaskID"); task != entry.end() && !task->is_null())
            spawn.TaskID = task->get<std::string>();
        config.Add(std::move(spawn));
    }
}

}  // namespace Tundralis::Gameplay::Companion
