#pragma once

#include "platform/core/GameObject.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"
#include "tests/support/TestHost.h"

namespace Tests {

// The navigation over the colliders already in the scene: a 64 x 8 x 64
// graph of half-metre cells, scanned after one frame.
inline Engine::NavigationService* ScannedNavigation(TestHost& host) {
    auto* service = Engine::GameObject::Create("Navigation")->AddComponent<Engine::NavigationService>();
    Engine::RecastGraphSettings graph;
    graph.forcedBoundsSize = {64, 8, 64};
    graph.cellSize = 0.5f;
    service->SetGraphSettings(graph);
    host.StepFrames(1);
    service->Scan();
    return service;
}

}  // namespace Tests
