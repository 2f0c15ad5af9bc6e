/*
 * Builds navigation graphs from small collider worlds and checks paths, nearest points, tile
 * rectangles, tags, versions and saved or baked bytes. The main fixture sets up a floor, a gated
 * wall and a service but does not scan, so a test chooses when tiles come into being; the baked
 * fixture scans once, keeps the bytes and goes back to an empty graph. Colliders and tiles are
 * separate state: switching the gate off changes no path until its tiles are rebuilt or the world
 * is scanned again. Tests hold a plain pointer to the service's graph and fetch it again when
 * settings or bytes are loaded. The byte tests change saved data at fixed offsets, so they depend
 * on the exact layout of the format.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"

#include "platform/core/GameObject.h"
#include "platform/navigation/NavigationData.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "tests/support/TestHost.h"

namespace RecastGraphTestsLocal {

// A 24 x 24 graph of 6 m tiles over the origin's quadrant.
Engine::RecastGraphSettings Field24() {
    // 24 m in tiles of 6 m gives 4 x 4, the 16 tiles that the tests count; each tile is 24 cells
    // wide.
    Engine::RecastGraphSettings settings;
    settings.forcedBoundsCenter = {12, 0, 12};
    settings.forcedBoundsSize = {24, 4, 24};
    settings.tileSize = 6.0f;
    settings.cellSize = 0.25f;
    settings.characterRadius = 0.4f;
    return settings;
}

float PathLength(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    // Starts at the second corner, so an empty path or a single corner has length 0.
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// A 24 x 24 floor cut in two along z = 12 by a wall whose 4 m gap at x 2..6
// a gate closes; the way round is past the wall's open end at x > 20.
class NavigationWorld : public ::testing::Test {
protected:
    // Along x the left wall covers 0..2, the gate 2..6 and the right wall 6..20, leaving 20..24
    // open. There is no scan here: the tests do that themselves, and one of them needs a graph
    // without tiles.
    NavigationWorld() {
        Box("Floor", {12, -0.5f, 12}, {24, 1, 24});
        Box("WallLeft", {1, 1, 12}, {2, 2, 0.6f});
        Box("WallRight", {13, 1, 12}, {14, 2, 0.6f});
        gate = Box("Gate", {4, 1, 12}, {4, 2, 0.6f})->GetGameObject();
        auto* object = Engine::GameObject::Create("Navigation");
        service = object->AddComponent<Engine::NavigationService>();
        graph = service->Graph();
        ReplaceGraph(Field24());
        host.StepFrames(1);
    }

    Engine::BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // Replacing the settings leaves no built tiles to rely on until the next scan, and the kept
    // pointer has to be fetched again with them.
    void ReplaceGraph(const Engine::RecastGraphSettings& settings) {
        service->SetGraphSettings(settings);
        graph = service->Graph();
    }

    // Gives -1 when there is no path, so a caller can tell that from a length, which is never
    // negative.
    float Path(std::vector<glm::vec3>& corners) { return graph->FindPath(from, to, corners) ? PathLength(corners) : -1; }

    Tests::TestHost host;
    Engine::NavigationService* service = nullptr;
    Engine::RecastGraph* graph = nullptr;
    Engine::GameObject* gate = nullptr;
    const glm::vec3 from{4, 0, 6};
    const glm::vec3 to{4, 0, 18};
};

TEST_F(NavigationWorld, APathGoesRoundTheClosedGateAndThroughItOnceItsTilesAreRebuilt) {
    service->Scan();
    ASSERT_EQ(graph->BuiltTileCount(), 16);
    std::vector<glm::vec3> corners;
    const float closed = Path(corners);
    ASSERT_GT(closed, 0.0f);
    // Straight across would be 12 m. By the wall's end at x 20 each half is at least the
    // hypotenuse of 16 and 6, about 17 m, so the way round is about 34 m.
    EXPECT_GT(closed, 30.0f);  // round the wall's far end
    EXPECT_NEAR(corners.front().x, from.x, 0.3f);
    EXPECT_NEAR(corners.back().z, to.z, 0.3f);

    std::vector<Engine::NavTileRect> rebuilt;
    // Subscribed after the scan, so only the rebuild is recorded. The event gives a first tile and
    // a count, while the rectangle includes its last tile: x 0 with width 2 becomes 0..1.
    graph->OnRecalculateTiles.Subscribe([&](int x, int z, int w, int d) { rebuilt.push_back({x, z, x + w - 1, z + d - 1}); });
    gate->SetActive(false);
    // Runs a frame with the gate off before its tiles are built again, as the fixture does for the
    // new boxes before a scan.
    host.StepFrames(1);
    // The gate's old box: only its tiles are rebuilt.
    const Engine::NavTileRect rect = graph->GetTouchingTiles(Engine::Bounds({4, 1, 12}, {4, 2, 0.6f}));
    // The gate covers x 2..6 and z 11.7..12.3. With 6 m tiles that is column 0 and, because x 6
    // lies on the border, column 1; z reaches rows 1 and 2. Four tiles of 16 are rebuilt.
    graph->RebuildTiles(rect);
    ASSERT_EQ(rebuilt.size(), 1u);
    EXPECT_EQ(rebuilt[0].xmin, 0);
    EXPECT_EQ(rebuilt[0].xmax, 1);
    EXPECT_EQ(rebuilt[0].zmin, 1);
    EXPECT_EQ(rebuilt[0].zmax, 2);
    const float open = Path(corners);
    EXPECT_NEAR(open, 12.0f, 0.8f);
}

// Nearest polygons are answered again from the last answers: a point asked
// before the gate's tiles were rebuilt is answered from the new tiles after.
TEST_F(NavigationWorld, ThePointInTheClosedGateSnapsIntoTheGapOnceItsTilesAreRebuilt) {
    service->Scan();
    // The centre of the gate box, where no mesh can be while the gate stands.
    const glm::vec3 inGate{4, 0, 12};
    glm::vec3 closed{0.0f};
    ASSERT_TRUE(graph->GetNearest(inGate, true, closed));
    EXPECT_GT(std::abs(closed.z - 12.0f), 0.5f) << "off the wall and the gate";
    glm::vec3 again{0.0f};
    ASSERT_TRUE(graph->GetNearest(inGate, true, again));
    // Compared exactly: a repeated question must give the very same point, not merely one close
    // by.
    EXPECT_EQ(again, closed);
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(graph->FindPath({4, 0, 10}, {4, 0, 14}, corners));
    // The ends are only 4 m apart through the gate, but by x 20 it is 16 m out and 16 m back.
    EXPECT_GT(PathLength(corners), 20.0f) << "round the wall";
    gate->SetActive(false);
    host.StepFrames(1);
    graph->RebuildTiles(graph->GetTouchingTiles(Engine::Bounds({4, 1, 12}, {4, 2, 0.6f})));
    glm::vec3 open{0.0f};
    ASSERT_TRUE(graph->GetNearest(inGate, true, open));
    // With the gap open the asked point itself is on the mesh. The answer given before the rebuild
    // was over 0.5 m away, so a stale one would fail here.
    EXPECT_NEAR(open.z, 12.0f, 0.05f);
    ASSERT_TRUE(graph->FindPath({4, 0, 10}, {4, 0, 14}, corners));
    EXPECT_NEAR(PathLength(corners), 4.0f, 0.3f) << "through the gap";
}

// More questions than the graph keeps answers for, many sharing a kept set:
// each is answered for its own point, when first asked and again. A point
// over the open floor snaps straight down; one beyond the edge by more than
// the query box has none.
TEST_F(NavigationWorld, EachNearestPointIsAnsweredForItsOwnQuestionWhenAskedAgain) {
    service->Scan();
    // A question together with what the graph said to it, so that the second round can put the
    // same question and compare.
    struct Answer {
        glm::vec3 point;
        bool walkableOnly;
        bool found;
        glm::vec3 nearest;
    };
    const auto check = [](const Answer& answer, const char* when) {
        const glm::vec3& p = answer.point;
        // Keeps 1 m from the floor's edges and 1.5 m from the wall's middle. Nearer than that, the
        // mesh is drawn back by the character's radius of 0.4 m and a point need not snap straight
        // down.
        const bool openFloor = p.x > 1.0f && p.x < 23.0f && p.z > 1.0f && p.z < 23.0f && std::abs(p.z - 12.0f) > 1.5f;
        // Points between the two zones are held to no fixed answer; for them only the repetition
        // is checked.
        const bool beyondBox = p.x < -3.0f || p.x > 27.0f;
        if (openFloor) {
            EXPECT_TRUE(answer.found) << when << " " << p.x << " " << p.z;
            if (answer.found) {
                EXPECT_NEAR(answer.nearest.x, p.x, 0.05f) << when << " " << p.x << " " << p.z;
                EXPECT_NEAR(answer.nearest.z, p.z, 0.05f) << when << " " << p.x << " " << p.z;
            }
        }
        if (beyondBox) {
            EXPECT_FALSE(answer.found) << when << " " << p.x << " " << p.z;
        }
    };
    std::vector<Answer> first;
    // Asks 360 questions, with x from -4 to 27.9 and z from 4 to 18.3, so they fall on the floor,
    // near the wall and off both sides. Height and the walkable flag change with j, so
    // neighbouring questions differ in more than place.
    for (int i = 0; i < 30; ++i)
        for (int j = 0; j < 12; ++j) {
            const glm::vec3 point{-4.0f + 1.1f * static_cast<float>(i), 0.2f * static_cast<float>(j % 3),
                                  4.0f + 1.3f * static_cast<float>(j)};
            Answer answer{point, j % 2 == 0, false, glm::vec3(0.0f)};
            answer.found = graph->GetNearest(point, answer.walkableOnly, answer.nearest);
            check(answer, "first");
            first.push_back(answer);
        }
    // Goes backwards, so the latest questions come first and the oldest, whose kept answers are
    // the likeliest to have been replaced, come last.
    for (auto it = first.rbegin(); it != first.rend(); ++it) {
        Answer again = *it;
        // A value no answer can have here, so a call that reports success without writing its
        // result is caught.
        again.nearest = glm::vec3(-99.0f);
        again.found = graph->GetNearest(again.point, again.walkableOnly, again.nearest);
        check(again, "again");
        ASSERT_EQ(again.found, it->found) << it->point.x << " " << it->point.z;
        if (again.found) {
            EXPECT_EQ(again.nearest, it->nearest) << it->point.x << " " << it->point.z;
        }
    }
}

// The walled floor and an island 6 m beyond its edge: nearest points snap
// to the mesh within the query box, and only the floor's points join up.
TEST_F(NavigationWorld, NearestPointsSnapWithinTheQueryBoxAndPathsJoinOnlyConnectedPolygons) {
    Box("Island", {34, -0.5f, 6}, {6, 1, 6});
    // The bounds now span x 0..40, otherwise the island would get no tiles and the test could not
    // tell a separate piece of mesh from none.
    ReplaceGraph([] {
        Engine::RecastGraphSettings settings = Field24();
        settings.forcedBoundsCenter = {20, 0, 12};
        settings.forcedBoundsSize = {40, 8, 24};
        return settings;
    }());
    service->Scan();
    glm::vec3 nearest{0.0f};
    bool walkable = false;
    // Asked from 1.5 m above the floor: x stays as it was and the height drops to the surface.
    ASSERT_TRUE(graph->GetNearest({6, 1.5f, 3}, true, nearest, &walkable));
    EXPECT_TRUE(walkable);
    EXPECT_NEAR(nearest.y, 0.0f, 0.3f);
    EXPECT_NEAR(nearest.x, 6.0f, 0.01f);
    EXPECT_FALSE(graph->GetNearest({6, 0, -10}, true, nearest)) << "12 m off the floor, outside the query box";
    EXPECT_TRUE(graph->IsPathPossible(from, to)) << "round the wall";
    EXPECT_FALSE(graph->IsPathPossible(from, {34, 0, 6})) << "the island is not joined";
    // Both points lie on the island, so it does have mesh of its own and only the connection to
    // the floor is lacking.
    EXPECT_TRUE(graph->IsPathPossible({33, 0, 5}, {35, 0, 7}));
}

// A 24 x 24 mesh floor with a 2 m gap across it at z 11..13, bridged only at
// x 18..24: the mesh's box would cover the gap, its triangles do not.
struct MeshFloorCase {
    const char* name;
    glm::vec3 position;
    glm::vec3 scale;
    // GoogleTest finds this by the argument's type and uses it to print a parameter in its
    // messages, here by name.
    friend void PrintTo(const MeshFloorCase& c, std::ostream* out) { *out << c.name; }
};

class MeshFloorNavigation : public ::testing::TestWithParam<MeshFloorCase> {
protected:
    static std::shared_ptr<Engine::Mesh> GappedFloor() {
        auto mesh = std::make_shared<Engine::Mesh>("Gapped floor");
        std::vector<glm::vec3> vertices;
        std::vector<std::uint32_t> triangles;
        // Adds one rectangle as two triangles. The base index is read before the corners go in, so
        // the triangles refer to this rectangle's own four vertices.
        const auto quad = [&](float x0, float z0, float x1, float z1) {
            const auto base = static_cast<std::uint32_t>(vertices.size());
            vertices.insert(vertices.end(), {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}});
            triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});  // facing up
        };
        // The pieces touch along z 11 and z 13 but share no vertices, so a path over the bridge
        // shows that the build joins surfaces by where they lie and not by their indices.
        quad(0, 0, 24, 11);
        quad(0, 13, 24, 24);
        quad(18, 11, 24, 13);
        mesh->SetVertices(std::move(vertices));
        mesh->SetTriangles(std::move(triangles));
        mesh->RecalculateBounds();
        return mesh;
    }

    Tests::TestHost host;
};

TEST_P(MeshFloorNavigation, APathCrossesTheGapOnlyWhereTheMeshBridgesIt) {
    auto* floor = Engine::GameObject::Create("Floor");
    floor->GetTransform().SetPosition(GetParam().position);
    floor->GetTransform().SetLocalScale(GetParam().scale);
    floor->AddComponent<Engine::MeshCollider>()->SetSharedMesh(GappedFloor());
    auto* service = Engine::GameObject::Create("Navigation")->AddComponent<Engine::NavigationService>();
    service->SetGraphSettings(Field24());
    host.StepFrames(1);
    service->Scan();
    std::vector<glm::vec3> corners;
    // Straight across is 12 m. By the bridge's near edge, 6 m to the side, it is about 7.8 + 2 +
    // 7.8 = 17.6 m, so 15 separates the two.
    ASSERT_TRUE(service->Graph()->FindPath({12, 0, 6}, {12, 0, 18}, corners)) << "the floor is walkable as wound";
    EXPECT_GT(PathLength(corners), 15.0f) << "round by the bridge, not straight over the gap";
}

// The mirrored case maps x to 24 - x: the floor covers the same square and the bridge moves to x
// 0..6, again 6 m from x 12, so one bound serves both. A negative scale also reverses the
// triangles' winding, and the floor must stay walkable all the same.
INSTANTIATE_TEST_SUITE_P(Floors, MeshFloorNavigation,
                         ::testing::Values(MeshFloorCase{"AsAuthored", {0, 0, 0}, {1, 1, 1}},
                                           MeshFloorCase{"MirroredOnX", {24, 0, 0}, {-1, 1, 1}}),
                         [](const ::testing::TestParamInfo<MeshFloorCase>& info) { return std::string(info.param.name); });

TEST_F(NavigationWorld, AGraphWithoutTilesHasNoPath) {
    std::vector<glm::vec3> corners;
    // The fixture has set a grid but nothing was scanned, so the query has to fail without leaving
    // any corners behind.
    EXPECT_LT(Path(corners), 0.0f);
    EXPECT_TRUE(corners.empty());
}

struct TouchCase {
    const char* name;
    Engine::Bounds box;
    // Given as xmin, zmin, xmax, zmax with the last tile included; a maximum of -1 below a minimum
    // of 0 stands for no tile at all.
    Engine::NavTileRect expected;
};

// Takes over the world fixture and adds the parameter, which lets TEST_P run on a class already
// used with TEST_F.
class TouchingTiles : public NavigationWorld, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchingTiles, AreThoseUnderTheBox) {
    // No scan is made: the rectangle follows from the grid's layout alone, whether or not tiles
    // are built.
    const Engine::NavTileRect rect = graph->GetTouchingTiles(GetParam().box);
    EXPECT_EQ(rect.IsValid(), GetParam().expected.IsValid());
    // For a rectangle without tiles only its being invalid counts, not which numbers say so.
    if (!rect.IsValid()) return;
    EXPECT_EQ(rect.xmin, GetParam().expected.xmin);
    EXPECT_EQ(rect.zmin, GetParam().expected.zmin);
    EXPECT_EQ(rect.xmax, GetParam().expected.xmax);
    EXPECT_EQ(rect.zmax, GetParam().expected.zmax);
}

// The cases sit on the rounding edges. A box 5.998 wide around x 9 covers 6.001..11.999 and stays
// in column 1, while one 2 wide around x 12 covers 11..13 and takes columns 1 and 2. The 100 m box
// is cut to columns 0..3, and a coordinate that is not a number gives no tile.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TouchingTiles,
    ::testing::Values(TouchCase{"InsideOneTile", Engine::Bounds({3, 0, 3}, {1, 1, 1}), {0, 0, 0, 0}},
                      TouchCase{"InsetTileBox", Engine::Bounds({9, 0, 3}, {5.998f, 1, 5.998f}), {1, 0, 1, 0}},
                      TouchCase{"AcrossFourTiles", Engine::Bounds({12, 0, 6}, {2, 1, 2}), {1, 0, 2, 1}},
                      TouchCase{"ClampedToTheGrid", Engine::Bounds({0, 0, 0}, {100, 1, 100}), {0, 0, 3, 3}},
                      TouchCase{"OutsideTheGraph", Engine::Bounds({40, 0, 3}, {1, 1, 1}), {0, 0, -1, -1}},
                      TouchCase{"NotFinite", Engine::Bounds({NAN, 0, 3}, {1, 1, 1}), {0, 0, -1, -1}}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

TEST_F(NavigationWorld, ATagIsPaintedOnThePolygonsInItsBoxAndLostWhenTheTileIsRebuilt) {
    service->Scan();
    const glm::vec3 point{3, 0, 3};
    ASSERT_EQ(graph->TagAt(point), 0);
    // The box covers x 0..6 and z 0..6, the ground of tile (0, 0). A result over 0 shows that
    // something was painted.
    EXPECT_GT(graph->PaintTag(Engine::Bounds({3, 0, 3}, {6, 4, 6}), {}, 5), 0);
    EXPECT_EQ(graph->TagAt(point), 5);
    EXPECT_EQ(graph->TagAt({15, 0, 3}), 0);  // another tile
    // A rectangle of the single tile (0, 0). Tags live in the built tile and do not come from the
    // colliders, so a rebuild starts again from tag 0.
    graph->RebuildTiles({0, 0, 0, 0});
    EXPECT_EQ(graph->TagAt(point), 0);
}

// The version moves with every change a query can see and stays while only
// queries are made, so an answer kept with it holds until it moves.
TEST_F(NavigationWorld, TheVersionMovesWithTilesTagsAndLayoutButNotWithQueries) {
    service->Scan();
    std::uint64_t seen = graph->Version();
    std::vector<glm::vec3> corners;
    glm::vec3 nearest(0.0f);
    EXPECT_GT(Path(corners), 0.0f);
    EXPECT_TRUE(graph->GetNearest(from, true, nearest));
    EXPECT_TRUE(graph->IsPathPossible(from, to));
    // All three kinds of query ran since the version was read; if one of them moved it, an answer
    // kept with the version would never be used again.
    EXPECT_EQ(graph->Version(), seen);
    // These run in this order on the same graph, so the refresh still finds a tile that the later
    // step drops. The last one sets the bounds the graph already has, and even that must move the
    // version.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"rebuilt", [this] { graph->RebuildTiles({0, 0, 0, 0}); }},
        {"painted", [this] { graph->PaintTag(Engine::Bounds({3, 0, 3}, {6, 4, 6}), {}, 5); }},
        {"refreshed", [this] { graph->RefreshTileAt({3, 0, 3}); }},
        {"dropped", [this] { graph->RemoveTiles({{0, 0}}); }},
        {"laid out", [this] { graph->SetForcedBounds(graph->ForcedBoundsCenter(), graph->ForcedBoundsSize()); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_GT(graph->Version(), seen) << name;
        // Taken anew after each change, so every one has to raise the version by itself and cannot
        // pass on an earlier one's rise.
        seen = graph->Version();
    }
}

TEST_F(NavigationWorld, ASavedGraphReadsBackWithItsTilesAndTags) {
    service->Scan();
    graph->PaintTag(Engine::Bounds({3, 0, 3}, {6, 4, 6}), {}, 7);
    std::vector<glm::vec3> before;
    // Measured after the painting, so the path before saving and the one after loading are found
    // over the same tags.
    const float length = Path(before);
    const std::vector<std::uint8_t> bytes = service->SerializeGraphs();
    // Settings alone make a graph with no tiles. Without this step the tiles of the scan would
    // still be there, and the load below could pass without reading any.
    service->DeserializeGraphs(service->SerializeGraphSettings());
    graph = service->Graph();
    ASSERT_EQ(graph->BuiltTileCount(), 0);
    service->DeserializeGraphs(bytes);
    graph = service->Graph();
    EXPECT_EQ(graph->BuiltTileCount(), 16);
    EXPECT_EQ(graph->TagAt({3, 0, 3}), 7);
    std::vector<glm::vec3> after;
    EXPECT_FLOAT_EQ(Path(after), length);
}

TEST_F(NavigationWorld, CellsUnderACentimetreMakeNoGridSoAPathQueryCannotWalkMillionsOfTiles) {
    Engine::RecastGraphSettings settings = graph->Settings();
    // Two tiles a side of 40 cells each, so neither the tile count nor the cells in a tile are out
    // of the ordinary; only the cell size is.
    settings.forcedBoundsSize = {0.08f, 4, 0.08f};
    settings.tileSize = 0.04f;
    settings.cellSize = 0.001f;  // 40 cells a tile, but a 4 m query box spans 100 tiles a side
    ReplaceGraph(settings);
    EXPECT_FALSE(graph->Valid());
    std::vector<glm::vec3> corners;
    EXPECT_FALSE(graph->FindPath({0, 0, 0}, {0.05f, 0, 0.05f}, corners));
    // The same tile size with 4 cells to a tile is accepted, so what decides is the size of the
    // cell.
    settings.cellSize = 0.01f;
    settings.tileSize = 0.04f;
    ReplaceGraph(settings);
    EXPECT_TRUE(graph->Valid()) << "a centimetre is still a usable cell";
}

struct DamageCase {
    const char* name;
    // Changes the saved bytes; the graph in use must stay.
    void (*damage)(std::vector<std::uint8_t>& bytes);
    // A piece of the error's text, not the whole of it; the test looks for it anywhere in the
    // message.
    const char* reason;
};

class DamagedGraphBytes : public NavigationWorld, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedGraphBytes, AreRefusedAndTheGraphInUseStays) {
    service->Scan();
    std::vector<std::uint8_t> bytes = service->SerializeGraphs();
    // Works on the test's own copy of the bytes, so the graph in use cannot change through this.
    GetParam().damage(bytes);
    // Compared after the failed load: the same serial means that the service still holds the same
    // graph, not an equal one read in its place.
    const std::uint64_t serial = graph->Serial();
    try {
        service->DeserializeGraphs(bytes);
        // Not fatal, so the checks on the graph in use still run. An exception of another type is
        // not caught below and fails the test by itself.
        ADD_FAILURE() << "the damaged bytes were read";
    } catch (const Engine::NavigationDataError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos) << error.what();
    }
    EXPECT_EQ(service->Graph()->Serial(), serial);
    EXPECT_EQ(service->Graph()->BuiltTileCount(), 16);
}

// Each case spoils one stage of reading: the header, the settings, the tiles or the end of the
// data. The expected reasons differ along with them, so a fault must be noticed where it lies and
// not by some later check. One extra byte has to be refused just as one missing byte is.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedGraphBytes,
    ::testing::Values(DamageCase{"Empty", [](std::vector<std::uint8_t>& b) { b.clear(); }, "ends early"},
                      DamageCase{"BadMagic", [](std::vector<std::uint8_t>& b) { b[0] ^= 0xFF; }, "not navigation data"},
                      DamageCase{"OtherVersion", [](std::vector<std::uint8_t>& b) { b[4] = 9; }, "version 9"},
                      DamageCase{"CutInTheTiles", [](std::vector<std::uint8_t>& b) { b.resize(b.size() / 2); }, "ends early"},
                      DamageCase{"OneByteShort", [](std::vector<std::uint8_t>& b) { b.pop_back(); }, "ends early"},
                      DamageCase{"TrailingBytes", [](std::vector<std::uint8_t>& b) { b.push_back(0); }, "1 bytes after"},
                      DamageCase{"NoUsableGrid",
                                 [](std::vector<std::uint8_t>& b) {
                                     const float zero = 0.0f;  // the forced size x
                                     std::memcpy(b.data() + 12 + 12, &zero, sizeof zero);
                                 },
                                 "no usable grid"},
                      DamageCase{"VertexIndexOutOfRange",
                                 [](std::vector<std::uint8_t>& b) {
                                     // The first polygon's first corner, after the first tile's vertices.
                                     size_t at = 12 + 9 * 4 + 7 * 4 + 1 + 4 + 3 * 4 + 6 * 4;
                                     // The offset before this comes to 117, which is odd, so the
                                     // values are copied out and in with memcpy and not read
                                     // through a cast pointer. The number read here says how many
                                     // 2-byte values to step over, with 4 bytes of count before
                                     // them and 4 more after.
                                     std::uint32_t vertexValues;
                                     std::memcpy(&vertexValues, b.data() + at, 4);
                                     at += 4 + vertexValues * 2 + 4;
                                     // 65520, far more vertices than this tile has, so the polygon
                                     // points outside its own vertex list.
                                     const std::uint16_t bad = 0xFFF0;
                                     std::memcpy(b.data() + at, &bad, 2);
                                 },
                                 "bad vertex index"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// The scene's baked mesh: the walled floor baked with the gate closed.
class BakedNavigationMesh : public NavigationWorld {
protected:
    // Both sets of bytes come from the same scan, so they describe the same mesh. The graph is
    // then replaced so that no built tile is left to hide a failed load, and the log is cleared so
    // that later checks see only what their own scan wrote.
    BakedNavigationMesh() {
        service->Scan();
        built = service->SerializeGraphs();
        baked = std::make_shared<const std::vector<std::uint8_t>>(service->SerializeBaked());
        ReplaceGraph(Field24());
        host.GetLog().Clear();
    }

    // Scans with these bytes as the named baked file.
    void ScanWithBaked(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
        // The bytes must be in place before the scan, which is when they are used. A null pointer
        // stands for a file that is not there.
        service->SetBakedMesh("data/Navmesh/Field.bytes", std::move(bytes));
        service->Scan();
        graph = service->Graph();
    }

    // A full build of the world as it is now, in a graph of the same settings.
    std::vector<std::uint8_t> BuiltNow() {
        // With the baked mesh taken away the scan has to build every tile. The graph is replaced
        // before it, to start without tiles, and again after it, to leave none to the caller. The
        // baked bytes stay unset, so a test that wants them must call this first.
        service->SetBakedMesh("", nullptr);
        ReplaceGraph(Field24());
        service->Scan();
        std::vector<std::uint8_t> bytes = service->SerializeGraphs();
        ReplaceGraph(Field24());
        return bytes;
    }

    std::vector<std::uint8_t> built;
    std::shared_ptr<const std::vector<std::uint8_t>> baked;
};

TEST_F(BakedNavigationMesh, LoadsWithoutBuildingATileAndAnswersPathsAsTheBuiltMesh) {
    // Paths from the built mesh: round the closed gate, along the floor, and off it.
    struct Query {
        glm::vec3 from, to;
    };
    // The last goal lies outside the 24 m floor, so its path must be empty in both graphs.
    const std::vector<Query> queries = {{{4, 0, 6}, {4, 0, 18}}, {{1, 0, 1}, {23, 0, 23}}, {{20, 0, 3}, {2, 0, 9}},
                                        {{4, 0, 6}, {40, 0, 40}}};
    std::vector<std::vector<glm::vec3>> expected;
    service->DeserializeGraphs(built);
    graph = service->Graph();
    for (const Query& query : queries) {
        std::vector<glm::vec3> corners;
        graph->FindPath(query.from, query.to, corners);
        expected.push_back(corners);
    }
    // Makes sure that the comparison means something: the first path has to bend and the last has
    // to be missing, or a graph that finds nothing could match.
    ASSERT_GT(expected[0].size(), 2u);
    ASSERT_TRUE(expected[3].empty());
    // Drops the graph just read, so that the tiles checked next can only come from the baked
    // bytes.
    ReplaceGraph(Field24());

    ScanWithBaked(baked);
    // Nothing built, nothing logged and the same bytes: together these show that the baked mesh
    // was taken whole.
    EXPECT_EQ(service->TilesBuiltByLastScan(), 0);
    EXPECT_EQ(host.GetLog().Entries().size(), 0u);
    EXPECT_EQ(service->SerializeGraphs(), built);
    for (size_t i = 0; i < queries.size(); ++i) {
        std::vector<glm::vec3> corners;
        graph->FindPath(queries[i].from, queries[i].to, corners);
        ASSERT_EQ(corners.size(), expected[i].size()) << "query " << i;
        // Exact equality, as both graphs should hold the same tiles and so lead to the same
        // corners.
        for (size_t c = 0; c < corners.size(); ++c) EXPECT_EQ(corners[c], expected[i][c]) << "query " << i;
    }
}

TEST_F(BakedNavigationMesh, TilesWhoseCollidersChangedAreBuiltAndTheRestTaken) {
    gate->SetActive(false);
    host.StepFrames(1);
    // Has to come before the baked scan, because it unsets the baked bytes and empties the graph.
    const std::vector<std::uint8_t> open = BuiltNow();
    ScanWithBaked(baked);
    // The gate's tiles with the border the build reads around each tile (5 cells of 0.25 m).
    const Engine::NavTileRect rect = graph->GetTouchingTiles(Engine::Bounds({4, 1, 12}, {4, 2, 0.6f}), 1.25f);
    // With the border the gate reaches x 0.75..7.25 and z 10.45..13.55, which is columns 0..1 and
    // rows 1..2, so 4 of the 16 tiles are built.
    EXPECT_EQ(service->TilesBuiltByLastScan(), (rect.xmax - rect.xmin + 1) * (rect.zmax - rect.zmin + 1));
    EXPECT_LT(service->TilesBuiltByLastScan(), 16);
    EXPECT_TRUE(host.GetLog().Contains(
        Engine::LogLevel::Info,
        "[NavigationService] The baked navigation mesh 'data/Navmesh/Field.bytes' has " +
            std::to_string(service->TilesBuiltByLastScan()) +
            " of its 16 tiles from other colliders than the scene's; they are built."));
    // Baked and newly built tiles together must equal a full build to the byte, so no tile from
    // the closed gate may be left among them.
    EXPECT_EQ(service->SerializeGraphs(), open);
    std::vector<glm::vec3> corners;
    EXPECT_NEAR(Path(corners), 12.0f, 0.8f) << "through the open gate";
}

TEST_F(BakedNavigationMesh, IsNamedByTheServicesFieldAndReadFromTheContentFolder) {
    // The string is made from a range of bytes and so keeps the zeros in the binary data.
    host.WriteContent("data/Navmesh/Field.bytes", std::string(baked->begin(), baked->end()));
    // The same numbers as Field24, since a mesh baked for other graph settings is refused and
    // built anew.
    const nlohmann::json fields = {{"forcedBoundsCenter", {12, 0, 12}}, {"forcedBoundsSize", {24, 4, 24}},
                                   {"tileSize", 6},  {"cellSize", 0.25}, {"characterRadius", 0.4},
                                   {"bakedMesh", "data/Navmesh/Field.bytes"}};
    Engine::FieldReader reader(&fields, nullptr, "NavigationService");
    service->ReadFields(reader);
    service->Scan();
    graph = service->Graph();
    EXPECT_EQ(service->BakedMeshPath(), "data/Navmesh/Field.bytes");
    EXPECT_EQ(service->TilesBuiltByLastScan(), 0);
    EXPECT_EQ(service->SerializeGraphs(), built);
}

struct BakedFault {
    const char* name;
    // The file as the scan finds it; null when there is none.
    std::shared_ptr<const std::vector<std::uint8_t>> (*file)(const std::vector<std::uint8_t>& baked,
                                                             const std::vector<std::uint8_t>& graph);
    // The middle of the warning, from after the file's name up to the closing remark that the
    // whole mesh is built.
    const char* reason;
};

class FaultyBakedMesh : public BakedNavigationMesh, public ::testing::WithParamInterface<BakedFault> {};

TEST_P(FaultyBakedMesh, IsBuiltInsteadWithAWarning) {
    // Each case gets the baked bytes and the plain graph bytes, and returns what the scan is to
    // find.
    ScanWithBaked(GetParam().file(*baked, built));
    // A fault anywhere in the file discards all of it: no good tile is kept, and the outcome
    // equals a build that had no baked file.
    EXPECT_EQ(service->TilesBuiltByLastScan(), 16);
    EXPECT_EQ(service->SerializeGraphs(), built);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning,
                                       std::string("[NavigationService] The baked navigation mesh "
                                                   "'data/Navmesh/Field.bytes' ") +
                                           GetParam().reason + "; the whole mesh is built."))
        << (host.GetLog().Messages(Engine::LogLevel::Warning).empty()
                ? std::string("no warning")
                : host.GetLog().Messages(Engine::LogLevel::Warning).front());
}

using BakedBytes = std::vector<std::uint8_t>;
// Takes the bytes by value, so the fixture's baked mesh stays whole while the copy is changed.
std::shared_ptr<const BakedBytes> Changed(BakedBytes bytes, void (*change)(BakedBytes&)) {
    change(bytes);
    return std::make_shared<const BakedBytes>(std::move(bytes));
}

// The faults again go from the front of the file to its end, and only a missing file is reported
// apart from one that does not fit. Saved graph bytes are refused as well, although they hold the
// same mesh, because they are not in the baked form.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultyBakedMesh,
    ::testing::Values(
        BakedFault{"Missing", [](const BakedBytes&, const BakedBytes&) { return std::shared_ptr<const BakedBytes>(); },
                   "is missing"},
        BakedFault{"Empty", [](const BakedBytes&, const BakedBytes&) { return std::make_shared<const BakedBytes>(); },
                   "does not fit: the data ends early"},
        BakedFault{"AWholeGraphNotABakedOne",
                   [](const BakedBytes&, const BakedBytes& graph) { return std::make_shared<const BakedBytes>(graph); },
                   "does not fit: it holds no baked mesh of this version"},
        BakedFault{"OtherVersion",
                   [](const BakedBytes& b, const BakedBytes&) { return Changed(b, [](BakedBytes& c) { c[4] = 9; }); },
                   "does not fit: it holds no baked mesh of this version"},
        BakedFault{"OtherSettings",
                   [](const BakedBytes& b, const BakedBytes&) {
                       return Changed(b, [](BakedBytes& c) {
                           const float cellHeight = 0.1f;  // after the header, three vectors, tile and cell size
                           std::memcpy(c.data() + 12 + 9 * 4 + 2 * 4, &cellHeight, sizeof cellHeight);
                       });
                   },
                   "does not fit: it was baked for other graph settings"},
        BakedFault{"CutInTheTiles",
                   [](const BakedBytes& b, const BakedBytes&) {
                       // Cuts from the end, so the header, settings and digests are still whole
                       // and the shortage shows only among the tiles.
                       return Changed(b, [](BakedBytes& c) { c.resize(c.size() - 40); });
                   },
                   "does not fit: the data ends early"},
        BakedFault{"TrailingBytes",
                   [](const BakedBytes& b, const BakedBytes&) { return Changed(b, [](BakedBytes& c) { c.push_back(0); }); },
                   "does not fit: 1 bytes after the graph"},
        BakedFault{"ATileOffTheGrid",
                   [](const BakedBytes& b, const BakedBytes&) {
                       return Changed(b, [](BakedBytes& c) {
                           // The first tile's x, after the settings, 16 digests and the tile count.
                           const std::int32_t x = 40;
                           // The grid's columns run 0..3, so 40 is well outside. The offset comes
                           // to 661, of which the 16 digest entries take 576 bytes; another tile
                           // count in the fixture would move it.
                           std::memcpy(c.data() + 12 + 9 * 4 + 7 * 4 + 1 + 4 + 16 * (4 + 32) + 4, &x, sizeof x);
                       });
                   },
                   "does not fit: tile (40, 0): outside the grid"}),
    [](const ::testing::TestParamInfo<BakedFault>& info) { return std::string(info.param.name); });

}  // namespace RecastGraphTestsLocal
