#include "app/SnowTopic.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "world/snow/DestructibleManyMeshController.h"

namespace Tundralis::Host {

void SnowTopic::Frame() {
    // Small epsilon: 90 fixed deltas of 1/90 may add up to a hair under one second.
    const auto second = static_cast<std::int64_t>(std::floor(static_cast<double>(Engine::Time::ScaledTime()) + 1e-4));
    if (_secondsPrinted >= second) return;
    _secondsPrinted = second;
    const std::vector<Gameplay::DestructibleManyMeshController*> controllers =
        Engine::Runtime::Current().FindObjectsOfType<Gameplay::DestructibleManyMeshController>();
    if (controllers.empty()) return;
    int tiles = 0, flattened = 0, drawn = 0;
    for (const auto* snow : controllers) {
        tiles += snow->TileCount();
        flattened += snow->FlattenedTileCount();
        drawn += snow->DrawnBatches();
    }
    Print(std::to_string(tiles) + " tiles, " + std::to_string(flattened) + " flattened, " + std::to_string(drawn) +
          " batches drawn");
}

}  // namespace Tundralis::Host
