/*
 * Holds one chunk entry as plain data: an id, an asset reference to a template and a position.
 * ReadFields fills it from an asset, while the setters let code build one by hand; neither path
 * checks the values.
 */
#pragma once

#include <utility>

#include <glm/glm.hpp>

#include "framework/SerializableGuid.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// One chunk of a segment as the segment content lists it: which template the
// loader places, and where.
class ExpeditionChunkConfig : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ExpeditionChunkConfig, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    const SerializableGuid& ChunkID() const { return _chunkID; }
    void SetChunkID(SerializableGuid id) { _chunkID = std::move(id); }
    const Engine::AssetReference& TemplateRef() const { return _templateRef; }
    void SetTemplateRef(Engine::AssetReference reference) { _templateRef = std::move(reference); }
    const glm::vec3& PlacementPosition() const { return _placementPosition; }
    void SetPlacementPosition(const glm::vec3& position) { _placementPosition = position; }

private:
    SerializableGuid _chunkID;
    Engine::AssetReference _templateRef;
    // Starts at the origin, so an entry built in code without SetPlacementPosition sits at (0, 0,
    // 0).
    glm::vec3 _placementPosition{0.0f};
};

}  // namespace Tundralis::Gameplay
