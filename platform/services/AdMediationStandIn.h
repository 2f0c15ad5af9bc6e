#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/IAdMediation.h"

namespace Engine {

// How the stand-in answers; content/settings/AdMediationSettings.json.
struct AdMediationSettings {
    static constexpr const char* kContentFile = "settings/AdMediationSettings.json";

    bool fill = true;           // loads succeed
    double loadSeconds = 1.0;   // real time until a load answers
    double showSeconds = 3.0;   // real time an advert stays on screen

    // A field of the wrong kind throws ContentError naming the file and the
    // field; a missing file gives no fill and one warning.
    static AdMediationSettings Load(const std::filesystem::path& file);
};

// Deterministic mediation SDK: it answers on the frame loop when stepped
// (Step once per frame with the real time since start). Initialised on the
// step after Initialize; a load answers loadSeconds later, loaded (network
// "StandIn", revenue 0.0125) or failed without fill; a show is displayed on
// the next step (the reward granted then for a rewarded advert), paid, and
// hidden showSeconds after it was asked for.
class AdMediationStandIn : public IAdMediation {
public:
    static constexpr const char* kNetworkName = "StandIn";
    static constexpr double kRevenue = 0.0125;

    explicit AdMediationStandIn(AdMediationSettings settings = {});

    AdMediationSettings& Settings() { return _settings; }
    void Step(double realNow);

    void SetUserId(std::string_view userId) override { _userId = userId; }
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void SetVerboseLogging(bool enabled) override { _verbose = enabled; }
    void SetInvokeEventsOnMainThread(bool enabled) override { _mainThread = enabled; }
    bool IsTablet() const override { return _tablet; }
    void SetTablet(bool tablet) { _tablet = tablet; }
    std::vector<MediatedNetwork> AvailableMediatedNetworks() const override;
    void ShowMediationDebugger() override { ++_debuggerShown; }

    void LoadInterstitial(std::string_view adUnit) override;
    bool IsInterstitialReady(std::string_view adUnit) const override;
    void ShowInterstitial(std::string_view adUnit, std::string_view placement, std::string_view customData) override;
    void LoadRewardedAd(std::string_view adUnit) override;
    bool IsRewardedAdReady(std::string_view adUnit) const override;
    void ShowRewardedAd(std::string_view adUnit, std::string_view placement, std::string_view customData) override;

    void LoadAppOpenAd(std::string_view adUnit) override;
    bool IsAppOpenAdReady(std::string_view adUnit) const override;
    void ShowAppOpenAd(std::string_view adUnit, std::string_view placement, std::string_view customData) override;
    void SetLocalExtraParameter(std::string_view adUnit, std::string_view key, std::string_view value) override;

    void CreateBanner(std::string_view adUnit, BannerPosition position) override;
    void SetBannerCustomData(std::string_view adUnit, std::string_view customData) override;
    void SetBannerWidth(std::string_view, float width) override { _bannerWidth = width; }
    void SetBannerBackgroundColor(std::string_view, Color color) override { _bannerColor = color; }
    void ShowBanner(std::string_view adUnit) override;
    void HideBanner(std::string_view adUnit) override;
    void StartBannerAutoRefresh(std::string_view) override { _bannerAutoRefresh = true; }
    void StopBannerAutoRefresh(std::string_view) override { _bannerAutoRefresh = false; }

    // What it was told (tests and the host).
    const std::string& UserId() const { return _userId; }
    bool VerboseLogging() const { return _verbose; }
    int LoadRequests(std::string_view adUnit) const;
    int DebuggerShown() const { return _debuggerShown; }
    // The last value set under the key for the ad unit; "" when none.
    std::string LocalExtraParameter(std::string_view adUnit, std::string_view key) const;
    const std::string& LastShowPlacement() const { return _lastShowPlacement; }
    const std::string& LastCustomData() const { return _lastCustomData; }
    bool BannerCreated() const { return _bannerCreated; }
    BannerPosition BannerPositionCreated() const { return _bannerPosition; }
    bool BannerVisible() const { return _bannerVisible; }
    bool BannerAutoRefresh() const { return _bannerAutoRefresh; }
    float BannerWidth() const { return _bannerWidth; }
    Color BannerBackground() const { return _bannerColor; }

private:
    enum class Format { Interstitial, Rewarded, AppOpen };
    struct Unit {
        Format format = Format::Interstitial;
        bool loading = false;
        bool ready = false;
        double loadAnswerAt = 0.0;
        bool showing = false;
        bool displayedSent = false;
        double showStartedAt = -1.0;  // -1: stamped on the next step
        std::string placement;
        int loadRequests = 0;
    };

    Unit& UnitFor(std::string_view adUnit, Format format);
    AdInfo InfoFor(const std::string& adUnit, const Unit& unit) const;
    void Load(std::string_view adUnit, Format format);
    void Show(std::string_view adUnit, Format format, std::string_view placement, std::string_view customData);
    void StepUnit(const std::string& adUnit, Unit& unit, double realNow);

    AdMediationSettings _settings;
    double _now = 0.0;
    bool _initializeAsked = false;
    bool _initialized = false;
    bool _verbose = true;
    bool _mainThread = false;
    bool _tablet = false;
    int _debuggerShown = 0;
    std::string _userId;
    std::map<std::string, Unit, std::less<>> _units;
    std::string _lastShowPlacement;
    std::string _lastCustomData;
    bool _bannerCreated = false;
    std::string _bannerUnit;
    BannerPosition _bannerPosition = BannerPosition::BottomCenter;
    bool _bannerVisible = false;
    bool _bannerAutoRefresh = true;
    float _bannerWidth = 0.0f;
    Color _bannerColor{};
    bool _bannerPaid = false;
    std::map<std::string, std::string, std::less<>> _extraParameters;  // "unit\nkey" -> value
};

}  // namespace Engine
