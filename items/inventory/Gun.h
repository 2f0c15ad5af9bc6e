#pragma once

#include "items/catalogue/GunSettings.h"
#include "items/inventory/Equipment.h"

namespace Engine {
class Template;
}

namespace Tundralis {

class CombatRemoteSettings;

// A gun as the equipment holds it: its settings' timings, reach and forces,
// and its damage under the remote multiplier. What one shot hits is the
// combat's (combat/player/GunShots), chosen by the gun's class.
class Gun : public Equipment {
public:
    Gun(std::string guid, Tundralis::Rarity rarity, const GunSettings& gunSettings,
        const CombatRemoteSettings* remoteSettings, std::int32_t level, std::int32_t powerLevel, bool isNew)
        : Equipment(std::move(guid), rarity, gunSettings, level, powerLevel, isNew),
          _gunSettings(gunSettings),
          _remoteSettings(remoteSettings),
          _rangeSqr(gunSettings.Range() * gunSettings.Range()) {}

    const GunSettings& Settings() const { return _gunSettings; }
    // Null where no remote settings are loaded (tests, tools): the multiplier is then 1.
    const CombatRemoteSettings* RemoteSettings() const { return _remoteSettings; }

    virtual float TimeBeforeFirstShot() const { return _gunSettings.TimeBeforeFirstShot(); }
    virtual float TimeBetweenShots() const { return _gunSettings.TimeBetweenShots(); }
    virtual float Range() const { return _gunSettings.Range(); }
    virtual float KnockbackForce() const { return _gunSettings.KnockbackForce(); }
    // Fixed when the gun is made.
    virtual float RangeSqr() const { return _rangeSqr; }
    virtual float SoundWaveRange() const { return _gunSettings.SoundWaveRange(); }
    virtual const Engine::Template* View() const { return _gunSettings.View(); }
    // The settings' value times the remote global damage multiplier, read now.
    virtual float GetDamage(Gameplay::GunDamage type) const;
    float DeathBlowForce() const { return _gunSettings.DeathBlowForce(); }

private:
    const GunSettings& _gunSettings;
    const CombatRemoteSettings* _remoteSettings;
    float _rangeSqr;
};

}  // namespace Tundralis
