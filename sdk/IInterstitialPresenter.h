#pragma once

#include <functional>

#include "sdk/ReachedTask.h"
#include "spine/scenes/Scene.h"

namespace Tundralis {

// The SDK-facing model's interstitial at the gameplay placement.
class IInterstitialPresenter {
public:
    virtual ~IInterstitialPresenter() = default;

    // Whether one was scheduled; onEnded runs when it ends. latestReachedTask may be null.
    virtual bool TryShowGameplayInterstitial(Scene currentScene, const ReachedTask* latestReachedTask,
                                             std::function<void()> onEnded) = 0;
};

}  // namespace Tundralis
