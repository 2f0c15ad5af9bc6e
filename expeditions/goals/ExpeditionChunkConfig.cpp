/*
 * Fills a chunk entry from serialized asset fields after the base class has read its own.
 */
#include "expeditions/goals/ExpeditionChunkConfig.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void ExpeditionChunkConfig::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    // Without the field, the id already held stays as it was.
    if (fields.Has("ChunkID")) _chunkID = SerializableGuid(fields.String("ChunkID"));
    _templateRef = Engine::AssetReference::Read(fields, "_templateRef");
    _placementPosition = fields.Vec3("_placementPosition");
}

}  // namespace Tundralis::Gameplay
