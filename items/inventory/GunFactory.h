#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "items/Rarity.h"

namespace Tundralis {

class CombatRemoteSettings;
class Gun;
class GunSettings;

// Makes the gun class of the settings kind.
class GunFactory {
public:
    // A Shotgun or Rifle for their settings with the values given; any other
    // gun is a plain Gun, which takes its starting weapon power when the
    // given power is 0.
    static std::unique_ptr<Gun> CreateGunFromSettings(std::string guid, Rarity rarity, const GunSettings& settings,
                                                      const CombatRemoteSettings* remoteSettings, std::int32_t level,
                                                      std::int32_t powerLevel, bool isNew);
};

}  // namespace Tundralis
