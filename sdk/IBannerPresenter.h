#pragma once

#include "sdk/ReachedTask.h"
#include "spine/scenes/Scene.h"

namespace Tundralis {

// The SDK-facing model's banner: shown once per run when the scene's place in
// the story and the latest reached task reach the remote thresholds.
class IBannerPresenter {
public:
    virtual ~IBannerPresenter() = default;

    // latestReachedTask may be null.
    virtual void TryShowBanner(Scene currentScene, const ReachedTask* latestReachedTask) = 0;
};

}  // namespace Tundralis
