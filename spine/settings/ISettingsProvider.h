/*
 * Gives features a read-only view of the remote settings, split into sections that are each
 * reached through a pointer. Callers check IsLoaded before relying on a section, then read it
 * through its accessor, which answers null while that section is not built. The header knows the
 * section classes by name only, so including it does not pull in the settings headers, and a
 * feature includes just the ones whose values it reads.
 */
#pragma once

#include "framework/IDisposable.h"

namespace Tundralis {

// Incomplete types are enough here because the accessors only return pointers. Code that
// dereferences a section needs the full class from that section's own header.
class AdSettings;
class AnalyticsRemoteSettings;
class BattlePassRemoteSettings;
class BoostersRemoteSettings;
class CoefficientRemoteSettings;
class CombatRemoteSettings;
class CompanionsRemoteSettings;
class CraftingLimitsSettings;
class DailyDealsRemoteSettings;
class DailyMissionsRemoteSettings;
class DailyResourcesPacksSettings;
class DropModifiersSettings;
class EconomyRemoteSettings;
class EnemiesRemoteSettings;
class EquipmentRemoteSettings;
class ExpeditionsRemoteSettings;
class GameAdsRemoteSettings;
class GatheringToolsRemoteSettings;
class GeneralRemoteSettings;
class GraphicsQualityRemoteSettings;
class IdleLootRemoteSettings;
class PerksSettingsRemote;
class ResourcesPacksSettings;
class ScavengePassRemoteSettings;
class ShopRemoteSettings;
class SniperMiniGameRemoteSettings;
class SupportRemoteSettings;
class UpgradableObjectsRemoteSettings;

// The typed sections over the remote configuration, one per feature area.
// A section is none until the provider has built it.
class ISettingsProvider : public Brask::IDisposable {
public:
    ~ISettingsProvider() override = default;

    // Readiness is reported for the whole provider, not for single sections.
    virtual bool IsLoaded() const = 0;

    virtual const Tundralis::GatheringToolsRemoteSettings* Gathering() const = 0;
    virtual const Tundralis::CraftingLimitsSettings* CraftingLimits() const = 0;
    // The method hides the class of the same name inside this scope, so the return type needs its
    // namespace. Without the qualifier, AdSettings would name the method here.
    virtual const Tundralis::AdSettings* AdSettings() const = 0;
    virtual const Tundralis::CombatRemoteSettings* Combat() const = 0;
    virtual const Tundralis::ExpeditionsRemoteSettings* Expeditions() const = 0;
    virtual const Tundralis::GeneralRemoteSettings* General() const = 0;
    virtual const Tundralis::EquipmentRemoteSettings* Equipment() const = 0;
    virtual const Tundralis::ShopRemoteSettings* Shop() const = 0;
    virtual const Tundralis::EconomyRemoteSettings* Economy() const = 0;
    virtual const Tundralis::UpgradableObjectsRemoteSettings* UpgradableObjects() const = 0;
    virtual const Tundralis::ResourcesPacksSettings* ResourcesPacks() const = 0;
    // Same class as ResourcesPacks but a separate object with its own data, so the two pointers
    // are not interchangeable even though the compiler accepts either.
    virtual const Tundralis::ResourcesPacksSettings* CPBoosterPacks() const = 0;
    virtual const Tundralis::BoostersRemoteSettings* BoostersRemoteSettings() const = 0;
    virtual const Tundralis::IdleLootRemoteSettings* IdleLoot() const = 0;
    virtual const Tundralis::CoefficientRemoteSettings* CoefficientRemote() const = 0;
    virtual const Tundralis::DailyMissionsRemoteSettings* DailyMissions() const = 0;
    virtual const Tundralis::DailyDealsRemoteSettings* DailyDeals() const = 0;
    virtual const Tundralis::DropModifiersSettings* DropModifiers() const = 0;
    virtual const Tundralis::GameAdsRemoteSettings* GameAdsRemoteSettings() const = 0;
    virtual const Tundralis::AnalyticsRemoteSettings* AnalyticsSettings() const = 0;
    virtual const Tundralis::GraphicsQualityRemoteSettings* GraphicsQualitySettings() const = 0;
    virtual const Tundralis::PerksSettingsRemote* Perks() const = 0;
    virtual const Tundralis::BattlePassRemoteSettings* BattlePass() const = 0;
    virtual const Tundralis::ScavengePassRemoteSettings* ScavengePass() const = 0;
    virtual const Tundralis::SniperMiniGameRemoteSettings* SniperMiniGame() const = 0;
    virtual const Tundralis::SupportRemoteSettings* Support() const = 0;
    virtual const Tundralis::EnemiesRemoteSettings* Enemies() const = 0;
    virtual const Tundralis::CompanionsRemoteSettings* Companions() const = 0;
    virtual const Tundralis::DailyResourcesPacksSettings* DailyResourcesPacks() const = 0;

    // Stays pure, so each concrete provider has to decide how its pending work ends.
    void Dispose() override = 0;
};

}  // namespace Tundralis
