#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace Tundralis {

// Rewarded adverts by placement, as the offers read them (the SDK model implements it).
class IRewardedVideos {
public:
    virtual ~IRewardedVideos() = default;

    virtual bool IsRewardedVideoAvailable(std::string_view placement) const = 0;
    // The callback gets whether the video was watched to its reward.
    virtual void ShowRewardedVideo(std::string_view placement, std::function<void(bool)> watched) = 0;
    // (placement, available) whenever a placement's readiness changes.
    virtual Engine::Event<const std::string&, bool>& RewardedAdHasBecameAvailable() = 0;
};

}  // namespace Tundralis
