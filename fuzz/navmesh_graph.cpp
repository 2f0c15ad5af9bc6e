// Navigation graph bytes (settings or whole graphs): anything is refused or
// read, Detour never sees an unchecked index, and a graph that was read
// writes bytes that read back to the same bytes and answers path queries.
#include <vector>

#include "fuzz/support/FuzzSupport.h"
#include "platform/navigation/NavigationData.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"

FUZZ_TARGET(data, size) {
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
