#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "combat/enemies/EnemyAnimation.h"
#include "platform/core/Object.h"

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

private:
    // The velocity last given, to the animator at its parameters' version
    // after the speed was set: the same velocity again leaves the speed as it
    // stands. The animator is the one found for this animation, held while
    // it lives and plays a controller.
    Engine::Ref<Engine::Animator> _movedAnimator;
    std::uint64_t _movedAt = 0;
    glm::vec3 _movedVelocity{0.0f};
};

}  // namespace Tundralis::Gameplay::Enemies
