/*
 * Drives a defence NPC's animator and swaps the current gun's clips into it. Awake wraps the
 * animator's controller in an override controller and leaves the animator switched off; Init
 * switches it on and Dispose switches it off again. Gun and interrupt clips go into named slots of
 * that shared override controller, so clip calls made before Awake has built it change nothing. In
 * the other direction, events on the gun clips come in through the method registry and are handed
 * to the owning NPC.
 */
#include "scavenges/defence/DefenceNpcAnimation.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/core/FieldReader.h"
#include "platform/core/MethodRegistry.h"
#include "player/character/IGunView.h"
#include "scavenges/defence/DefenceNpc.h"

namespace Tundralis::Gameplay {

void DefenceNpcAnimation::ReadFields(Engine::FieldReader& fields) { fields.Reference("_animator", _animator); }

// Call it before Awake: that is where the controller gets wrapped and the animator is put to
// sleep. Setting another animator later repeats neither step.
void DefenceNpcAnimation::SetAnimator(Engine::Animator* animator) { _animator = animator; }

void DefenceNpcAnimation::Awake() {
    Engine::Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    // With no controller on the animator there is nothing to wrap. _overrideController then stays
    // null, and both clip setters return early.
    if (auto controller = animator->GetRuntimeAnimatorControllerShared()) {
        // Each component makes its own wrapper, so one NPC's gun clips do not show on others that
        // use the same base controller.
        _overrideController = std::make_shared<Engine::AnimatorOverrideController>(controller);
        animator->SetRuntimeAnimatorController(_overrideController);
    }
    // Set ahead of the first disable below, so that switching off already follows this setting.
    animator->SetKeepAnimatorStateOnDisable(true);
    // The NPC's Init switches it on.
    animator->SetEnabled(false);
}

void DefenceNpcAnimation::OnDestroy() {
    // The animator lets go of the override controller before the component drops its own pointer
    // to it.
    if (Engine::Animator* animator = _animator.Get()) animator->SetRuntimeAnimatorController(nullptr);
    _overrideController.reset();
}

void DefenceNpcAnimation::Init(DefenceNpc& self) {
    // The base stores the NPC first. Once the animator runs, a clip event can arrive, and it needs
    // Self() to find its receiver.
    DefenceNpcComponent::Init(self);
    if (Engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
}

void DefenceNpcAnimation::Dispose() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
}

void DefenceNpcAnimation::OnGunViewUpdated(const IGunView& gunView) {
    Engine::Animator* animator = _animator.Get();
    if (_overrideController == nullptr || animator == nullptr) return;
    const GunAnimationClips& clips = gunView.AnimationClips();
    // The strings name slots of the base controller and must match it. The gun's shoot clips go
    // into the slots called "Attack".
    _overrideController->SetOverride("Aim_Mid", clips.AimMidClip());
    _overrideController->SetOverride("Aim_Up", clips.AimUpClip());
    _overrideController->SetOverride("Aim_Down", clips.AimDownClip());
    _overrideController->SetOverride("Attack_Down", clips.ShootDownClip());
    _overrideController->SetOverride("Attack_Up", clips.ShootUpClip());
    _overrideController->SetOverride("Attack_Mid", clips.ShootMidClip());
    _overrideController->SetOverride("Idle", clips.IdleClip());
    // Handed to the animator once, after all seven slots are filled, rather than after each one.
    animator->SetRuntimeAnimatorController(_overrideController);
}

void DefenceNpcAnimation::SetInterruptClip(std::shared_ptr<const Engine::AnimationClip> clip) {
    Engine::Animator* animator = _animator.Get();
    // A null clip returns before the slot is touched, so an interrupt clip set earlier also stays.
    if (_overrideController == nullptr || animator == nullptr || clip == nullptr) return;
    _overrideController->SetOverride("Interrupt", std::move(clip));
    animator->SetRuntimeAnimatorController(_overrideController);
}

void DefenceNpcAnimation::Trigger(const char* name) {
    Engine::Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    // Clearing first drops a request the animator has not yet used, so the call leaves one fresh
    // trigger set.
    animator->ResetTrigger(name);
    animator->SetTrigger(name);
}

void DefenceNpcAnimation::SetBool(const char* name, bool value) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(name, value);
}

void DefenceNpcAnimation::Shoot() { Trigger(ShootTrigger); }
void DefenceNpcAnimation::ReactToEnemy() { Trigger(ReactTrigger); }
void DefenceNpcAnimation::ToggleIdleState(bool value) { SetBool(IsIdleBool, value); }
void DefenceNpcAnimation::ToggleInterrupt(bool value) { SetBool(IsInterruptBool, value); }
void DefenceNpcAnimation::ToggleAiming(bool value) { SetBool(IsAimingBool, value); }

void DefenceNpcAnimation::GunDrawned() {
    // Self() is null before Init and once the NPC is gone; the event is then dropped.
    if (DefenceNpc* npc = Self()) npc->GunDrawned();
}

void DefenceNpcAnimation::GunShot() {
    if (DefenceNpc* npc = Self()) npc->GunShot();
}

void DefenceNpcAnimation::DeclareEventMethods() {
    auto& methods = Engine::MethodRegistry::Global();
    // Makes repeated calls harmless. The check is per type, not per method, so a new clip event
    // has to be declared here together with the others.
    if (methods.Declared(typeid(DefenceNpcAnimation)) != nullptr) return;
    methods.Declare("GunDrawned", &DefenceNpcAnimation::GunDrawned);
    methods.Declare("GunShot", &DefenceNpcAnimation::GunShot);
}

}  // namespace Tundralis::Gameplay
