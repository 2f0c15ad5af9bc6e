/*
 * Stores mesh geometry as parallel per-vertex lists plus one index list per submesh, and derives
 * bounds, normals and tangents from them. Nothing is derived automatically here: after changing
 * vertices or triangles, call the Recalculate methods again, normals before tangents, because
 * tangents are built across the normals. Named keeps a process-wide table of shared, read-only
 * meshes.
 */
#include "platform/render/Mesh.h"

#include <cmath>
#include <limits>
#include <unordered_map>

namespace Engine {

// Counts up from 1 across all meshes in the process.
std::int32_t Mesh::NextInstanceId() {
    static std::int32_t next = 0;
    return ++next;
}

// Written out by hand because a copy takes a new instance id. A field added to the class must be
// added here too, or copies get its default value.
Mesh::Mesh(const Mesh& other)
    : _name(other._name),
      _bounds(other._bounds),
      _instanceId(NextInstanceId()),
      _readable(other._readable),
      _vertices(other._vertices),
      _normals(other._normals),
      _tangents(other._tangents),
      _uv(other._uv),
      _colors(other._colors),
      _boneWeights(other._boneWeights),
      _bindPoses(other._bindPoses),
      _subMeshes(other._subMeshes) {}

// The same name gives the same object for the life of the process, made on first request; an empty
// name gives null.
std::shared_ptr<const Mesh> Mesh::Named(std::string_view name) {
    static std::unordered_map<std::string, std::shared_ptr<const Mesh>> meshes;
    if (name.empty()) return nullptr;
    const std::string key(name);
    if (const auto found = meshes.find(key); found != meshes.end()) return found->second;
    return meshes.emplace(key, std::make_shared<const Mesh>(key)).first->second;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
    if (subMesh < 0) return;
    // Grows the list up to the index: setting submesh 2 on a mesh without any also creates empty
    // submeshes 0 and 1.
    if (static_cast<size_t>(subMesh) >= _subMeshes.size()) _subMeshes.resize(static_cast<size_t>(subMesh) + 1);
    _subMeshes[static_cast<size_t>(subMesh)] = std::move(indices);
}

void Mesh::AssignTriangles(const std::vector<std::uint32_t>& indices, int subMesh) {
    if (subMesh < 0) return;
    if (static_cast<size_t>(subMesh) >= _subMeshes.size()) _subMeshes.resize(static_cast<size_t>(subMesh) + 1);
    // Copies into the submesh's existing storage, so refilling it with no more indices than it has
    // room for allocates nothing. SetTriangles takes over the argument's storage instead.
    _subMeshes[static_cast<size_t>(subMesh)].assign(indices.begin(), indices.end());
}

const std::vector<std::uint32_t>& Mesh::Triangles(int subMesh) const {
    // Static so that the returned reference outlives the call.
    static const std::vector<std::uint32_t> none;  // shared empty list
    if (subMesh < 0 || static_cast<size_t>(subMesh) >= _subMeshes.size()) return none;
    return _subMeshes[static_cast<size_t>(subMesh)];
}

std::vector<std::uint32_t> Mesh::AllTriangles() const {
    std::vector<std::uint32_t> all;
    for (const auto& subMesh : _subMeshes) all.insert(all.end(), subMesh.begin(), subMesh.end());
    return all;
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _tangents.clear();
    _uv.clear();
    _colors.clear();
    _boneWeights.clear();
    _bindPoses.clear();
    // The index lists are emptied but not removed, so the submesh count survives, as do the bounds
    // until they are recalculated.
    for (auto& subMesh : _subMeshes) subMesh.clear();
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starts inside out so that the first vertex replaces both corners. lowest() matters: min() of
    // a float is a tiny positive number, which would be wrong for a mesh lying wholly in negative
    // coordinates.
    glm::vec3 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const glm::vec3& v : _vertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    _bounds = Bounds::FromMinMax(min, max);
}

void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), glm::vec3(0.0f));
    for (const auto& subMesh : _subMeshes) {
        for (size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            const std::uint32_t a = subMesh[i], b = subMesh[i + 1], c = subMesh[i + 2];
            // An index past the vertex list drops its whole triangle instead of reading out of
            // range.
            if (a >= _vertices.size() || b >= _vertices.size() || c >= _vertices.size()) continue;
            // Left unnormalised on purpose of weighting: the length is twice the triangle's area,
            // so larger faces pull the shared normal harder. Legs of 3 and 4 at a right angle give
            // length 12.
            const glm::vec3 face = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
            _normals[a] += face;
            _normals[b] += face;
            _normals[c] += face;
        }
    }
    for (glm::vec3& normal : _normals) {
        const float length = glm::length(normal);
        // A vertex used by no triangle, or whose faces cancel out, keeps a zero normal instead of
        // dividing by zero.
        normal = length > 0.0f ? normal / length : glm::vec3(0.0f);
    }
}

void Mesh::RecalculateTangents() {
    // Only the count is compared, so normals that match in number are used as they are, even if
    // the vertices have moved since.
    if (_normals.size() != _vertices.size()) RecalculateNormals();
    const bool hasUv = _uv.size() == _vertices.size();
    std::vector<glm::vec3> tangents(_vertices.size(), glm::vec3(0.0f));
    std::vector<glm::vec3> bitangents(_vertices.size(), glm::vec3(0.0f));
    if (hasUv) {
        for (const auto& subMesh : _subMeshes) {
            for (size_t i = 0; i + 2 < subMesh.size(); i += 3) {
                const std::uint32_t a = subMesh[i], b = subMesh[i + 1], c = subMesh[i + 2];
                if (a >= _vertices.size() || b >= _vertices.size() || c >= _vertices.size()) continue;
                const glm::vec3 e1 = _vertices[b] - _vertices[a], e2 = _vertices[c] - _vertices[a];
                const glm::vec2 d1 = _uv[b] - _uv[a], d2 = _uv[c] - _uv[a];
                const float det = d1.x * d2.y - d2.x * d1.y;
                // A triangle whose texture coordinates fall on one line has no usable direction,
                // and dividing by its determinant would blow up: offsets (1, 0) and (2, 0) give 1
                // * 0 - 2 * 0 = 0.
                if (std::abs(det) < 1e-12f) continue;
                const float r = 1.0f / det;
                // Solves the two edges for the directions in which u and v grow. Edges (2, 0, 0)
                // and (0, 2, 0) with offsets (1, 0) and (0, 1) give a determinant of 1, t = (2, 0,
                // 0) and bt = (0, 2, 0).
                const glm::vec3 t = (e1 * d2.y - e2 * d1.y) * r;
                const glm::vec3 bt = (e2 * d1.x - e1 * d2.x) * r;
                for (std::uint32_t v : {a, b, c}) {
                    tangents[v] += t;
                    bitangents[v] += bt;
                }
            }
        }
    }
    _tangents.assign(_vertices.size(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    for (size_t v = 0; v < _vertices.size(); ++v) {
        const glm::vec3 n = _normals[v];
        // Takes out the part along the normal, leaving a tangent that lies across it; this holds
        // only for normals of unit length.
        glm::vec3 t = tangents[v] - n * glm::dot(n, tangents[v]);
        if (glm::dot(t, t) < 1e-12f) {
            // No texture direction: any axis across the normal.
            const glm::vec3 axis = std::abs(n.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
            // The axis switches to y once the normal is close to x, as a cross product of
            // near-parallel vectors nearly vanishes. Normal (0, 0, 1) uses x and gives (0, -1, 0).
            t = glm::cross(axis, n);
            // A zero normal still gives a zero cross product, so this fixed axis keeps normalize
            // from dividing by zero.
            if (glm::dot(t, t) < 1e-12f) t = glm::vec3(1, 0, 0);
        }
        t = glm::normalize(t);
        // The sign records mirrored texture coordinates, so cross(n, t) * w points along the
        // bitangent side. Without texture coordinates the sum is zero and the sign stays 1.
        const float w = glm::dot(glm::cross(n, t), bitangents[v]) < 0.0f ? -1.0f : 1.0f;
        _tangents[v] = glm::vec4(t, w);
    }
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
    // Works one way: passing false does not make an unreadable mesh readable again.
    if (markNoLongerReadable) _readable = false;
}

}  // namespace Engine
