/*
 * Turns the companion's requests into animator parameters and turns clip events back into C++
 * events that other code can listen to. Some requests also stop the pathfinding AI while a clip
 * moves the dog, and the AI is released later, usually by an event near the end of that clip.
 * Control therefore makes a round trip: a setter takes the hold, the animator plays, and a
 * callback gives the hold up. Two flags record whether an animation transition holds the AI and
 * whether that hold belongs to the combat bark. References are checked before use, so a missing
 * part skips its own step while the rest still runs.
 */
#include "companion/CompanionAnimation.h"

#include <glm/geometric.hpp>

#include "companion/CompanionPathfindingBehaviour.h"
#include "framework/animation/CustomAnimationPlayer.h"
#include "framework/animation/FadeTransition.h"
#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::Gameplay::Companion {

const CompanionAnimatorHashes& CompanionAnimatorHashes::Get() {
    using Engine::Animator;
    // Built on the first call and shared by later ones, so the names are hashed once. The values
    // are matched to the struct's members by position: a new hash must go in the same place here
    // as in the declaration, or parameters get swapped without a compile error.
    static const CompanionAnimatorHashes hashes{
        Animator::StringToHash("Speed"),
        Animator::StringToHash("LayDown"),
        Animator::StringToHash("SitDown"),
        Animator::StringToHash("StandUp"),
        Animator::StringToHash("Sitting"),
        Animator::StringToHash("IdleInterruption"),
        Animator::StringToHash("IdleInterruptionIndex"),
        Animator::StringToHash("SittingPetIndex"),
        Animator::StringToHash("CanPetWhileSleeping"),
        Animator::StringToHash("Pet"),
        Animator::StringToHash("Digging"),
        Animator::StringToHash("MeleeAttack"),
        Animator::StringToHash("RangeAttack"),
        Animator::StringToHash("GetOnVehicle"),
        Animator::StringToHash("DrivingSideLean"),
        Animator::StringToHash("IsSearchingForLoot"),
        Animator::StringToHash("CombatBarkNoTarget"),
    };
    return hashes;
}

void CompanionAnimation::DeclareClipEventReceivers() {
    auto& methods = Engine::MethodRegistry::Global();
    // The registry is global while this may be called more than once; the check makes every call
    // after the first do nothing.
    if (methods.Declared(typeid(CompanionAnimation)) != nullptr) return;
    // Receivers are registered under a string, so renaming a method does not rename its event. The
    // string has to stay equal to the name the clips carry.
    methods.Declare("OnMeleeHitAnimationEventCallback", &CompanionAnimation::OnMeleeHitAnimationEventCallback);
    methods.Declare("OnMeleeAttackEndedAnimationEventCallback",
                    &CompanionAnimation::OnMeleeAttackEndedAnimationEventCallback);
    methods.Declare("OnRangeHitAnimationEventCallback", &CompanionAnimation::OnRangeHitAnimationEventCallback);
    methods.Declare("OnRangeAttackEndedAnimationEventCallback",
                    &CompanionAnimation::OnRangeAttackEndedAnimationEventCallback);
    methods.Declare("OnLandedAnimationEventCallback", &CompanionAnimation::OnLandedAnimationEventCallback);
    methods.Declare("OnGetUpAnimationEventCallback", &CompanionAnimation::OnGetUpAnimationEventCallback);
    methods.Declare("OnGetOnVehicleEventCallback", &CompanionAnimation::OnGetOnVehicleEventCallback);
    methods.Declare("OnGetOffVehicleEventCallback", &CompanionAnimation::OnGetOffVehicleEventCallback);
    methods.Declare("OnStartLyingInBed", &CompanionAnimation::OnStartLyingInBed);
    methods.Declare("OnEndLyingInBed", &CompanionAnimation::OnEndLyingInBed);
    methods.Declare("OnSitDownForPetting", &CompanionAnimation::OnSitDownForPetting);
    methods.Declare("OnStartInteruption", &CompanionAnimation::OnStartInteruption);
    methods.Declare("OnEndInteruption", &CompanionAnimation::OnEndInteruption);
    methods.Declare("OnStartBarking", &CompanionAnimation::OnStartBarking);
    methods.Declare("OnFinishedBarking", &CompanionAnimation::OnFinishedBarking);
    methods.Declare("OnStartCombatBarking", &CompanionAnimation::OnStartCombatBarking);
    methods.Declare("OnFinishedCombatBarking", &CompanionAnimation::OnFinishedCombatBarking);
}

void CompanionAnimation::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_animator", _animator);
    fields.Reference("_pathfindingBehaviour", _pathfindingBehaviour);
    fields.Reference("_fadeTransition", _fadeTransition);
    fields.Reference("_rigidbody", _rigidbody);
    fields.Reference("_customAnimationPlayer", _customAnimationPlayer);
}

// Gives the three parts that movement and holds depend on, without a field reader. The fade
// transition and the custom animation player keep whatever they had.
void CompanionAnimation::SetUp(Engine::Animator* animator, CompanionPathfindingBehaviour* pathfinding,
                               Engine::Rigidbody* rigidbody) {
    _animator = animator;
    _pathfindingBehaviour = pathfinding;
    _rigidbody = rigidbody;
}

// The blend's callbacks capture the animator and not this component, so a running blend would go
// on writing the parameter after the component is gone.
void CompanionAnimation::OnDestroy() { _canPetBlendTween.Kill(); }

void CompanionAnimation::FireTrigger(int hash) {
    // Reset first: a trigger set earlier and not yet consumed must not fire twice.
    if (Engine::Animator* animator = _animator.Get()) {
        animator->ResetTrigger(hash);
        animator->SetTrigger(hash);
    }
}

void CompanionAnimation::SetRigidbodyInterpolation(bool interpolate) {
    if (Engine::Rigidbody* body = _rigidbody.Get())
        body->SetInterpolation(interpolate ? Engine::RigidbodyInterpolation::Interpolate
                                           : Engine::RigidbodyInterpolation::None);
}

// Passes on the length of the whole vector, vertical part included, and so never a negative speed:
// (3, 0, 4) gives 5.
void CompanionAnimation::SetMovement(const glm::vec3& velocity) {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetFloat(CompanionAnimatorHashes::Get().Speed, glm::length(velocity));
}

// Both lying down and getting up take the AI hold, as the dog must not walk during either
// transition. Nothing here releases it; after a false value the dog stays held until a callback
// such as the get-up event calls EnableAiOnTransitionEnd.
void CompanionAnimation::SetLayDown(bool value) {
    DisableAiOnTransitionStart();
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(CompanionAnimatorHashes::Get().LayDown, value);
}

// Raises the off-screen update request before the clip starts. The matching false comes from the
// get-up event or from ResetOnUnstuckForced. Unlike SetSitting, this takes no AI hold.
void CompanionAnimation::SetSitDown() {
    RendererUpdateOffscreenChanged.Raise(true);
    FireTrigger(CompanionAnimatorHashes::Get().SitDown);
}

void CompanionAnimation::SetStandUp() { FireTrigger(CompanionAnimatorHashes::Get().StandUp); }

void CompanionAnimation::SetSitting(bool value) {
    DisableAiOnTransitionStart();
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(CompanionAnimatorHashes::Get().Sitting, value);
}

// Reads back the parameter, so it tells what was last asked for and not whether the sitting pose
// has been reached. Without an animator the answer is false.
bool CompanionAnimation::GetSitting() const {
    const Engine::Animator* animator = _animator.Get();
    return animator != nullptr && animator->GetBool(CompanionAnimatorHashes::Get().Sitting);
}

void CompanionAnimation::PlayIdleInterruption(int currentFriendshipLevel) {
    // A level of zero or below skips the random pick and uses index 0, so the range is never empty
    // or reversed. The index is written before the trigger fires, so the transition already sees
    // the new choice.
    const int index = currentFriendshipLevel > 0 ? Engine::Random::Range(0, currentFriendshipLevel) : 0;
    if (Engine::Animator* animator = _animator.Get())
        animator->SetFloat(CompanionAnimatorHashes::Get().IdleInterruptionIndex, static_cast<float>(index));
    FireTrigger(CompanionAnimatorHashes::Get().IdleInterruption);
}

void CompanionAnimation::SetCanPetWhileSleeping(bool canPetWhileSleeping) {
    // Stopped first, so that two blends never write the same parameter in turn. If one is halted
    // at 0.4 and false is requested, the new one runs from 0.4 down to 0 and still takes the full
    // CanPetBlendDuration.
    _canPetBlendTween.Kill();
    if (!_animator) return;
    const int hash = CompanionAnimatorHashes::Get().CanPetWhileSleeping;
    Engine::Ref<Engine::Animator> animator = _animator;
    // The blend goes on from wherever a stopped one left the parameter.
    _canPetBlendTween = Engine::Tweens::To(
        [animator, hash] { return animator ? animator->GetFloat(hash) : 0.0f; },
        [animator, hash](float value) {
            // The animator may be destroyed while the blend runs, so the reference is tested on
            // every write.
            if (animator) animator->SetFloat(hash, value);
        },
        canPetWhileSleeping ? 1.0f : 0.0f, CanPetBlendDuration);
}

// Uses the same Pet trigger as the sitting variant, but leaves SittingPetIndex untouched.
void CompanionAnimation::SetPetLyingTrigger() { FireTrigger(CompanionAnimatorHashes::Get().Pet); }

void CompanionAnimation::SetPetSittingTrigger(int currentFriendshipLevel) {
    const int index = currentFriendshipLevel > 0 ? Engine::Random::Range(0, currentFriendshipLevel) : 0;
    if (Engine::Animator* animator = _animator.Get())
        animator->SetInteger(CompanionAnimatorHashes::Get().SittingPetIndex, index);
    FireTrigger(CompanionAnimatorHashes::Get().Pet);
}

void CompanionAnimation::SetDigging(bool value) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(CompanionAnimatorHashes::Get().Digging, value);
}

void CompanionAnimation::MeleeAttack() { FireTrigger(CompanionAnimatorHashes::Get().MeleeAttackTrigger); }

void CompanionAnimation::RangeAttack() { FireTrigger(CompanionAnimatorHashes::Get().RangeAttackTrigger); }

// Blocks the AI and turns interpolation off for true and false alike, so the dog is still held
// while it climbs down. OnGetOffVehicleEventCallback undoes both. The block passes false as its
// second argument, as does its release, and the transition flags are not involved.
void CompanionAnimation::SetAnimateGetOnVehicleActive(bool value) {
    if (CompanionPathfindingBehaviour* pathfinding = _pathfindingBehaviour.Get()) pathfinding->SetAiBlocked(true, false);
    SetRigidbodyInterpolation(false);
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(CompanionAnimatorHashes::Get().GetOnVehicle, value);
}

void CompanionAnimation::UpdateDrivingSideLean(float amount) {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetFloat(CompanionAnimatorHashes::Get().DrivingSideLean, amount);
}

void CompanionAnimation::SetIsSearchingForLoot(bool value) {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(CompanionAnimatorHashes::Get().IsSearchingForLoot, value);
}

void CompanionAnimation::SetCombatBarkNoTarget(bool value) {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(CompanionAnimatorHashes::Get().CombatBarkNoTarget, value);
    // A bark left halfway never reaches its finishing event: its hold ends here.
    if (!value && _combatBarkHolds) EnableAiOnTransitionEnd();
}

// Start of a transition hold. EnableAiOnTransitionEnd is its counterpart and passes the same
// second argument to SetAiBlocked.
void CompanionAnimation::DisableAiOnTransitionStart() {
    if (CompanionPathfindingBehaviour* pathfinding = _pathfindingBehaviour.Get()) {
        pathfinding->SetAiBlocked(true, true);
        pathfinding->SetRotationEnabled(false);
    }
    _aiBlockedByAnimation = true;
    // A new hold takes over from the bark's. If the dog sits down in mid-bark, a later
    // SetCombatBarkNoTarget(false) finds this flag cleared and leaves the sitting hold in place.
    _combatBarkHolds = false;
}

void CompanionAnimation::EnableAiOnTransitionEnd() {
    if (CompanionPathfindingBehaviour* pathfinding = _pathfindingBehaviour.Get()) {
        pathfinding->SetAiBlocked(false, true);
        pathfinding->SetRotationEnabled(true);
    }
    _aiBlockedByAnimation = false;
    _combatBarkHolds = false;
}

// Does what the get-up event would have done, for a dog forced out of its state before the clip
// gets there.
void CompanionAnimation::ResetOnUnstuckForced() {
    EnableAiOnTransitionEnd();
    RendererUpdateOffscreenChanged.Raise(false);
}

void CompanionAnimation::ResetCompanionAnimator() {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->Rebind();
        // A zero step evaluates the rebound animator at once without moving time forward.
        animator->Update(0.0f);
    }
    if (CompanionPathfindingBehaviour* pathfinding = _pathfindingBehaviour.Get()) {
        pathfinding->SetAiBlocked(false, false);
        pathfinding->SetRotationEnabled(true);
    }
}

void CompanionAnimation::OnMeleeHitAnimationEventCallback() { MeleeHitAnimationEventHappened.Raise(); }
void CompanionAnimation::OnMeleeAttackEndedAnimationEventCallback() { MeleeAttackEndedAnimationEventHappened.Raise(); }
void CompanionAnimation::OnRangeHitAnimationEventCallback() { RangeHitAnimationEventHappened.Raise(); }
void CompanionAnimation::OnRangeAttackEndedAnimationEventCallback() { RangeAttackEndedAnimationEventHappened.Raise(); }
void CompanionAnimation::OnLandedAnimationEventCallback() { LandedAnimationEventHappened.Raise(); }

void CompanionAnimation::OnGetUpAnimationEventCallback() {
    // The AI is released before listeners are told, so a hold taken by a listener is not undone
    // here.
    EnableAiOnTransitionEnd();
    RendererUpdateOffscreenChanged.Raise(false);
}

// Only reports the moment; the AI block taken when boarding began stays until the get-off event.
void CompanionAnimation::OnGetOnVehicleEventCallback() { OnGetOnVehicleEventHappened.Raise(); }

void CompanionAnimation::OnGetOffVehicleEventCallback() {
    if (CompanionPathfindingBehaviour* pathfinding = _pathfindingBehaviour.Get()) pathfinding->SetAiBlocked(false, false);
    SetRigidbodyInterpolation(true);
}

void CompanionAnimation::OnStartLyingInBed() { OnLyingState.Raise(true); }
void CompanionAnimation::OnEndLyingInBed() { OnLyingState.Raise(false); }
void CompanionAnimation::OnSitDownForPetting() { OnSitDownForPettingHappened.Raise(); }
void CompanionAnimation::OnStartInteruption() { OnInteruptionState.Raise(true); }
void CompanionAnimation::OnEndInteruption() { OnInteruptionState.Raise(false); }
// An ordinary bark holds the AI too, but without marking the hold as a combat bark's, so stopping
// the combat bark does not end it.
void CompanionAnimation::OnStartBarking() { DisableAiOnTransitionStart(); }

void CompanionAnimation::OnFinishedBarking() {
    EnableAiOnTransitionEnd();
    BarkingFinished.Raise();
}

void CompanionAnimation::OnStartCombatBarking() {
    // The looped bark wraps once more while it fades out: a start after the
    // bark was stopped would hold the dog with no end event to come.
    const Engine::Animator* animator = _animator.Get();
    if (animator != nullptr && !animator->GetBool(CompanionAnimatorHashes::Get().CombatBarkNoTarget)) return;
    DisableAiOnTransitionStart();
    // Has to follow DisableAiOnTransitionStart, which clears this flag.
    _combatBarkHolds = true;
}
// Clears the bark flag along with the hold, so a later SetCombatBarkNoTarget(false) does not
// release the AI a second time.
void CompanionAnimation::OnFinishedCombatBarking() { EnableAiOnTransitionEnd(); }

}  // namespace Tundralis::Gameplay::Companion
