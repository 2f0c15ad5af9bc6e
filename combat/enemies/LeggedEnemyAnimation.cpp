/*
 * Feeds the animator's speed parameter from the mover's velocity, skipping writes that would
 * change nothing, and raises the dead flag on death.
 */
#include "combat/enemies/LeggedEnemyAnimation.h"

#include <glm/geometric.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/MethodRegistry.h"

namespace Tundralis::Gameplay::Enemies {

void LeggedEnemyAnimation::SetMovement(const glm::vec3& velocity) {
    Engine::Animator* animator = _movedAnimator.Get();
    if (animator != nullptr && animator->GetRuntimeAnimatorController() != nullptr) {
        // The version check makes the speed be written again if the animator's parameters changed
        // since, even at an unchanged velocity.
        if (animator->GetParametersVersion() == _movedAt && velocity == _movedVelocity) return;
    } else {
        animator = FindAnimator();
        if (animator == nullptr) return;
        _movedAnimator = animator;
    }
    // The parameter is the velocity's length, without direction: (3, 0, 4) gives 5.
    animator->SetFloat(EnemyAnimatorHashes::Get().Speed, glm::length(velocity));
    // Read after SetFloat, so that this write is not itself taken for an outside change.
    _movedAt = animator->GetParametersVersion();
    _movedVelocity = velocity;
}

void LeggedEnemyAnimation::Die() { SetBoolHash(EnemyAnimatorHashes::Get().Dead, true); }

void LeggedEnemyAnimation::DeclareClipEventReceivers() {
    auto& methods = Engine::MethodRegistry::Global();
    // Repeated calls declare the receiver only once.
    if (methods.Declared(typeid(LeggedEnemyAnimation)) != nullptr) return;
    methods.Declare("DeathCompleted", &LeggedEnemyAnimation::DeathCompleted);
}

}  // namespace Tundralis::Gameplay::Enemies
