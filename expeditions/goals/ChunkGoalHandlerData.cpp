/*
 * Stores a goal record under two JSON keys, which must stay the same in writing and reading. The
 * "$type" of derived records is not written here.
 */
#include "expeditions/goals/ChunkGoalHandlerData.h"

#include "expeditions/goals/SavedJson.h"

namespace Tundralis::Gameplay {

void ChunkGoalHandlerData::WriteJson(nlohmann::ordered_json& writer, const Brask::JsonSerializer&) const {
    writer["goalID"] = goalID;
    writer["currentValue"] = currentValue;
}

void ChunkGoalHandlerData::ReadJson(const nlohmann::ordered_json& reader, const Brask::JsonSerializer&) {
    SavedJson::Object(reader, "a goal record");
    SavedJson::Guid(reader, "goalID", goalID);
    SavedJson::Int(reader, "currentValue", currentValue);
}

}  // namespace Tundralis::Gameplay
