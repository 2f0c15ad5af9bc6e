#pragma once

#include <memory>

#include "platform/core/Event.h"

namespace Engine {

// A running unload of the assets nothing references any more.
class UnloadUnusedAssetsOperation {
public:
    bool IsDone() const { return _done; }
    // Raised once, on the frame loop, when the unload has finished.
    Event<UnloadUnusedAssetsOperation&> Completed;

    // Ends the operation (the engine does it; tests may too). A second call does nothing.
    void Complete();

private:
    bool _done = false;
};

// The engine's unload of unused assets. Headless, nothing is held in memory
// beyond what the asset catalogue tracks, so an unload only takes its frame:
// it completes at the next frame's task pass.
class UnusedAssets {
public:
    static std::shared_ptr<UnloadUnusedAssetsOperation> UnloadAsync();
    // How many unloads were started since the last Reset (host diagnostics, tests).
    static int StartedCount();
    static void Reset();
};

}  // namespace Engine
