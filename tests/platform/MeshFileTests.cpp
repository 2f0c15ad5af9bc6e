/*
 * Loads meshes from JSON documents and checks both the mesh that results and the error for each
 * kind of broken document. The good case writes a quad and reads its parts back. The bad cases run
 * through one parameterized test, which writes a document, loads it and searches the error text
 * for the file and the field at fault. Paths that lead out of the content folder must fail with
 * the same error type.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/ContentError.h"
#include "platform/render/MeshFile.h"
#include "tests/support/TestHost.h"

namespace MeshFileTestsLocal {

TEST(MeshFileTest, AShippedMeshHasItsVerticesNormalsUvAndTriangles) {
    Tests::TestHost host;
    host.WriteContent("meshes/Quad.json", R"({"vertices": [[0, 0, 0], [1, 0, 0], [1, 0, 1], [0, 0, 1]],
        "normals": [[0, 1, 0], [0, 1, 0], [0, 1, 0], [0, 1, 0]], "uv": [[0, 0], [1, 0], [1, 1], [0, 1]],
        "triangles": [0, 1, 2, 0, 2, 3]})");
    const auto mesh = Engine::MeshFile::Load("meshes/Quad.json");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetName(), "Quad") << "the file's stem without a name";
    EXPECT_EQ(mesh->VertexCount(), 4);
    EXPECT_EQ(mesh->Normals().size(), 4u);
    EXPECT_EQ(mesh->UV().size(), 4u);
    EXPECT_EQ(mesh->SubMeshCount(), 1);
    EXPECT_EQ(mesh->Triangles(0).size(), 6u);
    // Extents are half the size: the x values run from 0 to 1, which gives 0.5.
    EXPECT_FLOAT_EQ(mesh->GetBounds().extents.x, 0.5f);
    // Compares the pointers, so a second mesh with equal contents would not pass.
    EXPECT_EQ(Engine::MeshFile::Load("meshes/Quad.json"), mesh) << "read once, shared";
}

// One broken document. The name serves as the file's stem and as the test's suffix, so it has to
// be unique and made of characters that GoogleTest allows in test names. The field is the text
// expected somewhere in the error message.
struct BadMesh {
    const char* name;
    const char* document;
    const char* field;
};

class MeshFileBad : public ::testing::TestWithParam<BadMesh> {};

TEST_P(MeshFileBad, IsAContentErrorNamingTheFileAndTheField) {
    Tests::TestHost host;
    const std::string file = std::string("meshes/") + GetParam().name + ".json";
    host.WriteContent(file, GetParam().document);
    try {
        Engine::MeshFile::Load(file);
        FAIL() << "accepted";
    } catch (const Engine::ContentError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find(file), std::string::npos) << text;
        // A substring search, so the expected text can be a field such as "vertices[0]" or a
        // phrase such as "a mesh is a JSON object".
        EXPECT_NE(text.find(GetParam().field), std::string::npos) << text;
    }
}

// Indices in the expected fields count from zero. With three vertices the valid triangle indices
// are 0 to 2, so in [0, 1, 3] the 3 at position 2 is reported as "triangles[2]". Two indices make
// no whole triangle, and that error names the list without a position.
INSTANTIATE_TEST_SUITE_P(
    Documents, MeshFileBad,
    ::testing::Values(BadMesh{"NoVertices", R"({"triangles": []})", "vertices"},
                      BadMesh{"ShortVertex", R"({"vertices": [[0, 0]]})", "vertices[0]"},
                      BadMesh{"TextCoordinate", R"({"vertices": [[0, "a", 0]]})", "vertices[0]"},
                      BadMesh{"NormalsShort", R"({"vertices": [[0, 0, 0], [1, 0, 0]], "normals": [[0, 1, 0]]})", "normals"},
                      BadMesh{"IndexPastTheVertices", R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 3]})",
                              "triangles[2]"},
                      BadMesh{"NegativeIndex", R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, -1, 2]})",
                              "triangles[1]"},
                      BadMesh{"HalfATriangle", R"({"vertices": [[0, 0, 0], [1, 0, 0]], "triangles": [0, 1]})", "triangles"},
                      BadMesh{"NoObject", R"([1, 2, 3])", "a mesh is a JSON object"}),
    [](const ::testing::TestParamInfo<BadMesh>& info) { return std::string(info.param.name); });

TEST(MeshFileTest, APathOutsideTheContentFolderIsRefused) {
    Tests::TestHost host;
    // Both ways out are tried: climbing with ".." and an absolute path.
    EXPECT_THROW(Engine::MeshFile::Load("../outside.json"), Engine::ContentError);
    EXPECT_THROW(Engine::MeshFile::Load("/etc/passwd"), Engine::ContentError);
}

}  // namespace MeshFileTestsLocal
