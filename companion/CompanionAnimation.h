#pragma once

#include <glm/vec3.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace Engine {
class Animator;
class Rigidbody;
}  // namespace Engine

namespace Brask {
class CustomAnimationPlayer;
class FadeTransition;
}  // namespace Brask

namespace Tundralis::Gameplay::Companion {

class CompanionPathfindingBehaviour;

// The dog's animator parameter ids, looked up once and shared.
struct CompanionAnimatorHashes {
    int Speed, LayDown, SitDown, StandUp, Sitting, IdleInterruption, IdleInterruptionIndex, SittingPetIndex,
        CanPetWhileSleeping, Pet, Digging, MeleeAttackTrigger, RangeAttackTrigger, GetOnVehicle, DrivingSideLean,
        IsSearchingForLoot, CombatBarkNoTarget;
    static const CompanionAnimatorHashes& Get();
};

// Drives the dog's animator: one operation per thing its states show, the
// clips' animation events turned into game events, and the hold that keeps
// the mover blocked and unturned while a transition (lying, sitting,
// barking) plays. Fields: `_animator`, `_pathfindingBehaviour`,
// `_fadeTransition`, `_rigidbody`, `_customAnimationPlayer` (paths).
class CompanionAnimation : public Engine::Component {
public:
    ENGINE_CLASS(CompanionAnimation, Component)
    static constexpr float CanPetBlendDuration = 0.7f;

    // The clip-event entry points, declared once for the animator to call by name.
    static void DeclareClipEventReceivers();

    void ReadFields(Engine::FieldReader& fields) override;
    void OnDestroy() override;

    Engine::Event<> MeleeHitAnimationEventHappened;
    Engine::Event<> MeleeAttackEndedAnimationEventHappened;
    Engine::Event<> RangeHitAnimationEventHappened;
    Engine::Event<> RangeAttackEndedAnimationEventHappened;
    Engine::Event<> LandedAnimationEventHappened;
    Engine::Event<> OnGetOnVehicleEventHappened;
    Engine::Event<> OnSitDownForPettingHappened;
    Engine::Event<bool> OnLyingState;
    Engine::Event<bool> OnInteruptionState;
    Engine::Event<> BarkingFinished;
    Engine::Event<bool> RendererUpdateOffscreenChanged;

    // ---- parameters ----
    void SetMovement(const glm::vec3& velocity);
    void SetLayDown(bool value);
    void SetSitDown();
    void SetStandUp();
    void SetSitting(bool value);
    bool GetSitting() const;
    void PlayIdleInterruption(int currentFriendshipLevel);
    void SetCanPetWhileSleeping(bool canPetWhileSleeping);
    void SetPetLyingTrigger();
    void SetPetSittingTrigger(int currentFriendshipLevel);
    void SetDigging(bool value);
    void MeleeAttack();
    void RangeAttack();
    void SetAnimateGetOnVehicleActive(bool value);
    void UpdateDrivingSideLean(float amount);
    void SetIsSearchingForLoot(bool value);
    void SetCombatBarkNoTarget(bool value);

    // ---- the movement hold ----
    void DisableAiOnTransitionStart();
    void EnableAiOnTransitionEnd();
    void ResetOnUnstuckForced();
    void ResetCompanionAnimator();
    bool AiBlockedByAnimation() const { return _aiBlockedByAnimation; }

    // ---- animation events ----
    void OnMeleeHitAnimationEventCallback();
    void OnMeleeAttackEndedAnimationEventCallback();
    void OnRangeHitAnimationEventCallback();
    void OnRangeAttackEndedAnimationEventCallback();
    void OnLandedAnimationEventCallback();
    void OnGetUpAnimationEventCallback();
    void OnGetOnVehicleEventCallback();
    void OnGetOffVehicleEventCallback();
    void OnStartLyingInBed();
    void OnEndLyingInBed();
    void OnSitDownForPetting();
    void OnStartInteruption();
    void OnEndInteruption();
    void OnStartBarking();
    void OnFinishedBarking();
    void OnStartCombatBarking();
    void OnFinishedCombatBarking();

    Engine::Animator* Animator() const { return _animator.Get(); }
    Brask::FadeTransition* FadeTransition() const { return _fadeTransition.Get(); }
    Brask::CustomAnimationPlayer* CustomAnimationPlayer() const { return _customAnimationPlayer.Get(); }
    CompanionPathfindingBehaviour* Pathfinding() const { return _pathfindingBehaviour.Get(); }
    // For dogs built by code: what the template's paths would give.
    void SetUp(Engine::Animator* animator, CompanionPathfindingBehaviour* pathfinding, Engine::Rigidbody* rigidbody);

private:
    void FireTrigger(int hash);
    void SetRigidbodyInterpolation(bool interpolate);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<CompanionPathfindingBehaviour> _pathfindingBehaviour;
    Engine::Ref<Brask::FadeTransition> _fadeTransition;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Brask::CustomAnimationPlayer> _customAnimationPlayer;
    bool _aiBlockedByAnimation = false;
    bool _combatBarkHolds = false;  // the hold is the combat bark's
    Engine::Tween _canPetBlendTween;
};

}  // namespace Tundralis::Gameplay::Companion
