/*
 * Builds a tube mesh around the points of a line renderer on the same object. Start fetches the
 * line and the filter and installs an empty mesh; Rebuild refills that mesh from the line's
 * current points, with one ring of vertices per segment and a tip vertex at the last point. Before
 * Start, Rebuild does nothing.
 */
#include "world/scene/CylinderMesh.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace Tundralis::Gameplay {

void CylinderMesh::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    verticeCount = fields.Int("verticeCount", verticeCount);
}

void CylinderMesh::Start() {
    myLine = GetGameObject()->GetComponent<Engine::LineRenderer>();
    myFilter = GetGameObject()->GetComponent<Engine::MeshFilter>();
    mesh = std::make_shared<Engine::Mesh>("CylinderMesh");
    if (myFilter != nullptr) myFilter->SetSharedMesh(mesh);
}

void CylinderMesh::Rebuild() {
    if (mesh == nullptr) return;
    mesh->Clear();
    const int count = myLine != nullptr ? myLine->GetPositionCount() : 0;
    const int ring = verticeCount;
    if (count < 2 || ring < 3) {
        // Reported once per component, not on each rebuild; the mesh is already cleared, so no old
        // shape remains.
        if (!_reported)
            Engine::Log::Error("[CylinderMesh] " + GetGameObject()->GetName() +
                                   ": needs a line of at least 2 points and a verticeCount of at least 3.",
                               this);
        _reported = true;
        return;
    }
    angle = 360.0f / static_cast<float>(ring);
    const Engine::Transform& transform = *GetTransform();
    const std::vector<glm::vec3>& points = myLine->Positions();
    _vertices.clear();
    _triangles.clear();
    for (int s = 0; s + 1 < count; ++s) {
        const glm::vec3 along = points[s + 1] - points[s];
        const float length = glm::length(along);
        // Coinciding points have no direction. A zero vector avoids dividing by zero and collapses
        // the ring onto its point.
        const glm::vec3 d = length > 0.00001f ? along / length : glm::vec3(0.0f);
        // The width is a diameter, hence the half. With 4 points the curve is sampled at 0, 0.25
        // and 0.5.
        const float radius = myLine->WidthCurve().Evaluate(static_cast<float>(s) / static_cast<float>(count)) * 0.5f;
        glm::vec3 offset = glm::cross(d, glm::vec3(0, 1, 0)) * radius;
        const glm::quat turn = length > 0.00001f ? glm::angleAxis(glm::radians(angle), d) : glm::quat(1, 0, 0, 0);
        for (int v = 0; v < ring; ++v) {
            // Line points are taken as world positions, while mesh vertices are local to this
            // object.
            _vertices.push_back(transform.InverseTransformPoint(points[s] + offset));
            offset = turn * offset;
        }
    }
    const auto V = static_cast<std::uint32_t>(ring);
    const auto c = static_cast<std::uint32_t>(count);
    // With 4 points and 8 sides, three rings fill indices 0 to 23 and the tip is 24.
    const std::uint32_t tip = static_cast<std::uint32_t>(_vertices.size());
    _vertices.push_back(transform.InverseTransformPoint(points[count - 1]));
    // Joins neighbouring rings: 4 points give s = 0 and 1, while 2 points give one ring and no
    // walls.
    for (std::uint32_t s = 0; s + 3 <= c; ++s)
        for (std::uint32_t j = 0; j < V; ++j)
            _triangles.insert(_triangles.end(), {j + s * V, j + s * V + 1, j + (s + 1) * V, j + (s + 1) * V,
                                                 j + s * V + 1, j + (s + 1) * V + 1});
    // The last ring starts at V * (c - 2), 16 in that example, so the first triangle is 16, 17,
    // 24.
    for (std::uint32_t j = 1; j < V; ++j) _triangles.insert(_triangles.end(), {V * (c - 2) + j - 1, V * (c - 2) + j, tip});
    mesh->AssignVertices(_vertices);
    mesh->AssignTriangles(_triangles, 0);
    mesh->RecalculateNormals();
}

}  // namespace Tundralis::Gameplay
