/*
 * Turns changed bounds into a set of dirty graph tiles and has the navigation service rebuild
 * them, at once or when the outermost batch ends. Once a rebuild is through, the persistent tag
 * records that overlap the rebuilt tiles are submitted again, found through an index from tile to
 * records. On scene load a coroutine scans the graph, activates the automatic volumes and paints
 * all tags. The graph can be replaced while work is queued or awaited, so its serial is compared
 * before queued tiles or the index are used.
 */
#include "world/navigation/PathFindModel.h"

#include <algorithm>
#include <exception>

#include "framework/ComponentExtensions.h"
#include "platform/async/NextFrame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/NavmeshSnapshot.h"
#include "platform/navigation/RecastGraph.h"
#include "player/INavmeshUpdater.h"
#include "spine/gameplay/SceneWithEntitiesContext.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesModel.h"
#include "world/navigation/InstantGraphUpdateScene.h"

namespace Tundralis::Gameplay {

namespace {

constexpr const char* Prefix = "[PathFindModel] ";

// Accepts a null service, so callers can pass Active() straight in and test only the graph.
Engine::RecastGraph* CurrentGraph(Engine::NavigationService* service) {
    return service != nullptr ? service->FirstTiledGraph() : nullptr;
}

// Pulls x and z in, so a box lying exactly on tile borders does not touch the neighbouring tiles
// as well. The clamp keeps a box smaller than the inset from getting negative extents.
Engine::Bounds InsetTileBoundsXZ(Engine::Bounds box) {
    box.extents.x = std::max(0.0f, box.extents.x - PathFindModel::TileInset);
    box.extents.z = std::max(0.0f, box.extents.z - PathFindModel::TileInset);
    return box;
}

std::string BoundsText(const Engine::Bounds& box) {
    auto vec = [](const glm::vec3& v) {
        return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
    };
    return "Center: " + vec(box.center) + ", Extents: " + vec(box.extents);
}

}  // namespace

// The volumes are registered before the scan starts, because the scan activates only registered
// ones. The coroutine is held in a member since it runs on over later frames and uses this object.
PathFindModel::PathFindModel(ScenesModel& scenes) : _scenesModel(scenes) {
    CacheGraphSettingsTemplate();
    ManageUpdaters();
    ManagePersistentTagSources();
    _sceneLoadedScan = UpdateNavmeshOnSceneLoaded();
    _sceneLoadedScan.Start();
}

PathFindModel::~PathFindModel() { Dispose(); }

// On failure the template stays empty, which later makes snapshot loading go straight to the
// fallback graph.
void PathFindModel::CacheGraphSettingsTemplate() {
    Engine::NavigationService* service = Engine::NavigationService::Active();
    if (CurrentGraph(service) == nullptr) {
        Engine::Log::Error(std::string(Prefix) + "Cannot cache the graph settings: no path-finding service with a "
                                                 "tiled navigation mesh graph.");
        return;
    }
    _graphSettingsTemplate = service->SerializeGraphSettings();
}

void PathFindModel::ManageUpdaters() {
    for (INavmeshUpdater* updater : SceneObjectsRegistry::GetAllIdLess<INavmeshUpdater>()) RegisterUpdater(updater);
}

void PathFindModel::ManagePersistentTagSources() {
    for (InstantGraphUpdateScene* volume : SceneObjectsRegistry::GetAllIdLess<InstantGraphUpdateScene>())
        RegisterPersistentTagSource(volume);
}

// The map is keyed by address, and an entry whose object still lives is the same updater
// registering again; a second subscription would report its bounds twice.
void PathFindModel::RegisterUpdater(INavmeshUpdater* updater) {
    if (updater == nullptr) return;
    auto found = _navmeshUpdaters.find(updater);
    if (found != _navmeshUpdaters.end()) {
        if (found->second.object.IsAlive()) return;
        _navmeshUpdaters.erase(found);  // a freed updater's address taken by a new one
    }
    Subscribed entry;
    entry.object = Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(updater));
    entry.subscription = Engine::Subscription(
        updater->OnUpdateNavmesh(),
        [this](const Engine::Bounds& box, Engine::Object* caller) { UpdateNavmeshGraphs(box, caller); });
    _navmeshUpdaters.insert(updater, std::move(entry));
}

void PathFindModel::UnregisterUpdater(INavmeshUpdater* updater) {
    if (updater != nullptr) _navmeshUpdaters.erase(updater);
}

// Subscribes once per instance id but reads the record again on each call, so registering a known
// volume refreshes its data.
void PathFindModel::RegisterPersistentTagSource(InstantGraphUpdateScene* volume) {
    if (volume == nullptr) return;
    const std::uint64_t id = volume->GetInstanceId();
    if (!_persistentTagSources.contains(id)) {
        Subscribed entry;
        entry.object = Engine::Ref<Engine::Object>(volume);
        entry.subscription = Engine::Subscription(
            volume->PersistentTagDataChanged,
            [this](InstantGraphUpdateScene* source, PersistentGraphTagRecord record) {
                OnPersistentTagDataChanged(source, std::move(record));
            });
        _persistentTagSources.insert(id, std::move(entry));
    }
    PersistentGraphTagRecord record;
    if (volume->TryGetPersistentTagData(record))
        _persistentTagDataBySource.insert_or_assign(id, record);
    else
        _persistentTagDataBySource.erase(id);
    RebuildPersistentTagTileIndex();
}

// Affects later repaints only; no update is submitted for tags already on the graph.
void PathFindModel::UnregisterPersistentTagSource(InstantGraphUpdateScene* volume) {
    if (volume == nullptr) return;
    const std::uint64_t id = volume->GetInstanceId();
    _persistentTagSources.erase(id);
    _persistentTagDataBySource.erase(id);
    RebuildPersistentTagTileIndex();
}

// Inside a batch the tiles only pile up; outside one they are rebuilt before this returns. Bounds
// that fail the check queue nothing.
void PathFindModel::UpdateNavmeshGraphs(const Engine::Bounds& box, Engine::Object* caller) {
    if (!Brask::ComponentExtensions::IsValidNavmeshBounds(box)) {
        LogInvalidBoundsOnce(box, caller);
        return;
    }
    QueueDirtyTiles(box);
    if (_navmeshUpdateBatchDepth == 0) FlushQueuedNavmeshUpdatesImmediate();
}

void PathFindModel::LogInvalidBoundsOnce(const Engine::Bounds& box, Engine::Object* caller) {
    // One error per caller instance; calls without a caller share key 0 and so log once between
    // them.
    const std::uint64_t key = caller != nullptr ? caller->GetInstanceId() : 0;
    if (!_invalidBoundsLoggedCallers.insert(key).second) return;
    std::string name = "<null>", scene = "<unknown>";
    bool active = false;
    if (caller != nullptr) {
        name = caller->GetName();
        // The caller may be the game object or one of its components. For another kind of object
        // the scene stays unknown and active stays false.
        Engine::GameObject* object = dynamic_cast<Engine::GameObject*>(caller);
        if (object == nullptr)
            if (auto* component = dynamic_cast<Engine::Component*>(caller)) object = component->GetGameObject();
        if (object != nullptr) {
            active = object->IsActiveInHierarchy();
            if (object->GetScene() != nullptr) scene = object->GetScene()->GetName();
        }
    }
    Engine::Log::Error(std::string(Prefix) + "Invalid navmesh bounds. Caller=" + name + ", Scene=" + scene +
                           ", Active=" + (active ? "True" : "False") + ", Bounds=" + BoundsText(box),
                       caller);
}

void PathFindModel::QueueDirtyTiles(const Engine::Bounds& box) {
    Engine::RecastGraph* graph = CurrentGraph(Engine::NavigationService::Active());
    if (graph == nullptr || !graph->UseTiles()) return;
    // Tile coordinates mean something only on the graph they were taken from, so tiles of an
    // earlier graph are dropped. Serial 0 marks an empty queue that belongs to no graph yet.
    if (_dirtyTilesGraph != 0 && _dirtyTilesGraph != graph->Serial()) {
        Engine::Log::Warning(std::string(Prefix) +
                             "The navigation graph changed while tile updates were queued; the old queued tiles are "
                             "discarded.");
        ClearQueuedNavmeshUpdates();
    }
    _dirtyTilesGraph = graph->Serial();
    const Engine::NavTileRect rect = graph->GetTouchingTiles(box);
    if (!rect.IsValid()) return;
    // Both ends are included: x 2 to 3 with z 5 to 5 adds (2,5) and (3,5). The set absorbs tiles
    // queued by overlapping boxes.
    for (int z = rect.zmin; z <= rect.zmax; ++z)
        for (int x = rect.xmin; x <= rect.xmax; ++x) _dirtyNavmeshTiles.insert({x, z});
}

// Orders row by row, z before x, so (9,0) comes before (0,1).
bool PathFindModel::CompareDirtyTiles(const Engine::NavTile& a, const Engine::NavTile& b) {
    return a.z != b.z ? a.z < b.z : a.x < b.x;
}

// Empties the queue into as few requests as a simple merge finds and submits them without
// flushing; the caller flushes or waits. True means that service and graph are set and something
// was submitted; on false the graph may be null. All queued tiles are copied to updated before the
// merge consumes the set.
bool PathFindModel::SubmitQueuedNavmeshUpdates(Engine::NavigationService*& service, Engine::RecastGraph*& graph,
                                               std::vector<Engine::GraphUpdatePtr>& submitted, TileSet& updated) {
    service = Engine::NavigationService::Active();
    graph = CurrentGraph(service);
    submitted.clear();
    updated.clear();
    if (_dirtyNavmeshTiles.empty()) return false;
    // The queued tiles belong to a graph that is gone or replaced, so they are dropped.
    if (graph == nullptr || graph->Serial() != _dirtyTilesGraph) {
        ClearQueuedNavmeshUpdates();
        return false;
    }
    // The loop erases from the set, so it walks a sorted copy and uses the set to see which tiles
    // are left.
    _dirtyNavmeshTileBuffer.assign(_dirtyNavmeshTiles.begin(), _dirtyNavmeshTiles.end());
    updated.insert(_dirtyNavmeshTiles.begin(), _dirtyNavmeshTiles.end());
    std::sort(_dirtyNavmeshTileBuffer.begin(), _dirtyNavmeshTileBuffer.end(), DirtyTileComparison);
    for (const Engine::NavTile& tile : _dirtyNavmeshTileBuffer) {
        // Already covered by an earlier rectangle.
        if (!_dirtyNavmeshTiles.contains(tile)) continue;
        // Grows a rectangle to the right, then by whole rows. For (0,0), (1,0), (2,0), (0,1),
        // (1,1) the width is 3, row 1 lacks (2,1) and the depth stays 1; (0,1) then starts a
        // second rectangle of width 2. Five tiles become two requests.
        int width = 1;
        while (_dirtyNavmeshTiles.contains({tile.x + width, tile.z})) ++width;
        int depth = 1;
        for (;;) {
            bool fullRow = true;
            // A row counts only if it is dirty over the full width; otherwise clean tiles would be
            // rebuilt too.
            for (int x = tile.x; x < tile.x + width && fullRow; ++x)
                fullRow = _dirtyNavmeshTiles.contains({x, tile.z + depth});
            if (!fullRow) break;
            ++depth;
        }
        // Taken out at once, so that later tiles of the buffer skip this area and rectangles never
        // overlap.
        for (int z = tile.z; z < tile.z + depth; ++z)
            for (int x = tile.x; x < tile.x + width; ++x) _dirtyNavmeshTiles.erase({x, z});
        auto request = std::make_shared<Engine::GraphUpdateObject>();
        request->bounds = InsetTileBoundsXZ(graph->GetTileBounds(tile.x, tile.z, width, depth));
        request->updatePhysics = true;
        service->UpdateGraphs(request);
        submitted.push_back(std::move(request));
    }
    ClearQueuedNavmeshUpdates();
    return !submitted.empty();
}

void PathFindModel::ClearQueuedNavmeshUpdates() {
    _dirtyNavmeshTiles.clear();
    _dirtyNavmeshTileBuffer.clear();
    _dirtyTilesGraph = 0;
}

class PathFindModel::RecalculatedTiles {
public:
    // Collects the tiles the graph reports as recalculated, which need not be just those
    // submitted. The callback holds this object's address, so the object must stay in place while
    // subscribed.
    explicit RecalculatedTiles(Engine::RecastGraph& graph)
        : _subscription(graph.OnRecalculateTiles,
                        [this](int x, int z, int width, int depth) { AddRecalculatedTiles(x, z, width, depth); }) {}
    void Stop() { _subscription = Engine::Subscription(); }
    // Every cell of a reported area (an empty one counts as one cell wide).
    void AddRecalculatedTiles(int x, int z, int width, int depth) {
        for (int tz = z; tz < z + std::max(depth, 1); ++tz)
            for (int tx = x; tx < x + std::max(width, 1); ++tx) tiles.insert({tx, tz});
    }
    TileSet tiles;

private:
    // Declared after the tile set and so destroyed before it: the callback can't reach a set that
    // is already gone.
    Engine::Subscription _subscription;
};

// Works in two passes, each with its own flush: first the rebuild, with a listener on the graph,
// then the persistent tags on the tiles it touched.
void PathFindModel::FlushQueuedNavmeshUpdatesImmediate() {
    Engine::NavigationService* service = nullptr;
    Engine::RecastGraph* graph = nullptr;
    std::vector<Engine::GraphUpdatePtr> submitted;
    TileSet updated;
    if (!SubmitQueuedNavmeshUpdates(service, graph, submitted, updated)) return;
    // Read before the flush, because the graph may be replaced during it and the old pointer must
    // not be asked afterwards.
    const std::uint64_t serial = graph->Serial();
    RecalculatedTiles recalculated(*graph);
    try {
        service->FlushGraphUpdates();
    } catch (...) {
        recalculated.Stop();
        throw;
    }
    recalculated.Stop();
    // Looked up again after the flush. On another graph the collected tile coordinates would be
    // meaningless, so the repaint is skipped.
    service = Engine::NavigationService::Active();
    if (service == nullptr || CurrentGraph(service) == nullptr || CurrentGraph(service)->Serial() != serial) return;
    // Joins the tiles asked for with those reported, so tags return on both.
    updated.insert(recalculated.tiles.begin(), recalculated.tiles.end());
    if (!SubmitPersistentTagUpdates(service, graph, updated).empty()) service->FlushGraphUpdates();
}

// True only when the outermost batch closes: from depth 2 to 1 it gives false, from 1 to 0 true.
// An unmatched end is logged and leaves the depth at 0.
bool PathFindModel::TryCloseNavmeshUpdateBatch(std::string_view caller) {
    if (_navmeshUpdateBatchDepth < 1) {
        Engine::Log::Error(std::string(Prefix) + std::string(caller) + " called without Begin.");
        return false;
    }
    --_navmeshUpdateBatchDepth;
    return _navmeshUpdateBatchDepth == 0;
}

void PathFindModel::BeginNavmeshUpdateBatch() { ++_navmeshUpdateBatchDepth; }

void PathFindModel::EndNavmeshUpdateBatch() {
    if (TryCloseNavmeshUpdateBatch("EndNavmeshUpdateBatch")) FlushQueuedNavmeshUpdatesImmediate();
}

namespace {

// A finished task for the early exits of EndNavmeshUpdateBatchAsync, which is a plain function and
// must return one.
Engine::Task<void> Done() { co_return; }

// Aborted requests and a service that is gone count as done; a wait for Applied alone might never
// end.
bool AllDone(const Engine::Ref<Engine::NavigationService>& service, const std::vector<Engine::GraphUpdatePtr>& requests) {
    if (!service.IsAlive()) return true;
    for (const Engine::GraphUpdatePtr& request : requests)
        if (request->stage != Engine::GraphUpdateStage::Applied && request->stage != Engine::GraphUpdateStage::Aborted)
            return false;
    return true;
}

}  // namespace

// The close and the submission run at the call; the task waits for the
// service. (The coroutines below keep lambdas and subscriptions out of their
// frames: g++ 12 mishandles such temporaries there.)
Engine::Task<void> PathFindModel::EndNavmeshUpdateBatchAsync() {
    if (!TryCloseNavmeshUpdateBatch("EndNavmeshUpdateBatchAsync")) return Done();
    Engine::NavigationService* service = nullptr;
    Engine::RecastGraph* graph = nullptr;
    std::vector<Engine::GraphUpdatePtr> submitted;
    TileSet updated;
    if (!SubmitQueuedNavmeshUpdates(service, graph, submitted, updated)) return Done();
    // Listens from before the first wait, so no report is missed. The shared pointer keeps the
    // listener at one address while its ownership passes into the coroutine.
    auto recalculated = std::make_shared<RecalculatedTiles>(*graph);
    return FinishUpdateBatchAsync(std::move(submitted), std::move(updated), std::move(recalculated), graph->Serial());
}

// The parameters are taken by value because the coroutine outlives the call that made it. The
// order matches the immediate flush: rebuild, stop listening, check the serial, repaint.
Engine::Task<void> PathFindModel::FinishUpdateBatchAsync(std::vector<Engine::GraphUpdatePtr> submitted, TileSet updated,
                                                         std::shared_ptr<RecalculatedTiles> recalculated,
                                                         std::uint64_t serial) {
    Engine::Task<void> processing = ProcessGraphUpdatesAsync(std::move(submitted));
    co_await processing;
    recalculated->Stop();
    // Nothing fetched before the wait is trusted here; both pointers are looked up again and the
    // serial decides whether the tiles still apply.
    Engine::NavigationService* service = Engine::NavigationService::Active();
    Engine::RecastGraph* graph = CurrentGraph(service);
    if (graph == nullptr || graph->Serial() != serial) co_return;
    updated.insert(recalculated->tiles.begin(), recalculated->tiles.end());
    Engine::Task<void> painting = ProcessGraphUpdatesAsync(SubmitPersistentTagUpdates(service, graph, updated));
    co_await painting;
}

// Queues the service's updates and polls once a frame until each request is applied or aborted. An
// empty list ends at once, so having no tags to paint costs no frame.
Engine::Task<void> PathFindModel::ProcessGraphUpdatesAsync(std::vector<Engine::GraphUpdatePtr> requests) {
    Engine::NavigationService* first = Engine::NavigationService::Active();
    if (first == nullptr || requests.empty()) co_return;
    Engine::Ref<Engine::NavigationService> service(first);
    service->QueueGraphUpdates();
    co_await Engine::NextFrame();
    while (!AllDone(service, requests)) co_await Engine::NextFrame();
}

void PathFindModel::RebuildPersistentTagTileIndex() {
    RebuildPersistentTagTileIndex(CurrentGraph(Engine::NavigationService::Active()));
}

// Builds the map from tile to records anew from the records by source. A record over x 2 to 3 and
// z 4 to 5 is listed under four tiles, all sharing one pointer.
void PathFindModel::RebuildPersistentTagTileIndex(Engine::RecastGraph* graph) {
    _persistentTagDataByTile.clear();
    // Noted even when the graph has no tiles, so EnsurePersistentTagTileIndex does not rebuild for
    // the same graph each time.
    _persistentTagIndexGraph = graph != nullptr ? graph->Serial() : 0;
    if (graph == nullptr || !graph->UseTiles()) return;
    for (const auto& [source, record] : _persistentTagDataBySource) {
        const Engine::NavTileRect rect = graph->GetTouchingTiles(record->Bounds, 0.0f);
        if (!rect.IsValid()) continue;
        for (int z = rect.zmin; z <= rect.zmax; ++z)
            for (int x = rect.xmin; x <= rect.xmax; ++x) _persistentTagDataByTile[{x, z}].push_back(record);
    }
}

// Catches only a change of graph; code that changes the records has to rebuild the index itself.
void PathFindModel::EnsurePersistentTagTileIndex(Engine::RecastGraph* graph) {
    if ((graph != nullptr ? graph->Serial() : 0) != _persistentTagIndexGraph) RebuildPersistentTagTileIndex(graph);
}

// Lower priority comes first, so where two volumes overlap, the request of priority 5 is submitted
// after that of priority 1. Source id and tile break ties, which keeps the result independent of
// the containers' iteration order.
bool PathFindModel::ComparePersistentTagApplications(const PersistentTagTileApplication& a,
                                                     const PersistentTagTileApplication& b) {
    if (a.Data->Priority != b.Data->Priority) return a.Data->Priority < b.Data->Priority;
    if (a.Data->SourceInstanceId != b.Data->SourceInstanceId) return a.Data->SourceInstanceId < b.Data->SourceInstanceId;
    if (a.Tile.z != b.Tile.z) return a.Tile.z < b.Tile.z;
    return a.Tile.x < b.Tile.x;
}

// Submits one request for each pair of tile and overlapping record, clipped to the tile so that
// its neighbours are left alone, and returns them unflushed for the caller to flush or await.
std::vector<Engine::GraphUpdatePtr> PathFindModel::SubmitPersistentTagUpdates(Engine::NavigationService* service,
                                                                               Engine::RecastGraph* graph,
                                                                               const TileSet& tiles) {
    std::vector<Engine::GraphUpdatePtr> submitted;
    if (service == nullptr || graph == nullptr || tiles.empty() || CurrentGraph(service) != graph) return submitted;
    EnsurePersistentTagTileIndex(graph);
    std::vector<PersistentTagTileApplication> applications;
    for (const Engine::NavTile& tile : tiles) {
        auto found = _persistentTagDataByTile.find(tile);
        if (found == _persistentTagDataByTile.end()) continue;
        const Engine::Bounds tileBox = InsetTileBoundsXZ(graph->GetTileBounds(tile.x, tile.z, 1, 1));
        const glm::vec3 tileMin = tileBox.GetMin(), tileMax = tileBox.GetMax();
        for (const PersistentGraphTagRecord& record : found->second) {
            // The overlap of tile and record. Leaving the inset aside, a tile over x 0 to 10 and a
            // record over 8 to 14 give 8 to 10.
            const glm::vec3 min = glm::max(tileMin, record->Bounds.GetMin());
            const glm::vec3 max = glm::min(tileMax, record->Bounds.GetMax());
            // A reversed range on one axis means no overlap, as with a record over 12 to 14, where
            // min 12 exceeds max 10. The index works by whole tiles and ignores height, so this
            // can happen for a listed record.
            if (min.x > max.x || min.y > max.y || min.z > max.z) continue;
            applications.push_back({tile, Engine::Bounds::FromMinMax(min, max), record});
        }
    }
    std::sort(applications.begin(), applications.end(), PersistentTagApplicationComparison);
    for (const PersistentTagTileApplication& application : applications) {
        Engine::GraphUpdatePtr request = application.Data->CreateGraphUpdate(application.Bounds);
        service->UpdateGraphs(request);
        submitted.push_back(std::move(request));
    }
    return submitted;
}

// Paints every tile that has a record, not just rebuilt ones; meant for a graph that has been
// scanned as a whole.
void PathFindModel::ApplyAllPersistentTagsImmediate() {
    Engine::NavigationService* service = Engine::NavigationService::Active();
    Engine::RecastGraph* graph = CurrentGraph(service);
    if (graph == nullptr) return;
    EnsurePersistentTagTileIndex(graph);
    if (_persistentTagDataByTile.empty()) return;
    TileSet tiles;
    for (const auto& entry : _persistentTagDataByTile) tiles.insert(entry.first);
    if (!SubmitPersistentTagUpdates(service, graph, tiles).empty()) service->FlushGraphUpdates();
}

// Stores what the volume sent and submits nothing: ApplySurface has already handed its own update
// to the service when it raises the event.
void PathFindModel::OnPersistentTagDataChanged(InstantGraphUpdateScene* volume, PersistentGraphTagRecord record) {
    if (volume == nullptr) return;
    const std::uint64_t id = volume->GetInstanceId();
    if (!_persistentTagSources.contains(id)) {
        Subscribed entry;
        entry.object = Engine::Ref<Engine::Object>(volume);
        entry.subscription = Engine::Subscription(
            volume->PersistentTagDataChanged, [this](InstantGraphUpdateScene* source, PersistentGraphTagRecord data) {
                OnPersistentTagDataChanged(source, std::move(data));
            });
        _persistentTagSources.insert(id, std::move(entry));
    }
    if (record != nullptr)
        _persistentTagDataBySource.insert_or_assign(id, std::move(record));
    else
        _persistentTagDataBySource.erase(id);
    RebuildPersistentTagTileIndex();
}

// Activation raises no event, so the records are taken directly here and the index is rebuilt once
// at the end instead of once per volume.
void PathFindModel::ActivateAutomaticPersistentTagSources() {
    for (auto& [id, entry] : _persistentTagSources) {
        auto* volume = dynamic_cast<InstantGraphUpdateScene*>(entry.object.Get());
        if (volume == nullptr || !volume->ActivateOnSceneLoaded()) continue;
        PersistentGraphTagRecord record;
        if (volume->TryActivatePersistentTag(record))
            _persistentTagDataBySource.insert_or_assign(id, std::move(record));
        else
            _persistentTagDataBySource.erase(id);
    }
    RebuildPersistentTagTileIndex();
}

Engine::Task<void> PathFindModel::UpdateNavmeshOnSceneLoaded() {
    // Without an active scene context of this kind there is no scan and no automatic tag
    // activation.
    if (_scenesModel.TryGetActiveSceneContext<SceneWithEntitiesContext>(true) == nullptr) co_return;
    _initialUpdateInProgress = true;
    co_await Engine::NextFrame();
    Engine::NavigationService* first = Engine::NavigationService::Active();
    Engine::Ref<Engine::NavigationService> service(first);
    try {
        if (first != nullptr) {
            // Has to come before the scan, which works within these bounds.
            if (Engine::RecastGraph* graph = first->FirstTiledGraph()) graph->SnapForcedBoundsToScene();
            first->Scan();
        }
    } catch (const std::exception& error) {
        // A failed scan is only logged; the steps below still run, so the progress flag is cleared
        // again.
        Engine::Log::Error(std::string(Prefix) + "Error during navmesh scan: " + error.what());
    }
    while (service.IsAlive() && service->IsScanning()) co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    // Runs after the scan, which would otherwise build over the tags, and before the painting,
    // which sees only records in the index.
    ActivateAutomaticPersistentTagSources();
    ApplyAllPersistentTagsImmediate();
    _initialUpdateInProgress = false;
}

// Restores an empty graph from the cached settings, lines it up with the snapshot and fills in the
// baked tiles. If a part is missing or a step throws, the full serialized graph is loaded instead.
Engine::Task<void> PathFindModel::LoadNavmeshFromNavmeshTemplateAsync(
    const Engine::NavmeshSnapshot* snapshot, std::shared_ptr<const std::vector<std::uint8_t>> fallback) {
    Engine::NavigationService* first = Engine::NavigationService::Active();
    const bool baked = snapshot != nullptr && snapshot->Data() != nullptr && !_graphSettingsTemplate.empty() &&
                       first != nullptr;
    if (baked) {
        Engine::Ref<Engine::NavigationService> service(first);
        std::string failure;
        try {
            // The queued tiles refer to the graph that is about to be replaced.
            ClearQueuedNavmeshUpdates();
            first->DeserializeGraphs(_graphSettingsTemplate);
            Engine::RecastGraph* graph = first->FirstTiledGraph();
            if (graph == nullptr) throw std::runtime_error("The graph template was not restored correctly.");
            // Rotation and bounds must be in place before the tiles are applied to the graph.
            AlignEmptyGraphToNavmeshTemplate(*graph, *snapshot);
            snapshot->ApplyTiles(*graph);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (failure.empty()) {
            co_await Engine::NextFrame();
            while (service.IsAlive() && service->IsAnyWorkItemInProgress()) co_await Engine::NextFrame();
            // Points the index at the restored graph. Only the index is renewed; no tags are
            // painted here.
            if (service.IsAlive()) RebuildPersistentTagTileIndex(service->FirstTiledGraph());
            co_return;
        }
        Engine::Log::Error(std::string(Prefix) + "Loading the navmesh snapshot failed. Loading full graph fallback.\n" +
                           failure);
    }
    TryReloadNavMesh(fallback);
}

void PathFindModel::AlignEmptyGraphToNavmeshTemplate(Engine::RecastGraph& graph,
                                                     const Engine::NavmeshSnapshot& snapshot) {
    const Engine::Transform& transform = *snapshot.GetTransform();
    const glm::quat rotation = transform.GetRotation();
    // The box centre is turned into world space by rotation and position alone: position (10,0,0),
    // a 90 degree turn about y and a local centre of (0,0,2) give (12,0,0). Scale is left out,
    // hence the warning below.
    const glm::vec3 centre = transform.GetPosition() + rotation * snapshot.LocalBox().center;
    const glm::vec3 scale = transform.GetLossyScale();
    // Compares the squared distance from (1,1,1), so the tolerance is a length of 0.01: a scale of
    // (1.02,1,1) gives 0.0004 and warns.
    if (glm::dot(scale - glm::vec3(1.0f), scale - glm::vec3(1.0f)) > 0.0001f)
        Engine::Log::Warning(std::string(Prefix) + "The navmesh snapshot '" + snapshot.GetName() +
                             "' should have world scale (1,1,1).");
    graph.SetRotation(Engine::Math::ToEuler(rotation));
    // Extents are half sizes and the full size is passed: an extent of 5 becomes 10.
    graph.SetForcedBounds(centre, snapshot.LocalBox().extents * 2.0f);
}

// Returns silently when there is no service or asset. Errors are logged, not passed on, and the
// index is rebuilt only after a successful load.
void PathFindModel::TryReloadNavMesh(const std::shared_ptr<const std::vector<std::uint8_t>>& asset) {
    Engine::NavigationService* service = Engine::NavigationService::Active();
    if (service == nullptr || asset == nullptr) return;
    try {
        // Swapped in only when the whole graph reads: a bad asset keeps the graph in use.
        service->DeserializeGraphs(*asset);
        RebuildPersistentTagTileIndex();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string(Prefix) + error.what());
    }
}

// Dropping the first two maps ends the subscriptions, whose callbacks hold this object's address.
// Calling it again is harmless, as when the destructor follows an explicit call.
void PathFindModel::Dispose() {
    _navmeshUpdaters.clear();
    _persistentTagSources.clear();
    _persistentTagDataBySource.clear();
    _persistentTagDataByTile.clear();
}

}  // namespace Tundralis::Gameplay
