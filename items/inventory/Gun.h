#pragma once

#include "items/catalogue/GunSettings.h"
#include "items/inventory/Equipment.h"

namespace Tundralis {

class CombatRemoteSettings;

// A gun as the equipment holds it: its settings and the combat remote
// section it fights with (the shooting itself belongs to combat).
class Gun : public Equipment {
public:
    Gun(std::string guid, Tundralis::Rarity rarity, const GunSettings& gunSettings,
        const CombatRemoteSettings* remoteSettings, std::int32_t level, std::int32_t powerLevel, bool isNew)
        : Equipment(std::move(guid), rarity, gunSettings, level, powerLevel, isNew),
          _gunSettings(gunSettings),
          _remoteSettings(remoteSettings) {}

    const GunSettings& Settings() const { return _gunSettings; }
    // Null where no remote settings are loaded (tests, tools).
    const CombatRemoteSettings* RemoteSettings() const { return _remoteSettings; }

private:
    const GunSettings& _gunSettings;
    const CombatRemoteSettings* _remoteSettings;
};

}  // namespace Tundralis
