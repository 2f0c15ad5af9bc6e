// Navigation graph bytes (settings or whole graphs, and a scene's baked mesh):
// anything is refused or read, Detour never sees an unchecked index, a graph
// that was read writes bytes that read back to the same bytes and answers
// path queries, and a refused baked mesh leaves the graph as it was.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "fuzz/support/FuzzSupport.h"
#include "platform/navigation/NavigationData.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"

namespace {

// The bytes as a baked mesh, into a graph of the settings they name (no
// physics world: a tile whose digest differs is built empty).
void ReadAsBaked(std::span<const std::uint8_t> bytes) {
    std::unique_ptr<Engine::RecastGraph> graph;
    try {
        Engine::ByteReader header(bytes);
        if (header.Get<std::uint32_t>() != Engine::NavigationService::Magic) return;
        header.Get<std::uint32_t>();
        header.Get<std::uint32_t>();
        graph = std::make_unique<Engine::RecastGraph>(Engine::RecastGraph::ReadSettings(header));
    } catch (const Engine::NavigationDataError&) {
        return;
    }
    if (!graph->Valid()) return;
    Engine::ByteReader in(bytes.subspan(12));
    try {
        graph->ReadBaked(in);
    } catch (const Engine::NavigationDataError&) {
        Fuzz::Check(graph->BuiltTileCount() == 0, "a refused baked mesh changed the graph");
        return;
    }
    std::vector<glm::vec3> corners;
    const glm::vec3 centre = graph->ForcedBoundsCenter();
    graph->FindPath(centre - graph->ForcedBoundsSize() * 0.25f, centre + graph->ForcedBoundsSize() * 0.25f, corners);
}

}  // namespace

FUZZ_TARGET(data, size) {
    ReadAsBaked(std::span<const std::uint8_t>(data, size));
    std::unique_ptr<Engine::RecastGraph> graph;
    try {
        graph = Engine::NavigationService::ReadGraph(std::span<const std::uint8_t>(data, size));
    } catch (const Engine::NavigationDataError&) {
        return 0;
    }
    const std::vector<std::uint8_t> written = Engine::NavigationService::WriteGraph(*graph);
    const std::vector<std::uint8_t> again = Engine::NavigationService::WriteGraph(*Engine::NavigationService::ReadGraph(written));
    Fuzz::Check(written == again, "a graph read back writes other bytes");
    std::vector<glm::vec3> corners;
    const glm::vec3 centre = graph->ForcedBoundsCenter();
    graph->FindPath(centre - graph->ForcedBoundsSize() * 0.25f, centre + graph->ForcedBoundsSize() * 0.25f, corners);
    graph->TagAt(centre);
    return 0;
}
