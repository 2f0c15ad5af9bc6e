#pragma once

#include <vector>

#include "platform/assets/AssetHandle.h"

namespace Tundralis {

// Handles of assets loaded on demand, released together when the game reloads.
class AssetHandleTracker {
public:
    // Appends the handle and gives it back unchanged.
    const Engine::AssetHandle& Track(const Engine::AssetHandle& handle);
    // Releases every tracked handle still valid, last tracked first, then
    // forgets them all.
    void ReleaseAllTracked();

    size_t TrackedCount() const { return _handles.size(); }

private:
    std::vector<Engine::AssetHandle> _handles;
};

}  // namespace Tundralis
