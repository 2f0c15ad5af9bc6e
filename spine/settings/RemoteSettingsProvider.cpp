/*
 * Runs a small coroutine at construction that waits for two text resources in turn and then
 * creates all settings sections at once. The resources only pace the loading; the section data
 * comes from the remote configuration. IsLoaded combines the finished count with the SDK startup
 * flag, and Dispose drops the coroutine.
 */
#include "spine/settings/RemoteSettingsProvider.h"

#include "platform/assets/AssetLoadError.h"
#include "platform/assets/Resources.h"
#include "spine/settings/SdkStartup.h"
#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

}  // namespace

// The paths are set in the initialiser list because the routine reads them once it runs. It is
// stored in the member before it starts, so the provider owns the frame and Dispose can free it.
RemoteSettingsProvider::RemoteSettingsProvider() : _files{CharacterSettingsPath, AbilitiesSettingsPath} {
    _loadAssetsRoutine = LoadAssets();
    _loadAssetsRoutine.Start();
}

// Ends the routine first, while the members its frame uses are still alive.
RemoteSettingsProvider::~RemoteSettingsProvider() { Dispose(); }

// Both conditions are needed: with two files, a count of 2 still answers false until the SDK has
// started.
bool RemoteSettingsProvider::IsLoaded() const {
    return _loadedAssetsCount == static_cast<int>(_files.size()) && SdkStartup::initialized;
}

// Only the loading stops. Sections already built stay until the provider is destroyed.
void RemoteSettingsProvider::Dispose() {
    // Freeing the frame ends the loading wherever it waits.
    _loadAssetsRoutine = Engine::Task<void>();
}

void RemoteSettingsProvider::OnAssetReady(const std::string&) { ++_loadedAssetsCount; }

Engine::Task<void> RemoteSettingsProvider::LoadAssets() {
    _loadedAssetsCount = 0;
    for (size_t i = 0; i < _files.size(); ++i) {
        try {
            // The text is discarded. Any other exception would leave the loop before the count
            // rises, so the sections would not be built.
            co_await Engine::Resources::LoadTextAsync(_files[i]);
        } catch (const Engine::AssetLoadError&) {
            // Nothing reads the resource, so a missing one only ends its wait.
        }
        ++_loadedAssetsCount;
        // Built in the step that counts the last one: IsLoaded never sees a provider without sections.
        if (_loadedAssetsCount == static_cast<int>(_files.size())) BuildSections();
    }
}

// Some sections take parsed JSON from one configuration key, and the rest are default constructed.
// Building again would destroy the earlier objects and leave pointers already handed out dangling.
void RemoteSettingsProvider::BuildSections() {
    _gathering = std::make_unique<Tundralis::GatheringToolsRemoteSettings>();
    _adSettings = std::make_unique<Tundralis::AdSettings>();
    _combat = std::make_unique<Tundralis::CombatRemoteSettings>();
    _expeditions = std::make_unique<Tundralis::ExpeditionsRemoteSettings>();
    _general = std::make_unique<Tundralis::GeneralRemoteSettings>();
    _craftingLimits = std::make_unique<Tundralis::CraftingLimitsSettings>(RemoteConfigSource::ParseJsonKey(&Config::craftingLimits));
    _equipment = std::make_unique<Tundralis::EquipmentRemoteSettings>();
    _shop = std::make_unique<Tundralis::ShopRemoteSettings>();
    _economy = std::make_unique<Tundralis::EconomyRemoteSettings>();
    _resourcesPacks = std::make_unique<Tundralis::ResourcesPacksSettings>(RemoteConfigSource::ParseJsonKey(&Config::resourcePacks));
    // Same class as the line above; only the configuration key separates the two.
    _cpBoosterPacks = std::make_unique<Tundralis::ResourcesPacksSettings>(RemoteConfigSource::ParseJsonKey(&Config::cpBoosterPacks));
    _upgradableObjects = std::make_unique<Tundralis::UpgradableObjectsRemoteSettings>();
    _boostersRemoteSettings = std::make_unique<Tundralis::BoostersRemoteSettings>();
    _idleLoot = std::make_unique<Tundralis::IdleLootRemoteSettings>();
    _coefficientRemote = std::make_unique<Tundralis::CoefficientRemoteSettings>();
    _dailyMissions = std::make_unique<Tundralis::DailyMissionsRemoteSettings>();
    _dailyDeals = std::make_unique<Tundralis::DailyDealsRemoteSettings>();
    _dropModifiers = std::make_unique<Tundralis::DropModifiersSettings>(RemoteConfigSource::ParseJsonKey(&Config::dropModifiers));
    _gameAdsRemoteSettings = std::make_unique<Tundralis::GameAdsRemoteSettings>();
    _analyticsSettings = std::make_unique<Tundralis::AnalyticsRemoteSettings>();
    _graphicsQualitySettings = std::make_unique<Tundralis::GraphicsQualityRemoteSettings>();
    _perks = std::make_unique<Tundralis::PerksSettingsRemote>(RemoteConfigSource::ParseJsonKey(&Config::perks));
    _battlePass = std::make_unique<Tundralis::BattlePassRemoteSettings>();
    _scavengePass = std::make_unique<Tundralis::ScavengePassRemoteSettings>();
    _sniperMiniGame = std::make_unique<Tundralis::SniperMiniGameRemoteSettings>();
    _support = std::make_unique<Tundralis::SupportRemoteSettings>();
    _enemies = std::make_unique<Tundralis::EnemiesRemoteSettings>();
    _companions = std::make_unique<Tundralis::CompanionsRemoteSettings>();
    _dailyResourcesPacks =
        std::make_unique<Tundralis::DailyResourcesPacksSettings>(RemoteConfigSource::ParseJsonKey(&Config::dailyResourcesPacks));
}

}  // namespace Tundralis
