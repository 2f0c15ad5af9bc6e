#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "sdk/core/PellumoInfo.h"
#include "sdk/core/PellumoPurchase.h"

namespace Brask {
class RemoteGameConfig;
}

namespace Pellumo {

namespace PellumoSpace {
struct PellumoCrossPromoConfig;
}

// The publishing SDK's one entry point. Every operation runs on the frame
// loop and never throws to its caller. The game waits for initialized()
// (consent, advertising id, remote configuration applied to remoteConfig(),
// native part and advert layer started); it never goes back to false.
class Pellumo {
public:
    static bool initialized();
    static const std::string& appVersion();
    // The object given to Init, filled in place; null before Init.
    static Brask::RemoteGameConfig* remoteConfig();
    static bool debug();
    static bool noAds();
    static bool isInterstitialShowing();
    static bool isRewardedShowing();
    static const std::string& NimbrelSchema();
    static const std::string& NimbrelHost();
    static const std::string& NimbrelPort();
    static const std::string& NimbrelKey();
    static const PellumoSpace::PellumoCrossPromoConfig& crossPromoConfig();
    static const PellumoInfo& info();

    // Stores both (also on a repeated call); only the first call starts the SDK.
    static void Init(std::string_view gameId, Brask::RemoteGameConfig& remoteGameConfig);
    // The host's --sdk-server address, over the settings asset's.
    static void SetServerUrl(std::string url);

    static void SendEvent(std::string_view eventName, std::string_view context);
    static void SendEvent(std::string_view eventName, int level, int stage, std::string_view context);
    static void SendEventPromoShow(std::string_view promoTargetAppName, std::string_view placement);
    static void SendEventPromoClick(std::string_view promoTargetAppName, std::string_view placement);

    static void LevelStart(int level, std::string_view context);
    static void LevelComplete(int level, std::string_view context);
    static void LevelFail(int level, std::string_view context);
    static void StageStart(int level, int stage, std::string_view context);
    static void StageComplete(int level, int stage, std::string_view context);
    static void StageFail(int level, int stage, std::string_view context);

    static void SoftIncome(std::int64_t amount, std::int64_t total, std::string_view place);
    static void SoftOutcome(std::int64_t amount, std::int64_t total, std::string_view place);
    static void HardIncome(std::int64_t amount, std::int64_t total, std::string_view place);
    static void HardOutcome(std::int64_t amount, std::int64_t total, std::string_view place);

    static void ProgressionStart(std::string_view world, std::string_view stage, int seq);
    static void ProgressionCompleted(std::string_view world, std::string_view stage, int seq, std::int64_t duration);
    static void ProgressionFailed(std::string_view world, std::string_view stage, int seq);

    static void NoAds();
    static void DisableNoAds();
    static void SendIAP(const PellumoPurchase& purchase);
    static void SendIAP(const PellumoPurchase& purchase, std::string_view placement);

    static void ShowBanner();
    static void HideBanner();
    static void StopBannerAutoRefresh();
    static void StartBannerAutoRefresh();
    static bool ShowInterstitial(std::string_view placement, bool showAlways);
    static bool ShowInterstitial(std::string_view placement, std::function<void()> onClose, bool showAlways);
    static bool InterstitialAvailable(std::string_view placement);
    static void ResetInterstitialTimer();
    static bool RewardedAvailable(std::string_view placement);
    static void RewardedButtonActive(std::string_view placement);
    static void ShowRewarded(std::string_view placement, std::function<void(bool)> onRewarded);

    // Unix seconds from the SDK back end, -1 when it did not answer.
    static std::int64_t GetServerTime();
    static void GetServerTimeAsync(std::function<void(std::int64_t)> onComplete);

    static void ShowRatePopup();
    static void ShowGDPRPopup();
    static void LogGameLoadTime();
    static void CrashReportCustomKey(std::string_view key, std::string_view value);
    static void LogException(std::string_view exception, std::string_view stackTrace);
};

}  // namespace Pellumo
