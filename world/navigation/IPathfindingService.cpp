/*
 * Answers path queries from the graph of whichever navigation service is active at the moment of
 * the call. Nothing is cached between calls, so the shared instance follows a change of scene.
 */
#include "world/navigation/IPathfindingService.h"

#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"

namespace Tundralis::Gameplay {

namespace {

// The active navigation service's graph; stateless, so one instance serves every scene.
class RecastPathfindingService final : public IPathfindingService {
public:
    NearestNode GetNearest(const glm::vec3& point, bool walkableOnly) const override {
        // Without a graph the defaults stand: not found, not walkable, position zero.
        NearestNode node;
        if (const Engine::RecastGraph* graph = Graph())
            node.found = graph->GetNearest(point, walkableOnly, node.position, &node.walkable);
        return node;
    }
    bool IsPathPossible(const glm::vec3& from, const glm::vec3& to) const override {
        const Engine::RecastGraph* graph = Graph();
        return graph != nullptr && graph->IsPathPossible(from, to);
    }
    GraphStamp Stamp() const override {
        const Engine::RecastGraph* graph = Graph();
        return graph != nullptr ? GraphStamp{graph->Serial(), graph->Version()} : GraphStamp{};
    }
    bool IsUpdatingGraphs() const override {
        const Engine::NavigationService* service = Engine::NavigationService::Active();
        // A missing service counts as updating, so false means that a service exists and is idle.
        return service == nullptr || service->IsScanning() || service->IsAnyWorkItemInProgress();
    }
    static const Engine::RecastGraph* Graph() {
        Engine::NavigationService* service = Engine::NavigationService::Active();
        return service != nullptr ? service->Graph() : nullptr;
    }
};

}  // namespace

// Gives null until the active service has a graph. A pointer kept longer stays valid, as the
// instance is static, but its queries then give the defaults.
IPathfindingService* IPathfindingService::Active() {
    static RecastPathfindingService service;
    Engine::NavigationService* active = Engine::NavigationService::Active();
    return active != nullptr && active->Graph() != nullptr ? &service : nullptr;
}

}  // namespace Tundralis::Gameplay
