/*
 * Tests the snow controller from its data file to the screen: loading and refusing files, building
 * batches, flattening under destroyers, regrowing, uploading and drawing, baking ground colours,
 * and the preview path. Tests call Step with their own time, so flattening, regrowth, upload and
 * drawing happen at known moments. Expected results are read from the batches' state words, the
 * error log and the counters in Graphics, which a test resets right before the step it measures.
 * The noise and grid placement functions are checked on their own at the end.
 */
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/DataAsset.h"
#include "platform/camera/Camera.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestHost.h"
#include "tests/world/snow_PlacementRecords.h"
#include "world/snow/DestructibleManyMeshController.h"
#include "world/snow/MeshDestroyer.h"
#include "world/snow/SnowNoise.h"

namespace DestructibleSnowTestsLocal {

using Tundralis::Gameplay::DestructibleManyMeshController;
using Tundralis::Gameplay::MeshDestroyer;

// A file is a 4-byte count followed by 64 bytes per tile, so three tiles take 4 + 3 x 64 = 196
// bytes. The count is a separate argument so that it can disagree with the records.
std::vector<std::uint8_t> SnowBytes(const std::vector<glm::vec3>& positions, std::int32_t count) {
    std::vector<std::uint8_t> bytes(4);
    std::memcpy(bytes.data(), &count, 4);
    SnowTests::AppendPlacementRecords(bytes, positions);
    return bytes;
}

std::vector<std::uint8_t> SnowBytes(const std::vector<glm::vec3>& positions) {
    return SnowBytes(positions, static_cast<std::int32_t>(positions.size()));
}

// A controller over a 1 m tile mesh (batches of 32 x 0.65 = 20.8 m) with a
// camera above the origin looking down.
class SnowFixture : public ::testing::Test {
protected:
    SnowFixture() {
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(std::string(Engine::Camera::MainCameraTag));
        cameraObject->GetTransform().SetPosition({0, 30, 0});
        cameraObject->GetTransform().SetRotation(Engine::Math::Euler({90, 0, 0}));
        camera = cameraObject->AddComponent<Engine::Camera>();
        // From 30 m up, a 40 degree view reaches 30 x tan 20 = 10.9 m of ground above and below
        // the centre of the picture, so a tile 60 m away is far outside unless a test changes the
        // view.
        camera->SetFieldOfView(40.0f);
    }

    DestructibleManyMeshController* Make(std::vector<std::uint8_t> bytes,
                                         std::shared_ptr<const Engine::Mesh> mesh = TileMesh(), float overlap = 0.35f) {
        auto* object = Engine::GameObject::Create("Snow");
        // The controller loads when it is activated, so the file, mesh, overlap and camera have to
        // be set before that.
        object->SetActive(false);
        auto* snow = object->AddComponent<DestructibleManyMeshController>();
        snow->SetDataFile(std::make_shared<const Engine::DataAsset>("snow", std::move(bytes)));
        snow->SetMesh(std::move(mesh));
        snow->SetOverlap(overlap);
        snow->SetCamera(camera);
        object->SetActive(true);
        return snow;
    }
    static std::shared_ptr<const Engine::Mesh> TileMesh() {
        return std::make_shared<const Engine::Mesh>("Tile", Engine::Bounds(glm::vec3(0.0f), glm::vec3(1.0f)));
    }
    // Takes the squared radius and does not register the destroyer; the test passes it to the
    // controller itself.
    MeshDestroyer* Destroyer(glm::vec3 position, float sqrRadius) {
        auto* object = Engine::GameObject::Create("Destroyer");
        object->GetTransform().SetPosition(position);
        auto* destroyer = object->AddComponent<MeshDestroyer>();
        destroyer->sqrRadius = sqrRadius;
        return destroyer;
    }
    // The word's low byte is the flattening, 0 to 255, and the three bytes above it hold the
    // ground colour. Within a batch the tiles keep the order of the file.
    static std::uint32_t Word(const DestructibleManyMeshController& snow, size_t batch, size_t tile) {
        return snow.Batches()[batch].State[tile];
    }

    Tests::TestHost host;
    Engine::Camera* camera = nullptr;
};

struct FileCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int tiles;
    const char* error;  // empty: none
};

class SnowFile : public SnowFixture, public ::testing::WithParamInterface<FileCase> {};

TEST_P(SnowFile, LoadsOnlyWhenItsLengthCoversItsCount) {
    DestructibleManyMeshController* snow = Make(GetParam().bytes);
    EXPECT_EQ(snow->TileCount(), GetParam().tiles);
    const std::vector<std::string> errors = host.GetLog().Messages(Engine::LogLevel::Error);
    if (std::string(GetParam().error).empty()) {
        // The message is evaluated when the check fails, and then there is at least one error, so
        // front() is not called on an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    } else {
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], GetParam().error);
    }
}

// Can lengthen as well as shorten: resize fills up with zeros, which is how the file with 9
// trailing bytes is made.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

const std::vector<glm::vec3> ThreeTiles{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};

// A file is accepted when it has at least 4 + 64 x count bytes. A count of -1 gives 4 - 64 = -60,
// which the 4 bytes present would satisfy, so negative counts need a check of their own. A count
// of 0 is valid and leaves no tiles and no error.
INSTANTIATE_TEST_SUITE_P(
    Files, SnowFile,
    ::testing::Values(
        FileCase{"Exact", SnowBytes(ThreeTiles), 3, ""},
        FileCase{"TrailingBytesIgnored", Cut(SnowBytes(ThreeTiles), 4 + 64 * 3 + 9), 3, ""},
        FileCase{"OneByteShort", Cut(SnowBytes(ThreeTiles), 4 + 64 * 3 - 1), 0,
                 "Invalid snow data. Count: 3, expected: 196, actual: 195."},
        FileCase{"ThreeBytes", Cut(SnowBytes(ThreeTiles), 3), 0, "Invalid snow data: missing instance count."},
        FileCase{"NegativeCount", SnowBytes({}, -1), 0, "Invalid snow data. Count: -1, expected: -60, actual: 4."},
        FileCase{"NoTiles", SnowBytes({}), 0, ""}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// A scene whose snow data cannot be read is content the game cannot run: its
// read fails naming the scene file, the field and the data file.
TEST_F(SnowFixture, AScenesUnreadableSnowDataFailsItsReadNamingTheField) {
    // The scene text below names the component by this string, so the type must be registered
    // before the scene is read.
    Engine::TypeRegistry::Global().Register<DestructibleManyMeshController>(
        "Tundralis.Gameplay.DestructibleManyMeshController");
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* says;  // empty: read
    };
    // The check at scene load words a negative count in its own way: it asks for the 4 bytes of
    // the count alone, where the controller's message says -60.
    const std::vector<Case> cases{
        {"Exact", SnowBytes(ThreeTiles), ""},
        {"NoTiles", SnowBytes({}), ""},
        {"OneByteShort", Cut(SnowBytes(ThreeTiles), 4 + 64 * 3 - 1), "count 3 needs 196 bytes, the file has 195"},
        {"ThreeBytes", Cut(SnowBytes(ThreeTiles), 3), "missing instance count"},
        {"Empty", {}, "missing instance count"},
        {"NegativeCount", SnowBytes({}, -1), "count -1 needs 4 bytes, the file has 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built from a range, because the bytes contain zeros at which a C string would end.
        const std::string text(c.bytes.begin(), c.bytes.end());
        host.WriteContent("data/Snow/field.bytes", text);
        // Manual initialisation keeps the controller from loading on its own, so an error must
        // come from reading the field.
        host.WriteContent("scenes/Field.json", R"({"objects": [{"name": "Snow", "components": [
            {"$type": "Tundralis.Gameplay.DestructibleManyMeshController",
             "fields": {"_dataFile": "data/Snow/field.bytes", "_manualInit": true}}]}]})");
        if (std::string(c.says).empty()) {
            EXPECT_NO_THROW(host.GetRuntime().LoadScene("Field"));
            continue;
        }
        try {
            host.GetRuntime().LoadScene("Field");
            // Reached when the load did not throw; without it a scene that loads after all would
            // pass unnoticed.
            ADD_FAILURE() << "expected a content error";
        } catch (const Engine::ContentError& error) {
            EXPECT_NE(std::string(error.File()).find("Field.json"), std::string::npos) << error.what();
            EXPECT_NE(error.Field().find("_dataFile"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("the snow data file 'data/Snow/field.bytes' cannot be read: " +
                                                     std::string(c.says)),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST_F(SnowFixture, UnusableContentNamesTheControllerAndBuildsNoSnow) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::shared_ptr<const Engine::Mesh> mesh;
        float overlap;
        const char* says;
    };
    // Tiles are numbered from 0, so the second one is named as tile 1. With 20.8 m batches, 1e6 m
    // is about 48,000 batches a side, or some 2.3 billion in all. In the last case the width of
    // 6e38 is past the largest float, about 3.4e38, so the size cannot be worked out in float.
    const std::vector<Case> cases{
        {"NotFinite", SnowBytes({{0, 0, 0}, {NAN, 0, 0}}), TileMesh(), 0.35f, "tile 1 has a position that is not finite"},
        {"NoMesh", SnowBytes(ThreeTiles), nullptr, 0.35f, "no tile mesh"},
        {"ZeroBounds", SnowBytes(ThreeTiles), std::make_shared<const Engine::Mesh>("Flat", Engine::Bounds({0, 0, 0}, {0, 1, 1})),
         0.35f, "zero bounds"},
        {"FullOverlap", SnowBytes(ThreeTiles), TileMesh(), 1.0f, "_overlap must be below 1"},
        {"GridOverTheCap", SnowBytes({{0, 0, 0}, {1e6f, 0, 1e6f}}), TileMesh(), 0.35f, "over the cap"},
        // So far apart that the batch counts are past any integer type: the message still names them.
        {"GridPastAnyInteger", SnowBytes({{-3e38f, 0, 0}, {3e38f, 0, 1}}), TileMesh(), 0.35f, "over the cap"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that an earlier case's error cannot satisfy the checks.
        host.GetLog().Clear();
        DestructibleManyMeshController* snow = Make(c.bytes, c.mesh, c.overlap);
        EXPECT_TRUE(snow->Batches().empty()) << c.name;
        EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "[DestructibleManyMeshController] Snow: "))
            << c.name;
        EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, c.says)) << c.name;
        snow->Step(0.1f);  // nothing to do, nothing drawn
        EXPECT_EQ(snow->DrawnBatches(), 0) << c.name;
    }
}

// A device without instancing: the controller says so and takes itself off its object.
TEST_F(SnowFixture, WithoutInstancingTheControllerRemovesItselfAndLoadsNothing) {
    // The flag is global, so it is restored by a destructor, which runs on every way out of the
    // test.
    struct InstancingOff {
        InstancingOff() { Engine::Graphics::SetSupportsInstancing(false); }
        ~InstancingOff() { Engine::Graphics::SetSupportsInstancing(true); }
    } off;
    DestructibleManyMeshController* snow = Make(SnowBytes(ThreeTiles));
    // Fetched before the frame is stepped: afterwards the controller is gone, and its object is
    // all that can still be asked.
    Engine::GameObject* object = snow->GetGameObject();
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                       "[DestructibleManyMeshController] Instancing not supported. Destroying snow."));
    EXPECT_FALSE(snow->IsInitialized());
    EXPECT_TRUE(snow->Batches().empty());
    host.StepFrames(1);
    EXPECT_EQ(object->GetComponent<DestructibleManyMeshController>(), nullptr);
}

// The render mesh keeps the tile's positions and indices as one sub-mesh; a tile
// mesh whose indices point past its vertices is reported and drawn as it is.
TEST_F(SnowFixture, TheRenderMeshCopiesThePositionsOrFallsBackOnTheTileMesh) {
    auto tile = std::make_shared<Engine::Mesh>("Tile", Engine::Bounds(glm::vec3(0.0f), glm::vec3(1.0f)));
    tile->SetVertices({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}});
    // Two sub-meshes over the same four vertices. The render mesh joins them in order, and as the
    // vertices are shared the index values stay as they are.
    tile->SetTriangles({0, 2, 1}, 0);
    tile->SetTriangles({0, 3, 2}, 1);
    DestructibleManyMeshController* snow = Make(SnowBytes(ThreeTiles), tile);
    ASSERT_NE(snow->RenderMesh(), nullptr);
    EXPECT_NE(snow->RenderMesh(), tile.get());
    EXPECT_EQ(snow->RenderMesh()->Vertices(), tile->Vertices());
    EXPECT_EQ(snow->RenderMesh()->Triangles(0), (std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2}));
    EXPECT_TRUE(snow->RenderMesh()->Triangles(1).empty());

    host.GetLog().Clear();
    auto broken = std::make_shared<Engine::Mesh>("Broken", Engine::Bounds(glm::vec3(0.0f), glm::vec3(1.0f)));
    broken->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
    // Index 7 on a mesh of three vertices, so no render mesh can be built from it.
    broken->SetTriangles({0, 1, 7});
    DestructibleManyMeshController* fallback = Make(SnowBytes(ThreeTiles), broken);
    EXPECT_EQ(fallback->RenderMesh(), broken.get());
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "triangle index 7 past its 3 vertices"));
    // The tiles are loaded all the same and the batch is drawn once, so a bad tile mesh costs the
    // copy and not the snow.
    EXPECT_EQ(fallback->TileCount(), 3);
    Engine::Graphics::ResetStats();
    fallback->Step(0.01f);
    EXPECT_EQ(Engine::Graphics::Counted().draws, 1u);
}

TEST_F(SnowFixture, FlatteningIsFullNearTheCentreZeroAtTheRimAndNeverLowers) {
    // Tiles at squared distances 0, 0.09, 0.25, 1 and 4 from the destroyer.
    DestructibleManyMeshController* snow = Make(SnowBytes({{0, 0, 0}, {0.3f, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    // Regrowth is off, so the words show the flattening alone.
    snow->SetRegrow(false, 0.1f);
    MeshDestroyer* destroyer = Destroyer({0, 0, 0}, 1.0f);
    snow->RegisterDestroyer(destroyer);
    snow->Step(0.01f);
    EXPECT_EQ(Word(*snow, 0, 0), 255u);
    EXPECT_EQ(Word(*snow, 0, 1), 255u);  // within a tenth of the squared radius
    // (0.25 - 0.1) / 0.9 = 0.167, so the result is 0.833 x 255 = 212.5, cut to 212.
    EXPECT_EQ(Word(*snow, 0, 2), static_cast<std::uint32_t>((1.0f - (0.25f - 0.1f) / 0.9f) * 255.0f));
    EXPECT_EQ(Word(*snow, 0, 3), 0u);  // at the rim
    EXPECT_EQ(Word(*snow, 0, 4), 0u);
    // Moved away, the destroyer's weaker touch leaves the higher values.
    destroyer->GetTransform()->SetPosition({1.4f, 0, 0});
    snow->Step(0.01f);
    EXPECT_EQ(Word(*snow, 0, 0), 255u);  // out of reach now
    // From x = 1.4 this tile has d2 = 0.81 and would be given about 53, less than the 212 it has,
    // so 212 stays.
    EXPECT_EQ(Word(*snow, 0, 2), static_cast<std::uint32_t>((1.0f - (0.25f - 0.1f) / 0.9f) * 255.0f));
    // This tile was on the rim before and had 0; at d2 = 0.16 it now rises to about 238.
    const float d2 = (1.4f - 1.0f) * (1.4f - 1.0f);
    EXPECT_EQ(Word(*snow, 0, 3), static_cast<std::uint32_t>((1.0f - (d2 - 0.1f) / 0.9f) * 255.0f));
}

TEST_F(SnowFixture, ADestroyerWithoutRadiusOrInactiveFlattensNothing) {
    DestructibleManyMeshController* snow = Make(SnowBytes(ThreeTiles));
    // Three destroyers without effect: one with radius 0 right on a tile, an inactive one whose 2
    // m reach would cover all three tiles, and a null pointer, which registering has to accept.
    snow->RegisterDestroyer(Destroyer({0, 0, 0}, 0.0f));
    MeshDestroyer* off = Destroyer({1, 0, 0}, 4.0f);
    off->GetGameObject()->SetActive(false);
    snow->RegisterDestroyer(off);
    snow->RegisterDestroyer(nullptr);
    snow->Step(0.01f);
    EXPECT_EQ(snow->FlattenedTileCount(), 0);
}

TEST_F(SnowFixture, RegrowthTakesOneStepPerIntervalAndAtMostOnePerFrame) {
    DestructibleManyMeshController* snow = Make(SnowBytes(ThreeTiles));
    // A squared radius of 0.01 is 0.1 m, so the first tile alone is flattened.
    MeshDestroyer* destroyer = Destroyer({0, 0, 0}, 0.01f);
    snow->RegisterDestroyer(destroyer);
    snow->SetRegrow(false, 0.1f);
    snow->Step(0.01f);
    ASSERT_EQ(Word(*snow, 0, 0), 255u);
    // An active destroyer would flatten the tile again in the same step and hide the regrowth.
    destroyer->GetGameObject()->SetActive(false);
    snow->SetRegrow(true, 0.1f);
    // 5 s hold 50 intervals, yet one level is taken. The time left over is not thrown away; it
    // pays for one level in each of the following frames.
    snow->Step(5.0f);  // one long frame
    EXPECT_EQ(Word(*snow, 0, 0), 254u);
    snow->Step(0.05f);  // 4.95 carried over: one more step
    EXPECT_EQ(Word(*snow, 0, 0), 253u);
    // About 4.85 s are left, so even a frame of no length takes a level.
    snow->Step(0.0f);  // and again: the rest still covers an interval
    EXPECT_EQ(Word(*snow, 0, 0), 252u);
}

TEST_F(SnowFixture, ATileWithAHighColourByteRegrowsAndKeepsItsColour) {
    DestructibleManyMeshController* snow = Make(SnowBytes(ThreeTiles));
    snow->BakeStateWord(0, 1, 0xC0102005u);  // red 0xC0: negative as a signed word
    snow->SetRegrow(true, 0.1f);
    snow->Step(0.1f);
    EXPECT_EQ(Word(*snow, 0, 1), 0xC0102004u);
    // Eleven steps in all against a flattening of 5: the six to spare show that regrowth stops at
    // 0 and does not borrow from the colour byte above.
    for (int i = 0; i < 10; ++i) snow->Step(0.1f);
    EXPECT_EQ(Word(*snow, 0, 1), 0xC0102000u);
}

TEST_F(SnowFixture, OnlyDirtyBatchesUploadAndOnlyVisibleBatchesDraw) {
    // Three columns of 20.8 m: tiles in the first and the last, none in the middle.
    DestructibleManyMeshController* snow = Make(SnowBytes({{0, 0, 0}, {1, 0, 0}, {60, 0, 0}}));
    // 60 / 20.8 = 2.9, so the last tile is in column 2 and the grid is three columns wide. The
    // empty one in the middle keeps its place in the array but is not initialised.
    ASSERT_EQ(snow->HorizontalBatches(), 3);
    EXPECT_FALSE(snow->Batches()[1].Initialised);
    snow->SetRegrow(false, 0.1f);
    // Reset after loading, so whatever was uploaded then does not count; with no tile changed, the
    // first step uploads nothing.
    Engine::Graphics::ResetStats();
    snow->Step(0.01f);
    EXPECT_EQ(Engine::Graphics::Counted().uploadedBytes, 0u);
    EXPECT_EQ(snow->DrawnBatches(), 1);  // the camera sees only the batch at the origin
    EXPECT_EQ(Engine::Graphics::Counted().draws, 1u);
    EXPECT_EQ(Engine::Graphics::Counted().instances, 2u);

    snow->RegisterDestroyer(Destroyer({0, 0, 0}, 1.0f));
    Engine::Graphics::ResetStats();
    snow->Step(0.01f);
    // The tile at x = 1 is on the destroyer's rim and keeps its 0, yet its word is uploaded too: a
    // dirty batch goes up whole.
    EXPECT_EQ(Engine::Graphics::Counted().uploadedBytes, 2u * 4u);  // the first batch's two words
}

// The batches in view are kept while the camera's view stays; each change of
// it below is drawn by the very next frame.
TEST_F(SnowFixture, TheDrawnBatchesFollowEachChangeOfTheCamerasView) {
    // Two tiles in the batch at the origin, one in the batch around x = 60.
    DestructibleManyMeshController* snow = Make(SnowBytes({{0, 0, 0}, {1, 0, 0}, {60, 0, 0}}));
    snow->SetRegrow(false, 0.1f);
    // The screen size is global state, so it is put back when the test ends, even after a failure
    // in the middle.
    struct ScreenBack {
        ~ScreenBack() { Engine::Screen::Reset(); }
    } screenBack;
    Engine::Transform* eye = camera->GetTransform();
    struct Row {
        const char* what;
        std::function<void()> change;
        std::uint64_t instances;
    };
    // The rows build on one another, so their order matters. From the second row on the camera is
    // over x = 60: 1 is the tile there, 3 adds the two at the origin and 0 is an empty view. At an
    // aspect of 8 the view reaches 10.9 x 8 = 87 m sideways, enough for both. The ground is 30 m
    // from the camera, beyond a far plane of 20 and in front of a near plane of 40.
    const Row rows[] = {
        {"nothing", [] {}, 2},
        {"the camera moves over the far batch", [&] { eye->SetPosition({60, 30, 0}); }, 1},
        {"its field of view widens over both", [&] { camera->SetFieldOfView(170.0f); }, 3},
        {"and narrows", [&] { camera->SetFieldOfView(40.0f); }, 1},
        {"its aspect widens over both", [&] { camera->SetAspect(8.0f); }, 3},
        {"and follows the screen", [&] { camera->ResetAspect(); }, 1},
        {"the screen turns wide", [] { Engine::Screen::SetResolution(1920, 100); }, 3},
        {"and back", [] { Engine::Screen::Reset(); }, 1},
        {"the far plane comes above the ground", [&] { camera->SetFarClipPlane(20.0f); }, 0},
        {"and goes back", [&] { camera->SetFarClipPlane(1000.0f); }, 1},
        {"the near plane goes below the ground", [&] { camera->SetNearClipPlane(40.0f); }, 0},
        {"and comes back", [&] { camera->SetNearClipPlane(0.3f); }, 1},
        {"the camera turns to the sky", [&] { eye->SetRotation(Engine::Math::Euler({-90, 0, 0})); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.change();
        // The first frame shows that the change is taken up at once, the second that the kept set
        // of batches gives the same result.
        for (int frame = 0; frame < 2; ++frame) {
            Engine::Graphics::ResetStats();
            snow->Step(0.01f);
            EXPECT_EQ(Engine::Graphics::Counted().instances, row.instances) << "frame " << frame;
        }
    }
}

// A destroyer standing over the tiles it flattened changes and uploads
// nothing; regrowth under it is flattened back, and a move flattens anew.
TEST_F(SnowFixture, AStandingDestroyerCostsNoUploadAndHoldsItsTilesFlat) {
    DestructibleManyMeshController* snow = Make(SnowBytes({{0, 0, 0}, {0.2f, 0, 0}, {5, 0, 0}}));
    snow->SetRegrow(false, 0.1f);
    MeshDestroyer* destroyer = Destroyer({0, 0, 0}, 1.0f);
    snow->RegisterDestroyer(destroyer);
    snow->Step(0.01f);
    ASSERT_EQ(Word(*snow, 0, 0), 255u);
    for (int frame = 0; frame < 3; ++frame) {
        Engine::Graphics::ResetStats();
        snow->Step(0.01f);
        // The tiles are as flat as this destroyer makes them, so no word changes, and a batch
        // without a change is not uploaded.
        EXPECT_EQ(Engine::Graphics::Counted().uploadedBytes, 0u) << "frame " << frame;
    }
    snow->SetRegrow(true, 0.1f);
    // 30 frames of 0.05 s are 1.5 s, or about 15 regrowth steps. Each takes a level off the tiles
    // and the destroyer puts it back, so both tiles must still read 255 at the end.
    for (int frame = 0; frame < 30; ++frame) snow->Step(0.05f);
    EXPECT_EQ(Word(*snow, 0, 0), 255u);
    EXPECT_EQ(Word(*snow, 0, 1), 255u);
    // Regrowth goes off again before the move, so the upload measured below comes from the
    // destroyer's new place alone.
    snow->SetRegrow(false, 0.1f);
    destroyer->GetTransform()->SetPosition({5, 0, 0});
    Engine::Graphics::ResetStats();
    snow->Step(0.01f);
    EXPECT_EQ(Word(*snow, 0, 2), 255u);
    // One tile is flattened, but all three are in the same batch, so its three words of 4 bytes
    // are uploaded.
    EXPECT_EQ(Engine::Graphics::Counted().uploadedBytes, 3u * 4u);
}

TEST_F(SnowFixture, DestroyersStayRegisteredOnceAndThroughAReload) {
    DestructibleManyMeshController* snow = Make(SnowBytes(ThreeTiles));
    MeshDestroyer* destroyer = Destroyer({0, 0, 0}, 1.0f);
    snow->RegisterDestroyer(destroyer);
    // The second registration of the same destroyer is ignored, so one deregistration is enough at
    // the end.
    snow->RegisterDestroyer(destroyer);
    EXPECT_EQ(snow->DestroyerCount(), 1u);
    snow->Step(0.01f);
    ASSERT_GT(snow->FlattenedTileCount(), 0);
    // Drops the tiles but keeps the data file and the list of destroyers, so the controller can be
    // stepped while empty and then be initialised again.
    snow->DestroyData();
    snow->Step(0.01f);
    EXPECT_EQ(snow->TileCount(), 0);
    snow->InitializeExternal();
    EXPECT_EQ(snow->TileCount(), 3);
    EXPECT_EQ(snow->DestroyerCount(), 1u);
    // Switched off before the step, or it would flatten the new tiles at once and hide that they
    // start from 0.
    destroyer->GetGameObject()->SetActive(false);
    snow->Step(0.01f);
    EXPECT_EQ(snow->FlattenedTileCount(), 0);  // every tile starts untouched
    snow->DeregisterDestroyer(destroyer);
    EXPECT_EQ(snow->DestroyerCount(), 0u);
}

// The authoring bake: a 20 x 20 textured ground quad half a metre below the
// tiles on the "Ground" layer, its 2 x 2 texture blue at the lower left, green
// at the upper right (red upper left, white lower right).
class GroundColourFixture : public SnowFixture {
protected:
    // Layer names are global: the name is given here and taken back in the destructor, so other
    // tests do not see it.
    GroundColourFixture() { Engine::LayerMask::Set({{"Ground", GroundLayer}}); }
    ~GroundColourFixture() override { Engine::LayerMask::Set({}); }

    static constexpr int GroundLayer = 11;
    static std::shared_ptr<Engine::Mesh> Quad() {
        auto mesh = std::make_shared<Engine::Mesh>("Ground quad");
        // Two units wide, from -1 to 1; the object's scale of 10 makes it 20 m. The UVs run from 0
        // to 1 along x and z, so a point at x on the ground has u = (x + 10) / 20.
        mesh->SetVertices({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}});
        mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        // Both triangles face up, towards the tiles: (b - a) x (c - a) points along +y for each.
        mesh->SetTriangles({0, 2, 1, 0, 3, 2});
        mesh->RecalculateBounds();
        return mesh;
    }
    Engine::GameObject* Ground(float y, int layer, bool textured = true) {
        auto* object = Engine::GameObject::Create("Ground");
        object->SetLayer(layer);
        object->GetTransform().SetPosition({0, y, 0});
        object->GetTransform().SetLocalScale({10, 1, 10});
        object->AddComponent<Engine::MeshCollider>()->SetSharedMesh(Quad());
        auto material = std::make_shared<Engine::Material>();
        if (textured) {
            auto texture = std::make_shared<Engine::Texture2D>(2, 2);
            // Pixel row 0 is the top of the picture while v = 0 is its bottom, so blue, set at (0,
            // 1), is what UV (0.25, 0.25) reads.
            texture->SetPixel(0, 0, {1, 0, 0, 1});
            texture->SetPixel(1, 0, {0, 1, 0, 1});
            texture->SetPixel(0, 1, {0, 0, 1, 1});
            texture->SetPixel(1, 1, {1, 1, 1, 1});
            material->SetMainTexture(std::move(texture));
        }
        // A material is set in either case; an untextured ground has one without a main texture.
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
        return object;
    }
    // The word of the tile at a file position (the tiles sit in one batch here).
    static std::uint32_t WordAt(const DestructibleManyMeshController& snow, glm::vec3 position) {
        // The positions are compared exactly, which works because the controller takes them from
        // the file unchanged.
        for (const auto& batch : snow.Batches())
            for (size_t tile = 0; tile < batch.Elements.size(); ++tile)
                if (glm::vec3(batch.Elements[tile][3]) == position) return batch.State[tile];
        ADD_FAILURE() << "no tile at " << position.x << ", " << position.z;
        return 0;
    }
};

TEST_F(GroundColourFixture, EachTileTakesTheTexelUnderItAndKeepsItsFlattening) {
    Ground(-0.5f, GroundLayer);
    DestructibleManyMeshController* snow =
        Make(SnowBytes({{-5, 0, -5}, {5, 0, 5}, {0, 0, 0}, {15, 0, 0}}), TileMesh(), 0.0f);
    // The new width takes effect with the next initialisation. 64 cells of 1 m, as the overlap is
    // 0, hold tiles that are spread over 20 m, so one batch is enough.
    snow->SetBatchWidth(64);
    snow->InitializeExternal();
    ASSERT_EQ(snow->Batches().size(), 1u);
    snow->RegisterDestroyer(Destroyer({-5, 0, -5}, 1.0f));
    snow->Step(0.01f);
    ASSERT_EQ(WordAt(*snow, {-5, 0, -5}), 255u);

    // Sampled after the flattening, to show that a colour is written around the low byte. The word
    // is red, green, blue and flattening from the highest byte down, so pure blue over a flat tile
    // is 0x0000FFFF.
    snow->SampleGroundColors();
    EXPECT_EQ(WordAt(*snow, {-5, 0, -5}), 0x0000FFFFu) << "blue below, flattening kept";
    EXPECT_EQ(WordAt(*snow, {5, 0, 5}), 0x00FF0000u) << "green";
    // The middle blends all four texels to 0.5: 127.5 rounds to 128.
    EXPECT_EQ(WordAt(*snow, {0, 0, 0}), 0x80808000u);
    // The ground ends at x = 10, so the tile at 15 has nothing below it and its word stays as it
    // was.
    EXPECT_EQ(WordAt(*snow, {15, 0, 0}), 0u) << "no ground under it";
    // The colours are new to the graphics side, so the batch must be marked for upload.
    EXPECT_TRUE(snow->Batches()[0].Dirty);
}

TEST_F(GroundColourFixture, OnlyATexturedMeshOnTheGroundLayerGivesAColour) {
    struct Case {
        const char* name;
        int layer;
        bool textured;
        bool box;
    };
    const Case cases[] = {
        {"a mesh on another layer", 0, true, false},
        {"a mesh whose material has no main texture", GroundLayer, false, false},
        {"a box on the ground layer", GroundLayer, true, true},
    };
    for (const Case& c : cases) {
        Engine::GameObject* ground = Ground(-0.5f, c.layer, c.textured);
        if (c.box) {
            // The mesh collider goes off so that the box is all there is to hit. The textured
            // renderer stays, so the missing colour is due to the kind of collider.
            ground->GetComponent<Engine::MeshCollider>()->SetEnabled(false);
            ground->AddComponent<Engine::BoxCollider>();
        }
        DestructibleManyMeshController* snow = Make(SnowBytes({{5, 0, 5}}));
        snow->SampleGroundColors();
        EXPECT_EQ(snow->Batches()[0].State[0], 0u) << c.name;
        // The ground and the snow of this case are put out of the way, or the next case could meet
        // them as well.
        ground->SetActive(false);
        snow->GetGameObject()->SetActive(false);
    }
    // With no layer of that name there is nothing to aim at; the bake has to say so with a
    // warning.
    Engine::LayerMask::Set({});
    DestructibleManyMeshController* snow = Make(SnowBytes({{5, 0, 5}}));
    snow->SampleGroundColors();
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "No layer is named \"Ground\""));
}

TEST_F(SnowFixture, ThePreviewCopiesTheFileIntoInstancesAndBuildsTheSameBatches) {
    const std::vector<glm::vec3> tiles{{0, 0, 0}, {30, 0, 0}, {1, 0, 25}, {2, 0, 0}};
    DestructibleManyMeshController* played = Make(SnowBytes(tiles));
    auto* object = Engine::GameObject::Create("Preview");
    object->SetActive(false);
    auto* preview = object->AddComponent<DestructibleManyMeshController>();
    // Keeps the activation below from loading the file, so the tiles that appear later are the
    // work of InitializePreview.
    preview->SetManualInit(true);
    preview->SetDataFile(std::make_shared<const Engine::DataAsset>("snow", SnowBytes(tiles)));
    preview->SetMesh(TileMesh());
    object->SetActive(true);
    EXPECT_EQ(preview->TileCount(), 0) << "a manual controller waits";
    preview->InitializePreview();

    ASSERT_EQ(preview->Instances.size(), tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(glm::vec3(preview->Instances[i][3]), tiles[i]) << i;
    EXPECT_TRUE(played->Instances.empty()) << "play reads the file in place";
    // The preview keeps its default overlap while the played controller is given 0.35 by Make, so
    // these checks hold as long as the two agree. At 20.8 m per batch the tiles at x = 30 and z =
    // 25 need a second column and a second row.
    EXPECT_EQ(preview->HorizontalBatches(), played->HorizontalBatches());
    EXPECT_EQ(preview->VerticalBatches(), played->VerticalBatches());
    ASSERT_EQ(preview->Batches().size(), played->Batches().size());
    // Compared matrix by matrix, so both the grouping and the order within a batch must match.
    for (size_t b = 0; b < played->Batches().size(); ++b)
        EXPECT_EQ(preview->Batches()[b].Elements, played->Batches()[b].Elements) << b;
    // The copied instances go together with the batches.
    preview->DestroyData();
    EXPECT_TRUE(preview->Instances.empty());
    EXPECT_EQ(preview->TileCount(), 0);
}

TEST_F(SnowFixture, APreviewOfAShortFileSaysHowManyBytesItNeedsAndBuildsNothing) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    // The preview has its own length check with its own wording. A count of -2 needs 4 - 128 =
    // -124 bytes, so it is not too short for that check and is refused with the message used in
    // play.
    const Case cases[] = {
        {"one byte short", Cut(SnowBytes(ThreeTiles), 4 + 64 * 3 - 1),
         "[DestructibleManyMeshController.LoadInstancesFromFile()] Invalid data size. Expected at least 196 bytes, "
         "got 195 bytes."},
        {"no count", Cut(SnowBytes(ThreeTiles), 3),
         "[DestructibleManyMeshController.LoadInstancesFromFile()] Invalid data size. Expected at least 4 bytes, got "
         "3 bytes."},
        {"negative count", SnowBytes({}, -2), "Invalid snow data. Count: -2, expected: -124, actual: 4."},
    };
    for (const Case& c : cases) {
        host.GetLog().Clear();
        auto* object = Engine::GameObject::Create("Preview");
        auto* preview = object->AddComponent<DestructibleManyMeshController>();
        preview->SetDataFile(std::make_shared<const Engine::DataAsset>("snow", c.bytes));
        preview->SetMesh(TileMesh());
        preview->InitializePreview();
        EXPECT_TRUE(preview->Instances.empty()) << c.name;
        EXPECT_EQ(preview->TileCount(), 0) << c.name;
        EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, c.error)) << c.name;
    }
}

TEST(SnowNoiseTest, TheHashAndTheValueNoiseGiveTheirKnownValues) {
    using Tundralis::Gameplay::ImprovedNoiseFunction;
    using Tundralis::Gameplay::RealtimeNoiseFunction;
    // The values are fixed numbers because the placement depends on the hash: a changed hash would
    // move, turn and scale every tile placed by it.
    EXPECT_FLOAT_EQ(RealtimeNoiseFunction::Hash(0, 0, 0, 0), 0.0f);
    EXPECT_NEAR(RealtimeNoiseFunction::Hash(0, 0, 0, 1), 0.262384f, 1e-6f);
    EXPECT_NEAR(RealtimeNoiseFunction::Hash(1, 0, 0, 0), 0.937057f, 1e-6f);
    // On whole coordinates the noise is the hash itself. Half way between two grid points it is
    // their mean, since the blend weight at 0.5 is 0.5.
    EXPECT_FLOAT_EQ(ImprovedNoiseFunction::Value(1, 0, 0, 0), RealtimeNoiseFunction::Hash(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(ImprovedNoiseFunction::Value(0.5f, 0, 0, 0),
                    (RealtimeNoiseFunction::Hash(0, 0, 0, 0) + RealtimeNoiseFunction::Hash(1, 0, 0, 0)) / 2);
}

TEST(SnowNoiseTest, PointsOfOneCellShareTheirGridPointAndUnitScalesStay) {
    Tundralis::Gameplay::SnowPlacement placement;  // 1 m tiles, 0.35 overlap: 0.65 m cells
    // 0.70 / 0.65 = 1.08 and 1.40 / 0.65 = 2.15, which is cell (1, 2). The second point gives 1.92
    // and 2.92, the same cell, so both must get the same grid point.
    const glm::vec3 a = placement.GetPointOnGrid({0.70f, 0.0f, 1.40f});
    const glm::vec3 b = placement.GetPointOnGrid({1.25f, 0.0f, 1.90f});
    EXPECT_EQ(a, b);
    // The cell's own lower corner: a point exactly on the edge belongs to the cell that begins
    // there.
    const glm::vec3 corner = placement.GetPointOnGrid({0.65f, 0.0f, 1.30f});
    EXPECT_EQ(corner, a);
    EXPECT_GE(a.x, 0.65f);
    EXPECT_LE(a.x, 1.30f);
    // The point is moved by one amount along both axes, so its offset from the corner (0.65, 1.30)
    // is equal in x and z.
    EXPECT_FLOAT_EQ(a.x - 0.65f, a.z - 1.30f);  // along the cell's diagonal
    EXPECT_EQ(placement.PositionToNoiseScale({3, 0, 7}, 2), glm::vec3(1.0f));
    const float yaw = placement.PositionToNoiseRotation({3, 0, 7}, 2);
    EXPECT_GE(yaw, 0.0f);
    EXPECT_LE(yaw, 360.0f);
}

}  // namespace DestructibleSnowTestsLocal
