/*
 * Turns the saved progress of a spawned-objects goal into JSON and back. The base class handles
 * its own members first, then the spawned objects follow as one array, each with its spawn point
 * id and its state. Reading uses the same keys and also accepts a record without the array.
 */
#include "expeditions/goals/SpawnedObjectsChunkGoalHandlerData.h"

#include "expeditions/chunks/ChangeableObjectSaveJson.h"
#include "expeditions/goals/SavedJson.h"

namespace Tundralis::Gameplay {

void SpawnedObjectsChunkGoalHandlerData::WriteJson(nlohmann::ordered_json& writer,
                                                   const Brask::JsonSerializer& serializer) const {
    ChunkGoalHandlerData::WriteJson(writer, serializer);
    auto& saved = writer["savedSpawnedChangeableObjects"] = nlohmann::ordered_json::array();
    for (const SpawnedChangeableObjectSave& entry : savedSpawnedChangeableObjects)
        saved.push_back({{"spawnPointId", entry.spawnPointId}, {"saveData", WriteChangeableObjectSave(entry.saveData)}});
}

void SpawnedObjectsChunkGoalHandlerData::ReadJson(const nlohmann::ordered_json& reader,
                                                  const Brask::JsonSerializer& serializer) {
    ChunkGoalHandlerData::ReadJson(reader, serializer);
    const SavedJson::Json* saved = SavedJson::Array(reader, "savedSpawnedChangeableObjects");
    // Without the array the list keeps what it held, because the clear comes only after this
    // check.
    if (saved == nullptr) return;
    savedSpawnedChangeableObjects.clear();
    for (const SavedJson::Json& entry : *saved) {
        SavedJson::Object(entry, "a spawned object record");
        SpawnedChangeableObjectSave record;
        SavedJson::Guid(entry, "spawnPointId", record.spawnPointId);
        // A missing or null saveData still yields a record: the spawn point id is kept and the
        // state stays as default-made.
        if (const SavedJson::Json* data = SavedJson::Find(entry, "saveData"); data != nullptr && !data->is_null())
            record.saveData = ReadChangeableObjectSave(*data);
        savedSpawnedChangeableObjects.push_back(std::move(record));
    }
}

}  // namespace Tundralis::Gameplay
