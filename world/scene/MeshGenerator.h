#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Tundralis::Gameplay {

// Builds, once, a flat polygon or a raised wall ring with a top cap from an
// authored outline (x and z of `Points`) into its object's mesh filter.
class MeshGenerator : public Engine::Component {
public:
    ENGINE_CLASS(MeshGenerator, Engine::Component)
    std::vector<glm::vec3> Points;
    float LiftAmount = 1.0f;
    std::shared_ptr<Engine::Material> MeshMaterial;

    // Null for fewer than 3 points; flat for a lift of at most 0.01.
    static std::shared_ptr<Engine::Mesh> GeneratePolygonMesh(const std::vector<glm::vec3>& points, float lift);
    static bool IsClockwise(const std::vector<glm::vec3>& points);

    // `Points` (flat x, y, z), `LiftAmount`, `MeshMaterial` (a material path).
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
};

}  // namespace Tundralis::Gameplay
