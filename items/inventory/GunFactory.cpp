/*
 * Picks the gun class from the runtime type of the settings, so callers pass a GunSettings
 * reference and get back a Gun they own.
 */
#include "items/inventory/GunFactory.h"

#include "items/inventory/Rifle.h"
#include "items/inventory/Shotgun.h"

namespace Tundralis {

std::unique_ptr<Gun> GunFactory::CreateGunFromSettings(std::string guid, Rarity rarity, const GunSettings& settings,
                                                       const CombatRemoteSettings* remoteSettings, std::int32_t level,
                                                       std::int32_t powerLevel, bool isNew) {
    if (dynamic_cast<const ShotgunSettings*>(&settings) != nullptr)
        return std::make_unique<Shotgun>(std::move(guid), rarity, settings, remoteSettings, level, powerLevel, isNew);
    if (dynamic_cast<const RifleSettings*>(&settings) != nullptr)
        return std::make_unique<Rifle>(std::move(guid), rarity, settings, remoteSettings, level, powerLevel, isNew);
    // Reached by plain guns alone, as the branches above have returned: power 0 with a starting
    // power of 30 builds a gun of 30, while a given 12 stays 12.
    if (powerLevel == 0) powerLevel = settings.StartingWeaponPower();
    return std::make_unique<Gun>(std::move(guid), rarity, settings, remoteSettings, level, powerLevel, isNew);
}

}  // namespace Tundralis
