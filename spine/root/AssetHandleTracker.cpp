#include "spine/root/AssetHandleTracker.h"

namespace Tundralis {

const Engine::AssetHandle& AssetHandleTracker::Track(const Engine::AssetHandle& handle) {
    _handles.push_back(handle);
    return handle;
}

void AssetHandleTracker::ReleaseAllTracked() {
    // Moved out first: a release may track new handles, which wait for the next release.
    std::vector<Engine::AssetHandle> handles;
    handles.swap(_handles);
    for (auto it = handles.rbegin(); it != handles.rend(); ++it)
        if (it->IsValid()) it->Release();
}

}  // namespace Tundralis
