/*
 * Loads a segment's chunk list and driving path, and finds a chunk's position by its config or by
 * its id.
 */
#include "expeditions/goals/ExpeditionSegmentContentData.h"

#include "expeditions/SplinePoints.h"
#include "expeditions/goals/ExpeditionChunkConfig.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void ExpeditionSegmentContentData::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    std::vector<ExpeditionChunkConfig*> chunks;
    ReadAssets(fields, "_chunks", chunks);
    // The assets are read through non-const pointers and stored as const ones, hence the
    // element-wise assign instead of a move.
    _chunks.assign(chunks.begin(), chunks.end());
    _splinePoints = ReadSplinePoints(fields, "_splinePoints");
    _stopIndexes = fields.Ints("_stopIndexes");
    _offsets = fields.Floats("_offsets");
    _switchPointIndexes = fields.Floats("_switchPointIndexes");
}

int ExpeditionSegmentContentData::GetChunkIndex(const ExpeditionChunkConfig* config) const {
    for (size_t i = 0; i < _chunks.size(); ++i)
        if (_chunks[i] == config) return static_cast<int>(i);
    return -1;
}

int ExpeditionSegmentContentData::GetChunkIndex(const SerializableGuid& id) const {
    // Null slots are skipped but still counted: with chunks A, null, B, the id of B gives 2.
    for (size_t i = 0; i < _chunks.size(); ++i)
        if (_chunks[i] != nullptr && _chunks[i]->ChunkID() == id) return static_cast<int>(i);
    return -1;
}

}  // namespace Tundralis::Gameplay
