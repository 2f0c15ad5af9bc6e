// The SDK's cached configuration file, read at start-up when no server
// answers: any file content either applies or leaves the built-in values,
// and the routine always ends initialised.
#include "framework/RemoteGameConfig.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/io/PlayerPrefs.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoRemoteConfig.h"

using Pellumo::PellumoSpace::PellumoManager;
using Pellumo::PellumoSpace::PellumoRemoteConfig;

FUZZ_TARGET(data, size) {
    Fuzz::ClearDataFolder();
    Engine::PlayerPrefs::Reload();
    PellumoManager::ResetState();
    PellumoRemoteConfig::Reset();
    Brask::RemoteGameConfig game;
    PellumoManager::remoteConfig = &game;

    // The name the routine gives the cache: the game id and the base version.
    Fuzz::WriteFile(Fuzz::DataFolder() / "GameConfig_fuzz_1.0", Fuzz::Text(data, size));
    PellumoRemoteConfig::LoadLocalGameConfig("fuzz", "1.0");
    Fuzz::Check(PellumoRemoteConfig::initialized, "the configuration routine did not end initialised");
    Fuzz::Check(!PellumoRemoteConfig::IsRunning(), "the configuration routine still runs");
    PellumoManager::remoteConfig = nullptr;
    return 0;
}
