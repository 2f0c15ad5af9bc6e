#pragma once

#include <utility>

#include "framework/SerializableGuid.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// One chunk of a segment as the segment content lists it; the run reads the
// rest of its config.
class ExpeditionChunkConfig : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ExpeditionChunkConfig, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    const SerializableGuid& ChunkID() const { return _chunkID; }
    void SetChunkID(SerializableGuid id) { _chunkID = std::move(id); }

private:
    SerializableGuid _chunkID;
};

}  // namespace Tundralis::Gameplay
