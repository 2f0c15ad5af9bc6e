#pragma once

#include <functional>

#include "spine/scenes/Scene.h"

namespace Tundralis::Gameplay::Tasks {
class Task;
}

namespace Tundralis {

// The SDK-facing model's interstitial at the gameplay placement.
class IInterstitialPresenter {
public:
    virtual ~IInterstitialPresenter() = default;

    // Whether one was scheduled; onEnded runs when it ends. latestReachedTask may be null.
    virtual bool TryShowGameplayInterstitial(Scene currentScene, const Gameplay::Tasks::Task* latestReachedTask,
                                             std::function<void()> onEnded) = 0;
};

}  // namespace Tundralis
