#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "expeditions/goals/ChunkGoalHandlerData.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "tasks/ISceneStateChangableObject.h"

namespace Tundralis::Gameplay {

// A spawned object's place and state, so a resumed chunk puts it back as it was.
struct SpawnedChangeableObjectSave {
    SerializableGuid spawnPointId;
    ChangeableObjectSaveData saveData;

    friend bool operator==(const SpawnedChangeableObjectSave&, const SpawnedChangeableObjectSave&) = default;
};

// A spawned-objects goal's saved progress: besides the count, the chunk's
// spawned state-changeable objects.
class SpawnedObjectsChunkGoalHandlerData : public ChunkGoalHandlerData {
public:
    ENGINE_CLASS(SpawnedObjectsChunkGoalHandlerData, ChunkGoalHandlerData)
    SpawnedObjectsChunkGoalHandlerData() = default;
    SpawnedObjectsChunkGoalHandlerData(SerializableGuid id, std::int32_t value,
                                       std::vector<SpawnedChangeableObjectSave> saved)
        : ChunkGoalHandlerData(std::move(id), value), savedSpawnedChangeableObjects(std::move(saved)) {}

    std::vector<SpawnedChangeableObjectSave> savedSpawnedChangeableObjects;

    void WriteJson(nlohmann::ordered_json& writer, const Brask::JsonSerializer& serializer) const override;
    void ReadJson(const nlohmann::ordered_json& reader, const Brask::JsonSerializer& serializer) override;
};

}  // namespace Tundralis::Gameplay
