#pragma once

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "sdk/IAdBannerAutoRefresh.h"
#include "sdk/IAdvertPlaybackEvents.h"
#include "sdk/IBannerPresenter.h"
#include "sdk/ICommunityPageOpener.h"
#include "sdk/IPrivacyConsentPopup.h"
#include "sdk/IInterstitialPresenter.h"
#include "sdk/IInterstitialsSwitch.h"
#include "sdk/ILevelProgressReporter.h"
#include "sdk/IRateUsPresenter.h"
#include "sdk/ReachedTask.h"
#include "sdk/ads/AdPlacement.h"
#include "sdk/ads/IInterstitialCountdown.h"
#include "sdk/ads/IRewardedVideos.h"
#include "sdk/ads/PellumoData.h"
#include "sdk/analytics/IAnalyticsEventSink.h"
#include "sdk/analytics/IGameLoadTimeLogger.h"
#include "spine/migration/IAppVersionProvider.h"
#include "spine/models/IOnApplicationFocusListener.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"
#include "spine/scenes/Scene.h"

namespace Brask::UICore {
class UIModel;
}

namespace Korvane::Ormavel::Injection {
class ISessionService;
}

namespace Tundralis::UI {
class IGameplayWindowSource;
class IInterstitialPanelPresenter;
}

namespace Tundralis {

class IGameplayClock;
class SettingsModel;

// The game's one access point to the publishing SDK: rewarded videos per
// placement with an availability poll, the gameplay interstitial with its
// eligibility rules and countdown, the banner and its auto-refresh, the
// rate-us prompt, the community page, the story and currency events and the
// no-ads state. The poll and the countdown run on the gameplay clock, so a
// paused game freezes both. The 9th persistent model; it lives for the run.
class PellumoModel final : public ModelBase,
                           public IUpdateListener,
                           public IOnApplicationFocusListener,
                           public Brask::IDisposable,
                           public IRewardedVideos,
                           public IInterstitialPresenter,
                           public IInterstitialCountdown,
                           public IBannerPresenter,
                           public IRateUsPresenter,
                           public ICommunityPageOpener,
                           public IPrivacyConsentPopup,
                           public IGameLoadTimeLogger,
                           public IAppVersionProvider,
                           public IAnalyticsEventSink,
                           public Pellumo::ILevelProgressReporter,
                           public Pellumo::IAdBannerAutoRefresh,
                           public Pellumo::IInterstitialsSwitch,
                           public Pellumo::IAdvertPlaybackEvents {
public:
    static constexpr float AvailabilityPollInterval = 1.0f;
    static constexpr const char* DefaultCommunityInvitePrefix = "https://discord.gg/";

    struct Collaborators {
        SettingsModel* settings = nullptr;
        // The UI facade the rate-us window opens on; none: no window.
        Brask::UICore::UIModel* ui = nullptr;
        // The countdown panel; none: the countdown runs without one.
        UI::IInterstitialPanelPresenter* interstitialPanel = nullptr;
        // The HUD's gameplay window; the rate-us prompt waits until it is up. None: no wait.
        UI::IGameplayWindowSource* gameplayWindow = nullptr;
        // None: the gameplay session's program-wide clock.
        const IGameplayClock* clock = nullptr;
        // The community invite address before the remote channel code.
        std::string communityInvitePrefix = DefaultCommunityInvitePrefix;
    };

    explicit PellumoModel(Collaborators collaborators);
    ~PellumoModel() override;

    bool IsLoaded() const override { return ModelBase::IsLoaded(); }
    ModelDataBase& SaveableData() override { return _data; }
    const PellumoData& Data() const { return _data; }

    void Update() override;
    void OnApplicationFocus(bool focus) override;
    // Drops pending callbacks: an answer of the SDK after this reaches nobody.
    void Dispose() override;

    // The back-end session service the social model hands over with each new
    // one; kept for the model's readers, not used by the model itself.
    void SetSessionService(Korvane::Ormavel::Injection::ISessionService* service) { _sessionService = service; }
    Korvane::Ormavel::Injection::ISessionService* SessionService() const { return _sessionService; }

    // ---- rewarded videos ----
    bool IsRewardedVideoAvailable(AdPlacement placement) const;
    bool IsRewardedVideoAvailable(std::string_view placement) const override;
    // The callback runs exactly once: true only when the reward was earned.
    void ShowRewardedVideo(AdPlacement placement, std::function<void(bool)> callback);
    void ShowRewardedVideo(std::string_view placement, std::function<void(bool)> watched) override;
    // (placement name, available) on a change of a placement's polled availability.
    Engine::Event<const std::string&, bool>& RewardedAdHasBecameAvailable() override {
        return _rewardedAdHasBecameAvailable;
    }
    // Asks every placement now and raises the changes.
    void PollRewardedAvailability();

    // ---- interstitial ----
    // True when a countdown was started; the callback runs when the
    // interstitial ends or is dropped (never when false is returned).
    bool TryShowInterstitial(AdPlacement placement, Scene currentScene, const ReachedTask* latestReachedTask,
                             std::function<void()> callback);
    bool TryShowGameplayInterstitial(Scene currentScene, const ReachedTask* latestReachedTask,
                                     const Engine::Event<>& onEnded) override;
    bool IsInterstitialInProgress() const override { return _interstitialPlacement != AdPlacement::None; }
    float TimeLeftBeforeInterstitial() const override;
    float InterstitialDelay() const override;
    bool InterstitialsEnabled() const { return _interstitialsEnabled; }
    void SetInterstitialsEnabled(bool enabled) override { _interstitialsEnabled = enabled; }

    Engine::Event<> OnBeforeInterstitial;
    Engine::Event<> OnAfterInterstitial;
    Engine::Event<> OnBeforeRewarded;
    Engine::Event<> OnAfterRewarded;
    Engine::Event<>& BeforeInterstitial() override { return OnBeforeInterstitial; }
    Engine::Event<>& AfterInterstitial() override { return OnAfterInterstitial; }
    Engine::Event<>& BeforeRewarded() override { return OnBeforeRewarded; }
    Engine::Event<>& AfterRewarded() override { return OnAfterRewarded; }

    // ---- banner ----
    // Asks for the banner at most once per run.
    void TryShowBanner(Scene currentScene, const ReachedTask* latestReachedTask) override;
    void EnableAdBannerAutoRefresh(bool enable) override;
    bool IsBannerShown() const { return _isBannerShown; }

    // ---- rate-us, community, consent ----
    void TryShowRateUs(const ReachedTask* latestReachedTask) override;
    // Marks the app rated (saved with the next write of the group) and opens the SDK's rate popup.
    void ShowRatePopup();
    void ShowDiscordPage() override;
    void ShowGdpr() override;

    // ---- events ----
    // The session has already turned the task into its 1-based level.
    void LevelStart(int level) override;
    void LevelComplete(int level) override;
    void SendEvent(std::string_view eventName, std::string_view context) override;
    void SendSoftIncomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) override;
    void SendSoftOutcomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) override;
    void SendHardIncomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) override;
    void SendHardOutcomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) override;
    void TryLogGameLoadTime() override;

    // ---- versions and no-ads ----
    std::string GetAppVersion() const;
    std::string GetAppVersionInEngineFormat() const override;
    void SetNoAdsPurchased();
    void SetNoAdsNotPurchased();
    // What the UI facade is told: the banner was asked for and no-ads is clear.
    bool IsBannerActive() const;

protected:
    void LoadAssets() override;
    bool AreAssetsLoaded() override;

private:
    Korvane::Ormavel::Injection::ISessionService* _sessionService = nullptr;
    float Now() const;
    // The scene's place in the story sequence; -1 when absent.
    int ScenePosition(Scene scene) const;
    bool IsSceneOutOfSequence(Scene scene) const;
    bool CanScheduleInterstitial(AdPlacement placement, Scene currentScene, const ReachedTask* latestReachedTask) const;
    void ScheduleInterstitial(AdPlacement placement, std::function<void()> callback);
    void StartPendingInterstitial();
    void EndInterstitial();
    void UpdateBannerStatus();
    void ShowRateUsWindow();

    Collaborators _c;
    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    PellumoData _data;
    std::array<bool, AdPlacementCount> _rewardedVideoAdAvailabilityDict{};
    Engine::Event<const std::string&, bool> _rewardedAdHasBecameAvailable;
    AdPlacement _interstitialPlacement = AdPlacement::None;
    float _timeToShowInterstitial = std::numeric_limits<float>::max();
    float _timeToCheckRewardAdAvailability = 0.0f;
    std::function<void()> _interstitialCallback;
    bool _interstitialPanelShown = false;
    bool _isBannerShown = false;
    bool _isBannerAutoRefreshEnabled = true;
    bool _isGameLoadTimeLogged = false;
    bool _interstitialsEnabled = true;
    bool _rateUsPending = false;
    // Read by the SDK's callbacks: they do nothing once the model is gone.
    std::shared_ptr<PellumoModel*> _alive;
};

}  // namespace Tundralis
