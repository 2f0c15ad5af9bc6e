#pragma once

#include <memory>
#include <string>

#include "platform/async/Routine.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "world/camera/FocusableTarget.h"

namespace Engine {
class AnimationClip;
class Animator;
class AnimatorOverrideController;
}  // namespace Engine

namespace Tundralis::Gameplay {

// A decorative NPC without interaction: it idles, and a scene binding can make
// it play its event clip after a short delay of game time.
class NonInteractableNpc : public FocusableTarget {
public:
    ENGINE_CLASS(NonInteractableNpc, FocusableTarget)
    static constexpr const char* TriggerHash = "EventTriggered";

    // The focus target's fields and `_delayBeforeEvent` (0.5), `_animator`,
    // `_idleAnimation` and `_onEventTriggeredAnimation` (the controller's clip
    // names), `_idleAnimationOverride` and `_onEventTriggeredAnimationOverride` (clip documents).
    void ReadFields(Engine::FieldReader& fields) override;

    // Starts the trigger routine without waiting for it.
    void OnTriggerNpc();
    // The event clip's end (animation event).
    void EventTriggeredAnimationDone() { EventAnimationDone = true; }
    bool IsEventAnimationDone() const { return EventAnimationDone; }
    void SetEventAnimationDone(bool done) { EventAnimationDone = done; }
    const Engine::AnimatorOverrideController* OverrideController() const { return _animatorOverrideController.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Engine::Routine TriggerRoutine(Engine::Ref<NonInteractableNpc> self, float delay);

    float _delayBeforeEvent = 0.5f;
    Engine::Ref<Engine::Animator> _animator;
    std::string _idleAnimation;
    std::string _onEventTriggeredAnimation;
    std::shared_ptr<const Engine::AnimationClip> _idleAnimationOverride;
    std::shared_ptr<const Engine::AnimationClip> _onEventTriggeredAnimationOverride;
    std::shared_ptr<Engine::AnimatorOverrideController> _animatorOverrideController;
    bool EventAnimationDone = false;
};

}  // namespace Tundralis::Gameplay
