/*
 * Saves and loads the points list of a collect goal's record on top of the base record. Both
 * directions run the base step first and use the same key, so ReadJson looks for exactly what
 * WriteJson stored.
 */
#include "expeditions/goals/CollectedObjectsChunkGoalHandlerData.h"

#include "expeditions/goals/SavedJson.h"

namespace Tundralis::Gameplay {

void CollectedObjectsChunkGoalHandlerData::WriteJson(nlohmann::ordered_json& writer,
                                                     const Brask::JsonSerializer& serializer) const {
    ChunkGoalHandlerData::WriteJson(writer, serializer);
    auto& points = writer["notCollectedObjectsPoints"] = nlohmann::ordered_json::array();
    for (const SerializableGuid& point : notCollectedObjectsPoints) points.push_back(point);
}

void CollectedObjectsChunkGoalHandlerData::ReadJson(const nlohmann::ordered_json& reader,
                                                    const Brask::JsonSerializer& serializer) {
    ChunkGoalHandlerData::ReadJson(reader, serializer);
    const SavedJson::Json* points = SavedJson::Find(reader, "notCollectedObjectsPoints");
    // A record without the list, or with null there, leaves the current points as they are; only a
    // real array, even an empty one, replaces them.
    if (points == nullptr || points->is_null()) return;
    if (!points->is_array()) throw SavedJson::Unreadable("'notCollectedObjectsPoints' is no list");
    notCollectedObjectsPoints.clear();
    for (const SavedJson::Json& entry : *points)
        notCollectedObjectsPoints.push_back(SavedJson::GuidValue(entry, "notCollectedObjectsPoints"));
}

}  // namespace Tundralis::Gameplay
