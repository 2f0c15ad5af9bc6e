#pragma once

#include <memory>

#include "expeditions/goals/ChunkStateData.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class AdventureChunk;

// Gives and takes back an adventure chunk's world state: its state-changeable
// objects, destructibles' health and dug loot caches.
class AdventureChunkSavable : public Engine::Component, public IChunkSavable {
public:
    ENGINE_CLASS(AdventureChunkSavable, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    std::unique_ptr<ChunkStateData> GetData() const override;
    // Only an AdventureChunkData applies; records matching no object of the chunk are skipped.
    void SetData(const ChunkStateData& data) override;

    void SetAdventureChunk(AdventureChunk* chunk);

private:
    Engine::Ref<AdventureChunk> _adventureChunk;
};

}  // namespace Tundralis::Gameplay
