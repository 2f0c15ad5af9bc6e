#pragma once

#include <string_view>
#include <vector>

#include "combat/enemies/EnemyComponent.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class Animator;
}

namespace Tundralis::Gameplay {

// The enemy animation's clip events; each comes with an index (the attack's
// for AttackStarted, 0 otherwise).
enum class EnemyAnimationEventType {
    HitCharacter = 0,
    AttackStarted = 1,
    AttackEnded = 2,
    CheckForAttackInteruption = 3,
    DeathCompleted = 4,
    AgroedShoutCompleted = 5,
    IdleInteruptionDone = 6,
    ClimbCompleted = 7
};

}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Enemies {

// The enemy's animation as the actor and its event controller use it: the
// animator's flags and triggers (on the first Animator below the enemy;
// nothing without one) and the clip events. The base animation reports a
// death completed at once; legged animations play their death state first.
class EnemyAnimation : public EnemyComponent {
public:
    ENGINE_CLASS(EnemyAnimation, EnemyComponent)

    Engine::Event<EnemyAnimationEventType, int> AnimationEvent;
    // What the animator's clip events call.
    void RaiseAnimationEvent(EnemyAnimationEventType type, int index = 0) { AnimationEvent.Raise(type, index); }

    static constexpr float SinkDelay = 0.5f;
    static constexpr float SinkDepth = 2.0f;
    static constexpr float SinkDuration = 2.0f;

    void Dispose() override;
    void OnDestroy() override;

    virtual void Die();
    // The body sinks: after 0.5 s it goes 2 down over 2 s (in-quad), then the
    // death is reported complete. The ragdoll's hand-over and the legged death clip start it.
    virtual void TweenEnemyWhenDead();
    bool IsSinking() const { return _deathSequence.IsActive(); }
    // The length of the clip of that state; below 0 when there is none.
    virtual float ClipLength(std::string_view state) const;

    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

private:
    Engine::Animator* FindAnimator();
    Engine::Ref<Engine::Animator> _animator;
    bool _searched = false;
    Engine::Sequence _deathSequence;
};

}  // namespace Tundralis::Gameplay::Enemies
