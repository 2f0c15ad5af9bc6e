/*
 * Drives the avatar's Animator: game state goes in as parameters, triggers and layer weights, and
 * clip events come back out as typed events. Awake wraps the animator's controller in an override
 * controller and copies its clip pairs into a local list. The Override methods edit that list by
 * slot name and then push it as a whole through ApplyOverrides, so an edit without that push has
 * no visible effect. Clip events reach the class by method name, which is why DeclareEventMethods
 * has to register those names. OnDestroy stops the waiting combat routine and detaches the
 * controller.
 */
#include "player/character/CharacterAnimation.h"

#include <stdexcept>

#include "framework/animation/CustomAnimationPlayer.h"
#include "framework/animation/FadeTransition.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/async/Routine.h"
#include "platform/async/WaitForFrames.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/Runtime.h"
#include "player/gathering/GatheringToolAnimationClips.h"

namespace Tundralis::Gameplay {

namespace {

using Engine::Animator;

// Every name the game drives, hashed once.
struct Names {
    int IsMoving = Animator::StringToHash("IsMoving");
    int IsGathering = Animator::StringToHash("IsGathering");
    int IsGatheringFailure = Animator::StringToHash("IsGatheringFailure");
    int GatheringToolType = Animator::StringToHash("GatheringToolType");
    int IsInCombat = Animator::StringToHash("IsInCombat");
    int IsAiming = Animator::StringToHash("IsAiming");
    int IsShooting = Animator::StringToHash("IsShooting");
    int GunShoot = Animator::StringToHash("GunShoot");
    int IsDying = Animator::StringToHash("IsDying");
    int Die = Animator::StringToHash("Die");
    int MovementSpeed = Animator::StringToHash("MovementSpeed");
    int ColdRatio = Animator::StringToHash("ColdRatio");
    int WarmthPointRatio = Animator::StringToHash("WarmthPointRatio");
    int IsDriving = Animator::StringToHash("IsDriving");
    int DrivingSideLean = Animator::StringToHash("DrivingSideLean");
    int DrivingForwardLean = Animator::StringToHash("DrivingForwardLean");
    int DrivingGetOnLeft = Animator::StringToHash("DrivingGetOnLeft");
    int DrivingGetOnRight = Animator::StringToHash("DrivingGetOnRight");
    int DrivingGetOff = Animator::StringToHash("DrivingGetOff");
    int DrivingIsClimbing = Animator::StringToHash("DrivingIsClimbing");
    int DrivingLook = Animator::StringToHash("DrivingLook");
    int IsMelee = Animator::StringToHash("IsMelee");
    int Heading = Animator::StringToHash("Heading");
    int Introduce = Animator::StringToHash("Introduce");
    int Interrupt = Animator::StringToHash("Interrupt");
    int IsInterrupting = Animator::StringToHash("IsInterrupting");
    int IsPullingFlare = Animator::StringToHash("IsPullingFlare");
    int Idle = Animator::StringToHash("MainChar_Idle_vanila");
    int CombatIdle = Animator::StringToHash("MainChar_combat_idle");
    int Movement = Animator::StringToHash("Movement");
    // Compared with fullPathHash, which covers the layer name as well as the state name, so the
    // "Base Layer." prefix is needed for a match.
    int BaseMovement = Animator::StringToHash("Base Layer.Movement");
    int FlareMovement = Animator::StringToHash("FlareMovement");
    int AxeIdle = Animator::StringToHash("Root|MC_COM_Axe/Idle");
};

// Built on the first call and shared from then on, so no hashing happens during static
// initialisation or on later parameter writes.
const Names& Hash() {
    static const Names names;
    return names;
}

// A fixed index, unlike the "Flare" layer, which is looked up by name. Reordering the controller's
// layers means changing this number too.
constexpr int kGunLayer = 1;

// Clip slots: the authored controller's own clip names.
constexpr const char* kIdleSlot = "Root|MC_LOC_Idle";
constexpr const char* kAimMid = "Root|MC_COM_Pistol/Aim/mid";
constexpr const char* kAimUp = "Root|MC_COM_Pistol/Aim/up";
constexpr const char* kAimDown = "Root|MC_COM_Pistol/Aim/down";
constexpr const char* kShootMid = "Root|MC_COM_Pistol/Attack/mid";
constexpr const char* kShootUp = "Root|MC_COM_Pistol/Attack/up";
constexpr const char* kShootDown = "Root|MC_COM_Pistol/Attack/down";
// The same text is hashed above as AxeIdle, but there it names a state to play; here it names the
// clip whose slot is replaced.
constexpr const char* kCombatIdle = "Root|MC_COM_Axe/Idle";
constexpr const char* kCombatRun = "Root|MC_COM_Axe/Run";
constexpr const char* kCombatWalk = "Root|MC_COM_Axe/Walk";
constexpr const char* kInterrupt = "Root|MC_INV_interupt/lookAround";
constexpr const char* kBreak = "Root|MC_LOC_Break";
constexpr const char* kShoveling = "Root|MC_LOC_Shoveling";
constexpr const char* kWalk = "Root|MC_LOC_Walk";
constexpr const char* kWalkCold = "Root|MC_LOC_WalkCold";
constexpr const char* kRun = "Root|MC_LOC_Run";

// Indexed by the numeric value of CharacterAnimationEventType, so the order here must follow the
// enum: GatheringHit is 0 and FlarePullEnded is 19. DeclareEventMethods uses the same indices. An
// enum that grows without a new name here would leave a null pointer at the end of the array.
constexpr const char* kEventNames[CharacterAnimationEventTypeCount] = {
    "GatheringHit", "GatheringFailedHit", "GatheringEnded", "GatheringFailedEnded", "GunShot",
    "HatPickingStarted", "HatPickingEnded", "GunShotEnded", "FootstepLeft", "FootstepRight",
    "DeathAnimationEnded", "InterruptEnded", "ActivateToolParticles", "DeactivateToolParticles",
    "ActivateSecondaryToolParticles", "DeactivateSecondaryToolParticles", "MeleeHit", "FlareTaken", "FlareOn",
    "FlarePullEnded"};

// Applies the latest value asked for while it waited.
Engine::Routine SetInCombatNextFrame(Animator* animator, bool* pending, const bool* isInCombat) {
    // Gives up control once, so that a state started with Play gets its frame before the bool
    // changes.
    co_yield nullptr;
    // The value is read through the pointer on resuming, not when the routine started. The
    // pointers lead into the component, so the routine must not outlive it; OnDestroy stops it for
    // that reason.
    animator->SetBool(Hash().IsInCombat, *isInCombat);
    *pending = false;
}

// An empty path gives null, meaning that no clip was chosen. A clip that can't be loaded is
// reported against its field, and this relies on Fail not returning, since no value is returned
// after it.
AnimationClipOverrides::Clip ReadClip(Engine::FieldReader& fields, const char* field) {
    const std::string path = fields.String(field);
    if (path.empty()) return nullptr;
    try {
        return Engine::AnimationWorld::For(Engine::Runtime::Current()).LoadClip(path);
    } catch (const Engine::ContentError& error) {
        fields.Fail(field, error.what());
    }
}

}  // namespace

// The index is checked at both ends, so a value cast from a bad integer gives an empty name
// instead of reading outside the table.
std::string_view CharacterAnimationEventTypeName(CharacterAnimationEventType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < CharacterAnimationEventTypeCount ? kEventNames[index] : "";
}

// Matches exact, case-sensitive names. On false, id keeps the value the caller passed in.
bool TryParseCharacterAnimationId(std::string_view name, CharacterAnimationId& id) {
    if (name == "Walk") id = CharacterAnimationId::Walk;
    else if (name == "WalkCold") id = CharacterAnimationId::WalkCold;
    else if (name == "Run") id = CharacterAnimationId::Run;
    else return false;
    return true;
}

// Finds the pair by the name of its original clip and replaces only the first match. A name
// without a match drops the clip silently, so a misspelt slot shows up only as an unchanged
// animation. This edits the local list; the animator sees it after ApplyOverrides.
void AnimationClipOverrides::Set(std::string_view name, Clip clip) {
    for (auto& pair : _pairs)
        if (pair.first && pair.first->GetName() == name) {
            pair.second = std::move(clip);
            return;
        }
}

// The result is cleared first, so a miss never leaves an old clip behind. False covers two cases:
// there is no such slot, or the slot exists but has no override.
bool AnimationClipOverrides::TryGetClip(std::string_view name, Clip& result) const {
    result = nullptr;
    for (const auto& pair : _pairs)
        if (pair.first && pair.first->GetName() == name) {
            result = pair.second;
            break;
        }
    return result != nullptr;
}

void GunAnimationClips::ReadFields(const Engine::FieldReader& fields) {
    auto& world = Engine::AnimationWorld::For(Engine::Runtime::Current());
    // An empty path leaves the clip member as it was, whereas ReadClip returns null for the caller
    // to store.
    const auto read = [&](const char* field, Clip& clip) {
        const std::string path = fields.String(field);
        if (path.empty()) return;
        try {
            clip = world.LoadClip(path);
        } catch (const Engine::ContentError& error) {
            fields.Fail(field, error.what());
        }
    };
    read("_aimClip", _aimClip);
    read("_aimUpClip", _aimUpClip);
    read("_aimDownClip", _aimDownClip);
    read("_shootClip", _shootClip);
    read("_shootUpClip", _shootUpClip);
    read("_shootDownClip", _shootDownClip);
    read("_idleClip", _idleClip);
    read("_idleMenuClip", _idleMenuClip);
    read("_interruptClip", _interruptClip);
    read("_runClip", _runClip);
    read("_walkingClip", _walkingClip);
}

CharacterAnimation::CharacterAnimation() = default;
CharacterAnimation::~CharacterAnimation() = default;

void CharacterAnimation::DeclareEventMethods() {
    auto& methods = Engine::MethodRegistry::Global();
    // The registry is global and the declarations belong to the type, so the first call registers
    // them and later calls return here.
    if (methods.Declared(typeid(CharacterAnimation)) != nullptr) return;
    using E = CharacterAnimationEventType;
    // Each line pairs a name with its enum value by hand. A new event needs an entry in
    // kEventNames and a line here, both with the same index; otherwise a clip calling that name
    // would raise the wrong event or find no method.
    methods.Declare(kEventNames[0], &CharacterAnimation::RaiseEvent<E::GatheringHit>);
    methods.Declare(kEventNames[1], &CharacterAnimation::RaiseEvent<E::GatheringFailedHit>);
    methods.Declare(kEventNames[2], &CharacterAnimation::RaiseEvent<E::GatheringEnded>);
    methods.Declare(kEventNames[3], &CharacterAnimation::RaiseEvent<E::GatheringFailedEnded>);
    methods.Declare(kEventNames[4], &CharacterAnimation::RaiseEvent<E::GunShot>);
    methods.Declare(kEventNames[5], &CharacterAnimation::RaiseEvent<E::HatPickingStarted>);
    methods.Declare(kEventNames[6], &CharacterAnimation::RaiseEvent<E::HatPickingEnded>);
    methods.Declare(kEventNames[7], &CharacterAnimation::RaiseEvent<E::GunShotEnded>);
    methods.Declare(kEventNames[8], &CharacterAnimation::RaiseEvent<E::FootstepLeft>);
    methods.Declare(kEventNames[9], &CharacterAnimation::RaiseEvent<E::FootstepRight>);
    methods.Declare(kEventNames[10], &CharacterAnimation::RaiseEvent<E::DeathAnimationEnded>);
    methods.Declare(kEventNames[11], &CharacterAnimation::RaiseEvent<E::InterruptEnded>);
    methods.Declare(kEventNames[12], &CharacterAnimation::RaiseEvent<E::ActivateToolParticles>);
    methods.Declare(kEventNames[13], &CharacterAnimation::RaiseEvent<E::DeactivateToolParticles>);
    methods.Declare(kEventNames[14], &CharacterAnimation::RaiseEvent<E::ActivateSecondaryToolParticles>);
    methods.Declare(kEventNames[15], &CharacterAnimation::RaiseEvent<E::DeactivateSecondaryToolParticles>);
    methods.Declare(kEventNames[16], &CharacterAnimation::RaiseEvent<E::MeleeHit>);
    methods.Declare(kEventNames[17], &CharacterAnimation::RaiseEvent<E::FlareTaken>);
    methods.Declare(kEventNames[18], &CharacterAnimation::RaiseEvent<E::FlareOn>);
    methods.Declare(kEventNames[19], &CharacterAnimation::RaiseEvent<E::FlarePullEnded>);
    // These three names have no CharacterAnimationEventType, so they are bound to plain methods
    // and don't pass through AnimationEventReceived.
    methods.Declare("ToolSwingSound", &CharacterAnimation::ToolSwingSound);
    methods.Declare("ThermoSuitStart", &CharacterAnimation::ThermoSuitStart);
    methods.Declare("ThermoSuitEnd", &CharacterAnimation::ThermoSuitEnd);
}

void CharacterAnimation::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_animator", _animator);
    fields.Reference("FadeTransition", _fadeTransition);
    fields.Reference("CustomAnimationPlayer", _customAnimationPlayer);
    // These three clips are kept for OverrideCombatAnimator() without arguments, which puts them
    // in the combat slots when the avatar fights with a tool.
    _toolCombatIdleClip = ReadClip(fields, "_toolCombatIdleClip");
    _toolCombatRunClip = ReadClip(fields, "_toolCombatRunClip");
    _toolCombatWalkClip = ReadClip(fields, "_toolCombatWalkClip");
}

void CharacterAnimation::Awake() {
    // An animator set by ReadFields wins; the one on the same object is only a fallback.
    if (!_animator) _animator = GetComponent<Engine::Animator>();
    Animator* animator = _animator.Get();
    // Without a controller there is nothing to override. The override controller then stays null,
    // which ApplyOverrides checks for, while parameter writes still go to an animator if there is
    // one.
    if (animator == nullptr || animator->GetRuntimeAnimatorController() == nullptr) return;
    // The wrapper belongs to this component, so changing a slot doesn't alter the authored
    // controller that other animators may share.
    _animatorOverrideController =
        std::make_shared<Engine::AnimatorOverrideController>(animator->GetRuntimeAnimatorControllerShared());
    animator->SetRuntimeAnimatorController(_animatorOverrideController);
    _clipOverrides = AnimationClipOverrides(_animatorOverrideController->OverridesCount());
    // Brings in the controller's own clips as the keys of the pairs. Set compares slot names with
    // these keys, so this has to come before any override.
    _animatorOverrideController->GetOverrides(_clipOverrides.Pairs());
    // Without this, disabling the avatar's object would reset its state machine and the parameters
    // written so far.
    animator->SetKeepAnimatorStateOnDisable(true);
    // A missing layer gives a negative index, which is raised to 0 so that ResetToIdle still plays
    // on the first layer. The "SuitUp" index isn't clamped and can stay negative.
    _baseLayerIndex = std::max(animator->GetLayerIndex("Base Layer"), 0);
    _suitUpLayerIndex = animator->GetLayerIndex("SuitUp");
}

void CharacterAnimation::OnDestroy() {
    // Stopped first, because the routine holds a raw animator pointer and pointers to members of
    // this component.
    _setCombatStateRoutine.Stop();
    _combatStatePending = false;
    _clipOverrides.Pairs().clear();
    // The animator lets go of the override controller before this component drops its own
    // reference to it.
    if (Animator* animator = _animator.Get()) animator->SetRuntimeAnimatorController(nullptr);
    _animatorOverrideController.reset();
}

// Parameters

void CharacterAnimation::UpdateMovementState(bool isMoving) {
    // Remembered even when there is no animator to receive it.
    _isMoving = isMoving;
    if (Animator* animator = _animator.Get()) animator->SetBool(Hash().IsMoving, isMoving);
}

void CharacterAnimation::UpdateGatheringState(bool isGathering, GatheringToolType type) {
    Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    animator->SetInteger(Hash().GatheringToolType, static_cast<int>(type));
    animator->SetBool(Hash().IsGathering, isGathering);
    // Both particle kinds are switched off on each change, at the start as well as the end. A
    // gathering clip cut short may never reach its own deactivate event, and its particles would
    // otherwise keep running.
    RaiseAnimationEvent(CharacterAnimationEventType::DeactivateToolParticles);
    RaiseAnimationEvent(CharacterAnimationEventType::DeactivateSecondaryToolParticles);
}

void CharacterAnimation::UpdateGatheringFailureState(bool isGatheringFailure, GatheringToolType type) {
    Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    animator->SetInteger(Hash().GatheringToolType, static_cast<int>(type));
    animator->SetBool(Hash().IsGatheringFailure, isGatheringFailure);
}

// Without skipTransition the bool is written at once and the controller blends as authored. With
// it, the combat idle state is entered directly and the bool follows one frame later from a
// routine. For example, calls with true and then false in one frame, both skipping, start one
// routine, and it writes false.
void CharacterAnimation::UpdateCombatState(bool isInCombat, bool skipTransition) {
    Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    if (!skipTransition) {
        animator->SetBool(Hash().IsInCombat, isInCombat);
        return;
    }
    // A routine is already waiting, so only the value it will write is replaced. Starting a second
    // one would leave two writers for the same bool.
    if (_combatStatePending) {
        _pendingInCombat = isInCombat;
        return;
    }
    if (isInCombat) animator->Play(Hash().AxeIdle);
    // The flag and value are set before the routine starts, since it works through pointers to
    // them.
    _combatStatePending = true;
    _pendingInCombat = isInCombat;
    _setCombatStateRoutine =
        Engine::StartRoutine(*this, SetInCombatNextFrame(animator, &_combatStatePending, &_pendingInCombat));
    // If no routine could be started, nothing would ever clear the flag, and later skipping calls
    // would only store their value.
    if (!_setCombatStateRoutine) _combatStatePending = false;
}

void CharacterAnimation::UpdateAimingState(bool isAiming) {
    if (Animator* animator = _animator.Get()) animator->SetBool(Hash().IsAiming, isAiming);
}

void CharacterAnimation::UpdateShootingState(bool isShooting) {
    Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    animator->SetBool(Hash().IsShooting, isShooting);
    // The gun layer has full weight only while shooting; at 0 it adds nothing to the pose.
    animator->SetLayerWeight(kGunLayer, isShooting ? 1.0f : 0.0f);
}

void CharacterAnimation::UpdateGunShotState(bool gunShoot) {
    Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    // A trigger stays set until a transition uses it. Resetting first drops a shot that was never
    // played, so true leaves one fresh shot waiting and false just cancels.
    animator->ResetTrigger(Hash().GunShoot);
    if (gunShoot) animator->SetTrigger(Hash().GunShoot);
}

void CharacterAnimation::UpdateDyingState(bool isDying) {
    Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    animator->SetBool(Hash().IsDying, isDying);
    // The bool describes the lasting state, while the trigger starts the death once. Resetting it
    // when dying ends keeps an unused trigger from killing the avatar's pose again after a
    // revival.
    if (isDying) animator->SetTrigger(Hash().Die);
    else animator->ResetTrigger(Hash().Die);
}

void CharacterAnimation::UpdateMovementSpeed(float speed) {
    if (Animator* animator = _animator.Get()) animator->SetFloat(Hash().MovementSpeed, speed);
}
void CharacterAnimation::UpdateColdRatio(float coldRatio) {
    if (Animator* animator = _animator.Get()) animator->SetFloat(Hash().ColdRatio, coldRatio);
}
void CharacterAnimation::UpdateWarmthPointRatio(float warmthPointRatio) {
    if (Animator* animator = _animator.Get()) animator->SetFloat(Hash().WarmthPointRatio, warmthPointRatio);
}
void CharacterAnimation::UpdateDrivingState(bool isDriving) {
    if (Animator* animator = _animator.Get()) animator->SetBool(Hash().IsDriving, isDriving);
}
void CharacterAnimation::UpdateDrivingSideLean(float amount) {
    if (Animator* animator = _animator.Get()) animator->SetFloat(Hash().DrivingSideLean, amount);
}
void CharacterAnimation::UpdateDrivingForwardLean(float amount) {
    if (Animator* animator = _animator.Get()) animator->SetFloat(Hash().DrivingForwardLean, amount);
}
void CharacterAnimation::ApplyDriveLean(float sideLean, float forwardLean) {
    UpdateDrivingSideLean(sideLean);
    UpdateDrivingForwardLean(forwardLean);
}

void CharacterAnimation::UpdateGetOnVehicle(bool isGetOn, bool isFromLeft) {
    Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    // Both sides are reset because the caller may not know which one was set; isFromLeft has no
    // effect here.
    if (!isGetOn) {
        animator->ResetTrigger(Hash().DrivingGetOnLeft);
        animator->ResetTrigger(Hash().DrivingGetOnRight);
        return;
    }
    animator->SetTrigger(isFromLeft ? Hash().DrivingGetOnLeft : Hash().DrivingGetOnRight);
}

void CharacterAnimation::UpdateGetOffVehicle(bool isGetOff) {
    Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    if (isGetOff) animator->SetTrigger(Hash().DrivingGetOff);
    else animator->ResetTrigger(Hash().DrivingGetOff);
}

void CharacterAnimation::UpdateDrivingIsClimbing(bool isClimbing) {
    if (Animator* animator = _animator.Get()) animator->SetBool(Hash().DrivingIsClimbing, isClimbing);
}
void CharacterAnimation::UpdateDrivingLook(float value) {
    if (Animator* animator = _animator.Get()) animator->SetFloat(Hash().DrivingLook, value);
}
void CharacterAnimation::UpdateMeleeState(bool isMelee) {
    if (Animator* animator = _animator.Get()) animator->SetBool(Hash().IsMelee, isMelee);
}
void CharacterAnimation::UpdateWallHeading(float heading) {
    if (Animator* animator = _animator.Get()) animator->SetFloat(Hash().Heading, heading);
}

void CharacterAnimation::UpdateIsIntroducing(bool isIntroducing) {
    Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    // Shares the IsInterrupting bool with UpdateIsInterrupting and differs only in the trigger.
    // Ending either one therefore clears the bool for both.
    animator->SetBool(Hash().IsInterrupting, isIntroducing);
    if (isIntroducing) animator->SetTrigger(Hash().Introduce);
    else animator->ResetTrigger(Hash().Introduce);
}

void CharacterAnimation::UpdateIsInterrupting(bool isInterrupting) {
    Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    animator->SetBool(Hash().IsInterrupting, isInterrupting);
    if (isInterrupting) animator->SetTrigger(Hash().Interrupt);
    else animator->ResetTrigger(Hash().Interrupt);
}

void CharacterAnimation::UpdatePullingOutFlare(bool enable) {
    if (Animator* animator = _animator.Get()) animator->SetBool(Hash().IsPullingFlare, enable);
}

void CharacterAnimation::UpdateHoldingFlareLayer(bool enable) {
    if (Animator* animator = _animator.Get()) animator->SetLayerWeight(animator->GetLayerIndex("Flare"), enable ? 1.0f : 0.0f);
}

// Jumps to the start of the idle state on the base layer without a blend. Parameters and other
// layers keep their values, so a bool that is still set can lead the controller straight out of
// idle again.
void CharacterAnimation::ResetToIdle(bool isCombatState) {
    if (Animator* animator = _animator.Get())
        animator->Play(isCombatState ? Hash().CombatIdle : Hash().Idle, _baseLayerIndex, 0.0f);
}

// Starts the flare layer's movement at the same point of the cycle as the base layer, so that arms
// and legs stay in step.
void CharacterAnimation::SyncFlareMovementToBase() {
    Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    // During a transition the current state is still the one being left. If the avatar is blending
    // into movement, the incoming state's time is the one to follow.
    if (animator->IsInTransition(0)) {
        const Engine::AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
        if (next.fullPathHash == Hash().BaseMovement) state = next;
    }
    // normalizedTime counts finished loops in its whole part. Cutting that off leaves the position
    // within the loop: 3.25 becomes 0.25, a quarter of the way through.
    const float whole = static_cast<float>(static_cast<int>(state.normalizedTime));
    animator->Play(Hash().FlareMovement, animator->GetLayerIndex("Flare"), state.normalizedTime - whole);
    // A zero step makes the animator take up the Play now without moving time forward.
    animator->Update(0.0f);
}

void CharacterAnimation::ChangeUpdateType(Engine::AnimatorUpdateMode mode) {
    if (Animator* animator = _animator.Get()) animator->SetUpdateMode(mode);
}

// Clip slots

void CharacterAnimation::ApplyOverrides() {
    // Does nothing before Awake has built the override controller or after OnDestroy has released
    // it.
    if (_animatorOverrideController) _animatorOverrideController->ApplyOverrides(_clipOverrides.Pairs());
}

void CharacterAnimation::OverrideIdleAnimator(Clip idleClip) {
    _clipOverrides.Set(kIdleSlot, std::move(idleClip));
    ApplyOverrides();
}

// Fills the gun and combat slots in one go and pushes them once at the end. Unlike
// OverrideCombatAnimator, it doesn't check the current kind first, so it is the call to use when
// one gun replaces another.
void CharacterAnimation::OverrideAnimator(const GunAnimationClips& gunClips, bool isGameplay) {
    _clipOverrides.Set(kAimMid, gunClips.AimMidClip());
    _clipOverrides.Set(kAimUp, gunClips.AimUpClip());
    _clipOverrides.Set(kAimDown, gunClips.AimDownClip());
    _clipOverrides.Set(kShootMid, gunClips.ShootMidClip());
    _clipOverrides.Set(kShootUp, gunClips.ShootUpClip());
    _clipOverrides.Set(kShootDown, gunClips.ShootDownClip());
    _clipOverrides.Set(kCombatIdle, isGameplay ? gunClips.IdleClip() : gunClips.IdleMenuClip());
    _clipOverrides.Set(kCombatRun, gunClips.RunClip());
    _clipOverrides.Set(kCombatWalk, gunClips.WalkingClip());
    // Only the menu look changes the interrupt slot; in gameplay it keeps whatever clip was set
    // before.
    if (!isGameplay) _clipOverrides.Set(kInterrupt, gunClips.InterruptClip());
    // Recorded so that a following OverrideCombatAnimator with gun clips knows the slots are
    // already filled and returns early.
    _currentCombatAnimationOverride = CurrentCombatAnimationOverride::Gun;
    ApplyOverrides();
}

// A tool's clip is a reference to a clip document; an unreadable one leaves the controller's clip.
AnimationClipOverrides::Clip CharacterAnimation::LoadToolClip(const Engine::AssetReference& clip) {
    // An unset reference is a normal case and isn't logged, unlike a clip that fails to load
    // below.
    if (!clip.RuntimeKeyIsValid()) return nullptr;
    try {
        return Engine::AnimationWorld::For(Engine::Runtime::Current()).LoadClip(clip.RuntimeKey());
    } catch (const Engine::ContentError& error) {
        Engine::Log::Error(std::string("Tool clip not read: ") + error.what());
        return nullptr;
    }
}

void CharacterAnimation::OverrideAnimator(const GatheringToolAnimationClips& toolClips) {
    _clipOverrides.Set(kBreak, LoadToolClip(toolClips.GatherClip));
    ApplyOverrides();
}

// Uses the same GatherClip field as the tool overload above but puts it in the shovelling slot, so
// a shovel and another tool can be fitted side by side.
void CharacterAnimation::OverrideShovelAnimator(const GatheringToolAnimationClips& toolClips) {
    _clipOverrides.Set(kShoveling, LoadToolClip(toolClips.GatherClip));
    ApplyOverrides();
}

void CharacterAnimation::SetCombatSlots(const Clip& idle, const Clip& run, const Clip& walk) {
    _clipOverrides.Set(kCombatIdle, idle);
    _clipOverrides.Set(kCombatRun, run);
    _clipOverrides.Set(kCombatWalk, walk);
    ApplyOverrides();
}

void CharacterAnimation::OverrideCombatAnimator(const GunAnimationClips& gunClips) {
    // Compares the kind of override, not the clips. While the kind is Gun, the clips passed in are
    // ignored, even if they belong to a different gun.
    if (_currentCombatAnimationOverride == CurrentCombatAnimationOverride::Gun) return;
    _currentCombatAnimationOverride = CurrentCombatAnimationOverride::Gun;
    SetCombatSlots(gunClips.IdleClip(), gunClips.RunClip(), gunClips.WalkingClip());
}

void CharacterAnimation::OverrideCombatAnimator() {
    if (_currentCombatAnimationOverride == CurrentCombatAnimationOverride::Tool) return;
    _currentCombatAnimationOverride = CurrentCombatAnimationOverride::Tool;
    // A tool clip left empty in the fields is null here, which returns that slot to the
    // controller's own clip.
    SetCombatSlots(_toolCombatIdleClip, _toolCombatRunClip, _toolCombatWalkClip);
}

void CharacterAnimation::OverrideInterruptAnimator(Clip interruptClip) {
    _clipOverrides.Set(kInterrupt, std::move(interruptClip));
    ApplyOverrides();
}

// An entry in animations wins as soon as its key exists, even if its clip is null. With only Run
// in animations, Run comes from there while Walk and WalkCold come from the defaults.
void CharacterAnimation::SetOverrideWithFallback(const char* slot, CharacterAnimationId id, const ClipsById& animations,
                                                 const ClipsById& defaultAnimations) {
    const int key = static_cast<int>(id);
    if (const auto own = animations.find(key); own != animations.end()) {
        _clipOverrides.Set(slot, own->second);
        return;
    }
    const auto fallback = defaultAnimations.find(key);
    // The defaults must cover each id asked for and not found in animations. The throw leaves
    // OverrideMovementAnimator before ApplyOverrides, so slots set earlier in that call are
    // changed in the list but not yet on the animator.
    if (fallback == defaultAnimations.end())
        throw std::out_of_range("The default movement animations have no clip for " + std::string(slot));
    _clipOverrides.Set(slot, fallback->second);
}

void CharacterAnimation::OverrideMovementAnimator(const ClipsById& animations, const ClipsById& defaultAnimations) {
    SetOverrideWithFallback(kWalk, CharacterAnimationId::Walk, animations, defaultAnimations);
    SetOverrideWithFallback(kWalkCold, CharacterAnimationId::WalkCold, animations, defaultAnimations);
    SetOverrideWithFallback(kRun, CharacterAnimationId::Run, animations, defaultAnimations);
    ApplyOverrides();
}

// Clip events

void CharacterAnimation::RaiseAnimationEvent(CharacterAnimationEventType type) {
    // General listeners hear the event first; the end of the death animation is then also raised
    // on its own event.
    AnimationEventReceived.Raise(type);
    if (type == CharacterAnimationEventType::DeathAnimationEnded) _deathAnimationEnded.Raise();
}

void CharacterAnimation::ToolSwingSound() {}

void CharacterAnimation::ThermoSuitStart() {
    // The flag changes before the event is raised, here and in ThermoSuitEnd, because the event
    // carries no value and a listener has to read the new state from the component.
    _isHandlingThermoSuit = true;
    ThermoSuitChanged.Raise();
}

void CharacterAnimation::ThermoSuitEnd() {
    _isHandlingThermoSuit = false;
    ThermoSuitChanged.Raise();
}

}  // namespace Tundralis::Gameplay
