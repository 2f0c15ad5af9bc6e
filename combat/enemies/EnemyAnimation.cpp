#include "combat/enemies/EnemyAnimation.h"

#include "combat/enemies/Enemy.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::Gameplay::Enemies {

void EnemyAnimation::Die() { RaiseAnimationEvent(EnemyAnimationEventType::DeathCompleted); }

void EnemyAnimation::TweenEnemyWhenDead() {
    _deathSequence.Kill();
    Engine::Transform* body = Owner() != nullptr ? Owner()->GetTransform() : GetTransform();
    Engine::Ref<Engine::Transform> held(body);
    const float endY = body->GetPosition().y - SinkDepth;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(SinkDelay);
    sequence.Append(Engine::Tweens::To([held] { return held ? held->GetPosition().y : 0.0f; },
                                       [held](float y) {
                                           if (Engine::Transform* t = held.Get()) {
                                               glm::vec3 position = t->GetPosition();
                                               position.y = y;
                                               t->SetPosition(position);
                                           }
                                       },
                                       endY, SinkDuration)
                        .SetEase(Engine::Ease::InQuad));
    // The sequence dies with this component (OnDestroy), so `this` outlives it.
    sequence.AppendCallback([this] {
        _deathSequence = Engine::Sequence();
        RaiseAnimationEvent(EnemyAnimationEventType::DeathCompleted);
    });
    _deathSequence = sequence;
}

void EnemyAnimation::Dispose() {
    // A release cut the sinking short: the next life starts without it.
    _deathSequence.Kill();
    _deathSequence = Engine::Sequence();
    EnemyComponent::Dispose();
}

void EnemyAnimation::OnDestroy() { _deathSequence.Kill(); }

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
