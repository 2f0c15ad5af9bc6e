#pragma once

#include <glm/vec3.hpp>

#include "combat/enemies/EnemyAnimation.h"

namespace Tundralis::Gameplay::Enemies {

// The animation of four- and two-legged walkers: the speed parameter from the
// mover's velocity, and a death clip whose DeathCompleted event sinks the body.
class LeggedEnemyAnimation : public EnemyAnimation {
public:
    ENGINE_CLASS(LeggedEnemyAnimation, EnemyAnimation)

    // Called by the pathfinding component every update.
    void SetMovement(const glm::vec3& velocity);
    void Die() override;
    // The death clip's event.
    void DeathCompleted() { TweenEnemyWhenDead(); }
    static void DeclareClipEventReceivers();
};

}  // namespace Tundralis::Gameplay::Enemies
