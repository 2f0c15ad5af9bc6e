/*
 * Sums the figures of the active snow controllers and prints them at most once per second of
 * scaled game time.
 */
#include "app/SnowTopic.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "world/snow/DestructibleManyMeshController.h"

namespace Tundralis::Host {

void SnowTopic::Frame() {
    // Small epsilon: 90 fixed deltas of 1/90 may add up to a hair under one second.
    const auto second = static_cast<std::int64_t>(std::floor(static_cast<double>(Engine::Time::ScaledTime()) + 1e-4));
    // Starts from 0, so second 0 prints nothing. A jump from 3 to 7 gives one line.
    if (_secondsPrinted >= second) return;
    _secondsPrinted = second;
    int controllers = 0, tiles = 0, flattened = 0, drawn = 0;
    for (const auto* snow : Gameplay::DestructibleManyMeshController::Live()) {
        if (!snow->GetGameObject()->IsActiveInHierarchy()) continue;
        ++controllers;
        tiles += snow->TileCount();
        flattened += snow->FlattenedTileCount();
        drawn += snow->DrawnBatches();
    }
    // No active controller means no line, and that second is not tried again.
    if (controllers == 0) return;
    Print(std::to_string(tiles) + " tiles, " + std::to_string(flattened) + " flattened, " + std::to_string(drawn) +
          " batches drawn");
}

}  // namespace Tundralis::Host
