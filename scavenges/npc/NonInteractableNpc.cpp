/*
 * Plays an idle clip and, on request, an event clip on an NPC's animator. ReadFields loads
 * optional replacement clips, Awake puts them into an override controller, and OnTriggerNpc starts
 * a routine that fires the animator trigger after the delay. The done flag is cleared when that
 * routine starts and set again by the clip's animation event.
 */
#include "scavenges/npc/NonInteractableNpc.h"

#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/async/Routine.h"
#include "platform/async/WaitForSeconds.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Runtime.h"

namespace Tundralis::Gameplay {

namespace {

// Gives null for an empty path or without a current runtime; Awake then sets no override for that
// clip name.
std::shared_ptr<const Engine::AnimationClip> ReadClip(const Engine::FieldReader& fields, const char* field) {
    const std::string path = fields.String(field);
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (path.empty() || runtime == nullptr) return nullptr;
    return Engine::AnimationWorld::For(*runtime).LoadClip(path);
}

}  // namespace

void NonInteractableNpc::ReadFields(Engine::FieldReader& fields) {
    FocusableTarget::ReadFields(fields);
    _delayBeforeEvent = fields.Float("_delayBeforeEvent", 0.5f);
    fields.Reference("_animator", _animator);
    _idleAnimation = fields.String("_idleAnimation", "Idle");
    _onEventTriggeredAnimation = fields.String("_onEventTriggeredAnimation", "EventState");
    _idleAnimationOverride = ReadClip(fields, "_idleAnimationOverride");
    _onEventTriggeredAnimationOverride = ReadClip(fields, "_onEventTriggeredAnimationOverride");
}

void NonInteractableNpc::Awake() {
    FocusableTarget::Awake();
    if (Engine::Animator* animator = _animator.Get())
        if (auto controller = animator->GetRuntimeAnimatorControllerShared()) {
            // Wraps the controller the animator already has. Each override replaces the clip whose
            // name ReadFields read, by default "Idle" and "EventState".
            _animatorOverrideController = std::make_shared<Engine::AnimatorOverrideController>(controller);
            if (_idleAnimationOverride) _animatorOverrideController->SetOverride(_idleAnimation, _idleAnimationOverride);
            if (_onEventTriggeredAnimationOverride)
                _animatorOverrideController->SetOverride(_onEventTriggeredAnimation, _onEventTriggeredAnimationOverride);
            animator->SetRuntimeAnimatorController(_animatorOverrideController);
        }
    EventAnimationDone = false;
}

void NonInteractableNpc::OnDestroy() {
    FocusableTarget::OnDestroy();
    if (Engine::Animator* animator = _animator.Get()) animator->SetRuntimeAnimatorController(nullptr);
    _animatorOverrideController.reset();
}

void NonInteractableNpc::OnTriggerNpc() {
    Engine::StartRoutine(*this, TriggerRoutine(Engine::Ref<NonInteractableNpc>(this), _delayBeforeEvent));
}

// Static and given a Ref, so no raw pointer is held across the wait: the NPC is looked up again
// afterwards, and one destroyed meanwhile gets no trigger.
Engine::Routine NonInteractableNpc::TriggerRoutine(Engine::Ref<NonInteractableNpc> self, float delay) {
    if (NonInteractableNpc* npc = self.Get()) npc->EventAnimationDone = false;
    co_yield Engine::WaitForSeconds(delay);
    if (NonInteractableNpc* npc = self.Get())
        if (Engine::Animator* animator = npc->_animator.Get()) animator->SetTrigger(TriggerHash);
}

}  // namespace Tundralis::Gameplay
