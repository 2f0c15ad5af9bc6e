/*
 * Drives the path-finding model over a small tiled graph and checks which tiles it rebuilds, in
 * what requests and when. Boxes passed to the model become queued tiles, a flush merges them into
 * rectangles for the navigation service, and persistent tags are then painted again over the
 * rebuilt area. The fixture records both the service's applied requests and the graph's rebuilt
 * tiles, so most checks compare those two lists. Later tests load serialized graphs and snapshots,
 * and the last opens a gate to see a path shorten.
 */
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/async/Task.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/NavmeshSnapshot.h"
#include "platform/navigation/RecastGraph.h"
#include "platform/physics/BoxCollider.h"
#include "spine/gameplay/SceneWithEntitiesContext.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesModel.h"
#include "tests/support/TestHost.h"
#include "world/navigation/DynamicNavMeshCollider.h"
#include "world/navigation/InstantGraphUpdateScene.h"
#include "world/navigation/PathFindModel.h"

namespace PathFindModelTestsLocal {

using Tundralis::Gameplay::InstantGraphUpdateScene;
using Tundralis::Gameplay::PathFindModel;

// A block of tiles, counted in tiles and not in metres. Equality lets whole lists be compared in
// one check.
struct Rect {
    int x, z, width, depth;
    friend bool operator==(const Rect&, const Rect&) = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.x << ", " << r.z << ", " << r.width << " x " << r.depth << ")";
}

// A 16 x 16 floor under a graph of 4 x 4 tiles of 4 m; the service is there
// before the model, as in a scene.
class PathFindFixture : public ::testing::Test {
protected:
    // The registry is static and may hold objects from an earlier test, so it is cleared before
    // anything is created here.
    PathFindFixture() {
        Tundralis::SceneObjectsRegistry::Clear();
        Box("Floor", {8, -0.5f, 8}, {16, 1, 16});
        service = Engine::GameObject::Create("Navigation")->AddComponent<Engine::NavigationService>();
        Engine::RecastGraphSettings settings;
        // Bounds of 16 by 16 m with tiles of 4 m give 4 tiles a side, 16 in all. The height of 4
        // around y 0 makes them reach from -2 to 2, and the floor's top lies at y 0.
        settings.forcedBoundsCenter = {8, 0, 8};
        settings.forcedBoundsSize = {16, 4, 16};
        settings.tileSize = 4.0f;
        settings.cellSize = 0.25f;
        settings.characterRadius = 0.3f;
        service->SetGraphSettings(settings);
        // Each request is copied as it is applied, so the list keeps both the order and the values
        // it had then.
        service->RequestApplied.Subscribe([this](const Engine::GraphUpdateObject& request) { applied.push_back(request); });
        Watch();
    }
    ~PathFindFixture() override {
        // The model is destroyed by hand while the registry, the service and the host are still
        // there. Left to the members' own order, it would outlive the clearing of the registry.
        model.reset();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    // The subscription belongs to the graph in use at this moment. Tests that set or load another
    // graph judge by tile counts or applied requests instead of by the rebuilt list.
    void Watch() {
        service->Graph()->OnRecalculateTiles.Subscribe(
            [this](int x, int z, int w, int d) { rebuilt.push_back({x, z, w, d}); });
    }
    Engine::BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // The model is made at the first call, so a test can first prepare the graph, the volumes or
    // the scene context that its constructor looks at.
    PathFindModel& Model() {
        if (!model) model = std::make_unique<PathFindModel>(scenes);
        return *model;
    }
    // A 1 m cube in the middle of a 4 m tile, so it touches that tile and no neighbour. Tile (1,
    // 1) gives a centre of (6, 0, 6) and a span of 5.5 to 6.5.
    static Engine::Bounds TileCentre(int x, int z) { return Engine::Bounds({x * 4 + 2.0f, 0, z * 4 + 2.0f}, {1, 1, 1}); }
    InstantGraphUpdateScene* Volume(const std::string& name, glm::vec3 position, glm::vec3 size, std::uint32_t tag,
                                    int priority, bool onSceneLoaded = false) {
        auto* object = Engine::GameObject::Create(name);
        // The object stays inactive until the volume has its size, tag and priority, so activation
        // does not see default values.
        object->SetActive(false);
        object->GetTransform().SetPosition(position);
        auto* volume = object->AddComponent<InstantGraphUpdateScene>();
        volume->SetSize(size);
        volume->SetTag(tag);
        volume->SetPersistentTagPriority(priority);
        volume->SetActivateOnSceneLoaded(onSceneLoaded);
        object->SetActive(true);
        return volume;
    }
    // Makes the volumes' tags persistent and tells the model.
    void Activate(std::initializer_list<InstantGraphUpdateScene*> volumes) {
        // A failed assertion here ends this helper but not the test that called it. The volumes
        // are registered in the order given.
        for (InstantGraphUpdateScene* volume : volumes) {
            Tundralis::Gameplay::PersistentGraphTagRecord record;
            ASSERT_TRUE(volume->TryActivatePersistentTag(record));
            Model().RegisterPersistentTagSource(volume);
        }
    }
    // Plain rebuild requests are skipped. What is left is the tags in the order they were painted,
    // which decides the tag that ends up on top.
    std::vector<std::uint32_t> AppliedTags() const {
        std::vector<std::uint32_t> tags;
        for (const auto& request : applied)
            if (request.modifyTag) tags.push_back(request.setTag);
        return tags;
    }

    Tests::TestHost host;
    Tundralis::ScenesModel scenes{nullptr};
    Engine::NavigationService* service = nullptr;
    std::unique_ptr<PathFindModel> model;
    std::vector<Rect> rebuilt;
    std::vector<Engine::GraphUpdateObject> applied;
};

// The tiles are queued in the order listed, and the expected rectangles are in the order they are
// submitted.
struct MergeCase {
    const char* name;
    std::vector<Engine::NavTile> tiles;
    std::vector<Rect> expected;
};

class MergedRectangles : public PathFindFixture, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergedRectangles, AreSubmittedOneRequestEachAtTheOutermostClose) {
    Model().BeginNavmeshUpdateBatch();
    for (const Engine::NavTile& tile : GetParam().tiles) Model().UpdateNavmeshGraphs(TileCentre(tile.x, tile.z), nullptr);
    // While the batch is open the tiles just pile up, and the close below sends them all at once.
    EXPECT_TRUE(rebuilt.empty());
    Model().EndNavmeshUpdateBatch();
    EXPECT_EQ(rebuilt, GetParam().expected);
    EXPECT_EQ(applied.size(), GetParam().expected.size());
    EXPECT_EQ(Model().QueuedTileCount(), 0u);
}

// Rectangles grow along x before z, so the L of (0, 0), (1, 0) and (0, 1) becomes a 2 x 1 row and
// a single tile, not a 1 x 2 column and a single tile. The order of queuing does not matter, and a
// tile queued twice is sent once.
INSTANTIATE_TEST_SUITE_P(
    Tiles, MergedRectangles,
    ::testing::Values(
        MergeCase{"SquareAndOneApart", {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {3, 0}}, {{0, 0, 2, 2}, {3, 0, 1, 1}}},
        MergeCase{"LShape", {{0, 0}, {1, 0}, {0, 1}}, {{0, 0, 2, 1}, {0, 1, 1, 1}}},
        MergeCase{"RowGivenBackwards", {{2, 3}, {1, 3}, {0, 3}}, {{0, 3, 3, 1}}},
        MergeCase{"SameTileTwice", {{2, 2}, {2, 2}}, {{2, 2, 1, 1}}}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST_F(PathFindFixture, ARequestCoversItsRectangleInsetByAMillimetre) {
    // The box spans x 3.5 to 4.5, across the border at 4, so it takes in a tile on each side. No
    // batch is open, so the call flushes by itself.
    Model().UpdateNavmeshGraphs(Engine::Bounds({4, 0, 2}, {1, 1, 1}), nullptr);  // tiles (0,0) and (1,0)
    // Flushed before the call returned.
    ASSERT_EQ(rebuilt, (std::vector<Rect>{{0, 0, 2, 1}}));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_TRUE(applied[0].updatePhysics);
    // Two tiles cover x 0 to 8 and z 0 to 4. Each side is pulled in by 0.001, because a box
    // reaching exactly 8 would touch the border of the next tile.
    EXPECT_NEAR(applied[0].bounds.GetMin().x, 0.001f, 1e-5f);
    EXPECT_NEAR(applied[0].bounds.GetMax().x, 7.999f, 1e-4f);
    EXPECT_NEAR(applied[0].bounds.GetMin().z, 0.001f, 1e-5f);
    EXPECT_NEAR(applied[0].bounds.GetMax().z, 3.999f, 1e-4f);
    EXPECT_EQ(applied[0].stage, Engine::GraphUpdateStage::Applied);
}

TEST_F(PathFindFixture, NestedBatchesFlushOnlyAtTheOutermostEndAndAnUnbalancedEndOnlyLogs) {
    // The stray end comes first on purpose. If it took the depth below zero, the batches opened
    // next would count wrongly, and the checks that follow would fail.
    Model().EndNavmeshUpdateBatch();
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                       "[PathFindModel] EndNavmeshUpdateBatch called without Begin."));
    EXPECT_FALSE(Model().IsNavmeshUpdateBatchActive());

    Model().BeginNavmeshUpdateBatch();
    Model().BeginNavmeshUpdateBatch();
    Model().UpdateNavmeshGraphs(TileCentre(1, 1), nullptr);
    Model().EndNavmeshUpdateBatch();
    EXPECT_TRUE(rebuilt.empty());
    EXPECT_TRUE(Model().IsNavmeshUpdateBatchActive());
    Model().EndNavmeshUpdateBatch();
    EXPECT_EQ(rebuilt, (std::vector<Rect>{{1, 1, 1, 1}}));
    EXPECT_FALSE(Model().IsNavmeshUpdateBatchActive());
}

TEST_F(PathFindFixture, AnAsyncEndWaitsForTheServiceAndNamesItselfWhenUnbalanced) {
    // An unbalanced end has nothing to wait for, so its task finishes at once after logging.
    Engine::Task<void> unbalanced = Model().EndNavmeshUpdateBatchAsync();
    unbalanced.Start();
    EXPECT_TRUE(unbalanced.IsCompleted());
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                       "[PathFindModel] EndNavmeshUpdateBatchAsync called without Begin."));

    Model().BeginNavmeshUpdateBatch();
    Model().UpdateNavmeshGraphs(TileCentre(2, 0), nullptr);
    Engine::Task<void> end = Model().EndNavmeshUpdateBatchAsync();
    end.Start();
    // The plain end applies its requests before it returns. This one leaves them to the service
    // and completes after they have been applied, so frames have to be stepped.
    EXPECT_FALSE(end.IsCompleted());
    EXPECT_TRUE(rebuilt.empty());  // the service applies it at its own update
    host.StepFrames(3);
    EXPECT_TRUE(end.IsCompleted());
    EXPECT_EQ(rebuilt, (std::vector<Rect>{{2, 0, 1, 1}}));
}

// The first box has no width and the second is 0.0005 deep, so both are too thin. The second call
// is silent because Door was already reported, while a null caller counts as one of its own: three
// calls, two errors.
TEST_F(PathFindFixture, AnInvalidBoxIsReportedOncePerCallerAndNeverQueued) {
    auto* caller = Engine::GameObject::Create("Door");
    const Engine::Bounds flat({2, 0, 2}, {0, 1, 1});
    Model().UpdateNavmeshGraphs(flat, caller);
    Model().UpdateNavmeshGraphs(Engine::Bounds({2, 0, 2}, {1, 1, 0.0005f}), caller);
    Model().UpdateNavmeshGraphs(flat, nullptr);
    EXPECT_TRUE(rebuilt.empty());
    const std::vector<std::string> errors = host.GetLog().Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    // The scene's name and the printed bounds are not pinned down.
    EXPECT_EQ(errors[0].rfind("[PathFindModel] Invalid navmesh bounds. Caller=Door, Scene=", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(", Active=True, Bounds="), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1].rfind("[PathFindModel] Invalid navmesh bounds. Caller=<null>, Scene=<unknown>, Active=False", 0),
              0u)
        << errors[1];
}

TEST_F(PathFindFixture, AGraphWithoutTilesQueuesNothing) {
    Engine::RecastGraphSettings settings = service->Graph()->Settings();
    settings.useTiles = false;
    // Tiles are switched off before the model is made, so the model works with an untiled graph
    // from the start.
    service->SetGraphSettings(settings);
    Model().BeginNavmeshUpdateBatch();
    Model().UpdateNavmeshGraphs(TileCentre(0, 0), nullptr);
    EXPECT_EQ(Model().QueuedTileCount(), 0u);
    Model().EndNavmeshUpdateBatch();
    EXPECT_TRUE(applied.empty());
}

TEST_F(PathFindFixture, TagsAreRepaintedOverRebuiltTilesLowestPriorityFirst) {
    service->Scan();
    // Three volumes over tile (1,1): the priority 5 tag must win.
    InstantGraphUpdateScene* high = Volume("High", {6, 0, 6}, {4, 2, 4}, 5, 5);
    InstantGraphUpdateScene* lowFirst = Volume("LowFirst", {6, 0, 6}, {4, 2, 4}, 1, 1);
    InstantGraphUpdateScene* lowSecond = Volume("LowSecond", {6, 0, 6}, {4, 2, 4}, 2, 1);
    Activate({high, lowFirst, lowSecond});
    // The two low volumes share a priority, and the smaller instance id is painted first. The
    // expected order below rests on this.
    ASSERT_LT(lowFirst->GetInstanceId(), lowSecond->GetInstanceId());
    Model().UpdateNavmeshGraphs(TileCentre(1, 1), nullptr);
    EXPECT_EQ(AppliedTags(), (std::vector<std::uint32_t>{1, 2, 5}));
    // A later request paints over an earlier one, so going from low to high priority leaves the
    // highest tag on the ground.
    EXPECT_EQ(service->Graph()->TagAt({6, 0, 6}), 5);
    // A tile no volume covers gets no tag request.
    applied.clear();
    Model().UpdateNavmeshGraphs(TileCentre(3, 3), nullptr);
    EXPECT_TRUE(AppliedTags().empty());
}

TEST_F(PathFindFixture, ATagBoxThatOnlyTouchesARebuiltTileStillGetsAFlatRequestThere) {
    service->Scan();
    // The tiles reach from y -2 to 2; this box ends at y -2, under tile (1,0).
    InstantGraphUpdateScene* volume = Volume("Below", {6, -3, 2}, {2, 2, 2}, 3, 0);
    Activate({volume});
    Model().UpdateNavmeshGraphs(TileCentre(1, 0), nullptr);
    ASSERT_EQ(AppliedTags(), (std::vector<std::uint32_t>{3}));
    // The tag request is the last one applied, after the rebuild of its tile, since a rebuild
    // afterwards would wipe the tag.
    const Engine::GraphUpdateObject& tag = applied.back();
    EXPECT_FLOAT_EQ(tag.bounds.extents.y, 0.0f);
    EXPECT_FLOAT_EQ(tag.bounds.center.y, -2.0f);
    EXPECT_FLOAT_EQ(tag.bounds.extents.x, 1.0f);
}

TEST_F(PathFindFixture, TheSceneStartScanNeedsAnEntitiesContextAndPaintsTheAutomaticTags) {
    Volume("Ice", {10, 0, 10}, {4, 2, 4}, 9, 0, true);
    Model();
    EXPECT_FALSE(Model().InitialUpdateInProgress());
    // Without an active scene context the start scan does not run, so no tile is built even after
    // several frames.
    host.StepFrames(3);
    EXPECT_EQ(service->Graph()->BuiltTileCount(), 0);

    // The earlier model has to go first, because Model would otherwise return it and the new
    // context would not be looked at.
    model.reset();
    auto* context = Engine::GameObject::Create("SceneContext")->AddComponent<Tundralis::Gameplay::SceneWithEntitiesContext>();
    scenes.SetActiveSceneContext(context);
    Model();
    EXPECT_TRUE(Model().InitialUpdateInProgress());
    host.StepFrames(4);
    EXPECT_FALSE(Model().InitialUpdateInProgress());
    Engine::RecastGraph* graph = service->FirstTiledGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_GT(graph->BuiltTileCount(), 0);
    // The volume reaches from 8 to 12 in x and z, so (10, 0, 10) gets its tag, while (2, 0, 2)
    // lies outside and keeps 0.
    EXPECT_EQ(graph->TagAt({10, 0, 10}), 9);
    EXPECT_EQ(graph->TagAt({2, 0, 2}), 0);
}

TEST_F(PathFindFixture, AFailedFallbackLoadLeavesTheGraphInUse) {
    service->Scan();
    const auto good = std::make_shared<const std::vector<std::uint8_t>>(service->SerializeGraphs());
    // The serial changes when another graph is taken into use, so an equal serial afterwards means
    // the failed load replaced nothing.
    const std::uint64_t before = service->Graph()->Serial();
    auto broken = std::make_shared<std::vector<std::uint8_t>>(*good);
    // Cutting off the last bytes leaves a valid beginning, so the error comes up while reading,
    // after the load has started.
    broken->resize(broken->size() - 7);
    Engine::Task<void> load = Model().LoadNavmeshFromNavmeshTemplateAsync(nullptr, broken);
    load.Start();
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_EQ(service->Graph()->Serial(), before);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "[PathFindModel] the data ends early"));
    // No baked-load error: there was no snapshot.
    EXPECT_FALSE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "Loading full graph fallback"));

    Engine::Task<void> reload = Model().LoadNavmeshFromNavmeshTemplateAsync(nullptr, good);
    // The same bytes uncut do replace the graph, which shows that the damage and not the path
    // taken stopped the first load.
    reload.Start();
    EXPECT_NE(service->Graph()->Serial(), before);
    EXPECT_EQ(service->Graph()->BuiltTileCount(), 16);
}

TEST_F(PathFindFixture, ABakedSnapshotLoadsIntoTheEmptyGraphAndABrokenOneFallsBack) {
    service->Scan();
    const auto baked = std::make_shared<const std::vector<std::uint8_t>>(service->SerializeGraphs());
    // The template has to be taken while the scanned graph is in use, before the next lines swap
    // in an empty one.
    Model();  // takes the settings template now
    ASSERT_TRUE(Model().HasGraphSettingsTemplate());
    // Setting the same settings again gives a graph with no tiles, so the 16 counted after the
    // load must have come from the snapshot.
    service->SetGraphSettings(service->Graph()->Settings());  // an empty graph in use
    auto* object = Engine::GameObject::Create("Chunk");
    // A scale other than one draws a warning but does not stop the load.
    object->GetTransform().SetLocalScale({2, 1, 1});
    auto* snapshot = object->AddComponent<Engine::NavmeshSnapshot>();
    snapshot->SetLocalBox(Engine::Bounds({8, 0, 8}, {16, 4, 16}));
    snapshot->SetData(baked);
    Engine::Task<void> load = Model().LoadNavmeshFromNavmeshTemplateAsync(snapshot, nullptr);
    load.Start();
    host.StepFrames(3);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_EQ(service->Graph()->BuiltTileCount(), 16);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "should have world scale (1,1,1)."));

    auto broken = std::make_shared<std::vector<std::uint8_t>>(*baked);
    (*broken)[0] ^= 0xFF;
    snapshot->SetData(broken);
    Engine::Task<void> fallback = Model().LoadNavmeshFromNavmeshTemplateAsync(snapshot, baked);
    fallback.Start();
    host.StepFrames(2);
    ASSERT_TRUE(fallback.IsCompleted());
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "Loading full graph fallback."));
    EXPECT_EQ(service->Graph()->BuiltTileCount(), 16);  // from the fallback bytes
}

// A snapshot set to take its tiles along when it goes, or not: disabling or
// destroying it empties the graph its tiles went into, and only that graph.
struct SnapshotGoes {
    const char* name;
    bool removeTiles;
    bool graphSwappedFirst;  // another graph was loaded after the snapshot's
    // The way the snapshot leaves: its object is deactivated or destroyed, or just the component
    // is switched off.
    std::function<void(Engine::NavmeshSnapshot&)> go;
    int tilesLeft;
};
// GoogleTest finds this by name. Without it, the parameter would be shown as raw bytes in the test
// output.
void PrintTo(const SnapshotGoes& c, std::ostream* out) { *out << c.name; }

class SnapshotRemovesItsTiles : public PathFindFixture, public ::testing::WithParamInterface<SnapshotGoes> {};

TEST_P(SnapshotRemovesItsTiles, OnlyWhenFlaggedAndOnlyFromTheGraphTheyWentInto) {
    service->Scan();
    const auto baked = std::make_shared<const std::vector<std::uint8_t>>(service->SerializeGraphs());
    Model();
    service->SetGraphSettings(service->Graph()->Settings());
    auto* snapshot = Engine::GameObject::Create("Chunk")->AddComponent<Engine::NavmeshSnapshot>();
    snapshot->SetLocalBox(Engine::Bounds({8, 0, 8}, {16, 4, 16}));
    snapshot->SetData(baked);
    Engine::Task<void> load = Model().LoadNavmeshFromNavmeshTemplateAsync(snapshot, nullptr);
    load.Start();
    host.StepFrames(3);
    ASSERT_TRUE(load.IsCompleted());
    ASSERT_EQ(service->Graph()->BuiltTileCount(), 16);
    // The flag is set after the tiles have loaded, so it must be read when the snapshot goes and
    // not at load time.
    snapshot->SetRemoveTilesWhenDisabled(GetParam().removeTiles);
    // The same bytes are loaded again as a new graph. It has the same 16 tiles, so the snapshot
    // can tell it from its own just by which graph it is.
    if (GetParam().graphSwappedFirst) service->DeserializeGraphs(*baked);

    GetParam().go(*snapshot);
    host.StepFrames(1);
    EXPECT_EQ(service->Graph()->BuiltTileCount(), GetParam().tilesLeft);
    std::vector<glm::vec3> corners;
    // A path from corner to corner exists exactly when the tiles are still there, so the graph is
    // checked by use and not just by its count.
    EXPECT_EQ(service->Graph()->FindPath({1, 0, 1}, {15, 0, 15}, corners), GetParam().tilesLeft > 0);
}

// The first three cases differ just in how the snapshot goes and all empty the graph. The fourth
// shows that the flag is needed, the fifth that a graph loaded later keeps its tiles.
INSTANTIATE_TEST_SUITE_P(
    Goes, SnapshotRemovesItsTiles,
    ::testing::Values(
        SnapshotGoes{"FlaggedAndDeactivated", true, false,
                     [](Engine::NavmeshSnapshot& s) { s.GetGameObject()->SetActive(false); }, 0},
        SnapshotGoes{"FlaggedAndDestroyed", true, false,
                     [](Engine::NavmeshSnapshot& s) { Engine::Destroy(s.GetGameObject()); }, 0},
        SnapshotGoes{"FlaggedAndSwitchedOff", true, false, [](Engine::NavmeshSnapshot& s) { s.SetEnabled(false); }, 0},
        SnapshotGoes{"NotFlagged", false, false,
                     [](Engine::NavmeshSnapshot& s) { Engine::Destroy(s.GetGameObject()); }, 16},
        SnapshotGoes{"FlaggedButAnotherGraphCameSince", true, true,
                     [](Engine::NavmeshSnapshot& s) { Engine::Destroy(s.GetGameObject()); }, 16}),
    [](const ::testing::TestParamInfo<SnapshotGoes>& info) { return std::string(info.param.name); });

TEST_F(PathFindFixture, AnAuthoredDataFileFeedsTheSnapshotAndAMissingOneIsAContentError) {
    service->Scan();
    const std::vector<std::uint8_t> baked = service->SerializeGraphs();
    // The string is built from a range and not from a pointer, so zero bytes in the data do not
    // cut it short.
    host.WriteContent("data/Navmesh/chunk.bytes", std::string(baked.begin(), baked.end()));
    auto* snapshot = Engine::GameObject::Create("Chunk")->AddComponent<Engine::NavmeshSnapshot>();
    const nlohmann::json fields = nlohmann::json::parse(R"({"center": [8, 0, 8], "size": [16, 4, 16],
                                                             "data": "data/Navmesh/chunk.bytes"})");
    Engine::FieldReader reader(&fields, nullptr, "Chunk");
    snapshot->ReadFields(reader);
    ASSERT_NE(snapshot->Data(), nullptr);
    EXPECT_EQ(*snapshot->Data(), baked);

    Model();
    service->SetGraphSettings(service->Graph()->Settings());  // an empty graph in use
    Engine::Task<void> load = Model().LoadNavmeshFromNavmeshTemplateAsync(snapshot, nullptr);
    load.Start();
    host.StepFrames(3);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_EQ(service->Graph()->BuiltTileCount(), 16);

    // One path names a file that does not exist, the other climbs out of the content folder. Both
    // must end in the same kind of error.
    for (const char* path : {"data/Navmesh/none.bytes", "../outside.bytes"}) {
        const nlohmann::json missing = {{"data", path}};
        Engine::FieldReader bad(&missing, nullptr, "Chunk");
        EXPECT_THROW(snapshot->ReadFields(bad), Engine::ContentError) << path;
    }
    EXPECT_EQ(*snapshot->Data(), baked);  // a failed read keeps the data
}

TEST_F(PathFindFixture, AGateThatOpensRebuildsItsTilesAndThePathShortens) {
    // A wall across z = 8 with a gate at x 2..6; the way round is at x > 14.
    Box("Wall", {9, 1, 8}, {10, 2, 0.6f});
    Engine::BoxCollider* gate = Box("Gate", {3, 1, 8}, {6, 2, 0.6f});
    gate->GetGameObject()->AddComponent<Tundralis::Gameplay::DynamicNavMeshCollider>();
    host.StepFrames(1);
    service->Scan();
    // The requests so far are dropped, so the list starts empty before the gate opens.
    applied.clear();
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(service->Graph()->FindPath({3, 0, 3}, {3, 0, 13}, corners));
    float closed = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) closed += glm::distance(corners[i - 1], corners[i]);

    // Deactivating the gate is all the test does. The dynamic collider on it has to notice and ask
    // for the rebuild within the next frame.
    gate->GetGameObject()->SetActive(false);
    host.StepFrames(1);
    ASSERT_FALSE(rebuilt.empty());
    ASSERT_TRUE(service->Graph()->FindPath({3, 0, 3}, {3, 0, 13}, corners));
    float open = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) open += glm::distance(corners[i - 1], corners[i]);
    // The way round leads past x 14 and back, a bit over 12 m each way, so more than 20 is a loose
    // lower limit. The open way is the straight 10 m from z 3 to z 13, with some room for corners
    // set by the cells.
    EXPECT_GT(closed, 20.0f);
    EXPECT_NEAR(open, 10.0f, 0.8f);
}

}  // namespace PathFindModelTestsLocal
