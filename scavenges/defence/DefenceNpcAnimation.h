#pragma once

#include <memory>
#include <string_view>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "scavenges/defence/DefenceNpcComponent.h"

namespace Engine {
class AnimationClip;
class Animator;
class AnimatorOverrideController;
}  // namespace Engine

namespace Tundralis::Gameplay {

class IGunView;

// The defence NPC's animator: its triggers and bools, and the gun's clips
// put into the controller's slots through an override controller.
class DefenceNpcAnimation : public DefenceNpcComponent {
public:
    ENGINE_CLASS(DefenceNpcAnimation, DefenceNpcComponent)
    static constexpr const char* ShootTrigger = "Shoot";
    static constexpr const char* ReactTrigger = "React";
    static constexpr const char* IsInterruptBool = "IsInterrupt";
    static constexpr const char* IsIdleBool = "IsIdle";
    static constexpr const char* IsAimingBool = "IsAiming";

    // `_animator`.
    void ReadFields(Engine::FieldReader& fields) override;
    void Init(DefenceNpc& self) override;
    void Dispose() override;

    void OnGunViewUpdated(const IGunView& gunView);
    // The "Interrupt" slot's clip; none keeps the controller's own.
    void SetInterruptClip(std::shared_ptr<const Engine::AnimationClip> clip);
    void Shoot();
    void ReactToEnemy();
    void ToggleIdleState(bool value);
    void ToggleInterrupt(bool value);
    void ToggleAiming(bool value);
    // Gun clip events, passed on to the NPC.
    void GunDrawned();
    void GunShot();
    // Makes the two gun events reach the component from its animator's clips.
    static void DeclareEventMethods();

    Engine::Animator* Animator() const { return _animator.Get(); }
    void SetAnimator(Engine::Animator* animator);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Trigger(const char* name);
    void SetBool(const char* name, bool value);

    Engine::Ref<Engine::Animator> _animator;
    std::shared_ptr<Engine::AnimatorOverrideController> _overrideController;
};

}  // namespace Tundralis::Gameplay
