#pragma once

#include <functional>
#include <string>

#include "platform/services/IAdPrebidding.h"

namespace Engine {
class IAdMediation;
}

namespace Pellumo::PellumoSpace {

// Asks the pre-bidding service for a bid before each interstitial, rewarded
// and banner load and hands the bid (or its error) to the mediation through
// the ad unit's local extra parameter. A failed bid never blocks the advert:
// the load or the banner creation follows a failure as it follows a success,
// and a bid unanswered after kBidTimeoutSeconds of real time counts as failed.
// Owned and stepped by the advert layer.
class PellumoPrebidding {
public:
    static constexpr double kBidTimeoutSeconds = 5.0;
    static constexpr const char* kBidResponseKey = "prebid_bid_response";
    static constexpr const char* kBidErrorKey = "prebid_bid_error";
    static constexpr const char* kAdNetwork = "mediation";

    // Without a service nothing is ever initialised and loads go straight on.
    PellumoPrebidding(Engine::IAdMediation& mediation, Engine::IAdPrebidding* service);
    ~PellumoPrebidding();
    PellumoPrebidding(const PellumoPrebidding&) = delete;
    PellumoPrebidding& operator=(const PellumoPrebidding&) = delete;

    // Once: from the next Tick on, waits for the remote configuration, then starts the service.
    void Init();
    void Tick();
    bool initialized() const { return _initialized; }

    void RequestInterstitial(const std::string& adUnit);
    void RequestRewarded(const std::string& adUnit);
    void RequestBanner(const std::string& adUnit, std::function<void()> createBanner);

private:
    enum class Slot { Interstitial = 0, Rewarded = 1, Banner = 2 };
    struct Pending {
        bool active = false;
        Engine::IAdPrebidding::RequestId id = 0;
        int generation = 0;
        std::string adUnit;
        std::function<void()> proceed;  // the load or the banner creation
        double deadline = 0.0;
    };

    void StartService();
    void Bid(Slot slot, const std::string& slotId, Engine::PrebidRequest request, const std::string& adUnit,
             std::function<void()> proceed);
    void Answer(Slot slot, int generation, const std::string* response, const Engine::PrebidError* error);
    Pending& PendingOf(Slot slot) { return _pending[static_cast<int>(slot)]; }

    Engine::IAdMediation& _mediation;
    Engine::IAdPrebidding* _service;
    bool _initRequested = false;
    bool _initialized = false;
    Pending _pending[3];
    int _generation = 0;
};

}  // namespace Pellumo::PellumoSpace
