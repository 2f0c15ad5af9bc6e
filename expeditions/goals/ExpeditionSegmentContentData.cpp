#include "expeditions/goals/ExpeditionSegmentContentData.h"

#include <nlohmann/json.hpp>

#include "expeditions/goals/ExpeditionChunkConfig.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void ExpeditionSegmentContentData::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    std::vector<ExpeditionChunkConfig*> chunks;
    ReadAssets(fields, "_chunks", chunks);
    _chunks.assign(chunks.begin(), chunks.end());
    _splinePoints.clear();
    if (const nlohmann::json* points = fields.Raw("_splinePoints")) {
        if (!points->is_array()) fields.Fail("_splinePoints", "expected a list of [x, y, z] points");
        for (const nlohmann::json& point : *points) {
            if (!point.is_array() || point.size() != 3 || !point[0].is_number() || !point[1].is_number() ||
                !point[2].is_number())
                fields.Fail("_splinePoints", "expected a list of [x, y, z] points");
            _splinePoints.emplace_back(point[0].get<float>(), point[1].get<float>(), point[2].get<float>());
        }
    }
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
    for (size_t i = 0; i < _chunks.size(); ++i)
        if (_chunks[i] != nullptr && _chunks[i]->ChunkID() == id) return static_cast<int>(i);
    return -1;
}

}  // namespace Tundralis::Gameplay
