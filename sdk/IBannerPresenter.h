#pragma once

#include "spine/scenes/Scene.h"

namespace Tundralis::Gameplay::Tasks {
class Task;
}

namespace Tundralis {

// The SDK-facing model's banner: shown once per run when the scene's place in
// the story and the latest reached task reach the remote thresholds.
class IBannerPresenter {
public:
    virtual ~IBannerPresenter() = default;

    // latestReachedTask may be null.
    virtual void TryShowBanner(Scene currentScene, const Gameplay::Tasks::Task* latestReachedTask) = 0;
};

}  // namespace Tundralis
