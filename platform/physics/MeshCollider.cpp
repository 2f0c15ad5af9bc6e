/*
 * Gives a mesh two faces to the physics: an oriented box for overlaps and sphere casts, and its
 * triangles for rays. The mesh is set by SetSharedMesh or ReadFields, or taken from the MeshFilter
 * when the collider is enabled without one. Raycast carries the world ray into the mesh's frame,
 * tries the mesh's box first, then walks the triangles for the nearest front-facing one. It fills
 * in everything about the hit except the collider, which the calling query sets.
 */
#include "platform/physics/MeshCollider.h"

#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace Engine {

namespace {

// Whether the ray (in the mesh's frame, direction not unit) meets the box, within `maxT`.
bool RayMeetsBox(const glm::vec3& origin, const glm::vec3& direction, const Bounds& box, float maxT) {
    // Slab test: [entry, exit] is the stretch of the ray inside the axes done so far. With origin
    // -5, direction 2 and a slab from -1 to 1 it is [2, 3]. Starting entry at 0 rejects boxes
    // behind the origin and accepts an origin inside.
    const glm::vec3 min = box.GetMin(), max = box.GetMax();
    float entry = 0.0f, exit = maxT;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to the slab would divide by nearly zero, so the origin's place decides
        // alone.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return false;
            continue;
        }
        float t1 = (min[axis] - origin[axis]) / direction[axis];
        float t2 = (max[axis] - origin[axis]) / direction[axis];
        if (t1 > t2) std::swap(t1, t2);
        entry = std::max(entry, t1);
        exit = std::min(exit, t2);
        if (entry > exit) return false;
    }
    return true;
}

}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    // The box comes from the mesh, so a new mesh means a new volume.
    VolumeChanged();
}

void MeshCollider::OnEnable() {
    // The mesh is settled before the base enables the collider, so a volume read from then on has
    // the mesh's box. A mesh already set is kept.
    if (_mesh == nullptr)
        if (const MeshFilter* filter = GetGameObject()->GetComponent<MeshFilter>()) _mesh = filter->GetSharedMesh();
    Collider::OnEnable();
}

ColliderVolume MeshCollider::WorldVolume() const {
    const Transform& transform = *GetTransform();
    ColliderVolume volume;
    // The volume says Box although Shape() says Mesh: overlap tests take their box path, while ray
    // casts ask Shape() to find the triangles.
    volume.shape = ColliderShape::Box;
    // Without a mesh the volume shrinks to a point at the object's position.
    const Bounds box = _mesh != nullptr ? _mesh->GetBounds() : Bounds(glm::vec3(0.0f), glm::vec3(0.0f));
    volume.center = transform.TransformPoint(box.center);
    // A mirroring scale would make the half extents negative: extent 2 at scale -3 must give 6.
    volume.halfExtents = glm::abs(box.extents * transform.GetLossyScale());
    volume.rotation = glm::mat3_cast(transform.GetRotation());
    return volume;
}

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (_mesh == nullptr || _mesh->Vertices().empty()) return false;
    const glm::mat4& toWorld = GetTransform()->LocalToWorldMatrix();
    const glm::mat4& toLocal = GetTransform()->WorldToLocalMatrix();
    // The world ray's parameter is kept in the mesh's frame: a point at t
    // maps to the world point at the same t, so t is the world distance.
    const glm::vec3 origin(toLocal * glm::vec4(ray.origin, 1.0f));
    // Left unnormalised on purpose: at scale 2 a unit direction becomes 0.5 long, and t = 10 still
    // means 10 world units.
    const glm::vec3 direction(toLocal * glm::vec4(ray.direction, 0.0f));
    const float reach = std::isfinite(maxDistance) ? maxDistance : std::numeric_limits<float>::max();
    if (!RayMeetsBox(origin, direction, _mesh->GetBounds(), reach)) return false;
    // A mirroring transform turns the winding: the front side flips with it.
    const float facing = glm::determinant(glm::mat3(toWorld)) < 0.0f ? -1.0f : 1.0f;

    const std::vector<glm::vec3>& vertices = _mesh->Vertices();
    float best = reach;
    int bestTriangle = -1;
    glm::vec3 bestWeights(0.0f), bestNormal(0.0f);
    std::uint32_t bestCorners[3] = {0, 0, 0};
    // Counts on across sub-meshes and over skipped triangles: after a sub-mesh of 12, the next one
    // starts at 12.
    int triangle = 0;
    for (int subMesh = 0; subMesh < _mesh->SubMeshCount(); ++subMesh) {
        const std::vector<std::uint32_t>& indices = _mesh->Triangles(subMesh);
        for (size_t i = 0; i + 2 < indices.size(); i += 3, ++triangle) {
            const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
            // Moller-Trumbore, front side only.
            const glm::vec3 edge1 = vertices[b] - vertices[a], edge2 = vertices[c] - vertices[a];
            const glm::vec3 normal = glm::cross(edge1, edge2);
            // Drops back faces and triangles without area; the negated comparison drops NaN too.
            if (!(facing * glm::dot(normal, direction) < 0.0f)) continue;
            const glm::vec3 p = glm::cross(direction, edge2);
            const float determinant = glm::dot(edge1, p);
            if (std::abs(determinant) < 1e-20f) continue;
            const float inverse = 1.0f / determinant;
            const glm::vec3 s = origin - vertices[a];
            // u and v are the weights of corners b and c, and a gets the rest: u = v = 0.25 gives
            // (0.5, 0.25, 0.25).
            const float u = glm::dot(s, p) * inverse;
            if (u < 0.0f || u > 1.0f) continue;
            const glm::vec3 q = glm::cross(s, edge1);
            const float v = glm::dot(direction, q) * inverse;
            if (v < 0.0f || u + v > 1.0f) continue;
            const float t = glm::dot(edge2, q) * inverse;
            // `best` shrinks with every hit, so farther triangles fall out here; at equal distance
            // the later one wins.
            if (!(t >= 0.0f) || t > best) continue;
            best = t;
            bestTriangle = triangle;
            bestWeights = glm::vec3(1.0f - u - v, u, v);
            bestNormal = normal;
            bestCorners[0] = a;
            bestCorners[1] = b;
            bestCorners[2] = c;
        }
    }
    if (bestTriangle < 0) return false;
    hit = RaycastHit{};
    hit.point = ray.GetPoint(best);
    hit.distance = best;
    // The transposed inverse keeps the normal perpendicular under uneven scale, and `facing` turns
    // it against the ray when the transform mirrors.
    const glm::vec3 worldNormal = glm::transpose(glm::mat3(toLocal)) * bestNormal * facing;
    const float length = glm::length(worldNormal);
    hit.normal = length > 0.0f ? worldNormal / length : -ray.direction;
    hit.triangleIndex = bestTriangle;
    hit.barycentricCoordinate = bestWeights;
    const std::vector<glm::vec2>& uv = _mesh->UV();
    // Texture coordinates are blended just when there is one per vertex; otherwise the hit keeps
    // its default.
    if (uv.size() == vertices.size())
        hit.textureCoord = uv[bestCorners[0]] * bestWeights.x + uv[bestCorners[1]] * bestWeights.y +
                           uv[bestCorners[2]] * bestWeights.z;
    return true;
}

void MeshCollider::ReadFields(FieldReader& fields) {
    Collider::ReadFields(fields);
    if (fields.Has("mesh")) _mesh = Mesh::Named(fields.String("mesh"));
}

}  // namespace Engine
