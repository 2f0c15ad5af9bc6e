#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/camera/Bounds.h"

namespace Engine {

// A mesh: its name, local box and, for meshes built at run time, its
// vertices, normals, texture coordinates (channel 0, one per vertex when
// set) and sub-meshes of triangles (32-bit indices). Meshes
// named by content are only a name and a box.
class Mesh {
public:
    explicit Mesh(std::string name, Bounds bounds = Bounds(glm::vec3(0.0f), glm::vec3(1.0f)))
        : _name(std::move(name)), _bounds(bounds) {}

    // The same shared mesh per name for the whole process; null for an empty name.
    static std::shared_ptr<const Mesh> Named(std::string_view name);

    const std::string& GetName() const { return _name; }
    const Bounds& GetBounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }

    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    const std::vector<glm::vec3>& Normals() const { return _normals; }
    const std::vector<glm::vec2>& UV() const { return _uv; }
    void SetUVs(std::vector<glm::vec2> uv) { _uv = std::move(uv); }
    void SetVertices(std::vector<glm::vec3> vertices) { _vertices = std::move(vertices); }
    // Copies into the storage the mesh already has (no allocation once it has grown).
    void AssignVertices(const std::vector<glm::vec3>& vertices) { _vertices.assign(vertices.begin(), vertices.end()); }
    void AssignTriangles(const std::vector<std::uint32_t>& indices, int subMesh = 0);
    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    // Sets the sub-mesh's triangle list (three indices a triangle), adding sub-meshes up to it.
    void SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
    const std::vector<std::uint32_t>& Triangles(int subMesh = 0) const;
    // Every sub-mesh's indices in order.
    std::vector<std::uint32_t> AllTriangles() const;
    void Clear();
    void RecalculateBounds();
    // Each vertex's normal: the normalised sum of its triangles' face normals.
    void RecalculateNormals();

private:
    std::string _name;
    Bounds _bounds;
    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec2> _uv;
    std::vector<std::vector<std::uint32_t>> _subMeshes;
};

}  // namespace Engine
