/*
 * Runs one bid per advert format ahead of the mediation load and makes sure the load still happens
 * when the bid fails. Init only sets a flag; Tick starts the service once the remote configuration
 * is there and fails the bids that ran past their deadline. The request methods build a bid and
 * pass Bid a continuation, the load or the banner creation, which is kept in the format's Pending
 * slot. Service answers and timeouts meet in Answer, which stores the result on the ad unit and
 * then runs that continuation.
 */
#include "sdk/ads/PellumoPrebidding.h"

#include <utility>

#include "platform/core/Time.h"
#include "platform/services/IAdMediation.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoRemoteConfig.h"

namespace Pellumo::PellumoSpace {

namespace {

double PrebiddingNow() { return Engine::Time::RealtimeSinceStartup(); }
const PellumoAdsInternals& Internals() { return PellumoRemoteConfig::adsInternalSettings; }

// Both tables are indexed by the numeric value of Slot, so their order must stay interstitial,
// rewarded, banner.
constexpr const char* LoadedEvents[] = {"prebid_int_loaded", "prebid_rew_loaded", "prebid_banner_loaded"};
constexpr const char* ErrorEvents[] = {"prebid_int_error", "prebid_rew_error", "prebid_banner_error"};

}  // namespace

PellumoPrebidding::PellumoPrebidding(Engine::IAdMediation& mediation, Engine::IAdPrebidding* service)
    : _mediation(mediation), _service(service) {}

// Open bids are withdrawn because their callbacks hold this object; their continuations are
// dropped without running.
PellumoPrebidding::~PellumoPrebidding() {
    if (_service == nullptr) return;
    for (Pending& pending : _pending)
        if (pending.active) _service->Dispose(pending.id);
}

void PellumoPrebidding::Init() { _initRequested = true; }

void PellumoPrebidding::Tick() {
    // The request waits here, tick after tick, until the remote configuration is ready, because
    // the app id and the slot ids come from it.
    if (_initRequested && !_initialized && PellumoRemoteConfig::initialized) {
        // Cleared before the start is tried: if StartService returns early, for an empty app id or
        // no service, nothing retries until Init is called again.
        _initRequested = false;
        StartService();
    }
    const double now = PrebiddingNow();
    for (int slot = 0; slot < 3; ++slot) {
        Pending& pending = _pending[slot];
        // A bid sent at 100.0 s has its deadline at 105.0 s; a tick at 104.9 skips it and one at
        // exactly 105.0 fails it.
        if (!pending.active || now < pending.deadline) continue;
        // A silent bidder must not leave the format fetching for good.
        const Engine::PrebidError timeout{-1, "Bid timed out", ""};
        Answer(static_cast<Slot>(slot), pending.generation, nullptr, &timeout);
    }
}

void PellumoPrebidding::StartService() {
    const std::string& appId = Internals().prebid_app_id;
    if (appId.empty() || _service == nullptr) return;
    _service->Initialize(appId);
    _service->SetUseGeolocation(true);
    _service->SetCustomMraidPolicy({"1.0", "2.0", "3.0"});
    if (PellumoRemoteConfig::debug) {
        _service->SetLogging(true);
        _service->SetTestMode(true);
    }
    // The event is sent at once when the manager is up, otherwise handed over to go out after its
    // initialisation.
    if (PellumoManager::initialized) PellumoManager::SendEvent("prebid_init", "");
    else PellumoManager::SendEventAfterInit("prebid_init", "");
    // Set last: until then Bid sends requests straight to their continuation, so no bid reaches a
    // service that is still being set up.
    _initialized = true;
}

void PellumoPrebidding::RequestInterstitial(const std::string& adUnit) {
    Engine::PrebidRequest request{Engine::PrebidSlotKind::Interstitial, Internals().prebid_interstital_id, 0, 0,
                                  kAdNetwork};
    // The lambda keeps its own copy of the ad unit, since the answer can come long after the
    // caller's string is gone.
    Bid(Slot::Interstitial, request.slotId, request, adUnit, [this, adUnit] { _mediation.LoadInterstitial(adUnit); });
}

void PellumoPrebidding::RequestRewarded(const std::string& adUnit) {
    Engine::PrebidRequest request{Engine::PrebidSlotKind::Video, Internals().prebid_rewarded_id, 320, 480, kAdNetwork};
    Bid(Slot::Rewarded, request.slotId, request, adUnit, [this, adUnit] { _mediation.LoadRewardedAd(adUnit); });
}

void PellumoPrebidding::RequestBanner(const std::string& adUnit, std::function<void()> createBanner) {
    const bool tablet = _mediation.IsTablet();
    // The tablet has a slot id of its own as well as a size: 728 by 90 there, 320 by 50 elsewhere.
    Engine::PrebidRequest request{Engine::PrebidSlotKind::Banner,
                                  tablet ? Internals().prebid_banner_tablet_id : Internals().prebid_banner_id,
                                  tablet ? 728 : 320, tablet ? 90 : 50, kAdNetwork};
    Bid(Slot::Banner, request.slotId, request, adUnit, std::move(createBanner));
}

void PellumoPrebidding::Bid(Slot slot, const std::string& slotId, Engine::PrebidRequest request,
                            const std::string& adUnit, std::function<void()> proceed) {
    // Without a started service or a configured slot id the advert loads right away, with no bid
    // and no event.
    if (!_initialized || slotId.empty() || _service == nullptr) {
        if (proceed) proceed();
        return;
    }
    Pending& pending = PendingOf(slot);
    // A new request for the same format replaces the open one; the old continuation is overwritten
    // below and never runs.
    if (pending.active) _service->Dispose(pending.id);
    pending.active = true;
    pending.adUnit = adUnit;
    pending.proceed = std::move(proceed);
    pending.deadline = PrebiddingNow() + kBidTimeoutSeconds;
    // Each answer names its bid: a late answer of a replaced or timed-out bid is ignored.
    const int generation = ++_generation;
    pending.generation = generation;
    pending.id = _service->SendBidRequest(
        request,
        [this, slot, generation](const std::string& response) { Answer(slot, generation, &response, nullptr); },
        [this, slot, generation](const Engine::PrebidError& error) { Answer(slot, generation, nullptr, &error); });
}

void PellumoPrebidding::Answer(Slot slot, int generation, const std::string* response,
                               const Engine::PrebidError* error) {
    Pending& pending = PendingOf(slot);
    // Lets one answer through per bid. If bid 7 was replaced by bid 8, a late answer for 7 finds
    // generation 8 and stops here.
    if (!pending.active || pending.generation != generation) return;
    pending.active = false;
    if (_service != nullptr) _service->Dispose(pending.id);
    // The parameter must be on the ad unit before the continuation runs, because the load started
    // there is the one meant to use it.
    if (response != nullptr) _mediation.SetLocalExtraParameter(pending.adUnit, kBidResponseKey, *response);
    else _mediation.SetLocalExtraParameter(pending.adUnit, kBidErrorKey, error->errorObject);
    // The continuation is moved out first, so if it requests the same format again, the one stored
    // by that new request is not wiped.
    if (auto proceed = std::exchange(pending.proceed, nullptr)) proceed();
    const int index = static_cast<int>(slot);
    // An error event carries code and message, so a timeout reads "-1: Bid timed out".
    if (response != nullptr) PellumoManager::SendEvent(LoadedEvents[index], "");
    else PellumoManager::SendEvent(ErrorEvents[index], std::to_string(error->code) + ": " + error->message);
}

}  // namespace Pellumo::PellumoSpace
