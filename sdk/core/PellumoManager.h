#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "sdk/core/PellumoLanguages.h"
#include "sdk/core/PellumoSessionPing.h"
#include "spine/settings/SdkStartup.h"

namespace Brask {
class RemoteGameConfig;
}
namespace Engine {
class HttpClient;
}

namespace Pellumo::PellumoSpace {

class IPellumoAdsLayer;
class PellumoServiceSettings;
struct PellumoCrossPromoConfig;

// The SDK's process-wide state and the component on the persistent object
// "[Pellumo]" that steps the start-up chain, the remote configuration, the
// session ping and the offline tracker once per frame. Everything runs on the
// frame loop; the only worker threads are the HTTP client's.
class PellumoManager : public Engine::Component {
public:
    PellumoManager();
    ~PellumoManager() override;

    // ---- process-wide state (one SDK per process) ----
    static const std::string& pellumoVersion();
    static inline Engine::Ref<PellumoManager> instance;
    // The settings below the SDK read the same flag.
    static inline bool& initialized = Tundralis::SdkStartup::initialized;
    static inline bool initStarted = false;
    static inline std::string trackingPopupStatus;
    static inline std::string consentPopupStatus;
    static inline Brask::RemoteGameConfig* remoteConfig = nullptr;
    static inline int framesCountFPS = 0;
    static inline std::int64_t timePause = 0;
    static inline std::string appVersion;
    static inline std::string buildVersionCode;
    static inline std::string sessionId;
    static inline std::string device;
    static inline std::string deviceId;
    static inline std::string deviceIDFA;
    static inline std::string deviceOS;
    static inline std::string country;
    static inline std::string countryCode;
    static inline std::string liveVersion;
    static inline std::string pellumoSavePath;
    static inline bool _level_started = false;
    static inline std::string source;
    static inline std::string campaign;
    static inline std::string creative;
    static inline std::string tracker;
    static inline std::string externalDeviceId;
    static inline std::string sourceAppId;
    static inline std::string installStore;
    static inline std::string NimbrelSchema;
    static inline std::string NimbrelHost;
    static inline std::string NimbrelPort;
    static inline std::string NimbrelKey;
    static inline float offlineWaitForSeconds = 10.0f;
    static inline std::int64_t firstGameInstallTime = 0;
    static inline std::string firstGameInstallAppVersion;
    static inline bool noAds = false;
    static inline std::string gameId;
    static inline std::string appToken;  // a setting; never logged
    static inline int gameStartCount = 0;
    static inline bool isLoadTimeAlreadySent = false;
    // The service settings in force (Settings/PellumoServiceSettings unless applied by hand).
    static inline double configRequestTimeoutSeconds = 10.0;
    static inline double consentTimeoutSeconds = 15.0;
    static inline double advertisingIdTimeoutSeconds = 5.0;

    static constexpr const char* kObjectName = "[Pellumo]";
    static constexpr const char* kEmptyGuid = "00000000-0000-0000-0000-000000000000";
    static constexpr std::int64_t kRefocusSeconds = 120;

    // ---- start-up ----
    static void Init();
    // Copies the settings asset's values; Init loads the catalogue's when none were applied.
    static void ApplyServiceSettings(const PellumoServiceSettings& settings);
    // The host's --sdk-server: wins over the settings' address ("" clears it).
    static void SetServerUrlOverride(std::string url);
    static const std::string& ServerUrl();
    static void SetAdsLayer(IPellumoAdsLayer* layer);
    static IPellumoAdsLayer* AdsLayer();
    // The manager's HTTP client; null before Init.
    static Engine::HttpClient* Http();

    static std::int64_t CurrentTimestampInSeconds();
    static int eventSeq();
    static const PellumoCrossPromoConfig& crossPromoConfig();

    // ---- event senders ----
    static void SendEvent(std::string_view eventName, std::string_view context);
    static void SendEvent(std::string_view eventName, std::string_view context, bool batchMode);
    static void SendEvent(std::string_view eventName, int level, int stage, std::string_view context);
    static void SendFPSEvent(std::string_view eventName, int level, int stage, std::string_view fps);
    static void SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view context,
                            bool batchMode);
    static void SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view networkName,
                            std::string_view networkPlacementID, double revenue, std::string_view context,
                            bool batchMode);
    static void SendIAPEvent(std::string_view eventName, std::string_view context, bool batchMode);
    static void SendIAPEvent(std::string_view eventName, std::string_view placement, std::string_view context,
                             bool batchMode);
    // Sent once the SDK is ready (tested each frame); errors are swallowed.
    static void SendEventAfterInit(std::string_view eventName, std::string_view context);
    // Runs the action on the frame loop once the SDK is ready; its errors are swallowed.
    static void RunAfterInit(std::function<void()> action);
    static void SendAttribution(std::string source, std::string campaign, std::string creative,
                                std::string trackerToken, std::string externalDeviceId, std::string adGroup);
    // `data` holds the conversion entries ("media_source", "campaign", the status entry).
    static void SendConversionData(std::vector<std::pair<std::string, std::string>> data, std::string text);

    // ---- levels, stages, currencies, progression, cross-promotion ----
    static std::string LevelContext(std::string_view context);
    static void LevelStart(int level, std::string_view context);
    static void LevelComplete(int level, std::string_view context);
    static void LevelFail(int level, std::string_view context);
    static void StageStart(int level, int stage, std::string_view context);
    static void StageComplete(int level, int stage, std::string_view context);
    static void StageFail(int level, int stage, std::string_view context);
    static void CurrencyEvent(std::string_view eventName, std::int64_t amount, std::int64_t total,
                              std::string_view place);
    static void ProgressionEvent(std::string_view eventName, std::string_view world, std::string_view stage, int seq,
                                 std::optional<std::int64_t> duration);
    static void PromoEvent(std::string_view eventName, std::string_view promoTargetAppName,
                           std::string_view placement);

    static void LogGameLoadTime();
    static bool CheckSource();
    static std::string GetLocalizedText(std::string_view key, const std::optional<std::string>& val1 = std::nullopt,
                                        const std::optional<std::string>& val2 = std::nullopt,
                                        const std::optional<std::string>& val3 = std::nullopt,
                                        const std::optional<std::string>& val4 = std::nullopt,
                                        const std::optional<std::string>& val5 = std::nullopt);
    static void OverrideLanguage(PellumoLanguages language);

    // ---- helpers of the start-up ----
    static void RemoveUnusedFiles(const std::filesystem::path& folder, std::string_view pattern, bool forceDelete);
    static std::string StripDashes(std::string_view text);
    static void LoadFirstTimeInstallInfo();
    static void IncreaseGameStartSessionCount();
    static void SetNimbrelSettings();
    static void LoadSettings();

    // ---- messages from the native part ----
    static void TrackingPopupCallback(const std::string& status);
    static void ConsentPopupCallback(const std::string& status);
    static void GetPushToken(const std::string& token);

    // Back to the state of a process start (tests; the host never needs it).
    static void ResetState();

protected:
    void Update() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    enum class ChainStep { NotStarted, Consent, AdvertisingIdFirstFrame, AdvertisingId, RemoteConfig, Done };

    void StartChain();
    void AdvanceChain();
    void FinishChain();
    void FlushAfterInit();
    static void ReadFirstTimeInstallInfo();

    std::unique_ptr<Engine::HttpClient> _http;
    ChainStep _chainStep = ChainStep::NotStarted;
    double _waitUntil = 0.0;      // real time a chain wait gives up
    double _nextCheckAt = 0.0;    // real time of the next configuration check
    std::chrono::steady_clock::time_point _stopwatchStart;

    PellumoSessionPing _ping;
};

}  // namespace Pellumo::PellumoSpace
