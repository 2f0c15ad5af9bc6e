/*
 * Turns a JSON mesh document into a Mesh and keeps the loaded ones for later callers. Load
 * resolves the path, looks in a process-wide cache and on a miss reads the document and hands it
 * to Parse. Parse checks the fields as it goes, with Points for the vector lists, and throws a
 * ContentError at the first failed check, so a caller gets a whole mesh or none.
 */
#include "platform/render/MeshFile.h"

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/ContentFile.h"
#include "platform/core/UntrustedJson.h"

namespace Engine {

namespace {

// Each element an array of `N` numbers.
template <int N>
std::vector<glm::vec<N, float>> Points(const nlohmann::json& list, const std::string& file, const std::string& field) {
    if (!list.is_array()) throw ContentError(file, "", field, "expected an array");
    // The count is checked before the reserve below, so an oversized list is refused before memory
    // is taken for it.
    if (list.size() > MeshFile::MaxVertices) throw ContentError(file, "", field, "more than 1000000 entries");
    std::vector<glm::vec<N, float>> points;
    points.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& point = list[i];
        // Errors point at the element: the third entry of "uv" is reported as uv[2].
        const std::string at = field + "[" + std::to_string(i) + "]";
        if (!point.is_array() || point.size() != static_cast<std::size_t>(N))
            throw ContentError(file, "", at, "expected " + std::to_string(N) + " numbers");
        glm::vec<N, float> value(0.0f);
        for (int c = 0; c < N; ++c) {
            if (!point[static_cast<std::size_t>(c)].is_number()) throw ContentError(file, "", at, "expected a number");
            value[c] = UntrustedJson::Float(point[static_cast<std::size_t>(c)]);
        }
        points.push_back(value);
    }
    return points;
}

}  // namespace

std::shared_ptr<Mesh> MeshFile::Parse(const nlohmann::json& document, const std::string& file) {
    if (!document.is_object()) throw ContentError(file, "", "", "a mesh is a JSON object");
    // The fallback name drops folder and extension: "props/crate.json" gives "crate".
    std::string name = std::filesystem::path(file).stem().string();
    if (document.contains("name")) {
        if (!document["name"].is_string()) throw ContentError(file, "", "name", "expected a text");
        name = document["name"].get<std::string>();
    }
    if (!document.contains("vertices")) throw ContentError(file, "", "vertices", "missing");
    std::vector<glm::vec3> vertices = Points<3>(document["vertices"], file, "vertices");
    auto mesh = std::make_shared<Mesh>(name);
    if (document.contains("normals")) {
        std::vector<glm::vec3> normals = Points<3>(document["normals"], file, "normals");
        if (normals.size() != vertices.size()) throw ContentError(file, "", "normals", "one per vertex");
        mesh->SetNormals(std::move(normals));
    }
    if (document.contains("uv")) {
        std::vector<glm::vec2> uv = Points<2>(document["uv"], file, "uv");
        if (uv.size() != vertices.size()) throw ContentError(file, "", "uv", "one per vertex");
        mesh->SetUVs(std::move(uv));
    }
    std::vector<std::uint32_t> triangles;
    if (document.contains("triangles")) {
        const nlohmann::json& list = document["triangles"];
        if (!list.is_array() || list.size() % 3 != 0)
            throw ContentError(file, "", "triangles", "expected an array of three indices a triangle");
        // The limit counts indices, not triangles: 3,000,000 entries, which is 1,000,000
        // triangles.
        if (list.size() > 3 * MaxVertices) throw ContentError(file, "", "triangles", "too many triangles");
        triangles.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const nlohmann::json& index = list[i];
            // Negative and fractional numbers fail the type test before get could convert them.
            // With 4 vertices the indices 0 to 3 pass and 4 fails; with no vertices every index
            // fails. The vertex limit in Points keeps a passing index well inside 32 bits.
            if (!index.is_number_unsigned() || index.get<std::uint64_t>() >= vertices.size())
                throw ContentError(file, "", "triangles[" + std::to_string(i) + "]", "expected the index of a vertex");
            triangles.push_back(static_cast<std::uint32_t>(index.get<std::uint64_t>()));
        }
    }
    // The vertices are moved out only now, because the checks above compare against
    // vertices.size(). The bounds are recalculated after the mesh has them.
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<const Mesh> MeshFile::Load(std::string_view path) {
    static std::unordered_map<std::string, std::shared_ptr<const Mesh>> cache;
    const std::filesystem::path file = ContentPathInside(path);
    // The key is the resolved path, while errors from Parse carry the path as the caller wrote it.
    const std::string key = file.string();
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    nlohmann::json document;
    ReadContentDocument(file, document);
    std::shared_ptr<const Mesh> mesh = Parse(document, std::string(path));
    // Reached only after a successful read and parse, so a failed file leaves no entry and the
    // next Load tries it again.
    cache.emplace(key, mesh);
    return mesh;
}

}  // namespace Engine
