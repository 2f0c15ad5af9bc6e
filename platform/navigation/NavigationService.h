#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/navigation/NavGraphTypes.h"
#include "platform/navigation/RecastGraph.h"

namespace Engine {

// The scene's path-finding service: it owns the navigation graph (one tiled
// Recast graph), takes graph update requests and applies them in the order
// they came, at once (FlushGraphUpdates) or at its next Update (every
// request still queued then is applied there). One instance is active at a time: the last enabled.
// A scene's service may name a baked mesh (tools/navmesh_bake writes it):
// its scan then takes the baked tiles whose colliders are the same as when
// they were baked and builds only the others.
class NavigationService : public Component {
public:
    ENGINE_CLASS(NavigationService, Component)
    // Header of the navigation bytes: magic, version, kind.
    static constexpr std::uint32_t Magic = 0x47564E54u;  // "TNVG"
    static constexpr std::uint32_t Version = 1;
    enum class DataKind : std::uint32_t { Settings = 1, FullGraph = 2, Baked = 3 };

    NavigationService();
    ~NavigationService() override;

    static NavigationService* Active();
    // The active service's graph, or null when no service is up.
    static RecastGraph* ActiveGraph();

    // The first tiled graph; null without one.
    RecastGraph* FirstTiledGraph() const;
    RecastGraph* Graph() const { return _graph.get(); }
    // A new empty graph of these settings in place of the current one.
    void SetGraphSettings(const RecastGraphSettings& settings);

    // Graph settings only (restoring them gives the graph with no tiles), or
    // the settings with every built tile.
    std::vector<std::uint8_t> SerializeGraphSettings() const;
    std::vector<std::uint8_t> SerializeGraphs() const;
    // Reads a whole graph into a new one and swaps it in only when every
    // byte checked out; throws NavigationDataError otherwise (the graph in
    // use stays). Queued requests are dropped with the old graph.
    void DeserializeGraphs(std::span<const std::uint8_t> bytes);
    // The graph the bytes hold (throws NavigationDataError), and a graph's bytes.
    static std::unique_ptr<RecastGraph> ReadGraph(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> WriteGraph(const RecastGraph& graph);

    void UpdateGraphs(const GraphUpdatePtr& request);
    // Applies every queued request now.
    void FlushGraphUpdates();
    // The queued requests are applied at the next Update (as they are anyway).
    void QueueGraphUpdates() {}
    bool IsAnyWorkItemInProgress() const { return !_queue.empty(); }
    bool IsScanning() const { return _scanning; }
    // Every tile of the graph: from the baked mesh when one is named (tiles
    // whose inputs changed, or all of them when the file is missing or does
    // not read, are built, with a log line), else built.
    void Scan();
    // The baked mesh's bytes of the graph as it is: its settings, each tile's
    // input digest and the tiles.
    std::vector<std::uint8_t> SerializeBaked() const;
    // Names a baked mesh and gives its bytes (null as for a missing file), as
    // the `bakedMesh` field does; "" names none.
    void SetBakedMesh(std::string path, std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    // The content file named for the baked mesh ("" for none).
    const std::string& BakedMeshPath() const { return _bakedMeshPath; }
    // How many tiles the last scan built rather than took from the baked mesh.
    int TilesBuiltByLastScan() const { return _tilesBuiltByLastScan; }

    // Raised after Scan and after a graph was swapped in.
    Event<> GraphsUpdated;
    // Raised after any service's Scan, before its GraphsUpdated (a baking tool hears the scene's scan).
    static Event<NavigationService&>& AnyScanned();
    // Raised after each request was applied, in the order they apply.
    Event<const GraphUpdateObject&> RequestApplied;

    void ReadFields(FieldReader& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply(GraphUpdateObject& request);
    // The baked tiles into the graph; the tiles it had to build.
    int LoadBakedMesh();

    RecastGraphSettings _settings;
    bool _scanOnAwake = false;
    std::unique_ptr<RecastGraph> _graph;
    std::vector<GraphUpdatePtr> _queue;
    std::vector<GraphUpdatePtr> _working;
    bool _scanning = false;
    std::string _bakedMeshPath;
    std::shared_ptr<const std::vector<std::uint8_t>> _bakedMesh;
    int _tilesBuiltByLastScan = 0;
};

}  // namespace Engine
