/*
 * Passes the game's calls on to the SDK manager, the advert layer and the platform services,
 * keeping no state of its own beyond one constant info record. Advert calls look the layer up
 * afresh each time, so they can be made before one is registered. The no-ads flag lives in the
 * manager and in the player preferences; it blocks interstitials here but not rewarded adverts.
 * Reports that have to wait for start-up go through SendEventAfterInit or RunAfterInit, the others
 * go straight to the manager.
 */
#include "sdk/core/Pellumo.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/PellumoJava.h"
#include "sdk/core/GdprPopup.h"
#include "sdk/core/IPellumoAdsLayer.h"
#include "sdk/core/PellumoDebug.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoPlatformManager.h"
#include "sdk/core/PellumoRemoteConfig.h"
#include "sdk/core/PellumoServerManager.h"

namespace Pellumo {

using PellumoSpace::IPellumoAdsLayer;
using PellumoSpace::PellumoManager;
using PellumoSpace::PellumoRemoteConfig;

namespace {
// Read at each call, so a configuration applied later takes effect at once. In this facade it
// gates just the two SendEvent overloads; level, currency, progression and promo events go out
// regardless.
bool CustomEventsDisabled() { return PellumoRemoteConfig::gameInternalSettings.events_disable_custom; }
// Null while no advert layer is registered, which is why the callers below test it before use.
IPellumoAdsLayer* Ads() { return PellumoManager::AdsLayer(); }
}  // namespace

bool Pellumo::initialized() { return PellumoManager::initialized; }
// Refers to the manager's own string, so a later change shows through the reference; copy it to
// keep a value.
const std::string& Pellumo::appVersion() { return PellumoManager::appVersion; }
Brask::RemoteGameConfig* Pellumo::remoteConfig() { return PellumoManager::remoteConfig; }
bool Pellumo::debug() { return PellumoRemoteConfig::debug; }
bool Pellumo::noAds() { return PellumoManager::noAds; }
bool Pellumo::isInterstitialShowing() { return Ads() != nullptr && Ads()->isInterstitialShowing(); }
bool Pellumo::isRewardedShowing() { return Ads() != nullptr && Ads()->isRewardedShowing(); }
const std::string& Pellumo::NimbrelSchema() { return PellumoManager::NimbrelSchema; }
const std::string& Pellumo::NimbrelHost() { return PellumoManager::NimbrelHost; }
const std::string& Pellumo::NimbrelPort() { return PellumoManager::NimbrelPort; }
const std::string& Pellumo::NimbrelKey() { return PellumoManager::NimbrelKey; }
const PellumoSpace::PellumoCrossPromoConfig& Pellumo::crossPromoConfig() { return PellumoManager::crossPromoConfig(); }

const PellumoInfo& Pellumo::info() {
    // Built on the first call, with initialisation that the language makes thread-safe, then
    // shared, so the reference stays valid.
    static const PellumoInfo value;
    return value;
}

void Pellumo::Init(std::string_view gameId, Brask::RemoteGameConfig& remoteGameConfig) {
    // Both values are stored before the manager's Init runs, so start-up can read them. The
    // configuration is kept as a pointer, so the caller's object has to outlive the SDK's use of
    // it.
    PellumoManager::gameId = std::string(gameId);
    PellumoManager::remoteConfig = &remoteGameConfig;
    PellumoManager::Init();
}

void Pellumo::SetServerUrl(std::string url) { PellumoManager::SetServerUrlOverride(std::move(url)); }

void Pellumo::SendEvent(std::string_view eventName, std::string_view context) {
    // A disabled event is dropped here, not queued for later.
    if (CustomEventsDisabled()) return;
    PellumoManager::SendEvent(eventName, context);
}

void Pellumo::SendEvent(std::string_view eventName, int level, int stage, std::string_view context) {
    if (CustomEventsDisabled()) return;
    PellumoManager::SendEvent(eventName, level, stage, context);
}

void Pellumo::SendEventPromoShow(std::string_view promoTargetAppName, std::string_view placement) {
    PellumoManager::PromoEvent("promo_show", promoTargetAppName, placement);
}

void Pellumo::SendEventPromoClick(std::string_view promoTargetAppName, std::string_view placement) {
    PellumoManager::PromoEvent("promo_click", promoTargetAppName, placement);
}

void Pellumo::LevelStart(int level, std::string_view context) { PellumoManager::LevelStart(level, context); }
void Pellumo::LevelComplete(int level, std::string_view context) { PellumoManager::LevelComplete(level, context); }
void Pellumo::LevelFail(int level, std::string_view context) { PellumoManager::LevelFail(level, context); }
void Pellumo::StageStart(int level, int stage, std::string_view context) {
    PellumoManager::StageStart(level, stage, context);
}
void Pellumo::StageComplete(int level, int stage, std::string_view context) {
    PellumoManager::StageComplete(level, stage, context);
}
void Pellumo::StageFail(int level, int stage, std::string_view context) {
    PellumoManager::StageFail(level, stage, context);
}

// The event name carries the direction of the four currency events; amount and total pass through
// as given, with no change of sign.
void Pellumo::SoftIncome(std::int64_t amount, std::int64_t total, std::string_view place) {
    PellumoManager::CurrencyEvent("soft_income", amount, total, place);
}
void Pellumo::SoftOutcome(std::int64_t amount, std::int64_t total, std::string_view place) {
    PellumoManager::CurrencyEvent("soft_outcome", amount, total, place);
}
void Pellumo::HardIncome(std::int64_t amount, std::int64_t total, std::string_view place) {
    PellumoManager::CurrencyEvent("hard_income", amount, total, place);
}
void Pellumo::HardOutcome(std::int64_t amount, std::int64_t total, std::string_view place) {
    PellumoManager::CurrencyEvent("hard_outcome", amount, total, place);
}

void Pellumo::ProgressionStart(std::string_view world, std::string_view stage, int seq) {
    // No duration is passed for a start or a failure; nullopt keeps that distinct from a completed
    // stage that took 0.
    PellumoManager::ProgressionEvent("progression_start", world, stage, seq, std::nullopt);
}
void Pellumo::ProgressionCompleted(std::string_view world, std::string_view stage, int seq, std::int64_t duration) {
    PellumoManager::ProgressionEvent("progression_completed", world, stage, seq, duration);
}
void Pellumo::ProgressionFailed(std::string_view world, std::string_view stage, int seq) {
    PellumoManager::ProgressionEvent("progression_failed", world, stage, seq, std::nullopt);
}

void Pellumo::NoAds() {
    // The flag is set first, so interstitials are refused from here on even when no advert layer
    // is registered; the saved preference carries the choice beyond this run.
    PellumoManager::noAds = true;
    Engine::PlayerPrefs::SetInt("pellumo_noads", 1);
    Engine::PlayerPrefs::Save();
    if (Ads() != nullptr) Ads()->HideBanner();
    PellumoManager::SendEventAfterInit("enable_noads", "");
}

void Pellumo::DisableNoAds() {
    PellumoManager::noAds = false;
    Engine::PlayerPrefs::SetInt("pellumo_noads", 0);
    Engine::PlayerPrefs::Save();
    // The layer expects this call after the flag is cleared, so it has to stay below the
    // assignment to noAds.
    if (Ads() != nullptr) Ads()->SetupInterstitialsAndBanner();
    PellumoManager::SendEventAfterInit("disable_noads", "");
}

void Pellumo::SendIAP(const PellumoPurchase& purchase) { SendIAP(purchase, ""); }

// The purchase is turned into text at once, and the placement is copied into the routine, because
// the caller's string_view may no longer be valid when the routine runs after start-up.
void Pellumo::SendIAP(const PellumoPurchase& purchase, std::string_view placement) {
    nlohmann::ordered_json context;
    context["product_id"] = purchase.productId;
    context["transaction_id"] = purchase.transactionId;
    context["price"] = purchase.price;
    context["currency"] = purchase.currency;
    // Invalid UTF-8 in a purchase field is replaced instead of throwing, so such text cannot break
    // the promise that this class never throws to its caller.
    const std::string text = context.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // Reported as a routine: it waits for ready like the other after-init sends.
    PellumoManager::RunAfterInit(
        [text, where = std::string(placement)] { PellumoManager::SendIAPEvent("iap", where, text, true); });
}

void Pellumo::ShowBanner() {
    // Sent even when no layer is registered, so the event records the request for a banner, not a
    // banner on screen.
    PellumoManager::SendEventAfterInit("banner_start", "");
    if (Ads() != nullptr) Ads()->ShowBanner();
}

void Pellumo::HideBanner() {
    if (Ads() != nullptr) Ads()->HideBanner();
}
void Pellumo::StopBannerAutoRefresh() {
    if (Ads() != nullptr) Ads()->StopBannerAutoRefresh();
}
void Pellumo::StartBannerAutoRefresh() {
    if (Ads() != nullptr) Ads()->StartBannerAutoRefresh();
}

bool Pellumo::ShowInterstitial(std::string_view placement, bool showAlways) {
    // The no-ads flag is tested before showAlways reaches the layer, so showAlways cannot override
    // it.
    if (PellumoManager::noAds || Ads() == nullptr) return false;
    return Ads()->ShowInterstitial(placement, nullptr, showAlways);
}

bool Pellumo::ShowInterstitial(std::string_view placement, std::function<void()> onClose, bool showAlways) {
    if (PellumoManager::noAds || Ads() == nullptr) {
        // A refused advert still runs onClose, synchronously and before false is returned, so a
        // game that resumes from the callback is not left waiting. A caller that also resumes on
        // false would resume twice.
        if (onClose) onClose();
        return false;
    }
    return Ads()->ShowInterstitial(placement, std::move(onClose), showAlways);
}

bool Pellumo::InterstitialAvailable(std::string_view placement) {
    // Applies the same two conditions as ShowInterstitial before asking the layer, so the answer
    // is false whenever a show would be refused here.
    return !PellumoManager::noAds && Ads() != nullptr && Ads()->InterstitialAvailable(placement);
}

void Pellumo::ResetInterstitialTimer() {
    if (Ads() != nullptr) Ads()->ResetInterstitialTimer();
}

bool Pellumo::RewardedAvailable(std::string_view placement) {
    // The no-ads flag is left out on purpose of the result: rewarded adverts can still be
    // available after NoAds().
    return Ads() != nullptr && Ads()->RewardedAvailable(placement);
}

void Pellumo::RewardedButtonActive(std::string_view placement) {
    const bool available = RewardedAvailable(placement);
    // Reports what the button could offer: "rew_pre" when an advert is available, "rew_nofill"
    // when not, which includes having no layer.
    PellumoManager::SendAdEvent(available ? "rew_pre" : "rew_nofill", placement, placement, true);
}

void Pellumo::ShowRewarded(std::string_view placement, std::function<void(bool)> onRewarded) {
    // The callback is moved in this branch alone, so it is still intact in the other one, where it
    // is told false at once and the game can go on without a reward.
    if (Ads() != nullptr) Ads()->ShowRewarded(placement, std::move(onRewarded));
    else if (onRewarded) onRewarded(false);
}

std::int64_t Pellumo::GetServerTime() { return PellumoSpace::PellumoServerManager::GetServerTime(); }

void Pellumo::GetServerTimeAsync(std::function<void(std::int64_t)> onComplete) {
    PellumoSpace::PellumoServerManager::GetServerTimeAsync(std::move(onComplete));
}

void Pellumo::ShowRatePopup() {
    // The remote configuration chooses between the native popup and the store page, so the path
    // can change without a new build.
    if (PellumoRemoteConfig::gameInternalSettings.native_rate_us) {
        Engine::PellumoJava::showRatePopup();
        return;
    }
    // The engine stand-in has no URL opener; the store page address is logged instead.
    Engine::Log::Info("[Pellumo] Store page: market://details?id=" + Engine::DeviceInfo::ApplicationIdentifier());
}

void Pellumo::ShowGDPRPopup() { GdprPopup::ShowPopup(); }
void Pellumo::LogGameLoadTime() { PellumoManager::LogGameLoadTime(); }

void Pellumo::CrashReportCustomKey(std::string_view key, std::string_view value) {
    PellumoSpace::PellumoPlatformManager::CrashReportCustomKey(key, value);
}

void Pellumo::LogException(std::string_view exception, std::string_view stackTrace) {
    // The fixed type "exception" sends errors reported by the game through the same callback as an
    // exception.
    PellumoSpace::PellumoDebug::LogCallback(exception, stackTrace, "exception");
}

}  // namespace Pellumo
