#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {
class LineRenderer;
class Mesh;
class MeshFilter;
}  // namespace Engine

namespace Tundralis::Gameplay {

// Rebuilds, every frame, a tube of `verticeCount` vertices a ring around the
// points of the line on its object (world positions), as wide as the line's
// width curve, closed by a tip at the last point.
class CylinderMesh : public Engine::Component {
public:
    ENGINE_CLASS(CylinderMesh, Engine::Component)
    int verticeCount = 8;
    float angle = 45.0f;

    const std::shared_ptr<Engine::Mesh>& BuiltMesh() const { return mesh; }
    // Rebuilds from the line now (what Update runs).
    void Rebuild();

    // `verticeCount`.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override { Rebuild(); }

private:
    Engine::LineRenderer* myLine = nullptr;
    Engine::MeshFilter* myFilter = nullptr;
    std::shared_ptr<Engine::Mesh> mesh;
    std::vector<glm::vec3> _vertices;
    std::vector<std::uint32_t> _triangles;
    bool _reported = false;
};

}  // namespace Tundralis::Gameplay
