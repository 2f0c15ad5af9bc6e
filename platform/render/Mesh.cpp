#include "platform/render/Mesh.h"

#include <limits>
#include <unordered_map>

namespace Engine {

std::shared_ptr<const Mesh> Mesh::Named(std::string_view name) {
    static std::unordered_map<std::string, std::shared_ptr<const Mesh>> meshes;
    if (name.empty()) return nullptr;
    const std::string key(name);
    if (const auto found = meshes.find(key); found != meshes.end()) return found->second;
    return meshes.emplace(key, std::make_shared<const Mesh>(key)).first->second;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
    if (subMesh < 0) return;
    if (static_cast<size_t>(subMesh) >= _subMeshes.size()) _subMeshes.resize(static_cast<size_t>(subMesh) + 1);
    _subMeshes[static_cast<size_t>(subMesh)] = std::move(indices);
}

void Mesh::AssignTriangles(const std::vector<std::uint32_t>& indices, int subMesh) {
    if (subMesh < 0) return;
    if (static_cast<size_t>(subMesh) >= _subMeshes.size()) _subMeshes.resize(static_cast<size_t>(subMesh) + 1);
    _subMeshes[static_cast<size_t>(subMesh)].assign(indices.begin(), indices.end());
}

const std::vector<std::uint32_t>& Mesh::Triangles(int subMesh) const {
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
    _uv.clear();
    for (auto& subMesh : _subMeshes) subMesh.clear();
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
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
            if (a >= _vertices.size() || b >= _vertices.size() || c >= _vertices.size()) continue;
            const glm::vec3 face = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
            _normals[a] += face;
            _normals[b] += face;
            _normals[c] += face;
        }
    }
    for (glm::vec3& normal : _normals) {
        const float length = glm::length(normal);
        normal = length > 0.0f ? normal / length : glm::vec3(0.0f);
    }
}

}  // namespace Engine
