#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "expeditions/goals/ChunkGoalHandlerData.h"

namespace Tundralis::Gameplay {

// The goal part of a segment record: one record per goal of the chunk, in
// goal order, and the index of the goal to show on resume.
struct ChunkGoalModelData {
    std::vector<std::shared_ptr<ChunkGoalHandlerData>> currentChunkGoalHandlerDatas;
    std::int32_t currentGoalIndex = 0;
};

}  // namespace Tundralis::Gameplay
