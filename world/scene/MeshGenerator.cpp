/*
 * Turns an outline in the x-z plane into a mesh and, on Awake, installs it on its object if the
 * filter holds none yet. The winding of the outline picks the index order, so outlines drawn in
 * either direction give faces turned the same way. The y of the points is not used for the shape:
 * the base lies at 0 and the top at the lift.
 */
#include "world/scene/MeshGenerator.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Tundralis::Gameplay {

void MeshGenerator::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    if (fields.Has("Points")) {
        const std::vector<float> flat = fields.Floats("Points");
        if (flat.size() % 3 != 0) fields.Fail("Points", "expected x, y, z for each point");
        Points.clear();
        for (size_t i = 0; i + 2 < flat.size(); i += 3) Points.emplace_back(flat[i], flat[i + 1], flat[i + 2]);
    }
    LiftAmount = fields.Float("LiftAmount", LiftAmount);
    if (fields.Has("MeshMaterial")) MeshMaterial = Engine::Material::Load(fields.String("MeshMaterial"));
}

void MeshGenerator::Awake() {
    Engine::GameObject* object = GetGameObject();
    auto* filter = object->GetComponent<Engine::MeshFilter>();
    if (filter == nullptr) filter = object->AddComponent<Engine::MeshFilter>();
    auto* renderer = object->GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr) renderer = object->AddComponent<Engine::MeshRenderer>();
    // A mesh already on the filter wins, and the renderer's material is then left alone as well.
    // Both components exist by this point either way.
    if (filter->GetSharedMesh() != nullptr) return;
    renderer->SetSharedMaterial(MeshMaterial);
    filter->SetSharedMesh(GeneratePolygonMesh(Points, LiftAmount));
}

bool MeshGenerator::IsClockwise(const std::vector<glm::vec3>& points) {
    float sum = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec3& a = points[i];
        const glm::vec3& b = points[(i + 1) % points.size()];
        // Sums twice the signed area under each edge, with the modulo closing the outline. For
        // (0,0), (0,1), (1,1), (1,0) in x and z the terms are 0, 2, 0, 0, so the sum is 2:
        // clockwise with x to the right and z up.
        sum += (b.x - a.x) * (a.z + b.z);
    }
    return sum > 0.0f;
}

std::shared_ptr<Engine::Mesh> MeshGenerator::GeneratePolygonMesh(const std::vector<glm::vec3>& points, float lift) {
    const auto n = static_cast<std::uint32_t>(points.size());
    if (n < 3) return nullptr;
    const bool clockwise = IsClockwise(points);
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    // Takes corners in outline order and swaps the last two for a counter-clockwise outline, which
    // keeps the facing the same.
    auto triangle = [&triangles, clockwise](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        triangles.push_back(a);
        triangles.push_back(clockwise ? b : c);
        triangles.push_back(clockwise ? c : b);
    };
    for (const glm::vec3& point : points) vertices.emplace_back(point.x, 0.0f, point.z);
    if (lift <= 0.01f) {
        // A fan around corner 0, which fits outlines where each corner can be seen from the first,
        // such as convex ones. Four points give (0,1,2) and (0,2,3).
        for (std::uint32_t k = 0; k + 2 < n; ++k) triangle(0, k + 1, k + 2);
    } else {
        // The top ring follows the base ring, so vertex k + n stands right above vertex k. The
        // wall and cap indices below rely on this layout.
        for (const glm::vec3& point : points) vertices.emplace_back(point.x, lift, point.z);
        for (std::uint32_t k = 0; k < n; ++k) {
            const std::uint32_t m = (k + 1) % n;
            if (clockwise) {
                // Two triangles for the wall between corner k and its neighbour m; the other
                // branch lists the same pair in reverse order.
                triangles.insert(triangles.end(), {k, m, k + n, m, n + m, k + n});
            } else {
                triangles.insert(triangles.end(), {k, k + n, m, m, k + n, n + m});
            }
        }
        // The cap is the same fan moved to the top ring: for n = 4 it gives (4,5,6) and (4,6,7).
        // No triangles close the underside.
        for (std::uint32_t i = n; i + 2 < 2 * n; ++i) triangle(n, i + 1, i + 2);
    }
    auto mesh = std::make_shared<Engine::Mesh>("GeneratedPolygon");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles), 0);
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace Tundralis::Gameplay
