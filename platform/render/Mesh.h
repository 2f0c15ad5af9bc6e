#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/camera/Bounds.h"
#include "platform/core/Color32.h"
#include "platform/render/BoneWeight.h"

namespace Engine {

// A mesh: its name, local box and, for meshes built at run time, its
// vertices, normals, tangents (w: handedness), texture coordinates (channel
// 0), colours, bone weights, bind poses (one per bone, mesh space to the
// bone's space) and sub-meshes of triangles (32-bit indices). The per-vertex
// lists hold one entry per vertex when set. Meshes named by content are only
// a name and a box.
class Mesh {
public:
    explicit Mesh(std::string name, Bounds bounds = Bounds(glm::vec3(0.0f), glm::vec3(1.0f)))
        : _name(std::move(name)), _bounds(bounds), _instanceId(NextInstanceId()) {}
    // A copy is another mesh with its own identity.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    // The same shared mesh per name for the whole process; null for an empty name.
    static std::shared_ptr<const Mesh> Named(std::string_view name);

    const std::string& GetName() const { return _name; }
    // Unique among the meshes of the process, never reused.
    std::int32_t GetInstanceId() const { return _instanceId; }
    const Bounds& GetBounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }

    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    const std::vector<glm::vec3>& Normals() const { return _normals; }
    const std::vector<glm::vec2>& UV() const { return _uv; }
    void SetUVs(std::vector<glm::vec2> uv) { _uv = std::move(uv); }
    void SetVertices(std::vector<glm::vec3> vertices) { _vertices = std::move(vertices); }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    void SetNormals(std::vector<glm::vec3> normals) { _normals = std::move(normals); }
    const std::vector<glm::vec4>& Tangents() const { return _tangents; }
    void SetTangents(std::vector<glm::vec4> tangents) { _tangents = std::move(tangents); }
    const std::vector<Color32>& Colors32() const { return _colors; }
    void SetColors32(std::vector<Color32> colors) { _colors = std::move(colors); }
    const std::vector<BoneWeight>& BoneWeights() const { return _boneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> weights) { _boneWeights = std::move(weights); }
    const std::vector<glm::mat4>& BindPoses() const { return _bindPoses; }
    void SetBindPoses(std::vector<glm::mat4> bindPoses) { _bindPoses = std::move(bindPoses); }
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
    // Each vertex's tangent from its triangles' texture directions, made
    // perpendicular to its normal; without texture coordinates any direction
    // perpendicular to the normal. Normals are recalculated first when missing.
    void RecalculateTangents();

    // Hands the data to the renderer. Headless, the drawn copy is the lists
    // themselves, so they stay for what the game reads back; a mesh marked
    // no longer readable only reports it.
    void UploadMeshData(bool markNoLongerReadable);
    bool IsReadable() const { return _readable; }

private:
    static std::int32_t NextInstanceId();

    std::string _name;
    Bounds _bounds;
    std::int32_t _instanceId;
    bool _readable = true;
    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec4> _tangents;
    std::vector<glm::vec2> _uv;
    std::vector<Color32> _colors;
    std::vector<BoneWeight> _boneWeights;
    std::vector<glm::mat4> _bindPoses;
    std::vector<std::vector<std::uint32_t>> _subMeshes;
};

}  // namespace Engine
