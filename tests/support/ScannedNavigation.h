#pragma once

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"
#include "tests/support/TestHost.h"

namespace Tests {

// The navigation over the colliders already in the scene: a graph of
// half-metre cells within `bounds` (64 x 8 x 64 unless given), scanned after one frame.
inline Engine::NavigationService* ScannedNavigation(TestHost& host, glm::vec3 bounds = {64, 8, 64}) {
    auto* service = Engine::GameObject::Create("Navigation")->AddComponent<Engine::NavigationService>();
    Engine::RecastGraphSettings graph;
    graph.forcedBoundsSize = bounds;
    graph.cellSize = 0.5f;
    service->SetGraphSettings(graph);
    host.StepFrames(1);
    service->Scan();
    return service;
}

}  // namespace Tests
