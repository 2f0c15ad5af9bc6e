#pragma once

#include "items/catalogue/GunSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/IGun.h"

namespace Engine {
class Template;
}

namespace Tundralis {

class CombatRemoteSettings;

// A gun as the equipment holds it: its settings' timings, reach and forces,
// and its damage under the remote multiplier. What one shot hits is the
// combat's (combat/player/GunShots), chosen by the gun's class.
class Gun : public Equipment, public IGun {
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

    float TimeBeforeFirstShot() const override { return _gunSettings.TimeBeforeFirstShot(); }
    float TimeBetweenShots() const override { return _gunSettings.TimeBetweenShots(); }
    float Range() const override { return _gunSettings.Range(); }
    float KnockbackForce() const override { return _gunSettings.KnockbackForce(); }
    // Fixed when the gun is made.
    float RangeSqr() const override { return _rangeSqr; }
    float SoundWaveRange() const override { return _gunSettings.SoundWaveRange(); }
    const Engine::Template* View() const override { return _gunSettings.View(); }
    // The settings' value times the remote global damage multiplier, read now.
    float GetDamage(Gameplay::GunDamage type) const override;
    float DeathBlowForce() const { return _gunSettings.DeathBlowForce(); }

private:
    const GunSettings& _gunSettings;
    const CombatRemoteSettings* _remoteSettings;
    float _rangeSqr;
};

}  // namespace Tundralis
