// A shipped mesh file (a dog layer's MeshFile): any document gives a mesh or a
// content error naming the file, and a mesh read has a vertex for every
// triangle index and one normal and texture coordinate per vertex when it has any.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/support/FuzzSupport.h"
#include "platform/core/ContentError.h"
#include "platform/core/UntrustedJson.h"
#include "platform/render/MeshFile.h"

FUZZ_TARGET(data, size) {
    nlohmann::json document;
    if (Engine::UntrustedJson::Parse(Fuzz::Text(data, size), document)) return 0;
    try {
        const auto mesh = Engine::MeshFile::Parse(document, "meshes/Fuzz.json");
        Fuzz::Check(mesh != nullptr, "a parsed mesh is null", Fuzz::Text(data, size));
        const auto vertices = static_cast<std::size_t>(mesh->VertexCount());
        for (const std::uint32_t index : mesh->AllTriangles())
            Fuzz::Check(index < vertices, "a triangle names a vertex the mesh lacks", Fuzz::Text(data, size));
        Fuzz::Check(mesh->Normals().empty() || mesh->Normals().size() == vertices, "normals not one per vertex",
                    Fuzz::Text(data, size));
        Fuzz::Check(mesh->UV().empty() || mesh->UV().size() == vertices, "uv not one per vertex", Fuzz::Text(data, size));
    } catch (const Engine::ContentError& error) {
        Fuzz::Check(std::string(error.what()).find("meshes/Fuzz.json") != std::string::npos,
                    "a refusal does not name the file", Fuzz::Text(data, size));
    }
    return 0;
}
