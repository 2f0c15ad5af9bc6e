#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "framework/SerializableGuid.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

class ExpeditionChunkConfig;

// A segment's chunks in driving order and its driving path: points in world
// space, the stops' knot indexes, the corridor per knot and the switch points.
class ExpeditionSegmentContentData : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ExpeditionSegmentContentData, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<const ExpeditionChunkConfig*>& Chunks() const { return _chunks; }
    const std::vector<glm::vec3>& SplinePoints() const { return _splinePoints; }
    const std::vector<std::int32_t>& StopIndexes() const { return _stopIndexes; }
    const std::vector<float>& Offsets() const { return _offsets; }
    const std::vector<float>& SwitchPointIndexes() const { return _switchPointIndexes; }

    // The config's position in the chunks; -1 when absent.
    int GetChunkIndex(const ExpeditionChunkConfig* config) const;
    // The first chunk whose id is `id`; -1 when none.
    int GetChunkIndex(const SerializableGuid& id) const;

    void SetChunks(std::vector<const ExpeditionChunkConfig*> chunks) { _chunks = std::move(chunks); }

private:
    std::vector<const ExpeditionChunkConfig*> _chunks;
    std::vector<glm::vec3> _splinePoints;
    std::vector<std::int32_t> _stopIndexes;
    std::vector<float> _offsets;
    std::vector<float> _switchPointIndexes;
};

}  // namespace Tundralis::Gameplay
