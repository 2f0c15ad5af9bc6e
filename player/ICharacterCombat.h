#pragma once

#include "player/CharacterCombatState.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// What the avatar's movement reads of the player's automatic combat
// (CharacterCombatModel implements it).
class ICharacterCombat {
public:
    virtual ~ICharacterCombat() = default;
    virtual CharacterCombatState State() const = 0;
    virtual bool HasCurrentTarget() const = 0;
    // The transform to face; null without a target.
    virtual Engine::Transform* CurrentTargetTransform() const = 0;
    // The radius of the current target's capsule collider; 0 without a target.
    virtual float CurrentTargetColliderRadius() const = 0;
};

}  // namespace Tundralis::Gameplay
