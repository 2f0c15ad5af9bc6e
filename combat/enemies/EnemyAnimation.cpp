#include "combat/enemies/EnemyAnimation.h"

#include "combat/enemies/Enemy.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace Tundralis::Gameplay::Enemies {

void EnemyAnimation::Die() { RaiseAnimationEvent(EnemyAnimationEventType::DeathCompleted); }

void EnemyAnimation::TweenEnemyWhenDead() { RaiseAnimationEvent(EnemyAnimationEventType::DeathCompleted); }

float EnemyAnimation::ClipLength(std::string_view) const { return -1.0f; }

Engine::Animator* EnemyAnimation::FindAnimator() {
    if (!_searched) {
        _searched = true;
        Engine::GameObject* root = Owner() != nullptr ? Owner()->GetGameObject() : GetGameObject();
        _animator = root->GetComponentInChildren<Engine::Animator>(true);
    }
    Engine::Animator* animator = _animator.Get();
    return animator != nullptr && animator->GetRuntimeAnimatorController() != nullptr ? animator : nullptr;
}

void EnemyAnimation::SetBool(std::string_view name, bool value) {
    if (Engine::Animator* animator = FindAnimator()) animator->SetBool(name, value);
}

void EnemyAnimation::SetTrigger(std::string_view name) {
    if (Engine::Animator* animator = FindAnimator()) animator->SetTrigger(name);
}

void EnemyAnimation::ResetTrigger(std::string_view name) {
    if (Engine::Animator* animator = FindAnimator()) animator->ResetTrigger(name);
}

}  // namespace Tundralis::Gameplay::Enemies
