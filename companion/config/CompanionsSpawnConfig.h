#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Tundralis::Gameplay::Companion {

// The remote "companionsSpawnConfig": after which story task each companion
// spawns. {"_spawnConfigs": [{"Id": name or number, "TaskID": task GUID}]}.
class CompanionsSpawnConfig {
public:
    struct SpawnConfig {
        FriendshipableObjectId Id = FriendshipableObjectId::DogCompanion;
        // The task's GUID; empty when the entry names none.
        std::string TaskID;
    };

    const std::vector<SpawnConfig>& SpawnConfigs() const { return _spawnConfigs; }
    // The TaskID of the first entry with that id; empty when none.
    std::string GetTaskId(FriendshipableObjectId id) const;
    // One dog entry without a task: the dog never spawns.
    void SetDefault();
    void Add(SpawnConfig config) { _spawnConfigs.push_back(std::move(config)); }

private:
    std::vector<SpawnConfig> _spawnConfigs;
};

// Throws on a document of another form (an unknown id included).
void ReadJson(const nlohmann::json& json, CompanionsSpawnConfig& config);

}  // namespace Tundralis::Gameplay::Companion
