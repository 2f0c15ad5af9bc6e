#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "expeditions/goals/ChunkGoalHandlerData.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// A collect goal's saved progress: besides the value (1 once collected), the
// spawn points whose collectables still lay in the chunk.
class CollectedObjectsChunkGoalHandlerData : public ChunkGoalHandlerData {
public:
    ENGINE_CLASS(CollectedObjectsChunkGoalHandlerData, ChunkGoalHandlerData)
    CollectedObjectsChunkGoalHandlerData() = default;
    CollectedObjectsChunkGoalHandlerData(SerializableGuid id, std::int32_t value, std::vector<SerializableGuid> points)
        : ChunkGoalHandlerData(std::move(id), value), notCollectedObjectsPoints(std::move(points)) {}

    std::vector<SerializableGuid> notCollectedObjectsPoints;

    void WriteJson(nlohmann::ordered_json& writer, const Brask::JsonSerializer& serializer) const override;
    void ReadJson(const nlohmann::ordered_json& reader, const Brask::JsonSerializer& serializer) override;
};

}  // namespace Tundralis::Gameplay
