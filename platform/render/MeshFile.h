#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/render/Mesh.h"

namespace Engine {

// A mesh shipped as data: {"name": "...", "vertices": [[x, y, z], ...],
// "normals": [[x, y, z], ...], "uv": [[u, v], ...], "triangles": [i, ...]}
// (normals and uv optional, one per vertex when given; three indices a
// triangle, each naming a vertex). The name defaults to the file's stem.
class MeshFile {
public:
    static constexpr std::size_t MaxVertices = 1'000'000;

    // A ContentError naming the file and the field when the document is no such mesh.
    static std::shared_ptr<Mesh> Parse(const nlohmann::json& document, const std::string& file);
    // The mesh of a file inside the content folder, read once per process and shared.
    static std::shared_ptr<const Mesh> Load(std::string_view path);
};

}  // namespace Engine
