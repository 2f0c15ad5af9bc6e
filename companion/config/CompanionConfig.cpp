/*
 * Copies the authored tuning values into the members, one read per member, with no step depending
 * on another. Each read hands over the member's present value as its second argument, so the
 * initialisers in the class serve as the defaults. Values are stored as they are read, so
 * relations between fields, such as a melee range shorter than the ranged one, are for the asset
 * to keep.
 */
#include "companion/config/CompanionConfig.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay::Companion {

// Nothing is reset first, unlike the list assets that clear themselves: a second read on the same
// object starts from the values left by the first, not from the class's initialisers. A new field
// needs its member, its getter and a line here.
void CompanionConfig::ReadFields(Engine::FieldReader& fields) {
    _walkMaxSpeed = fields.Float("_walkMaxSpeed", _walkMaxSpeed);
    _walkEndReachDistance = fields.Float("_walkEndReachDistance", _walkEndReachDistance);
    _runMaxSpeed = fields.Float("_runMaxSpeed", _runMaxSpeed);
    _runEndReachDistance = fields.Float("_runEndReachDistance", _runEndReachDistance);
    _searchingForLootMaxSpeed = fields.Float("_searchingForLootMaxSpeed", _searchingForLootMaxSpeed);
    _noInputTimeToWanderInSec = fields.Float("_noInputTimeToWanderInSec", _noInputTimeToWanderInSec);
    _distanceFromPlayerToWander = fields.Vec2("_distanceFromPlayerToWander", _distanceFromPlayerToWander);
    _meleeAttackRange = fields.Float("_meleeAttackRange", _meleeAttackRange);
    _rangedAttackRange = fields.Float("_rangedAttackRange", _rangedAttackRange);
    _meleeDamage = fields.Float("_meleeDamage", _meleeDamage);
    _rangeDamage = fields.Float("_rangeDamage", _rangeDamage);
    _rangedAttackSpeedMultiplier = fields.Float("_rangedAttackSpeedMultiplier", _rangedAttackSpeedMultiplier);
    _meleeAttackDoDamageMultiplier = fields.Float("_meleeAttackDoDamageMultiplier", _meleeAttackDoDamageMultiplier);
    _rangeAttackDoDamageMultiplier = fields.Float("_rangeAttackDoDamageMultiplier", _rangeAttackDoDamageMultiplier);
    _attackBaseCooldownInSec = fields.Float("_attackBaseCooldownInSec", _attackBaseCooldownInSec);
    _rotateSpeedDuringCombat = fields.Float("_rotateSpeedDuringCombat", _rotateSpeedDuringCombat);
    _noTargetBarkingEndReachDistance =
        fields.Float("_noTargetBarkingEndReachDistance", _noTargetBarkingEndReachDistance);
    _scavengeCooldown = fields.Float("_scavengeCooldown", _scavengeCooldown);
    _diggingTimeInSec = fields.Float("_diggingTimeInSec", _diggingTimeInSec);
    // The quoted key has to match the authored data letter for letter, this spelling included;
    // changing it in code alone would cut the field off from its data.
    _distanceToCancelWatingForPet = fields.Float("_distanceToCancelWatingForPet", _distanceToCancelWatingForPet);
    _distanceToCancelWatingAfterPetting =
        fields.Float("_distanceToCancelWatingAfterPetting", _distanceToCancelWatingAfterPetting);
    _companionTypeIcon = fields.String("_companionTypeIcon", _companionTypeIcon);
    _lootCacheIcon = fields.String("_lootCacheIcon", _lootCacheIcon);
    _distanceToUnstuck = fields.Float("_distanceToUnstuck", _distanceToUnstuck);
    _teleportRadius = fields.Float("_teleportRadius", _teleportRadius);
    _minTeleportDistance = fields.Float("_minTeleportDistance", _minTeleportDistance);
    _idleWanderingCooldown = fields.Float("_idleWanderingCooldown", _idleWanderingCooldown);
    // Stays on the percent scale, with no conversion to a fraction.
    _interruptionIdleAnimationChanceInPercents =
        fields.Float("_interruptionIdleAnimationChanceInPercents", _interruptionIdleAnimationChanceInPercents);
}

}  // namespace Tundralis::Gameplay::Companion
