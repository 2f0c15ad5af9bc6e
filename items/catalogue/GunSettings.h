#pragma once

#include <cstdint>
#include <vector>

#include "items/catalogue/EquipmentSettings.h"
#include "items/catalogue/GunDamage.h"
#include "platform/core/ClassBase.h"

namespace Engine {
class Template;
}

namespace Tundralis {

// A gun: its level on creation, its timings, reach, forces and damage table.
class GunSettings : public EquipmentSettings {
public:
    ENGINE_CLASS(GunSettings, EquipmentSettings)
    static constexpr const char* DamageNotFoundMessage = "Damage value for type {0} not found in settings.";

    // Reads the fields and rebuilds the damage table from its rows.
    void ReadFields(const Engine::FieldReader& fields) override;

    // The view in the hands; null when none is set.
    const Engine::Template* View() const { return _view; }
    std::int32_t StartingLevel() const { return _startingLevel; }
    std::int32_t StartingWeaponPower() const { return _startingWeaponPower; }
    float TimeBeforeFirstShot() const { return _timeBeforeFirstShot; }
    float TimeBetweenShots() const { return _timeBetweenShots; }
    float Range() const { return _range; }
    float KnockbackForce() const { return _knockbackForce; }
    float DeathBlowForce() const { return _deathBlowForce; }
    float SoundWaveRange() const { return _soundWaveRange; }
    const std::vector<Gameplay::GunDamageTypeValuePair>& Damage() const { return _damage; }

    // The table's value for the type; a missing type logs an error and gives 0.
    float GetDamage(Gameplay::GunDamage type) const;

    // Replaces the rows (tests and tools) and rebuilds the table as a load does.
    void SetDamage(std::vector<Gameplay::GunDamageTypeValuePair> rows);
    void SetTimings(float timeBeforeFirstShot, float timeBetweenShots) {
        _timeBeforeFirstShot = timeBeforeFirstShot;
        _timeBetweenShots = timeBetweenShots;
    }
    void SetRange(float range) { _range = range; }
    void SetForces(float knockback, float deathBlow) {
        _knockbackForce = knockback;
        _deathBlowForce = deathBlow;
    }
    void SetSoundWaveRange(float range) { _soundWaveRange = range; }

private:
    void RebuildDamageTable();

    const Engine::Template* _view = nullptr;
    std::int32_t _startingLevel = 0;
    std::int32_t _startingWeaponPower = 0;
    float _timeBeforeFirstShot = 0.3f;
    float _timeBetweenShots = 0.3f;
    float _range = 0.0f;
    float _knockbackForce = 0.0f;
    float _deathBlowForce = 0.0f;
    float _soundWaveRange = 0.0f;
    std::vector<Gameplay::GunDamageTypeValuePair> _damage;
    // The rows by type, first row of a type only; a gun has one or two rows, so a list beats a map.
    std::vector<Gameplay::GunDamageTypeValuePair> _damageByType;
};

}  // namespace Tundralis
