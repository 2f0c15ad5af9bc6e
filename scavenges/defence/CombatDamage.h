#pragma once

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay::Enemies {

class IDamageablePart;

// One hit, copied by value from the hitter to the struck zone's owner.
struct CombatDamage {
    IDamageablePart* DamagedPart = nullptr;
    float Value = 0.0f;
    // Shown larger and in the critical colour.
    bool IsCrit = false;
    float KnockbackForce = 0.0f;
    // The ragdoll's impulse when the hit kills.
    float DeathBlowForce = 0.0f;
    // Who dealt the hit (the avatar's transform for every player hit).
    Engine::Transform* DamageDealer = nullptr;

    CombatDamage() = default;
    CombatDamage(float value, bool isCrit, float knockback, IDamageablePart* damagedPart, Engine::Transform* damageDealer,
                 float deathBlowForce)
        : DamagedPart(damagedPart),
          Value(value),
          IsCrit(isCrit),
          KnockbackForce(knockback),
          DeathBlowForce(deathBlowForce),
          DamageDealer(damageDealer) {}
};

}  // namespace Tundralis::Gameplay::Enemies
