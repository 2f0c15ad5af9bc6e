/*
 * Exposes the combat numbers as direct reads of the live configuration, with no state, no clamping
 * and no fallback of its own. A zero or negative value reaches the combat formulas unchanged, so
 * code that divides by one must check it first.
 */
#pragma once

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

// The player's and enemies' combat values. Values are read from the remote configuration at each call.
class CombatRemoteSettings {
public:
    // The field behind this is gunDamageMultiplier, so that is the one to change or search for,
    // not the getter's name.
    float GlobalDamageMultiplier() const { return RemoteConfigSource::Live().gunDamageMultiplier; }
    float BaseCharacterHealth() const { return RemoteConfigSource::Live().baseCharacterHealth; }
    float CharacterHealthPercentRegenerationPerTick() const {
        return RemoteConfigSource::Live().characterHealthPercentRegenerationPerTick;
    }
    int CoinsDropBaseValue() const { return RemoteConfigSource::Live().coinsDropBaseValue; }
    int MinutesWorthOfLoot() const { return RemoteConfigSource::Live().minutesWorthOfLoot; }
    float AtkPower() const { return RemoteConfigSource::Live().atkPower; }
    float HpPower() const { return RemoteConfigSource::Live().hpPower; }
    float EnemyHpFormulaCoefficient() const { return RemoteConfigSource::Live().enemyHpFormulaCoefficient; }
    float EnemyDpsFormulaCoefficient() const { return RemoteConfigSource::Live().enemyDpsFormulaCoefficient; }
    float AlienEggSpawnDelay() const { return RemoteConfigSource::Live().alienEggSpawnDelay; }
    int AlienEggMaxBugs() const { return RemoteConfigSource::Live().alienEggMaxBugs; }
    float BaseCharacterDamageCritMultiplier() const {
        return RemoteConfigSource::Live().baseCharacterDamageCritMultiplier;
    }
    // Here too the names differ: the value comes from characterGlobalDeathBlowForceMultiplier.
    float GlobalDeathBlowForceMultiplier() const {
        return RemoteConfigSource::Live().characterGlobalDeathBlowForceMultiplier;
    }
};

}  // namespace Tundralis
