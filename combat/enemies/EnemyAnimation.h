#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "combat/enemies/EnemyAnimationStateTypes.h"
#include "combat/enemies/EnemyAnimationsContainer.h"
#include "combat/enemies/EnemyComponent.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "player/character/AnimationClipOverrides.h"
#include "player/character/AnimationOverrideHandler.h"

namespace Engine {
class AnimationClip;
class Animator;
class AnimatorOverrideController;
class RuntimeAnimatorController;
}  // namespace Engine

namespace Brask {
class CustomAnimationPlayer;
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

// The animator parameters of enemy controllers, hashed once for all enemies.
struct EnemyAnimatorHashes {
    int Attack, FakeAttack, SnipeHit, AgroedShout, IsInteruptingIdle, IsAgitated, IsFocused, IsLookingAround,
        IsClimbing, HasCooldown, IdleOffset, Speed, Dead, InteruptIdle;
    static const EnemyAnimatorHashes& Get();
};

// Drives the enemy's animator: the parameters the enemy and its tree set,
// a fresh random clip per varied state at every spawn (one override
// controller per enemy, its pairs rewritten), clip swaps by other components,
// the clip events (methods the clips call by name, forwarded as
// EventReceived) and the end: the death report or the sinking body.
// Fields: `_animator` (else the first animator on this object, then below
// the enemy), `_container`, `_customAnimationPlayer`. Clip events reach it
// when it sits on the animator's object.
class EnemyAnimation : public EnemyComponent {
public:
    ENGINE_CLASS(EnemyAnimation, EnemyComponent)
    using Clip = AnimationClipOverrides::Clip;

    EnemyAnimation();
    ~EnemyAnimation() override;

    Engine::Event<EnemyAnimationEventType, int> EventReceived;
    void RaiseAnimationEvent(EnemyAnimationEventType type, int index = 0) { EventReceived.Raise(type, index); }

    static constexpr float SinkDelay = 0.5f;
    static constexpr float SinkDepth = 2.0f;
    static constexpr float SinkDuration = 2.0f;

    void ReadFields(Engine::FieldReader& fields) override;
    void Awake() override;
    void Init(InitValues& values) override;
    void Dispose() override;
    void OnDestroy() override;

    void TurnFocused(bool focused);
    void PlayAttack();
    void PlayFakeAttack();
    void PlaySnipeHit();
    void ResetSnipeHit();
    void PlayAgroShout();
    void TurnLookingAround(bool value);
    void ToggleAgitatedState(bool value);
    void ToggleIdleInteruption(bool value);
    void ToggleIsClimbing(bool value);
    // Resets Attack, FakeAttack and AgroedShout.
    void ResetTriggers();

    void RandomizeAllAnimations();
    // A null clip or a state without variants only warns.
    void OverrideStateWithAnimation(EnemyAnimationStateTypes state, Clip clip);
    void RevertStateOverride(EnemyAnimationStateTypes state);
    bool TryGetStateAnimationClip(EnemyAnimationStateTypes state, Clip& clip) const;
    // Null unless the asset uses overrides; else one of its clips at random.
    static Clip GetRandomAnim(const StateAnimations& stateAnimations);
    bool HasStateOverrides(EnemyAnimationStateTypes state) const { return _statesAnimationOverrideHandlers.count(state) != 0; }

    virtual void Die();
    // The body sinks: after 0.5 s it goes 2 down over 2 s (in-quad), then the
    // death is reported complete. The ragdoll's hand-over and the legged death clip start it.
    virtual void TweenEnemyWhenDead();
    bool IsSinking() const { return _deathSequence.IsActive(); }
    // Until cancelled, a fake attack whenever none is playing, once a frame.
    Engine::Task<void> LoopEnemyFakeAttack(Engine::CancellationToken cancellation);
    // The length of the clip of that state; below 0 when there is none.
    virtual float ClipLength(std::string_view state) const;

    // ---- clip-event receivers ----
    void HitCharacter() { RaiseAnimationEvent(EnemyAnimationEventType::HitCharacter); }
    void AttackStarted(int attackIndex) { RaiseAnimationEvent(EnemyAnimationEventType::AttackStarted, attackIndex); }
    void AttackEnded() { RaiseAnimationEvent(EnemyAnimationEventType::AttackEnded); }
    void CheckForAttackInteruption() { RaiseAnimationEvent(EnemyAnimationEventType::CheckForAttackInteruption); }
    void AgroedShoutEnded() { RaiseAnimationEvent(EnemyAnimationEventType::AgroedShoutCompleted); }
    void IdleInteruptEnded() { RaiseAnimationEvent(EnemyAnimationEventType::IdleInteruptionDone); }
    void Invoke(EnemyAnimationEventType type, int index) { RaiseAnimationEvent(type, index); }
    void FakeAttackStarted() { FakeAttackAnimationInProgress = true; }
    void FakeAttackEnded() { FakeAttackAnimationInProgress = false; }
    void PlaySfx3D() {}
    void PlaySound3D() {}
    void PlaySfx3DStopOnClipChanged() {}
    // Declares the receivers above for clips to call by name.
    static void DeclareClipEventReceivers();

    bool FakeAttackAnimationInProgress = false;
    Brask::CustomAnimationPlayer* CustomAnimationPlayer() const;
    Engine::Animator* GetAnimator() const;
    bool HasIdleOffsetParameter() const { return _hasIdleOffsetParameter; }
    const AnimationClipOverrides& ClipOverrides() const { return _clipOverrides; }

    // For enemies made by code (tests): the variants, before the object wakes or through Rebuild.
    void SetContainer(EnemyAnimationsContainer container) { _container = std::move(container); }
    void SetCustomAnimationPlayer(Brask::CustomAnimationPlayer* player);
    // The override controller and handlers made again over the animator's controller.
    void RebuildOverrides();

protected:
    Engine::Animator* FindAnimator() const;
    void SetBoolHash(int hash, bool value) const;
    void SetFloatHash(int hash, float value) const;
    void SetTriggerHash(int hash) const;
    void ResetTriggerHash(int hash) const;
    void ApplyOverrides();
    void SetRandomIdleOffset();

private:
    void DestroyOverrides();

    mutable Engine::Ref<Engine::Animator> _animator;
    mutable bool _searched = false;
    EnemyAnimationsContainer _container;
    Engine::Ref<Brask::CustomAnimationPlayer> _customAnimationPlayer;
    std::shared_ptr<const Engine::RuntimeAnimatorController> _baseController;
    std::shared_ptr<Engine::AnimatorOverrideController> _animatorOverrideController;
    AnimationClipOverrides _clipOverrides{0};
    std::map<EnemyAnimationStateTypes, AnimationOverrideHandler> _statesAnimationOverrideHandlers;
    bool _hasIdleOffsetParameter = false;
    Engine::Sequence _deathSequence;
};

}  // namespace Tundralis::Gameplay::Enemies
