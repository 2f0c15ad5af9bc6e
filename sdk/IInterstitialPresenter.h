#pragma once

#include "platform/core/Event.h"
#include "sdk/ReachedTask.h"
#include "spine/scenes/Scene.h"

namespace Tundralis {

// The SDK-facing model's interstitial at the gameplay placement.
class IInterstitialPresenter {
public:
    virtual ~IInterstitialPresenter() = default;

    // Whether one was scheduled; onEnded's listeners present when it is
    // scheduled run when it ends (an attempt refused copies nothing).
    // latestReachedTask may be null.
    virtual bool TryShowGameplayInterstitial(Scene currentScene, const ReachedTask* latestReachedTask,
                                             const Engine::Event<>& onEnded) = 0;
};

}  // namespace Tundralis
