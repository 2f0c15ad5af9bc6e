/*
 * Copies world state between an adventure chunk's live objects and an AdventureChunkData record.
 * Saving walks the chunk's destructibles, state-changeable objects and loot caches and adds one
 * record for each. Loading goes the other way: for each record it searches the matching live list
 * by id and applies the state to the first object found. The objects must therefore exist in the
 * chunk before SetData runs, as nothing is created here.
 */
#include "expeditions/chunks/AdventureChunkSavable.h"

#include "expeditions/chunks/AdventureChunk.h"
#include "expeditions/chunks/AdventureChunkConfig.h"
#include "expeditions/chunks/AdventureChunkData.h"
#include "platform/core/FieldReader.h"
#include "player/character/IHealth.h"
#include "player/destructibles/DestructibleObject.h"
#include "upgrades/StateChangeableObject.h"

namespace Tundralis::Gameplay {

void AdventureChunkSavable::SetAdventureChunk(AdventureChunk* chunk) { _adventureChunk = chunk; }

void AdventureChunkSavable::ReadFields(Engine::FieldReader& fields) { fields.Reference("_adventureChunk", _adventureChunk); }

std::unique_ptr<ChunkStateData> AdventureChunkSavable::GetData() const {
    auto data = std::make_unique<AdventureChunkData>();
    const AdventureChunk* chunk = _adventureChunk.Get();
    // Without a chunk the caller gets an empty record, not null.
    if (chunk == nullptr) return data;
    for (const DestructibleObject* destructible : chunk->ChunkDestructibles()) {
        const IHealth* health = destructible->GetHealth();
        // A destructible without a health component is recorded with 0.
        data->destructibleObjectsSaves.push_back(
            {SerializableGuid(destructible->Guid()), health != nullptr ? health->Current() : 0.0f});
    }
    for (const SceneStateChangableObject* object : chunk->ChunkSceneUpgradables())
        data->savedChangeableObjects.push_back(object->GetSavableData());
    const AdventureChunkConfig* config = chunk->GetAdventureChunkConfig();
    // The chunk id is the same for all cache records of one save, and is a default GUID when the
    // chunk has no config.
    const SerializableGuid chunkId = config != nullptr ? config->ChunkID() : SerializableGuid();
    for (const StateChangableObjectEntity* cache : chunk->DiggableLootCaches())
        data->diggableLootCachesSaves.emplace_back(SerializableGuid(cache->SpawnPointID()),
                                                   cache->GetSavableData().CurrentStateIndex, chunkId);
    return data;
}

void AdventureChunkSavable::SetData(const ChunkStateData& data) {
    const auto* saved = dynamic_cast<const AdventureChunkData*>(&data);
    AdventureChunk* chunk = _adventureChunk.Get();
    // Both conditions leave the chunk as it is, so data of another chunk kind is ignored without
    // an error.
    if (saved == nullptr || chunk == nullptr) return;
    // The records drive the search, so an object without a record keeps its present state. If two
    // records carry the same id, both reach the same object and the later one is applied last.
    for (const ChangeableObjectSaveData& record : saved->savedChangeableObjects)
        for (SceneStateChangableObject* object : chunk->ChunkSceneUpgradables())
            if (object->ObjectId() == record.Id) {
                object->SetupWithData(record);
                break;
            }
    for (const DestructibleObjectSave& record : saved->destructibleObjectsSaves)
        for (DestructibleObject* destructible : chunk->ChunkDestructibles())
            if (SerializableGuid(destructible->Guid()) == record.guid) {
                const IHealth* health = destructible->GetHealth();
                // The record has no maximum, so the live one is passed along: a saved 30 on an
                // object with maximum 100 gives SetHealth(30, 100). Without a health component the
                // saved value serves as both, giving SetHealth(30, 30).
                destructible->SetHealth(record.currentHealth, health != nullptr ? health->Max() : record.currentHealth);
                break;
            }
    for (const DiggableLootCacheSaveData& record : saved->diggableLootCachesSaves)
        for (StateChangableObjectEntity* cache : chunk->DiggableLootCaches())
            if (SerializableGuid(cache->SpawnPointID()) == record.PointId) {
                // A cache record stores only the state index, so the other members are taken from
                // the cache's present state and just the index is replaced.
                ChangeableObjectSaveData state = cache->GetSavableData();
                state.CurrentStateIndex = record.CurrentStateIndex;
                cache->SetupWithData(state);
                break;
            }
}

}  // namespace Tundralis::Gameplay
