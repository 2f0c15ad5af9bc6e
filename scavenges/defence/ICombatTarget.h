#pragma once

#include "items/catalogue/IVisualEffects.h"
#include "scavenges/defence/CombatDamage.h"

namespace Engine {
class CapsuleCollider;
class Transform;
}  // namespace Engine

namespace Tundralis::UI {
class IWorldSpaceUIOwner;
}

namespace Tundralis::Gameplay {
class IHealth;
}

namespace Tundralis::Gameplay::Enemies {

class IDamageablePart;

// Anything the player, the sniper rifle or the dog can hit.
class ICombatTarget {
public:
    virtual ~ICombatTarget() = default;
    // Its world position is the target's position for range, distance and visibility tests.
    virtual Engine::Transform* Transform() const = 0;
    // Dead targets are never chosen, damaged or flashed.
    virtual bool IsAlive() const = 0;
    // The zone melee hits and gun shots strike.
    virtual IDamageablePart* MainDamageablePart() const = 0;
    // Where damage numbers and health bars appear.
    virtual UI::IWorldSpaceUIOwner* WorldSpaceUIOwner() const = 0;
    // Played on the target when it is hit and survives.
    virtual VisualEffectType DamageReceivedEffect() const = 0;
    // Null: hitters show no damage number and no health bar.
    virtual IHealth* Health() const = 0;
    virtual Engine::CapsuleCollider* Collider() const = 0;
    // Removes health and reacts: whether the hit came from range, whether the
    // target must fight back at once, whether a kill may drop loot.
    virtual void ApplyDamage(const CombatDamage& damage, bool isRanged, bool shouldForceEncounter, bool shouldDrop) = 0;
    // Sniper mode's hit reaction.
    virtual void ReactToSniperHit() = 0;
    // A brief colour flash.
    virtual void Flash() = 0;
};

}  // namespace Tundralis::Gameplay::Enemies
