#include "app/Host.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/BackendTopic.h"
#include "app/DataFolderLock.h"
#include "app/EndSignals.h"
#include "app/FramesReport.h"
#include "app/Reporter.h"
#include "audio/RegisterAudioTypes.h"
#include "app/ScriptedInput.h"
#include "framework/BraskLogger.h"
#include "framework/PellumoConfig.h"
#include "framework/RegisterFrameworkTypes.h"
#include "framework/RemoteGameConfig.h"
#include "crafting/RegisterCraftingTypes.h"
#include "hud/RegisterHudTypes.h"
#include "scavenges/RegisterScavengesTypes.h"
#include "expeditions/RegisterExpeditionsTypes.h"
#include "combat/RegisterCombatTypes.h"
#include "companion/RegisterCompanionTypes.h"
#include "platform/FrameServices.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/timeline/RegisterPlatformTimelineTypes.h"
#include "platform/camera/RegisterPlatformCameraTypes.h"
#include "platform/ui/InstallUiEvents.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/ContentError.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Input.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/Application.h"
#include "platform/io/FileWriter.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/AdMediationStandIn.h"
#include "platform/services/AdPrebiddingStandIn.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/GameServices.h"
#include "platform/services/HttpClient.h"
#include "sdk/ads/PellumoAds.h"
#include "sdk/core/Pellumo.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/SdkTypes.h"
#include "items/RegisterItemsTypes.h"
#include "composition/RegisterCompositionTypes.h"
#include "backend/RegisterBackendTypes.h"
#include "backend/social/PellumoSocialModel.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "platform/navigation/RegisterPlatformNavigationTypes.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "player/RegisterPlayerTypes.h"
#include "upgrades/RegisterUpgradesTypes.h"
#include "passes/RegisterPassesTypes.h"
#include "shop/RegisterShopTypes.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/saving/SavingModel.h"
#include "tasks/RegisterTasksTypes.h"
#include "world/RegisterWorldTypes.h"

namespace Tundralis::Host {

void RegisterAllTypes(Engine::TypeRegistry& registry) {
    registry.Register<HostReporter>("Tundralis.Host.Reporter");
    Engine::RegisterPlatformUiTypes(registry);
    Engine::RegisterPlatformUiInputTypes(registry);
    Engine::RegisterPlatformCameraTypes(registry);
    KorvaneAudio::RegisterAudioTypes(registry);
    Engine::RegisterPlatformPhysicsTypes(registry);
    Engine::RegisterPlatformNavigationTypes(registry);
    Engine::RegisterPlatformBtTypes(registry);
    Engine::RegisterPlatformAnimationTypes(registry);
    Engine::RegisterPlatformTimelineTypes(registry);
    Engine::RegisterPlatformRenderTypes(registry);
    Brask::RegisterFrameworkTypes(registry);
    Brask::UICore::RegisterUiFrameworkTypes(registry);
    Pellumo::RegisterSdkTypes(registry);
    Tundralis::RegisterSpineTypes(registry);
    Tundralis::RegisterItemsTypes(registry);
    Tundralis::RegisterCraftingTypes(registry);
    Tundralis::RegisterPlayerTypes(registry);
    Tundralis::Gameplay::RegisterWorldTypes(registry);
    Tundralis::UI::RegisterHudTypes(registry);
    Tundralis::RegisterUpgradesTypes(registry);
    Tundralis::RegisterShopTypes(registry);
    Tundralis::RegisterScavengesTypes(registry);
    Tundralis::RegisterPassesTypes(registry);
    Tundralis::Gameplay::RegisterExpeditionsTypes(registry);
    Tundralis::RegisterCombatTypes(registry);
    Tundralis::RegisterCompanionTypes(registry);
    Tundralis::Gameplay::Tasks::RegisterTasksTypes(registry);
    Tundralis::RegisterBackendTypes(registry);
    Tundralis::RegisterCompositionTypes(registry);
}

std::string ReadGameSettings(const std::filesystem::path& contentDir) {
    const std::filesystem::path file = contentDir / "game.json";
    nlohmann::json document;
    Engine::ReadContentDocument(file, document);
    auto it = document.find("persistentScene");
    if (it == document.end() || !it->is_string() || it->get<std::string>().empty())
        throw Engine::ContentError(file.string(), "", "persistentScene", "expected the name of the persistent scene");
    std::vector<std::pair<std::string, int>> layers;
    if (auto named = document.find("layers"); named != document.end() && !named->is_null()) {
        if (!named->is_object()) throw Engine::ContentError(file.string(), "", "layers", "expected an object of layer names");
        for (auto entry = named->begin(); entry != named->end(); ++entry) {
            const nlohmann::json& layer = entry.value();
            if (!layer.is_number_integer() || layer.get<std::int64_t>() < 0 ||
                layer.get<std::int64_t>() >= Engine::LayerMask::LayerCount)
                throw Engine::ContentError(file.string(), "", "layers." + entry.key(), "expected a layer from 0 to 31");
            layers.emplace_back(entry.key(), layer.get<int>());
        }
    }
    Engine::LayerMask::Set(layers);
    return it->get<std::string>();
}

namespace {

// What a run changes process-wide, put back when it ends: tests run the host
// several times in one process.
class RunScope {
public:
    RunScope() : _clockWasPinned(Engine::Clock::IsPinned()), _clock(Engine::Clock::UtcNowSecondsPrecise()) {}
    ~RunScope() {
        if (_clockWasPinned) Engine::Clock::SetPrecise(_clock);
        else Engine::Clock::UseDeviceClock();
        Reporter::Pick({});
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    bool _clockWasPinned;
    double _clock;
};

// The back end this run talks to, the device it plays on and the platform
// sign-in it meets; put back when the run ends.
class BackendScope {
public:
    using Social = PellumoSocial::Model::PellumoSocialModel;

    explicit BackendScope(const HostOptions& options) : _deviceId(Engine::DeviceInfo::DeviceUniqueIdentifier()) {
        BackendAddress address;
        if (!options.backendServer.empty() && ParseBackendAddress(options.backendServer, address))
            Social::OverrideServerAddress(Social::ServerAddress{address.scheme, address.host, address.port});
        Social::SetClientWrapper(ReportingBackendClient);
        if (!options.deviceId.empty()) Engine::DeviceInfo::SetDeviceUniqueIdentifier(options.deviceId);
        Engine::GameServices::Reset();
        if (!options.gameServicesPlayer.empty()) {
            // The stand-in's one-time code names its player; the test server reads it so.
            Engine::GameServices::SetSignInStatus(Engine::GameServices::SignInStatus::Success);
            Engine::GameServices::SetPlayerId(options.gameServicesPlayer);
            Engine::GameServices::SetServerCode(options.gameServicesPlayer);
        }
    }
    ~BackendScope() {
        Social::OverrideServerAddress(std::nullopt);
        Social::SetClientWrapper({});
        Engine::DeviceInfo::SetDeviceUniqueIdentifier(_deviceId);
        Engine::GameServices::Reset();
    }
    BackendScope(const BackendScope&) = delete;
    BackendScope& operator=(const BackendScope&) = delete;

private:
    std::string _deviceId;
};

// Whatever the run handed the file writer (the last save, the SDK's event
// lines) is on the disk before the run lets go of its data folder.
class HostRunWrites {
public:
    HostRunWrites() = default;
    ~HostRunWrites() { Engine::FileWriter::Shared().WaitIdle(); }
    HostRunWrites(const HostRunWrites&) = delete;
    HostRunWrites& operator=(const HostRunWrites&) = delete;
};

}  // namespace

int RunHost(const HostOptions& options, std::ostream& errors) {
    Engine::Log::SetMinimumLevel(options.logLevel);
    // The framework's diagnostics reach the console at the same level as the engine's.
    Brask::BraskLogger::SetSink(Brask::BraskLogger::EngineLogSink());
    Engine::Random::InitState(options.seed);
    Engine::Input::Reset();
    RunScope scope;
    const BackendScope backend(options);
    const EndSignals signals;

    DataFolderLock dataFolder;
    std::string folderError;
    if (!dataFolder.Acquire(options.dataDir, folderError)) {
        errors << "tundralis: " << folderError << "\n";
        return kExitBadContentOrOptions;
    }
    const HostRunWrites writes;
    Engine::Application::SetPersistentDataPath(options.dataDir);
    // Each run starts as a new process would, from this run's data folder.
    Engine::PlayerPrefs::Reload();
    // Read (and an older plain file sealed) before anything asks for a token;
    // a key that cannot be trusted stops the run before any token is lost.
    Engine::CredentialStore::SetKeyFile(options.credentialsKey);
    std::string keyError;
    if (!Engine::CredentialStore::Open(keyError)) {
        errors << "tundralis: " << keyError << "\n";
        return kExitBadContentOrOptions;
    }
    Tundralis::SavingModel::DestroyInstance();
    // A failing disk does not stop the game (a player would not want it to),
    // but every failed save-all is said, and the last one decides the exit.
    // The game makes the coordinator as it boots; it is heard from then on.
    Engine::Subscription saveFailures;
    const auto hearSaveFailures = [&saveFailures] {
        if (saveFailures.IsActive() || !Tundralis::SavingModel::HasInstance()) return;
        saveFailures = Engine::Subscription(Tundralis::SavingModel::Instance().SaveAllFailed,
                                            [](const std::string& reason) {
                                                Reporter::Print("status", "save failed: " + reason);
                                            });
    };

    Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    RegisterAllTypes(registry);
    Reporter::Pick(options.report);

    // The device clock: pinned at the start and moved on by each frame's
    // delta, except in the real pace without --clock, which reads the machine.
    const bool real = options.pace == Pace::Real;
    const bool pinClock = !real || options.clock.has_value();
    const double clockStart =
        options.clock ? static_cast<double>(*options.clock) : Engine::Clock::UtcNowSecondsPrecise();
    if (pinClock) Engine::Clock::SetPrecise(clockStart);

    std::optional<std::string> contentFailure;
    try {
        ScriptedInput input;
        if (!options.inputFile.empty()) input = ScriptedInput::FromFile(options.inputFile);

        const std::string sceneName = ReadGameSettings(options.contentDir);
        auto runtime = std::make_unique<Engine::Runtime>(options.contentDir, registry);
        // The game logs these as before; the host also ends the run on them.
        runtime->ContentFailed.Subscribe([&contentFailure](const Engine::ContentError& error) {
            if (!contentFailure) contentFailure = error.what();
        });
        Engine::InstallFrameServices(*runtime);
        Engine::InstallUiEvents(*runtime);
        auto catalogue = std::make_unique<Engine::AssetCatalogue>(*runtime);
        catalogue->Initialize();
        const float delta = static_cast<float>(1.0 / options.fps);
        Engine::Time::SetFixedDeltaTime(delta);
        // The engine's start-up hook: the SDK starts before the first scene
        // loads, from nothing, as in a new process, and so does the remote
        // configuration it fills (an earlier run of this process left its own).
        Pellumo::PellumoSpace::PellumoManager::ResetState();
        Brask::PellumoConfig::remoteConfig() = Brask::RemoteGameConfig();
        // The advert layer over the mediation stand-in, in place before the SDK starts.
        Engine::AdMediationStandIn mediation(
            Engine::AdMediationSettings::Load(std::filesystem::path(options.contentDir) /
                                             Engine::AdMediationSettings::kContentFile));
        // Bids answer at once; they are asked for only when the configuration names a pre-bidding app.
        Engine::AdPrebiddingStandIn prebidding;
        auto ads = std::make_unique<Pellumo::PellumoSpace::PellumoAds>(
            mediation,
            [&mediation, &prebidding] {
                mediation.Step(Engine::Time::RealtimeSinceStartup());
                prebidding.Step();
            },
            &prebidding);
        Pellumo::PellumoSpace::PellumoManager::SetAdsLayer(ads.get());
        Pellumo::Pellumo::SetServerUrl(options.sdkServer);
        Pellumo::Pellumo::Init(Brask::PellumoConfig::gameId, Brask::PellumoConfig::remoteConfig());
        runtime->LoadScene(sceneName, Engine::LoadSceneMode::Additive);

        using WallClock = std::chrono::steady_clock;
        const WallClock::time_point wallStart = WallClock::now();
        const double frameSeconds = static_cast<double>(delta);
        const std::int64_t frames = options.FrameCount();
        // Timed only when printed: the topic costs nothing otherwise.
        std::optional<FramesReport> framesReport;
        if (Reporter::IsPicked("frames"))
            framesReport.emplace([](const std::string& line) { Reporter::PrintLine("frames", line); });
        for (std::int64_t frame = 0; frame < frames && !contentFailure && EndSignals::Received() == 0; ++frame) {
            // The host's clock: frame slots since start, paused ones included.
            const double hostTime = static_cast<double>(frame) * frameSeconds;
            if (real) {
                // An overrun frame is followed at once; the delta stays fixed.
                std::this_thread::sleep_until(wallStart + std::chrono::duration_cast<WallClock::duration>(
                                                              std::chrono::duration<double>(hostTime)));
                Engine::Time::SetRealtimeSinceStartup(
                    std::chrono::duration<double>(WallClock::now() - wallStart).count());
            } else {
                // As on a device with a fast network: every answer is there by the next frame.
                Engine::HttpClient::WaitForRequestsInFlight();
                Engine::Time::SetRealtimeSinceStartup(hostTime + frameSeconds);
            }
            if (pinClock) Engine::Clock::SetPrecise(clockStart + input.ClockShift() + hostTime);
            hearSaveFailures();
            const double shift = input.ClockShift();
            if (!input.Deliver(*runtime, hostTime)) break;
            // A clock entry moves the device clock for this very frame.
            if (pinClock && input.ClockShift() != shift)
                Engine::Clock::SetPrecise(clockStart + input.ClockShift() + hostTime);
            if (input.Paused()) continue;
            if (!framesReport) {
                runtime->Step(delta);
                continue;
            }
            const std::int64_t allocationsBefore = FramesReport::Allocations();
            const WallClock::time_point frameStart = WallClock::now();
            runtime->Step(delta);
            const double micros = std::chrono::duration<double, std::micro>(WallClock::now() - frameStart).count();
            framesReport->Frame(frame, micros, FramesReport::Allocations() - allocationsBefore,
                                static_cast<double>(Engine::Time::ScaledTime()));
        }
        hearSaveFailures();
        if (framesReport) framesReport->End();
        runtime->SendApplicationQuit();
        Engine::PlayerPrefs::Save();
        // The game's teardown (models disposed as the runtime unloads its
        // scenes) still reads loaded assets: the catalogue goes last.
        ads.reset();
        runtime.reset();
        catalogue.reset();
    } catch (const Engine::ContentError& error) {
        // The first failure heard is the cause: an asset that failed inside a
        // scene's read fails the scene after it.
        errors << "content error: " << (contentFailure ? *contentFailure : std::string(error.what())) << "\n";
        return kExitBadContentOrOptions;
    }
    if (contentFailure) {
        errors << "content error: " << *contentFailure << "\n";
        return kExitBadContentOrOptions;
    }
    if (const int signal = EndSignals::Received(); signal != 0) return kExitSignalBase + signal;
    Engine::FileWriter::Shared().WaitIdle();
    if (!Tundralis::SavingModel::HasInstance()) return kExitOk;
    Tundralis::SavingModel& saving = Tundralis::SavingModel::Instance();
    saving.TakeUpWriteOutcome();
    if (saving.LastSaveAllFailed()) {
        errors << "tundralis: the last save failed; the run's progress is not on the disk\n";
        return kExitSaveFailed;
    }
    return kExitOk;
}

}  // namespace Tundralis::Host
