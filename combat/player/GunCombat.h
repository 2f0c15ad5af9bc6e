#pragma once

#include <utility>
#include <vector>

#include "scavenges/defence/CombatDamage.h"

namespace Engine {
class Transform;
struct RaycastHit;
}  // namespace Engine

namespace Tundralis {
class Gun;
}

namespace Tundralis::Gameplay {
class Character;
class GatheringTool;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Enemies {

class ICombatTarget;
class IDamageablePart;

// The targets one shot damages with their damage, in the order they were met
// (main target first). Kept by its owner and refilled on every shot.
using DamagedTargets = std::vector<std::pair<ICombatTarget*, CombatDamage>>;

// What a hit of the player's weapons does: a gun's damage of one hit, the
// targets of a shot (a shotgun's fan adds side targets), a melee tool's hit.
// The guns themselves are inventory items; the class of the gun picks the shot.
class GunCombat {
public:
    // The gun's Default damage rounded to the nearest integer, halves to even; never critical.
    static CombatDamage CreateCombatDamage(const Gun& gun, Engine::Transform* damageDealer,
                                           IDamageablePart* damageablePart);
    // The main tool's authored combat damage, unrounded, no knockback, the remote death-blow force.
    static CombatDamage CreateCombatDamage(const GatheringTool& tool, Engine::Transform* damageDealer,
                                           IDamageablePart* damageablePart);
    // Clears `targets` and fills it with what one shot at `target` damages.
    static void GetDamagedTargets(const Gun& gun, Character& character, ICombatTarget* target,
                                  DamagedTargets& targets);

private:
    static void AddShotgunSpread(const Gun& gun, Character& character, ICombatTarget& mainTarget,
                                 DamagedTargets& targets);
};

}  // namespace Tundralis::Gameplay::Enemies
