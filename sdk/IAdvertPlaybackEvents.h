#pragma once

#include "platform/core/Event.h"

namespace Pellumo {

// The advert playback events of the SDK's advert model: raised right before
// an interstitial or rewarded advert shows and right after it closes.
class IAdvertPlaybackEvents {
public:
    virtual ~IAdvertPlaybackEvents() = default;
    virtual Engine::Event<>& BeforeInterstitial() = 0;
    virtual Engine::Event<>& AfterInterstitial() = 0;
    virtual Engine::Event<>& BeforeRewarded() = 0;
    virtual Engine::Event<>& AfterRewarded() = 0;
};

}  // namespace Pellumo
