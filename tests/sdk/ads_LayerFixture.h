#pragma once

#include <memory>

#include "platform/core/Time.h"
#include "platform/services/AdMediationStandIn.h"
#include "platform/services/AdPrebiddingStandIn.h"
#include "sdk/ads/PellumoAds.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoRemoteConfig.h"
#include "tests/sdk/SdkTestSupport.h"

namespace SdkTests {

// The advert layer over the mediation (and pre-bidding) stand-ins, with the
// configuration and the SDK already in place: what remains is the layer's
// own start-up, stepped in frames of a quarter second.
class AdsLayerTest : public SdkTest {
public:
    static constexpr float kFrame = 0.25f;

protected:
    void SetUp() override {
        SdkTest::SetUp();
        using Pellumo::PellumoSpace::PellumoManager;
        using Pellumo::PellumoSpace::PellumoRemoteConfig;
        PellumoRemoteConfig::initialized = true;
        PellumoRemoteConfig::adsInternalSettings.interstitial_id = "int-unit";
        PellumoRemoteConfig::adsInternalSettings.rewarded_id = "rew-unit";
        PellumoRemoteConfig::adsInternalSettings.banner_id = "ban-unit";
        PellumoManager::initialized = true;
        PellumoManager::deviceId = "device-1";
    }
    void TearDown() override {
        _ads.reset();
        SdkTest::TearDown();
    }
    void Begin(Engine::AdMediationSettings settings = {}, bool withBidder = false) {
        _mediation = std::make_unique<Engine::AdMediationStandIn>(settings);
        _ads = std::make_unique<Pellumo::PellumoSpace::PellumoAds>(
            *_mediation,
            [this] {
                _mediation->Step(Engine::Time::RealtimeSinceStartup());
                _bidder.Step();
            },
            withBidder ? &_bidder : nullptr);
        Pellumo::PellumoSpace::PellumoManager::SetAdsLayer(_ads.get());
        _ads->Start();
    }
    // Runs to an absolute time. The half frame absorbs rounding, so a clock slightly short of the
    // target does not cost an extra frame.
    void RunTo(float unscaled) {
        while (Engine::Time::UnscaledTime() + kFrame / 2 < unscaled) _host->StepFrames(1, kFrame);
    }
    // Rounds to the nearest frame count: 5.5 s gives 22 frames.
    void Run(float seconds) { _host->StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    // Steps until the condition holds; false after `seconds`.
    template <typename F>
    bool RunUntil(F condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (condition()) return true;
            _host->StepFrames(1, kFrame);
        }
        // Looks once more, as the last frame may have met the condition.
        return condition();
    }

    // A plain member, so tests can set its mode before Begin.
    Engine::AdPrebiddingStandIn _bidder;
    std::unique_ptr<Engine::AdMediationStandIn> _mediation;
    std::unique_ptr<Pellumo::PellumoSpace::PellumoAds> _ads;
};

}  // namespace SdkTests
