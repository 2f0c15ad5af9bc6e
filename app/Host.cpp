#include "app/Host.h"

#include <filesystem>
#include <memory>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/Heartbeat.h"
#include "app/StateReporter.h"
#include "audio/RegisterAudioTypes.h"
#include "app/ScriptedInput.h"
#include "framework/BraskLogger.h"
#include "framework/PellumoConfig.h"
#include "framework/RegisterFrameworkTypes.h"
#include "hud/RegisterHudTypes.h"
#include "platform/FrameServices.h"
#include "platform/camera/RegisterPlatformCameraTypes.h"
#include "platform/ui/InstallUiEvents.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/ContentError.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/Application.h"
#include "platform/io/PlayerPrefs.h"
#include "sdk/core/Pellumo.h"
#include "sdk/core/SdkTypes.h"
#include "items/RegisterItemsTypes.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "player/RegisterPlayerTypes.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/saving/SavingModel.h"
#include "tasks/RegisterTasksTypes.h"
#include "world/RegisterWorldTypes.h"

namespace Tundralis::Host {

void RegisterAllTypes(Engine::TypeRegistry& registry) {
    registry.Register<Heartbeat, Engine::Component>("Tundralis.Host.Heartbeat");
    registry.Register<StateReporter, Engine::Component>("Tundralis.Host.StateReporter");
    Engine::RegisterPlatformUiTypes(registry);
    Engine::RegisterPlatformUiInputTypes(registry);
    Engine::RegisterPlatformCameraTypes(registry);
    KorvaneAudio::RegisterAudioTypes(registry);
    Engine::RegisterPlatformPhysicsTypes(registry);
    Brask::RegisterFrameworkTypes(registry);
    Brask::UICore::RegisterUiFrameworkTypes(registry);
    Pellumo::RegisterSdkTypes(registry);
    Tundralis::RegisterSpineTypes(registry);
    Tundralis::RegisterItemsTypes(registry);
    Tundralis::RegisterPlayerTypes(registry);
    Tundralis::Gameplay::RegisterWorldTypes(registry);
    Tundralis::UI::RegisterHudTypes(registry);
    Tundralis::Gameplay::Tasks::RegisterTasksTypes(registry);
}

namespace {
std::string PersistentSceneName(const std::filesystem::path& contentDir) {
    const std::filesystem::path file = contentDir / "game.json";
    nlohmann::json document;
    Engine::ReadContentDocument(file, document);
    auto it = document.find("persistentScene");
    if (it == document.end() || !it->is_string() || it->get<std::string>().empty())
        throw Engine::ContentError(file.string(), "", "persistentScene", "expected the name of the persistent scene");
    return it->get<std::string>();
}
}  // namespace

int RunHost(const HostOptions& options, std::ostream& errors) {
    Engine::Log::SetMinimumLevel(options.logLevel);
    // The framework's diagnostics reach the console at the same level as the engine's.
    Brask::BraskLogger::SetSink(Brask::BraskLogger::EngineLogSink());
    Engine::Random::InitState(options.seed);
    Engine::Input::Reset();

    std::error_code ignored;
    std::filesystem::create_directories(options.dataDir, ignored);
    Engine::Application::SetPersistentDataPath(options.dataDir);
    // Each run starts as a new process would, from this run's data folder:
    // tests run the host several times in one process.
    Engine::PlayerPrefs::Reload();
    Tundralis::SavingModel::DestroyInstance();

    Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    RegisterAllTypes(registry);

    try {
        ScriptedInput input;
        if (!options.inputFile.empty()) input = ScriptedInput::FromFile(options.inputFile);

        const std::string sceneName = PersistentSceneName(options.contentDir);
        auto runtime = std::make_unique<Engine::Runtime>(options.contentDir, registry);
        Engine::InstallFrameServices(*runtime);
        Engine::InstallUiEvents(*runtime);
        auto catalogue = std::make_unique<Engine::AssetCatalogue>(*runtime);
        catalogue->Initialize();
        Engine::Time::SetFixedDeltaTime(static_cast<float>(1.0 / options.fps));
        // The engine's start-up hook: the SDK starts before the first scene loads.
        if (!options.sdkServer.empty()) Pellumo::Pellumo::SetServerUrl(options.sdkServer);
        Pellumo::Pellumo::Init(Brask::PellumoConfig::gameId, Brask::PellumoConfig::remoteConfig());
        runtime->LoadScene(sceneName, Engine::LoadSceneMode::Additive);

        const float delta = static_cast<float>(1.0 / options.fps);
        const std::int64_t frames = options.FrameCount();
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            if (!input.Deliver(*runtime, Engine::Time::UnscaledTime())) break;
            runtime->Step(delta);
        }
        runtime->SendApplicationQuit();
        Engine::PlayerPrefs::Save();
        catalogue.reset();
        runtime.reset();
    } catch (const Engine::ContentError& error) {
        errors << "content error: " << error.what() << "\n";
        return kExitBadContentOrOptions;
    }
    return kExitOk;
}

}  // namespace Tundralis::Host
