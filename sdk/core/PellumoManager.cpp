/*
 * Starts the SDK, keeps its shared state and sends the game's events. Init prepares settings and
 * identity and creates a persistent object, whose Update then moves a chain of steps on frame by
 * frame: consent, advertising id, remote configuration. FinishChain starts the services that need
 * the configuration and marks the SDK as initialized, after which Update runs the actions queued
 * until then. The event methods fill in level and stage and end in
 * PellumoPlatformManager::SendEvent. ResetState puts all of this back to its starting point.
 */
#include "sdk/core/PellumoManager.h"

#include <cmath>
#include <deque>
#include <functional>

#include <nlohmann/json.hpp>

#include "framework/RemoteGameConfig.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Clock.h"
#include "platform/core/ContentFile.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Invariant.h"
#include "platform/core/Log.h"
#include "platform/core/UntrustedJson.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/io/Application.h"
#include "platform/io/File.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/AttributionTracker.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/HttpClient.h"
#include "platform/services/PellumoJava.h"
#include "sdk/core/IPellumoAdsLayer.h"
#include "sdk/core/PellumoAttribution.h"
#include "sdk/core/PellumoDebug.h"
#include "sdk/core/PellumoLocalization.h"
#include "sdk/core/PellumoOfflineManager.h"
#include "sdk/core/PellumoPlatformManager.h"
#include "sdk/core/PellumoRemoteConfig.h"
#include "sdk/core/PellumoSavedSettings.h"
#include "sdk/core/PellumoServiceSettings.h"

namespace Pellumo::PellumoSpace {

namespace {

using Prefs = Engine::PlayerPrefs;
using SteadyClock = std::chrono::steady_clock;

// State private to this source file. ResetState replaces it as a whole, so a field added here is
// reset without further work.
struct Hidden {
    SteadyClock::time_point stopwatchStart;
    // Time from Init to the end of FinishChain's set-up, reported with app_start.
    std::int64_t loadMilliseconds = 0;
    std::deque<std::function<void()>> afterInit;  // waits for ready, in order
    std::string settingsServerUrl;
    std::optional<std::string> serverUrlOverride;
    // Kept apart from gameId because Init uses it only when the game hasn't set an id itself.
    std::string settingsGameId;
    // Tells Init that settings were handed over in code, so the content settings are not loaded
    // over them.
    bool settingsApplied = false;
    // Borrowed, not owned, and null when the game has no ads layer.
    IPellumoAdsLayer* adsLayer = nullptr;
    // Frame in which the advertising id lookup began; AdvanceChain waits for a later frame before
    // it asks for the result.
    std::int64_t idfaFrame = 0;
};

// A function-local static is built on first use, so the state exists even for callers that run
// before main.
Hidden& H() {
    static Hidden hidden;
    return hidden;
}

// Level and stage live in the preferences, so events sent after a restart still carry the last
// ones started; 0 stands for none yet.
int StoredLevel() { return Prefs::GetInt("pellumo_level", 0); }
int StoredStage() { return Prefs::GetInt("pellumo_stage", 0); }
double Realtime() { return Engine::Time::RealtimeSinceStartup(); }

// Writes compact JSON in the order the members were added, and replaces invalid UTF-8 so that a
// badly encoded name doesn't throw.
std::string Dump(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Matches the whole name, with regard to letter case: '*' takes any run of characters, even an
// empty one, and '?' takes exactly one. For "GameConfig_1.json" against "GameConfig_*" the common
// prefix is consumed character by character, then '*' tries ever shorter rests until the empty one
// meets the empty pattern.
bool GlobMatch(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        for (size_t i = 0; i <= name.size(); ++i)
            if (GlobMatch(name.substr(i), pattern.substr(1))) return true;
        return false;
    }
    if (name.empty()) return false;
    if (pattern.front() != '?' && pattern.front() != name.front()) return false;
    return GlobMatch(name.substr(1), pattern.substr(1));
}

// The catalogue's entry when it has one, else the asset file itself.
void LoadContentSettings() {
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    if (catalogue != nullptr && catalogue->FindLocation(PellumoServiceSettings::kAddress) != nullptr) {
        Engine::AssetHandle handle = catalogue->LoadAsset<PellumoServiceSettings>(PellumoServiceSettings::kAddress);
        // The values are copied out before the handle is released, because the settings pointer
        // comes from that handle.
        if (auto* settings = handle.ResultAs<PellumoServiceSettings>()) PellumoManager::ApplyServiceSettings(*settings);
        handle.Release();
        return;
    }
    const std::filesystem::path file =
        Engine::Runtime::Current().ContentRoot() / PellumoServiceSettings::kContentFile;
    // With no file the built-in values stand, and settingsApplied stays false.
    if (!Engine::File::Exists(file)) return;
    try {
        nlohmann::json document;
        Engine::ReadContentDocument(file, document);
        const nlohmann::json* fields = document.is_object() && document.contains("fields") ? &document["fields"] : nullptr;
        Engine::FieldReader reader(fields, nullptr, "", "fields");
        PellumoServiceSettings settings;
        settings.ReadFields(reader);
        PellumoManager::ApplyServiceSettings(settings);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[Pellumo] Service settings not read: ") + error.what());
    }
}

// Names not listed here are ignored. The two popup callbacks only store a status; the start-up
// chain picks up the consent status on a later pass.
void ReceiveNativeMessage(const std::string& method, const std::string& argument) {
    if (method == "ConsentPopupCallback") PellumoManager::ConsentPopupCallback(argument);
    else if (method == "TrackingPopupCallback") PellumoManager::TrackingPopupCallback(argument);
    else if (method == "GetPushToken") PellumoManager::GetPushToken(argument);
}

}  // namespace

PellumoManager::PellumoManager() : _http(std::make_unique<Engine::HttpClient>()) {}
// Defined here, where HttpClient is a complete type, which unique_ptr needs in order to delete it.
PellumoManager::~PellumoManager() = default;

const std::string& PellumoManager::pellumoVersion() {
    static const std::string version = StripDashes("06-10-2026");
    return version;
}

// ---- settings -----------------------------------------------------------

void PellumoManager::ApplyServiceSettings(const PellumoServiceSettings& settings) {
    // Call this before Init to have the settings used: Init then skips the content settings, and
    // it is Init that turns settingsGameId into gameId.
    Hidden& h = H();
    h.settingsApplied = true;
    h.settingsServerUrl = settings.serverUrl;
    h.settingsGameId = settings.gameId;
    appToken = settings.appToken;
    configRequestTimeoutSeconds = settings.configRequestTimeoutSeconds;
    consentTimeoutSeconds = settings.consentTimeoutSeconds;
    advertisingIdTimeoutSeconds = settings.advertisingIdTimeoutSeconds;
}

// An empty URL removes the override, and ServerUrl goes back to the one from the settings.
void PellumoManager::SetServerUrlOverride(std::string url) {
    if (url.empty()) H().serverUrlOverride.reset();
    else H().serverUrlOverride = std::move(url);
}

// The reference points into the shared state, so copy the string if it has to outlast a change of
// URL or a reset.
const std::string& PellumoManager::ServerUrl() {
    const Hidden& h = H();
    return h.serverUrlOverride ? *h.serverUrlOverride : h.settingsServerUrl;
}

// The layer must outlive its use here or be cleared with null. Set it before Init, which loads its
// revenue data early on, while FinishChain starts it.
void PellumoManager::SetAdsLayer(IPellumoAdsLayer* layer) { H().adsLayer = layer; }
IPellumoAdsLayer* PellumoManager::AdsLayer() { return H().adsLayer; }

// Null while there is no manager, for instance before Init, so callers have to check.
Engine::HttpClient* PellumoManager::Http() {
    PellumoManager* manager = instance.Get();
    return manager != nullptr ? manager->_http.get() : nullptr;
}

// ---- start-up -----------------------------------------------------------

void PellumoManager::Init() {
    if (initStarted) return;
    // Tested before initStarted is set, so a call that came too early can be repeated once the
    // engine runs.
    if (Engine::Runtime::TryCurrent() == nullptr) {
        Engine::Log::Error("[Pellumo] Init needs a running engine; the SDK did not start");
        return;
    }
    initStarted = true;
    H().stopwatchStart = SteadyClock::now();

    IncreaseGameStartSessionCount();
    pellumoSavePath = (Engine::Application::PersistentDataPath() / "PellumoSettings.json").string();
    // Has to come before the next line, which takes the game id from these settings.
    if (!H().settingsApplied) LoadContentSettings();
    if (gameId.empty()) gameId = H().settingsGameId;

    Engine::GameObject* object = Engine::GameObject::Create(kObjectName);
    // The start-up chain, the ping and the queue all depend on this object's Update, so it has to
    // survive scene changes.
    Engine::Runtime::Current().DontDestroyOnLoad(object);
    instance = object->AddComponent<PellumoManager>();
    // Set before StartChain shows the consent popup, so that its answer finds a receiver.
    Engine::PellumoJava::SetMessageReceiver(ReceiveNativeMessage);

    if (IPellumoAdsLayer* ads = AdsLayer()) ads->LoadRevenueAggregate();
    // May import saved values into the preferences, so it comes before the reads below.
    LoadSettings();

    deviceId = Prefs::GetString("pellumo_deviceId");
    source = Prefs::GetString("pellumo_source");
    campaign = Prefs::GetString("pellumo_campaign");
    creative = Prefs::GetString("pellumo_creative");
    tracker = Prefs::GetString("pellumo_tracker");
    externalDeviceId = Prefs::GetString("pellumo_externalDeviceId");
    sourceAppId = Prefs::GetString("pellumo_sourceAppId");
    noAds = Prefs::GetInt("pellumo_noads", 0) == 1;

    appVersion = Engine::DeviceInfo::ApplicationVersion();
    buildVersionCode = Engine::PellumoJava::getBuildVersionCode();
    device = Engine::DeviceInfo::DeviceModel();
    // The first run stores the device's identifier and later runs read it back, so the id stays
    // the same even if the platform reports another one later.
    if (deviceId.empty()) {
        Prefs::SetString("pellumo_deviceId", Engine::DeviceInfo::DeviceUniqueIdentifier());
        Prefs::Save();
        deviceId = Prefs::GetString("pellumo_deviceId");
    }
    deviceOS = Engine::DeviceInfo::OperatingSystem();
    installStore = Engine::PellumoJava::getInstallStore();

    instance->StartChain();
}

// Step and deadline are set before the popup is shown, and the chain is tried at once in case the
// answer is already there. With the 15 s that ResetState sets, a start at 3 s waits until 18 s at
// the latest.
void PellumoManager::StartChain() {
    _chainStep = ChainStep::Consent;
    _waitUntil = Realtime() + consentTimeoutSeconds;
    Engine::PellumoJava::ShowConsentPopup();
    AdvanceChain();
}

// Called by StartChain and then on each Update. A step that has to wait returns and is tried again
// next frame; one that is done sets the next step and may fall through to it in the same call.
void PellumoManager::AdvanceChain() {
    auto readAdvertisingId = [this] {
        try {
            deviceIDFA = Engine::PellumoJava::IDFA();
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("[Pellumo] ") + error.what());
            // A failed read gives the empty GUID, so start-up goes on without an advertising id.
            deviceIDFA = kEmptyGuid;
        }
        PellumoPlatformManager::CrashReportSetUserId(deviceId);
        PellumoPlatformManager::CrashReportCustomKey("app_init", "");
        // The request carries the first-install values, so they are read first.
        ReadFirstTimeInstallInfo();
        _chainStep = ChainStep::RemoteConfig;
        // Due at once, so the fall-through below can finish the chain in this same call if the
        // configuration is ready.
        _nextCheckAt = Realtime();
        PellumoRemoteConfig::RemoteConfigRoutine();
    };

    switch (_chainStep) {
        case ChainStep::NotStarted:
        case ChainStep::Done:
            return;
        case ChainStep::Consent:
            // Any status but exactly "Done" keeps the chain waiting, until the deadline lets
            // start-up go on without an answer.
            if (consentPopupStatus != "Done") {
                if (Realtime() < _waitUntil) return;
                Engine::Log::Warning("[Pellumo] The consent popup did not finish in time; start-up goes on");
            }
            Engine::PellumoJava::determineAdvertisingInfo();
            H().idfaFrame = Engine::Time::FrameCount();
            // The advertising id gets its own time limit, counted from here and not from the start
            // of the chain.
            _waitUntil = Realtime() + advertisingIdTimeoutSeconds;
            _chainStep = ChainStep::AdvertisingIdFirstFrame;
            return;
        case ChainStep::AdvertisingIdFirstFrame:
            // Lets at least one frame pass after the lookup was started before the first check.
            if (Engine::Time::FrameCount() == H().idfaFrame) return;
            _chainStep = ChainStep::AdvertisingId;
            [[fallthrough]];
        case ChainStep::AdvertisingId: {
            bool busy = false;
            try {
                // True means the lookup is still running. An error counts as finished, so it can't
                // hold up start-up.
                busy = Engine::PellumoJava::CheckIdfa();
            } catch (const std::exception& error) {
                Engine::Log::Error(std::string("[Pellumo] ") + error.what());
                busy = false;
            }
            if (busy) {
                if (Realtime() < _waitUntil) return;
                Engine::Log::Warning("[Pellumo] The advertising id did not arrive in time; start-up goes on");
            }
            readAdvertisingId();
            [[fallthrough]];
        }
        case ChainStep::RemoteConfig:
            if (Realtime() < _nextCheckAt) return;
            if (!PellumoRemoteConfig::initialized) {
                // Looks ten times a second at most: after a check at 5.0 s the next comes at 5.1 s
                // or later. This step has no time limit of its own and ends when
                // PellumoRemoteConfig sets initialized.
                _nextCheckAt = Realtime() + 0.1;
                return;
            }
            FinishChain();
            return;
    }
}

// Runs once the remote configuration is ready, since nearly every step here reads from it.
void PellumoManager::FinishChain() {
    _chainStep = ChainStep::Done;
    PellumoPlatformManager::CrashReportCustomKey("remote_config_init", "");
    if (!PellumoRemoteConfig::version.empty()) appVersion = PellumoRemoteConfig::version;
    // Comes after the version may have been replaced, so a first run stores the version that the
    // configuration gave.
    LoadFirstTimeInstallInfo();
    country = PellumoRemoteConfig::country;
    countryCode = PellumoRemoteConfig::countryCode;
    liveVersion = PellumoRemoteConfig::gameSettings.live_version;

    Engine::PellumoJava::Init(appToken, gameId);
    // Read after Init, and before the first event of the session is sent below.
    sessionId = Engine::PellumoJava::getSessionId();
    SetNimbrelSettings();
    if (!PellumoRemoteConfig::gameSettings.attribution_id.empty())
        PellumoAttribution::Start(PellumoRemoteConfig::gameSettings.attribution_id);
    PellumoPlatformManager::CrashReportCustomKey("attribution_init", "");
    if (!PellumoRemoteConfig::gameSettings.social_id.empty()) Engine::PellumoJava::initializeSocial();
    // With notification_level_show at 5, a stored level of 4 skips this and 5 passes. The level is
    // compared at start-up, so reaching it during play has no effect here until the next start.
    if (PellumoRemoteConfig::gameInternalSettings.notification_enabled &&
        StoredLevel() >= PellumoRemoteConfig::gameSettings.notification_level_show)
        PellumoPlatformManager::AnalyticsNotifications();
    if (IPellumoAdsLayer* ads = AdsLayer()) ads->Start();
    RemoveUnusedFiles(Engine::Application::PersistentDataPath(), "GameConfig_*", false);

    // Opens the queue, but Update flushes it only after this method returns, so app_start and
    // app_store go out ahead of the queued events.
    initialized = true;
    H().loadMilliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - H().stopwatchStart).count();

    PellumoPlatformManager::CrashReportCustomKey("app_start", deviceId);
    SendEvent("app_start", pellumoVersion() + "; Load time: " + std::to_string(H().loadMilliseconds) + "ms");
    PellumoPlatformManager::CrashReportCustomKey("app_store", installStore);
    SendEvent("app_store", installStore, false);

    _ping.Start(Engine::Time::UnscaledTime(), Realtime());
    if (PellumoRemoteConfig::gameInternalSettings.offline_time_enabled) {
        // The waiting time is handed over before tracking starts.
        PellumoOfflineManager::WaitForSecounds = offlineWaitForSeconds;
        PellumoOfflineManager::StartTracking();
    }
    // Goes to the end of the queue, behind whatever the game queued during start-up.
    SendEventAfterInit("ads_timing_config", PellumoRemoteConfig::statusOfAdsTimeConfig);
    // The engine stand-in has no deep-link notification; a launch link is still reported.
    if (!PellumoRemoteConfig::gameSettings.deeplink_scheme.empty() && !Engine::DeviceInfo::AbsoluteUrl().empty())
        SendEventAfterInit("deeplink", Engine::DeviceInfo::AbsoluteUrl());
    if (PellumoRemoteConfig::IsGdprForEurope())
        SendEvent("iabtcf_purposeconsents", Engine::PellumoJava::getIABTCFPurposeConsents());
}

namespace {

constexpr const char* InstallTimeKey = "pellumo_init_install_time";

// Unix seconds leave the int range in 2038, so the time is kept as text; an
// int entry written by an older build still reads.
std::int64_t StoredInstallTime() {
    std::int64_t seconds = 0;
    if (Engine::Invariant::TryParse(Prefs::GetString(InstallTimeKey, ""), seconds)) return seconds;
    return Prefs::GetInt(InstallTimeKey, 0);
}

}  // namespace

// Reads without storing anything: on a first run it gives the current version and time, and
// LoadFirstTimeInstallInfo writes the lasting values once the configuration is in.
void PellumoManager::ReadFirstTimeInstallInfo() {
    firstGameInstallAppVersion = Prefs::GetString("pellumo_init_app_version", appVersion);
    firstGameInstallTime = Prefs::HasKey(InstallTimeKey) ? StoredInstallTime() : CurrentTimestampInSeconds();
}

// Each key is written only if missing, so the values of the first run survive later updates of the
// game.
void PellumoManager::LoadFirstTimeInstallInfo() {
    if (!Prefs::HasKey("pellumo_init_app_version")) {
        Prefs::SetString("pellumo_init_app_version", appVersion);
        Prefs::Save();
    }
    if (!Prefs::HasKey(InstallTimeKey)) {
        Prefs::SetString(InstallTimeKey, std::to_string(CurrentTimestampInSeconds()));
        Prefs::Save();
    }
    firstGameInstallAppVersion = Prefs::GetString("pellumo_init_app_version");
    firstGameInstallTime = StoredInstallTime();
}

// Counts from 1: with nothing stored this run is number 1, and with 4 stored it is number 5.
// LogGameLoadTime reports it as session_nr.
void PellumoManager::IncreaseGameStartSessionCount() {
    gameStartCount = Prefs::GetInt("pellumo_game_start_count", 0) + 1;
    Prefs::SetInt("pellumo_game_start_count", gameStartCount);
    Prefs::Save();
}

// Copies the connection values, so it must run after the remote configuration has been read.
void PellumoManager::SetNimbrelSettings() {
    const PellumoGameSettings& settings = PellumoRemoteConfig::gameSettings;
    NimbrelSchema = settings.nimbrel_schema;
    NimbrelHost = settings.nimbrel_host;
    NimbrelPort = settings.nimbrel_port;
    NimbrelKey = settings.nimbrel_key;
}

std::string PellumoManager::StripDashes(std::string_view text) {
    std::string stripped;
    for (const char c : text)
        if (c != '-') stripped.push_back(c);
    return stripped;
}

// Deletes matching files directly in the folder, not in subfolders. Unless forced, a file stays if
// its path contains the running version: for version 1.2.0, GameConfig_1.2.0.json stays and
// GameConfig_1.1.9.json goes. An empty version is found in every path, so then nothing is deleted.
void PellumoManager::RemoveUnusedFiles(const std::filesystem::path& folder, std::string_view pattern,
                                       bool forceDelete) {
    const std::string& keep = Engine::DeviceInfo::ApplicationVersion();
    try {
        // Collected first and deleted afterwards, because it is unspecified whether a directory
        // iterator notices files removed during the walk.
        std::vector<std::filesystem::path> doomed;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            if (!GlobMatch(entry.path().filename().string(), pattern)) continue;
            if (forceDelete || entry.path().string().find(keep) == std::string::npos) doomed.push_back(entry.path());
        }
        // The first failure ends the clean-up and is only logged; what is left over gets another
        // try at the next start.
        for (const auto& path : doomed) std::filesystem::remove(path);
    } catch (const std::exception& error) {
        Engine::Log::Info(std::string("[Pellumo] GameConfig problem: ") + error.what());
    }
}

// Moves the values of the settings file into the preferences. It needs pellumoSavePath to be set,
// and an unreadable file leaves start-up to go on without them.
void PellumoManager::LoadSettings() {
    const std::filesystem::path path(pellumoSavePath);
    if (!Engine::File::Exists(path)) return;
    try {
        const std::optional<PellumoSavedSettings> saved = PellumoSavedSettings::Read(Engine::File::ReadAllText(path));
        // The device id key marks that the preferences are already in use. Init makes sure it
        // exists after this call, so an old file can't overwrite newer values on later starts.
        if (!saved.has_value() || Prefs::HasKey("pellumo_deviceId")) return;
        Prefs::SetString("pellumo_deviceId", saved->deviceId);
        Prefs::SetString("pellumo_source", saved->source);
        Prefs::SetString("pellumo_campaign", saved->campaign);
        Prefs::SetString("pellumo_creative", saved->creative);
        Prefs::SetString("pellumo_tracker", saved->tracker);
        Prefs::SetString("pellumo_externalDeviceId", saved->externalDeviceId);
        Prefs::SetString("pellumo_sourceAppId", saved->sourceAppId);
        Prefs::SetFloat("pellumo_offlineTime", saved->offlineTime);
        Prefs::SetInt("pellumo_level", saved->level);
        Prefs::SetInt("pellumo_stage", saved->stage);
        Prefs::SetInt("pellumo_trackingPopupShown", saved->trackingPopupShown ? 1 : 0);
        Prefs::SetInt("pellumo_registeredSKAD", saved->registeredSKAD ? 1 : 0);
        Prefs::SetInt("pellumo_noads", saved->noads ? 1 : 0);
        Prefs::Save();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Error loading settings from JSON: ") + error.what());
    }
}

// ---- frame --------------------------------------------------------------

void PellumoManager::Update() {
    _http->Poll();
    ++framesCountFPS;
    AdvanceChain();
    _ping.StepIfDue(Engine::Time::UnscaledTime(), Realtime());
    PellumoOfflineManager::Step();
    FlushAfterInit();
}

void PellumoManager::FlushAfterInit() {
    if (!initialized) return;
    auto& queue = H().afterInit;
    while (!queue.empty()) {
        // The action is taken off the queue before it runs, so one that throws isn't run again,
        // and one that queues more work doesn't disturb the loop. Work queued that way runs in
        // this same pass.
        std::function<void()> action = std::move(queue.front());
        queue.pop_front();
        try {
            action();
        } catch (...) {
            // A routine's error ends that routine only.
        }
    }
}

void PellumoManager::OnDisable() { PellumoOfflineManager::CancelOfflineTask(); }

// Coming back after kRefocusSeconds or more starts a new session, with a new session id and its
// own app_start. A timePause of 0 means the application hasn't lost focus yet, so the first focus
// at launch starts nothing.
void PellumoManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        timePause = CurrentTimestampInSeconds();
        return;
    }
    if (timePause >= 1 && CurrentTimestampInSeconds() - timePause >= kRefocusSeconds) {
        Engine::PellumoJava::Init(appToken, gameId);
        sessionId = Engine::PellumoJava::getSessionId();
        SendEvent("app_start", "");
    }
}

void PellumoManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    timePause = CurrentTimestampInSeconds();
    // Saved here because a paused application may be ended by the system without further notice.
    Prefs::Save();
}

// ---- senders ------------------------------------------------------------

std::int64_t PellumoManager::CurrentTimestampInSeconds() {
    // Rounds to the nearest second and doesn't cut off: 1000.6 becomes 1001.
    return static_cast<std::int64_t>(std::nearbyint(Engine::Clock::UtcNowSecondsPrecise()));
}

int PellumoManager::eventSeq() { return Engine::PellumoJava::getEventSeq(); }

const PellumoCrossPromoConfig& PellumoManager::crossPromoConfig() { return PellumoRemoteConfig::crossPromoConfig; }

void PellumoManager::SendEvent(std::string_view eventName, std::string_view context) {
    SendEvent(eventName, context, true);
}

// Uses the stored level and stage. The strings after the context are, in order, the fps, the
// placement, the network name and the network's placement id; a swapped pair would still compile.
void PellumoManager::SendEvent(std::string_view eventName, std::string_view context, bool batchMode) {
    PellumoPlatformManager::SendEvent(eventName, StoredLevel(), StoredStage(), context, "", "", "", "", 0.0, batchMode);
}

// For callers that know their level and stage, such as LevelStart, which sends before the new
// level is stored.
void PellumoManager::SendEvent(std::string_view eventName, int level, int stage, std::string_view context) {
    PellumoPlatformManager::SendEvent(eventName, level, stage, context, "", "", "", "", 0.0, true);
}

// The frame rate travels in its own argument, with the context left empty.
void PellumoManager::SendFPSEvent(std::string_view eventName, int level, int stage, std::string_view fps) {
    PellumoPlatformManager::SendEvent(eventName, level, stage, "", fps, "", "", "", 0.0, true);
}

void PellumoManager::SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view context,
                                 bool batchMode) {
    PellumoPlatformManager::SendEvent(eventName, StoredLevel(), StoredStage(), context, "", placement, "", "", 0.0,
                                      batchMode);
}

// The full form, used when the network and the revenue of an ad are known; the shorter one sends
// empty names and a revenue of 0.
void PellumoManager::SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view networkName,
                                 std::string_view networkPlacementID, double revenue, std::string_view context,
                                 bool batchMode) {
    PellumoPlatformManager::SendEvent(eventName, StoredLevel(), StoredStage(), context, "", placement, networkName,
                                      networkPlacementID, revenue, batchMode);
}

void PellumoManager::SendIAPEvent(std::string_view eventName, std::string_view context, bool batchMode) {
    SendEvent(eventName, context, batchMode);
}

void PellumoManager::SendIAPEvent(std::string_view eventName, std::string_view placement, std::string_view context,
                                  bool batchMode) {
    SendAdEvent(eventName, placement, context, batchMode);
}

// The texts are copied, as the caller's views may be gone when the queue runs. Level and stage are
// read at sending time, not at queueing time.
void PellumoManager::SendEventAfterInit(std::string_view eventName, std::string_view context) {
    H().afterInit.push_back([name = std::string(eventName), text = std::string(context)] { SendEvent(name, text); });
}

void PellumoManager::RunAfterInit(std::function<void()> action) {
    // An empty function is dropped here, since calling it later would throw.
    if (action) H().afterInit.push_back(std::move(action));
}

// Waits for the end of start-up because Init loads these same fields from the preferences and
// would overwrite values set earlier. The new values are stored, so the next start has them.
void PellumoManager::SendAttribution(std::string source_, std::string campaign_, std::string creative_,
                                     std::string trackerToken, std::string externalDeviceId_, std::string adGroup) {
    H().afterInit.push_back([=] {
        source = source_;
        campaign = campaign_;
        creative = creative_;
        tracker = trackerToken;
        externalDeviceId = externalDeviceId_;
        sourceAppId = adGroup;
        Prefs::SetString("pellumo_source", source);
        Prefs::SetString("pellumo_campaign", campaign);
        Prefs::SetString("pellumo_creative", creative);
        Prefs::SetString("pellumo_tracker", tracker);
        Prefs::SetString("pellumo_externalDeviceId", externalDeviceId);
        Prefs::SetString("pellumo_sourceAppId", sourceAppId);
        Prefs::Save();
    });
}

void PellumoManager::SendConversionData(std::vector<std::pair<std::string, std::string>> data, std::string text) {
    H().afterInit.push_back([data = std::move(data), text = std::move(text)] {
        SendEvent("conversion_data", text);
        // Returns the first pair with the key, so later duplicates are ignored.
        auto find = [&data](std::string_view key) -> const std::string* {
            for (const auto& [name, value] : data)
                if (name == key) return &value;
            return nullptr;
        };
        // media_source is preferred and status stands in for it: data with only status "Organic"
        // makes the source "Organic". With neither key the source stays as it was.
        if (const std::string* media = find("media_source")) source = *media;
        else if (const std::string* status = find("status")) source = *status;
        if (const std::string* name = find("campaign")) campaign = *name;
        Prefs::SetString("pellumo_source", source);
        Prefs::SetString("pellumo_campaign", campaign);
        Prefs::Save();
    });
}

// ---- levels and fixed-format events -------------------------------------

std::string PellumoManager::LevelContext(std::string_view context) {
    if (context.empty() || context.front() == '{') return std::string(context);
    nlohmann::ordered_json wrapped;
    wrapped["level_name"] = std::string(context);
    return Dump(wrapped);
}

void PellumoManager::LevelStart(int level, std::string_view context) {
    SendEvent("level_start", level, 0, LevelContext(context));
    // From here on, events sent without a level of their own carry this one.
    Prefs::SetInt("pellumo_level", level);
    Prefs::Save();
    PellumoPlatformManager::CrashReportCustomKey("level_name", std::to_string(level));
    _level_started = true;
}

// Besides the event, finishing a level can trigger an attribution event and an analytics event,
// each tied to a level number from the remote configuration.
void PellumoManager::LevelComplete(int level, std::string_view context) {
    SendEvent("level_complete", level, 0, LevelContext(context));
    _level_started = false;
    for (const AttributionLevelEndTokens& token : PellumoRemoteConfig::parsedEndTokens) {
        if (token.endLevel != level) continue;
        if (!token.endToken.empty())
            Engine::AttributionTracker::TrackEvent({token.endToken, {{"level", std::to_string(level)}}});
        // Only the first entry for the level counts, even if its token is empty and nothing is
        // tracked.
        break;
    }
    const int analyticsLevelEnd = PellumoRemoteConfig::gameSettings.analytics_level_end;
    // The default of -1 turns this off, and the test for more than 0 keeps level 0 from being
    // reported.
    if (analyticsLevelEnd == level && analyticsLevelEnd > 0) PellumoPlatformManager::AnalyticsLevelEnd(level);
}

void PellumoManager::LevelFail(int level, std::string_view context) {
    SendEvent("level_fail", level, 0, LevelContext(context));
    _level_started = false;
}

// Stores the stage but not the level, which LevelStart has to set. Unlike the level events, the
// stage events pass their context on without wrapping it.
void PellumoManager::StageStart(int level, int stage, std::string_view context) {
    SendEvent("stage_start", level, stage, context);
    Prefs::SetInt("pellumo_stage", stage);
    Prefs::Save();
}

void PellumoManager::StageComplete(int level, int stage, std::string_view context) {
    SendEvent("stage_complete", level, stage, context);
}

void PellumoManager::StageFail(int level, int stage, std::string_view context) {
    SendEvent("stage_fail", level, stage, context);
}

// An amount of 50 with a total of 150 at "shop" gives {"amount":50,"total":150,"place":"shop"}.
void PellumoManager::CurrencyEvent(std::string_view eventName, std::int64_t amount, std::int64_t total,
                                   std::string_view place) {
    nlohmann::ordered_json context;
    context["amount"] = amount;
    context["total"] = total;
    context["place"] = std::string(place);
    SendEvent(eventName, Dump(context));
}

// World and stage are names inside the context; the event's own level and stage still come from
// the preferences. Without a duration the member is left out, not sent as 0.
void PellumoManager::ProgressionEvent(std::string_view eventName, std::string_view world, std::string_view stage,
                                      int seq, std::optional<std::int64_t> duration) {
    nlohmann::ordered_json context;
    context["world"] = std::string(world);
    context["stage"] = std::string(stage);
    context["seq"] = seq;
    if (duration) context["duration"] = *duration;
    SendEvent(eventName, Dump(context));
}

void PellumoManager::PromoEvent(std::string_view eventName, std::string_view promoTargetAppName,
                                std::string_view placement) {
    nlohmann::ordered_json context;
    context["promo_target_app_name"] = std::string(promoTargetAppName);
    SendAdEvent(eventName, placement, Dump(context), true);
}

// Sends once until ResetState, however often it is called. The time is in whole seconds since the
// application started, and both numbers are written as strings: 12 s in session 5 gives
// {"load_time": "12","session_nr": "5"}.
void PellumoManager::LogGameLoadTime() {
    if (isLoadTimeAlreadySent) return;
    isLoadTimeAlreadySent = true;
    const std::int64_t loadTime = CurrentTimestampInSeconds() - Engine::PellumoJava::getApplicationStartTimestamp();
    PellumoPlatformManager::CrashReportCustomKey("game_start", "");
    SendEvent("game_start", "{\"load_time\": \"" + std::to_string(loadTime) + "\",\"session_nr\": \"" +
                                std::to_string(gameStartCount) + "\"}");
}

// True means that no source is stored yet, not that there is one.
bool PellumoManager::CheckSource() { return Prefs::GetString("pellumo_source").empty(); }

std::string PellumoManager::GetLocalizedText(std::string_view key, const std::optional<std::string>& val1,
                                             const std::optional<std::string>& val2,
                                             const std::optional<std::string>& val3,
                                             const std::optional<std::string>& val4,
                                             const std::optional<std::string>& val5) {
    return PellumoLocalization::GetLocalizedText(key, val1, val2, val3, val4, val5);
}

void PellumoManager::OverrideLanguage(PellumoLanguages language) { PellumoLocalization::OverrideLanguage(language); }

// ---- native messages ----------------------------------------------------

void PellumoManager::TrackingPopupCallback(const std::string& status) { trackingPopupStatus = status; }
// Only stores the status; AdvanceChain compares it with "Done" on its next pass.
void PellumoManager::ConsentPopupCallback(const std::string& status) { consentPopupStatus = status; }
// A token can arrive before start-up has finished, so its event goes through the queue.
void PellumoManager::GetPushToken(const std::string& token) { SendEventAfterInit("push_token", token); }

// ---- reset --------------------------------------------------------------

// The SDK runs on its manager: once the engine that carried the manager is
// gone, the next engine's Init starts the SDK again instead of finding it
// started with nothing left to run it.
void PellumoManager::OnDestroy() {
    // A manager that is no longer the current one must not clear the flags of its successor.
    if (instance.Get() != this) return;
    initStarted = false;
    initialized = false;
}

// Drops the reference to the manager without destroying its object. Each static value has to be
// listed here by hand, so a newly added one needs its own line or an entry in the list of strings.
void PellumoManager::ResetState() {
    instance.Reset();
    initialized = false;
    initStarted = false;
    trackingPopupStatus.clear();
    consentPopupStatus.clear();
    remoteConfig = nullptr;
    framesCountFPS = 0;
    timePause = 0;
    for (std::string* text : {&appVersion, &buildVersionCode, &sessionId, &device, &deviceId, &deviceIDFA, &deviceOS,
                              &country, &countryCode, &liveVersion, &pellumoSavePath, &source, &campaign, &creative,
                              &tracker, &externalDeviceId, &sourceAppId, &installStore, &NimbrelSchema, &NimbrelHost,
                              &NimbrelPort, &NimbrelKey, &firstGameInstallAppVersion, &gameId, &appToken})
        text->clear();
    _level_started = false;
    offlineWaitForSeconds = 10.0f;
    firstGameInstallTime = 0;
    noAds = false;
    gameStartCount = 0;
    isLoadTimeAlreadySent = false;
    configRequestTimeoutSeconds = 10.0;
    consentTimeoutSeconds = 15.0;
    advertisingIdTimeoutSeconds = 5.0;
    // Also discards the queued actions without running them and forgets the ads layer, the
    // settings and the URL override, which have to be set again before the next Init.
    H() = Hidden{};
    PellumoRemoteConfig::Reset();
    PellumoOfflineManager::Reset();
    PellumoLocalization::Reset();
    PellumoDebug::Reset();
    PellumoAttribution::Reset();
    // Detached so that native messages no longer reach the manager's callbacks; the next Init sets
    // the receiver again.
    Engine::PellumoJava::SetMessageReceiver(nullptr);
}

}  // namespace Pellumo::PellumoSpace
