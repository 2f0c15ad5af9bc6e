#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Enemies {

class ICombatTarget;

// One hit zone of a combat target.
class IDamageablePart {
public:
    virtual ~IDamageablePart() = default;
    virtual Engine::Transform* Transform() const = 0;
    // The zone's rigid body, for ragdoll impulses; null without one.
    virtual Engine::Rigidbody* Rigidbody() const = 0;
    virtual ICombatTarget* Owner() const = 0;
    // The zone's damage after its multiplier (sniper shots).
    virtual float GetDamageForPart(float baseDamage) const = 0;
    // Extra reactions of the zone to a precise hit (sniper shots).
    virtual void ResolveAdditionalEvents(IModelsHolder& models, const glm::vec3& hitPosition) = 0;
};

}  // namespace Tundralis::Gameplay::Enemies
