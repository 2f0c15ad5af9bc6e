/*
 * Owns one object for each group of remote settings and lends them out as const pointers through
 * ISettingsProvider. SettingsModel creates it once SdkStartup::initialized is true, then waits on
 * IsLoaded before it numbers the tasks. Sections such as AdSettings go back to the live
 * configuration at each call, so one pointer keeps giving current values. Values that come from
 * JSON keys, as in CompanionsRemoteSettings and CoefficientRemoteSettings, are parsed in the
 * section's constructor and stay as they were until a new section is built.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "spine/settings/ISettingsProvider.h"

#include "spine/settings/remote/AdSettings.h"
#include "spine/settings/remote/AnalyticsRemoteSettings.h"
#include "spine/settings/remote/BattlePassRemoteSettings.h"
#include "spine/settings/remote/BoostersRemoteSettings.h"
#include "spine/settings/remote/CoefficientRemoteSettings.h"
#include "spine/settings/remote/CombatRemoteSettings.h"
#include "spine/settings/remote/CompanionsRemoteSettings.h"
#include "spine/settings/remote/CraftingLimitsSettings.h"
#include "spine/settings/remote/DailyDealsRemoteSettings.h"
#include "spine/settings/remote/DailyMissionsRemoteSettings.h"
#include "spine/settings/remote/DailyResourcesPacksSettings.h"
#include "spine/settings/remote/DropModifiersSettings.h"
#include "spine/settings/remote/EconomyRemoteSettings.h"
#include "spine/settings/remote/EnemiesRemoteSettings.h"
#include "spine/settings/remote/EquipmentRemoteSettings.h"
#include "spine/settings/remote/ExpeditionsRemoteSettings.h"
#include "spine/settings/remote/GameAdsRemoteSettings.h"
#include "spine/settings/remote/GatheringToolsRemoteSettings.h"
#include "spine/settings/remote/GeneralRemoteSettings.h"
#include "spine/settings/remote/GraphicsQualityRemoteSettings.h"
#include "spine/settings/remote/IdleLootRemoteSettings.h"
#include "spine/settings/remote/PerksSettingsRemote.h"
#include "spine/settings/remote/ResourcesPacksSettings.h"
#include "spine/settings/remote/ScavengePassRemoteSettings.h"
#include "spine/settings/remote/ShopRemoteSettings.h"
#include "spine/settings/remote/SniperMiniGameRemoteSettings.h"
#include "spine/settings/remote/SupportRemoteSettings.h"
#include "spine/settings/remote/UpgradableObjectsRemoteSettings.h"

namespace Tundralis {

// Builds every remote section once, after the publishing SDK has started:
// it first waits for two built-in text resources (their content is not
// used), then builds all sections in one step. A JSON key that does not parse
// falls back to its built-in default, so every section gets built.
class RemoteSettingsProvider final : public ISettingsProvider {
public:
    // Starts the loading on the frame loop.
    RemoteSettingsProvider();
    // The sections are freed with the provider, so a pointer taken from a getter must not be kept
    // longer than the provider lives.
    ~RemoteSettingsProvider() override;
    // With copying deleted there is no implicit move either, so the object stays at one address,
    // and the loading routine, a member function, can rely on its fields staying in place.
    RemoteSettingsProvider(const RemoteSettingsProvider&) = delete;
    RemoteSettingsProvider& operator=(const RemoteSettingsProvider&) = delete;

    // Both resources counted and the SDK manager initialised.
    bool IsLoaded() const override;

    // These getters lend a pointer without passing ownership, and give null while the section's
    // field is still empty. Wait for IsLoaded, or for SettingsModel to finish loading, before
    // following one.
    const Tundralis::GatheringToolsRemoteSettings* Gathering() const override { return _gathering.get(); }
    const Tundralis::CraftingLimitsSettings* CraftingLimits() const override { return _craftingLimits.get(); }
    // The namespace prefix is needed: inside this class the plain name AdSettings means this
    // method, not the type. BoostersRemoteSettings and GameAdsRemoteSettings below have the same
    // clash.
    const Tundralis::AdSettings* AdSettings() const override { return _adSettings.get(); }
    const Tundralis::CombatRemoteSettings* Combat() const override { return _combat.get(); }
    const Tundralis::ExpeditionsRemoteSettings* Expeditions() const override { return _expeditions.get(); }
    const Tundralis::GeneralRemoteSettings* General() const override { return _general.get(); }
    const Tundralis::EquipmentRemoteSettings* Equipment() const override { return _equipment.get(); }
    const Tundralis::ShopRemoteSettings* Shop() const override { return _shop.get(); }
    const Tundralis::EconomyRemoteSettings* Economy() const override { return _economy.get(); }
    const Tundralis::UpgradableObjectsRemoteSettings* UpgradableObjects() const override {
        return _upgradableObjects.get();
    }
    const Tundralis::ResourcesPacksSettings* ResourcesPacks() const override { return _resourcesPacks.get(); }
    // Shares its type with ResourcesPacks but is a separate object, so the compiler does not
    // notice when one is used in place of the other.
    const Tundralis::ResourcesPacksSettings* CPBoosterPacks() const override { return _cpBoosterPacks.get(); }
    const Tundralis::BoostersRemoteSettings* BoostersRemoteSettings() const override {
        return _boostersRemoteSettings.get();
    }
    const Tundralis::IdleLootRemoteSettings* IdleLoot() const override { return _idleLoot.get(); }
    // The numbers sit one step further, behind the section's Coefficients(). Its fallback covers
    // the whole set: a text that fails to parse brings back all four built-in values.
    const Tundralis::CoefficientRemoteSettings* CoefficientRemote() const override { return _coefficientRemote.get(); }
    const Tundralis::DailyMissionsRemoteSettings* DailyMissions() const override { return _dailyMissions.get(); }
    const Tundralis::DailyDealsRemoteSettings* DailyDeals() const override { return _dailyDeals.get(); }
    const Tundralis::DropModifiersSettings* DropModifiers() const override { return _dropModifiers.get(); }
    const Tundralis::GameAdsRemoteSettings* GameAdsRemoteSettings() const override {
        return _gameAdsRemoteSettings.get();
    }
    // In this section the batch switch comes back as the raw integer, not as a bool made by
    // IsSwitchOn as in AdSettings.
    const Tundralis::AnalyticsRemoteSettings* AnalyticsSettings() const override { return _analyticsSettings.get(); }
    const Tundralis::GraphicsQualityRemoteSettings* GraphicsQualitySettings() const override {
        return _graphicsQualitySettings.get();
    }
    const Tundralis::PerksSettingsRemote* Perks() const override { return _perks.get(); }
    // Within this section the button task and the skin set switch follow the live configuration,
    // while the two documents keep the content they had when it was built.
    const Tundralis::BattlePassRemoteSettings* BattlePass() const override { return _battlePass.get(); }
    const Tundralis::ScavengePassRemoteSettings* ScavengePass() const override { return _scavengePass.get(); }
    const Tundralis::SniperMiniGameRemoteSettings* SniperMiniGame() const override { return _sniperMiniGame.get(); }
    const Tundralis::SupportRemoteSettings* Support() const override { return _support.get(); }
    const Tundralis::EnemiesRemoteSettings* Enemies() const override { return _enemies.get(); }
    const Tundralis::CompanionsRemoteSettings* Companions() const override { return _companions.get(); }
    const Tundralis::DailyResourcesPacksSettings* DailyResourcesPacks() const override {
        return _dailyResourcesPacks.get();
    }

    // Stops the loading when it still runs.
    void Dispose() override;
    // Counts one more loaded resource (the loading counts its own).
    void OnAssetReady(const std::string& file);

    static constexpr const char* CharacterSettingsPath = "Settings/CharacterSettings";
    static constexpr const char* AbilitiesSettingsPath = "Settings/AbilitiesSettings";

private:
    Engine::Task<void> LoadAssets();
    // Sections with JSON keys take their text while they are constructed. Building them before the
    // remote values are in place would freeze the earlier text in them, while the plain getters
    // would still catch up.
    void BuildSections();

    // Declared first, so it is initialised before the count and the sections and destroyed after
    // them. Loading code that touches those fields must not run before they are initialised or
    // once their destruction has begun.
    Engine::Task<void> _loadAssetsRoutine;
    int _loadedAssetsCount = 0;
    std::vector<std::string> _files;
    // A new section needs a field here, a getter that overrides one in ISettingsProvider, and a
    // place where it is built; if the field stays empty, the getter returns null.
    std::unique_ptr<Tundralis::GatheringToolsRemoteSettings> _gathering;
    std::unique_ptr<Tundralis::CraftingLimitsSettings> _craftingLimits;
    std::unique_ptr<Tundralis::AdSettings> _adSettings;
    std::unique_ptr<Tundralis::CombatRemoteSettings> _combat;
    std::unique_ptr<Tundralis::ExpeditionsRemoteSettings> _expeditions;
    std::unique_ptr<Tundralis::GeneralRemoteSettings> _general;
    std::unique_ptr<Tundralis::EquipmentRemoteSettings> _equipment;
    std::unique_ptr<Tundralis::ShopRemoteSettings> _shop;
    std::unique_ptr<Tundralis::EconomyRemoteSettings> _economy;
    std::unique_ptr<Tundralis::UpgradableObjectsRemoteSettings> _upgradableObjects;
    std::unique_ptr<Tundralis::ResourcesPacksSettings> _resourcesPacks;
    std::unique_ptr<Tundralis::ResourcesPacksSettings> _cpBoosterPacks;
    std::unique_ptr<Tundralis::BoostersRemoteSettings> _boostersRemoteSettings;
    std::unique_ptr<Tundralis::IdleLootRemoteSettings> _idleLoot;
    std::unique_ptr<Tundralis::CoefficientRemoteSettings> _coefficientRemote;
    std::unique_ptr<Tundralis::DailyMissionsRemoteSettings> _dailyMissions;
    std::unique_ptr<Tundralis::DailyDealsRemoteSettings> _dailyDeals;
    std::unique_ptr<Tundralis::DropModifiersSettings> _dropModifiers;
    std::unique_ptr<Tundralis::GameAdsRemoteSettings> _gameAdsRemoteSettings;
    std::unique_ptr<Tundralis::AnalyticsRemoteSettings> _analyticsSettings;
    std::unique_ptr<Tundralis::GraphicsQualityRemoteSettings> _graphicsQualitySettings;
    std::unique_ptr<Tundralis::PerksSettingsRemote> _perks;
    std::unique_ptr<Tundralis::BattlePassRemoteSettings> _battlePass;
    std::unique_ptr<Tundralis::ScavengePassRemoteSettings> _scavengePass;
    std::unique_ptr<Tundralis::SniperMiniGameRemoteSettings> _sniperMiniGame;
    std::unique_ptr<Tundralis::SupportRemoteSettings> _support;
    std::unique_ptr<Tundralis::EnemiesRemoteSettings> _enemies;
    std::unique_ptr<Tundralis::CompanionsRemoteSettings> _companions;
    std::unique_ptr<Tundralis::DailyResourcesPacksSettings> _dailyResourcesPacks;
};

}  // namespace Tundralis
