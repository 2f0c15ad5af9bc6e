/*
 * Holds the dog's tuning as plain values that the rest of the code can read but not change. Data
 * flows one way: the initialisers give a usable config, `ReadFields` overwrites them from the
 * asset, and the getters return the stored values without computing anything. A
 * default-constructed config is therefore complete except for its two icon names.
 */
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay::Companion {

// The dog's tuning, read by all its features. Distances in metres, speeds in
// metres per second, times in seconds; the defaults are the asset class's own.
class CompanionConfig : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(CompanionConfig, ScriptableObject)

    void ReadFields(Engine::FieldReader& fields) override;

    // Numbers are returned by value, so a caller that stores one keeps the old figure if the asset
    // is read again.
    float WalkMaxSpeed() const { return _walkMaxSpeed; }
    float WalkEndReachDistance() const { return _walkEndReachDistance; }
    float RunMaxSpeed() const { return _runMaxSpeed; }
    float RunEndReachDistance() const { return _runEndReachDistance; }
    float SearchingForLootMaxSpeed() const { return _searchingForLootMaxSpeed; }
    float NoInputTimeToWanderInSec() const { return _noInputTimeToWanderInSec; }
    // Both limits travel in one vector: x is 3.6 and y is 4.0 by default.
    glm::vec2 DistanceFromPlayerToWander() const { return _distanceFromPlayerToWander; }
    float MeleeAttackRange() const { return _meleeAttackRange; }
    float RangedAttackRange() const { return _rangedAttackRange; }
    float MeleeDamage() const { return _meleeDamage; }
    float RangeDamage() const { return _rangeDamage; }
    float RangedAttackSpeedMultiplier() const { return _rangedAttackSpeedMultiplier; }
    // The getter speaks of a distance multiplier while the field and its authored key do not, so
    // search for both names when tracing this value; the ranged one below is the same.
    float MeleeDoDamageDistanceMultiplier() const { return _meleeAttackDoDamageMultiplier; }
    float RangeDoDamageDistanceMultiplier() const { return _rangeAttackDoDamageMultiplier; }
    float AttackBaseCooldownInSec() const { return _attackBaseCooldownInSec; }
    // Degrees per second.
    float RotateSpeedDuringCombat() const { return _rotateSpeedDuringCombat; }
    float NoTargetBarkingEndReachDistance() const { return _noTargetBarkingEndReachDistance; }
    // Backed by `_scavengeCooldown`, whose key carries no unit; the unit appears only in the
    // getter's name.
    float ScavengeCooldownInSeconds() const { return _scavengeCooldown; }
    float DiggingTimeInSec() const { return _diggingTimeInSec; }
    float DistanceToCancelWatingForPet() const { return _distanceToCancelWatingForPet; }
    float DistanceToCancelWatingAfterPetting() const { return _distanceToCancelWatingAfterPetting; }
    // Image names; empty when none is set.
    const std::string& CompanionTypeIcon() const { return _companionTypeIcon; }
    // Returns a reference into the asset: it must not outlive the config, and its text changes if
    // the fields are read again.
    const std::string& LootCacheIcon() const { return _lootCacheIcon; }
    float DistanceToUnstuck() const { return _distanceToUnstuck; }
    float TeleportRadius() const { return _teleportRadius; }
    float MinTeleportDistance() const { return _minTeleportDistance; }
    float IdleWanderingCooldown() const { return _idleWanderingCooldown; }
    // A figure out of 100, so a caller that rolls between 0 and 1 has to divide first: 40 becomes
    // 0.4.
    float InterruptionIdleAnimationChanceInPercents() const { return _interruptionIdleAnimationChanceInPercents; }

private:
    float _walkMaxSpeed = 2.0f;
    float _walkEndReachDistance = 2.0f;
    // Only 0.5 above the walking default, so tuning either speed alone can easily make running the
    // slower of the two.
    float _runMaxSpeed = 2.5f;
    float _runEndReachDistance = 2.0f;
    float _searchingForLootMaxSpeed = 2.0f;
    float _noInputTimeToWanderInSec = 4.0f;
    // The default distances are staggered: 2.0 for the walk and run reach, 3.6 and 4.0 here, and
    // 20.0 for unstuck. Keep that order in mind when changing one of them.
    glm::vec2 _distanceFromPlayerToWander{3.6f, 4.0f};
    float _meleeAttackRange = 1.0f;
    float _rangedAttackRange = 3.0f;
    float _meleeDamage = 5.0f;
    float _rangeDamage = 5.0f;
    float _rangedAttackSpeedMultiplier = 1.3f;
    // This and the next value are plain factors where 1.0 means no change, not metres or damage
    // points.
    float _meleeAttackDoDamageMultiplier = 1.2f;
    float _rangeAttackDoDamageMultiplier = 1.7f;
    float _attackBaseCooldownInSec = 1.0f;
    // At this rate a half turn takes 180 / 480 = 0.375 seconds.
    float _rotateSpeedDuringCombat = 480.0f;
    float _noTargetBarkingEndReachDistance = 3.3f;
    float _scavengeCooldown = 5.0f;
    float _diggingTimeInSec = 5.0f;
    float _distanceToCancelWatingForPet = 10.0f;
    float _distanceToCancelWatingAfterPetting = 6.0f;
    std::string _companionTypeIcon;
    std::string _lootCacheIcon;
    float _distanceToUnstuck = 20.0f;
    float _teleportRadius = 2.0f;
    // Below `_teleportRadius` by default, 1.0 against 2.0.
    float _minTeleportDistance = 1.0f;
    float _idleWanderingCooldown = 5.0f;
    float _interruptionIdleAnimationChanceInPercents = 40.0f;
};

}  // namespace Tundralis::Gameplay::Companion
