#pragma once

#include <cstdint>
#include <vector>

#include "expeditions/goals/ChunkStateData.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "tasks/ISceneStateChangableObject.h"

namespace Tundralis::Gameplay {

// A destructible's saved health.
struct DestructibleObjectSave {
    SerializableGuid guid;
    float currentHealth = 0.0f;
    friend bool operator==(const DestructibleObjectSave&, const DestructibleObjectSave&) = default;
};

// A dog loot cache of a chunk: the point it stands on and how far it was dug.
struct DiggableLootCacheSaveData {
    DiggableLootCacheSaveData() = default;
    DiggableLootCacheSaveData(SerializableGuid id, std::int32_t currentStateIndex, SerializableGuid chunkId)
        : PointId(std::move(id)), CurrentStateIndex(currentStateIndex), ChunkId(std::move(chunkId)) {}
    SerializableGuid PointId;
    std::int32_t CurrentStateIndex = 0;
    SerializableGuid ChunkId;
    friend bool operator==(const DiggableLootCacheSaveData&, const DiggableLootCacheSaveData&) = default;
};

// The saved world state of an adventure chunk: its state-changeable objects,
// destructibles and loot caches.
class AdventureChunkData : public ChunkStateData {
public:
    ENGINE_CLASS(AdventureChunkData, ChunkStateData)
    static constexpr const char* TypeName = "Tundralis.Gameplay.AdventureChunkData, Assembly-CSharp";

    std::vector<ChangeableObjectSaveData> savedChangeableObjects;
    std::vector<DestructibleObjectSave> destructibleObjectsSaves;
    std::vector<DiggableLootCacheSaveData> diggableLootCachesSaves;

    void WriteJson(nlohmann::ordered_json& writer, const Brask::JsonSerializer& serializer) const override;
    void ReadJson(const nlohmann::ordered_json& reader, const Brask::JsonSerializer& serializer) override;
};

}  // namespace Tundralis::Gameplay
