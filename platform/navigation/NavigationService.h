#pragma once

#include <cstdint>
#include <memory>
#include <span>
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
class NavigationService : public Component {
public:
    ENGINE_CLASS(NavigationService, Component)
    // Header of the navigation bytes: magic, version, kind.
    static constexpr std::uint32_t Magic = 0x47564E54u;  // "TNVG"
    static constexpr std::uint32_t Version = 1;
    enum class DataKind : std::uint32_t { Settings = 1, FullGraph = 2 };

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
    // Builds every tile of the graph.
    void Scan();

    // Raised after Scan and after a graph was swapped in.
    Event<> GraphsUpdated;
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

    RecastGraphSettings _settings;
    bool _scanOnAwake = false;
    std::unique_ptr<RecastGraph> _graph;
    std::vector<GraphUpdatePtr> _queue;
    std::vector<GraphUpdatePtr> _working;
    bool _scanning = false;
};

}  // namespace Engine
