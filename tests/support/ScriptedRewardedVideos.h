#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "sdk/ads/IRewardedVideos.h"
#include "spine/models/ModelBase.h"

namespace Tests {

// A rewarded advert model the test answers: ready while `ready`; a show is
// noted in `shown` and waits in `pending` for the test to call it.
struct ScriptedRewardedVideos : Tundralis::ModelBase, Tundralis::IRewardedVideos {
    bool IsRewardedVideoAvailable(std::string_view) const override { return ready; }
    void ShowRewardedVideo(std::string_view placement, std::function<void(bool)> watched) override {
        shown.emplace_back(placement);
        pending = std::move(watched);
    }
    Engine::Event<const std::string&, bool>& RewardedAdHasBecameAvailable() override { return availability; }
    bool ready = true;
    std::vector<std::string> shown;
    std::function<void(bool)> pending;
    Engine::Event<const std::string&, bool> availability;
};

}  // namespace Tests
