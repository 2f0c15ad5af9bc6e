/*
 * Owns one navigation graph and changes it along three paths: new settings or deserialized bytes
 * put another graph in its place, a scan fills its tiles, and queued requests rebuild or tag parts
 * of it. Replacing the graph through SetGraphSettings or DeserializeGraphs aborts the requests
 * still queued. The fields must be read before Awake, because the scan it may start uses the graph
 * and the baked bytes they set up. Listeners hear of the results through events raised once the
 * state is settled.
 */
#include "platform/navigation/NavigationService.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/assets/DataAsset.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationData.h"
#include "platform/services/Crypto.h"

namespace Engine {

namespace {

// The active instances, the last enabled on top.
std::vector<NavigationService*>& Instances() {
    static std::vector<NavigationService*> instances;  // live components only; nothing survives them
    return instances;
}

// Three 32-bit words, 12 bytes. ReadGraph and LoadBakedMesh read them back in this order, so a
// change here must be made there too.
void WriteHeader(ByteWriter& out, NavigationService::DataKind kind) {
    out.Put(NavigationService::Magic);
    out.Put(NavigationService::Version);
    out.Put(static_cast<std::uint32_t>(kind));
}

}  // namespace

// The graph is built from _settings, which the class declares before _graph, so the settings are
// already initialised at this point.
NavigationService::NavigationService() : _graph(std::make_unique<RecastGraph>(_settings)) {}

// A service destroyed while still listed would leave a dangling pointer for Active(); erasing one
// that is not listed does nothing.
NavigationService::~NavigationService() { std::erase(Instances(), this); }

// Disabling the top service brings back the one enabled before it: with A then B enabled, B is
// active, and A again once B is disabled.
NavigationService* NavigationService::Active() { return Instances().empty() ? nullptr : Instances().back(); }

RecastGraph* NavigationService::ActiveGraph() {
    NavigationService* service = Active();
    return service != nullptr ? service->Graph() : nullptr;
}

RecastGraph* NavigationService::FirstTiledGraph() const {
    return _graph != nullptr && _graph->Settings().useTiles ? _graph.get() : nullptr;
}

void NavigationService::ReadFields(FieldReader& fields) {
    Component::ReadFields(fields);
    _settings.forcedBoundsCenter = fields.Vec3("forcedBoundsCenter", _settings.forcedBoundsCenter);
    _settings.forcedBoundsSize = fields.Vec3("forcedBoundsSize", _settings.forcedBoundsSize);
    _settings.rotation = fields.Vec3("rotation", _settings.rotation);
    _settings.tileSize = fields.Float("tileSize", _settings.tileSize);
    _settings.cellSize = fields.Float("cellSize", _settings.cellSize);
    _settings.cellHeight = fields.Float("cellHeight", _settings.cellHeight);
    _settings.characterRadius = fields.Float("characterRadius", _settings.characterRadius);
    _settings.walkableHeight = fields.Float("walkableHeight", _settings.walkableHeight);
    _settings.walkableClimb = fields.Float("walkableClimb", _settings.walkableClimb);
    _settings.maxSlope = fields.Float("maxSlope", _settings.maxSlope);
    _settings.useTiles = fields.Bool("useTiles", _settings.useTiles);
    _scanOnAwake = fields.Bool("scanOnAwake", _scanOnAwake);
    // Read with the scene, so the scan waits on no disk; a missing file is built instead.
    if (fields.Has("bakedMesh")) {
        _bakedMeshPath = fields.String("bakedMesh");
        const std::shared_ptr<const DataAsset> asset = DataAsset::Load(_bakedMeshPath);
        // The bytes are copied, so the scan does not depend on the asset staying loaded. When the
        // load gives null the path stays set, which makes the scan warn and build every tile.
        _bakedMesh = asset != nullptr ? std::make_shared<const std::vector<std::uint8_t>>(asset->Bytes().begin(),
                                                                                          asset->Bytes().end())
                                      : nullptr;
        // The scan digests its tiles: OpenSSL's first look-up is done here, with the scene.
        Crypto::Sha256Stream::Prepare();
    }
    // Built after all the fields, since it takes the settings just read.
    _graph = std::make_unique<RecastGraph>(_settings);
    // An unusable graph is kept rather than thrown out; Scan and Apply test Valid() and leave it
    // alone.
    if (!_graph->Valid())
        Log::Error("[NavigationService] The graph settings make no usable tile grid (at most " +
                       std::to_string(RecastGraph::MaxTiles) + " tiles of 4 to 1024 cells).",
                   this);
}

// Whoever still holds a dropped request sees its stage turn to Aborted. No event is raised here,
// and the new graph has no tiles until a scan or an update builds some.
void NavigationService::SetGraphSettings(const RecastGraphSettings& settings) {
    _settings = settings;
    for (const GraphUpdatePtr& request : _queue) request->stage = GraphUpdateStage::Aborted;
    _queue.clear();
    _graph = std::make_unique<RecastGraph>(_settings);
}

void NavigationService::Awake() {
    if (_scanOnAwake) Scan();
}

void NavigationService::OnEnable() {
    // Erasing first keeps one entry per service and moves a service that is enabled again to the
    // top.
    std::erase(Instances(), this);
    Instances().push_back(this);
}

void NavigationService::OnDisable() { std::erase(Instances(), this); }

void NavigationService::Update() {
    if (!_queue.empty()) FlushGraphUpdates();
}

std::vector<std::uint8_t> NavigationService::SerializeGraphSettings() const {
    ByteWriter out;
    WriteHeader(out, DataKind::Settings);
    _graph->WriteSettings(out);
    // Bytes() returns a reference, so without the move the whole vector would be copied.
    return std::move(out.Bytes());
}

std::vector<std::uint8_t> NavigationService::SerializeGraphs() const { return WriteGraph(*_graph); }

std::vector<std::uint8_t> NavigationService::WriteGraph(const RecastGraph& graph) {
    ByteWriter out;
    WriteHeader(out, DataKind::FullGraph);
    graph.WriteSettings(out);
    graph.WriteTiles(out);
    return std::move(out.Bytes());
}

void NavigationService::DeserializeGraphs(std::span<const std::uint8_t> bytes) {
    // This can throw, so it runs before the queue or the graph in use is touched.
    std::unique_ptr<RecastGraph> graph = ReadGraph(bytes);
    for (const GraphUpdatePtr& request : _queue) request->stage = GraphUpdateStage::Aborted;
    _queue.clear();
    _graph = std::move(graph);
    GraphsUpdated.Raise();
}

std::unique_ptr<RecastGraph> NavigationService::ReadGraph(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    if (in.Get<std::uint32_t>() != Magic) throw NavigationDataError("not navigation data");
    if (const auto version = in.Get<std::uint32_t>(); version != Version)
        throw NavigationDataError("version " + std::to_string(version) + " is not " + std::to_string(Version));
    const auto kind = in.Get<std::uint32_t>();
    // Baked bytes are refused here although they share the header; LoadBakedMesh reads those.
    if (kind != static_cast<std::uint32_t>(DataKind::Settings) && kind != static_cast<std::uint32_t>(DataKind::FullGraph))
        throw NavigationDataError("an unknown data kind");
    auto graph = std::make_unique<RecastGraph>(RecastGraph::ReadSettings(in));
    // The grid must be usable before any tile is read into it.
    if (!graph->Valid()) throw NavigationDataError("the graph settings make no usable grid");
    if (kind == static_cast<std::uint32_t>(DataKind::FullGraph)) graph->ReadTiles(in);
    // Leftover bytes mean the content and its header disagree, so the graph is refused even though
    // it read through.
    if (in.Remaining() != 0) throw NavigationDataError(std::to_string(in.Remaining()) + " bytes after the graph");
    return graph;
}

// The request is shared, not copied: changes its owner makes before the flush are the ones
// applied. Queued twice, it is applied twice.
void NavigationService::UpdateGraphs(const GraphUpdatePtr& request) {
    if (request == nullptr) return;
    request->stage = GraphUpdateStage::Pending;
    _queue.push_back(request);
}

void NavigationService::FlushGraphUpdates() {
    // Requests queued while these apply (a tiles-recalculated handler) run in this flush too.
    while (!_queue.empty()) {
        // The swap lets a handler push to _queue without growing the list being walked. If
        // applying A makes a handler queue B, B lands in _queue and the outer loop takes it in a
        // second round.
        _working.swap(_queue);
        for (size_t i = 0; i < _working.size(); ++i) Apply(*_working[i]);
        _working.clear();
    }
}

void NavigationService::Apply(GraphUpdateObject& request) {
    RecastGraph* graph = _graph.get();
    // Bit 0 of the mask stands for the single graph: the default mask passes, while a mask of 2
    // aborts the request. An aborted request raises no event.
    if (graph == nullptr || !graph->Valid() || (request.graphMask & 1u) == 0) {
        request.stage = GraphUpdateStage::Aborted;
        return;
    }
    if (request.updatePhysics) graph->RebuildTiles(graph->GetTouchingTiles(request.bounds));
    // Tagging follows the rebuild, so the tag goes onto the polygons of the rebuilt tiles.
    if (request.modifyTag) graph->PaintTag(request.bounds, request.shape, request.setTag);
    // Set before the event, so handlers already see the request as applied.
    request.stage = GraphUpdateStage::Applied;
    RequestApplied.Raise(request);
}

// With an unusable graph nothing is built and the count is 0, yet both events are still raised.
// When building throws, the flag is lowered, the exception goes on to the caller and neither event
// is raised.
void NavigationService::Scan() {
    _scanning = true;
    try {
        _tilesBuiltByLastScan = 0;
        if (_graph != nullptr && _graph->Valid()) {
            if (!_bakedMeshPath.empty()) {
                _tilesBuiltByLastScan = LoadBakedMesh();
            } else {
                _graph->RebuildAll();
                // A full build counts the whole grid: 4 by 3 tiles give 12.
                _tilesBuiltByLastScan = _graph->TileCountX() * _graph->TileCountZ();
            }
        }
    } catch (...) {
        _scanning = false;
        throw;
    }
    // Lowered before the events, so a handler asking IsScanning() gets false.
    _scanning = false;
    AnyScanned().Raise(*this);
    GraphsUpdated.Raise();
}

Event<NavigationService&>& NavigationService::AnyScanned() {
    static Event<NavigationService&> scanned;  // outlives every service; handlers unsubscribe themselves
    return scanned;
}

// Returns how many tiles had to be built. With 12 tiles of which 2 differ from the scene, it logs
// the 2 and returns 2; when the bytes are missing or do not fit, it returns 12.
int NavigationService::LoadBakedMesh() {
    const int tiles = _graph->TileCountX() * _graph->TileCountZ();
    const std::string prefix = "[NavigationService] The baked navigation mesh '" + _bakedMeshPath + "' ";
    // Holds for null bytes; a failed read below replaces it with its own reason.
    std::string failure = "is missing";
    if (_bakedMesh != nullptr) {
        try {
            ByteReader in(*_bakedMesh);
            // The || runs left to right, so the three reads take magic, version and kind in the
            // order they were written. Data shorter than the header throws from Get and ends in
            // the same catch.
            if (in.Get<std::uint32_t>() != Magic || in.Get<std::uint32_t>() != Version ||
                in.Get<std::uint32_t>() != static_cast<std::uint32_t>(DataKind::Baked))
                throw NavigationDataError("it holds no baked mesh of this version");
            const int built = _graph->ReadBaked(in);
            if (built > 0)
                Log::Info(prefix + "has " + std::to_string(built) + " of its " + std::to_string(tiles) +
                              " tiles from other colliders than the scene's; they are built.",
                          this);
            return built;
        } catch (const NavigationDataError& error) {
            // Other exception types are not caught here and pass up through Scan.
            failure = std::string("does not fit: ") + error.what();
        }
    }
    Log::Warning(prefix + failure + "; the whole mesh is built.", this);
    // The whole grid is built, since the read may have broken off part way.
    _graph->RebuildAll();
    return tiles;
}

// Takes effect at the next Scan; the tiles already in the graph stay as they are.
void NavigationService::SetBakedMesh(std::string path, std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    _bakedMeshPath = std::move(path);
    _bakedMesh = std::move(bytes);
}

std::vector<std::uint8_t> NavigationService::SerializeBaked() const {
    ByteWriter out;
    WriteHeader(out, DataKind::Baked);
    _graph->WriteBaked(out);
    return std::move(out.Bytes());
}

}  // namespace Engine
