#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "expeditions/goals/ChunkGoalHandlerData.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay::Enemies {
class Enemy;
}

namespace Tundralis::Gameplay {

// What spawned on one enemy point of a chunk. The live enemy is held only
// while the chunk is loaded and is never saved.
struct SpawnInfo {
    Engine::Ref<Enemies::Enemy> enemy;
    SerializableGuid spawnPointId;
    bool spawned = false;
    bool killed = false;
    std::optional<std::string> enemyTypeId;
    std::optional<std::string> enemySubTypeId;
    std::optional<std::vector<std::string>> spawnParamIds;
    // Part of the saved form; never written here.
    std::optional<std::string> groupId;
};

// A kill goal's spawn records (or the untracked ones, which also carry the
// activated groups).
class SpawnInfoPerGoalData : public ChunkGoalHandlerData {
public:
    ENGINE_CLASS(SpawnInfoPerGoalData, ChunkGoalHandlerData)
    SpawnInfoPerGoalData() = default;
    SpawnInfoPerGoalData(SerializableGuid id, std::int32_t value) : ChunkGoalHandlerData(std::move(id), value) {}

    std::vector<SpawnInfo> goalsSpawnInfo;
    std::optional<std::vector<SerializableGuid>> activatedGroupIds;

    void WriteJson(nlohmann::ordered_json& writer, const Brask::JsonSerializer& serializer) const override;
    void ReadJson(const nlohmann::ordered_json& reader, const Brask::JsonSerializer& serializer) override;
};

}  // namespace Tundralis::Gameplay
