#pragma once

#include <memory>
#include <unordered_map>

#include "items/GatheringToolType.h"
#include "platform/animation/AnimatorUpdateMode.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/character/AnimationClipOverrides.h"
#include "player/character/CharacterAnimationEventType.h"
#include "player/character/CharacterAnimationId.h"
#include "player/character/GunAnimationClips.h"
#include "player/character/ICharacterAnimation.h"
#include "player/character/ICharacterColdLook.h"

namespace Engine {
class AssetReference;
class Animator;
class AnimatorOverrideController;
}  // namespace Engine
namespace Brask {
class CustomAnimationPlayer;
class FadeTransition;
}  // namespace Brask

namespace Tundralis::Gameplay {

struct GatheringToolAnimationClips;

// The avatar model's animator: the parameters, layers and states the game
// drives (names hashed once), the clip slots swapped at run time through an
// override controller, and the clips' events turned into
// AnimationEventReceived. Every setter does nothing without an animator.
//
// Fields: "_animator", "FadeTransition", "CustomAnimationPlayer" (paths),
// "_toolCombatIdleClip", "_toolCombatRunClip", "_toolCombatWalkClip" (clip documents).
class CharacterAnimation : public Engine::Component, public ICharacterAnimation, public ICharacterColdLook {
public:
    ENGINE_CLASS(CharacterAnimation, Component)
    enum class CurrentCombatAnimationOverride { None = 0, Gun = 1, Tool = 2 };
    using Clip = AnimationClipOverrides::Clip;
    using ClipsById = std::unordered_map<int, Clip>;  // by CharacterAnimationId

    CharacterAnimation();
    ~CharacterAnimation() override;

    Engine::Event<CharacterAnimationEventType> AnimationEventReceived;
    Engine::Event<> ThermoSuitChanged;

    // The clips' event methods by name (RegisterPlayerTypes declares them).
    static void DeclareEventMethods();

    Engine::Event<>& DeathAnimationEnded() override { return _deathAnimationEnded; }
    Brask::FadeTransition* FadeTransition() const { return _fadeTransition.Get(); }
    Brask::CustomAnimationPlayer* CustomAnimationPlayer() const { return _customAnimationPlayer.Get(); }
    Engine::Animator* GetAnimator() const { return _animator.Get(); }
    bool IsMoving() const { return _isMoving; }
    bool IsHandlingThermoSuit() const { return _isHandlingThermoSuit; }
    CurrentCombatAnimationOverride CombatAnimationOverride() const { return _currentCombatAnimationOverride; }
    const AnimationClipOverrides& ClipOverrides() const { return _clipOverrides; }

    // Parameters.
    void UpdateMovementState(bool isMoving) override;
    void UpdateGatheringState(bool isGathering, GatheringToolType type);
    void UpdateGatheringFailureState(bool isGatheringFailure, GatheringToolType type);
    // With skipTransition the combat idle plays at once and "IsInCombat"
    // follows on the next frame; a call while that is pending only changes
    // the value it will set.
    void UpdateCombatState(bool isInCombat, bool skipTransition);
    void UpdateAimingState(bool isAiming);
    void UpdateShootingState(bool isShooting);
    void UpdateGunShotState(bool gunShoot);
    void UpdateDyingState(bool isDying) override;
    void UpdateMovementSpeed(float speed);
    void UpdateColdRatio(float coldRatio) override;
    void UpdateWarmthPointRatio(float warmthPointRatio) override;
    void SetCurrentColdLevel(float) override {}  // the visual's part of the cold look
    void UpdateDrivingState(bool isDriving) override;
    void UpdateDrivingSideLean(float amount);
    void UpdateDrivingForwardLean(float amount);
    void ApplyDriveLean(float sideLean, float forwardLean) override;
    void UpdateGetOnVehicle(bool isGetOn, bool isFromLeft) override;
    void UpdateGetOffVehicle(bool isGetOff) override;
    void UpdateDrivingIsClimbing(bool isClimbing) override;
    void UpdateDrivingLook(float value) override;
    void UpdateMeleeState(bool isMelee);
    void UpdateWallHeading(float heading);
    void UpdateIsIntroducing(bool isIntroducing);
    void UpdateIsInterrupting(bool isInterrupting);
    void UpdatePullingOutFlare(bool enable);
    void UpdateHoldingFlareLayer(bool enable);
    void UpdateNormalizedAimAngle(float) {}  // the animator takes no aim angle
    void ResetToIdle(bool isCombatState);
    void SyncFlareMovementToBase();
    void ChangeUpdateType(Engine::AnimatorUpdateMode mode);

    // Clip slots.
    void OverrideIdleAnimator(Clip idleClip);
    void OverrideAnimator(const GunAnimationClips& gunClips, bool isGameplay);
    void OverrideAnimator(const GatheringToolAnimationClips& toolClips);
    void OverrideShovelAnimator(const GatheringToolAnimationClips& toolClips);
    void OverrideCombatAnimator(const GunAnimationClips& gunClips);
    void OverrideCombatAnimator();
    void OverrideInterruptAnimator(Clip interruptClip);
    // `defaultAnimations` must hold Walk, WalkCold and Run (throws otherwise).
    void OverrideMovementAnimator(const ClipsById& animations, const ClipsById& defaultAnimations);

    // Clip event methods.
    void RaiseAnimationEvent(CharacterAnimationEventType type);
    void ToolSwingSound();
    void ThermoSuitStart();
    void ThermoSuitEnd();

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <CharacterAnimationEventType E>
    void RaiseEvent() {
        RaiseAnimationEvent(E);
    }
    static Clip LoadToolClip(const Engine::AssetReference& clip);
    void ApplyOverrides();
    void SetOverrideWithFallback(const char* slot, CharacterAnimationId id, const ClipsById& animations,
                                 const ClipsById& defaultAnimations);
    void SetCombatSlots(const Clip& idle, const Clip& run, const Clip& walk);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Brask::FadeTransition> _fadeTransition;
    Engine::Ref<Brask::CustomAnimationPlayer> _customAnimationPlayer;
    Clip _toolCombatIdleClip;
    Clip _toolCombatRunClip;
    Clip _toolCombatWalkClip;
    std::shared_ptr<Engine::AnimatorOverrideController> _animatorOverrideController;
    AnimationClipOverrides _clipOverrides{0};
    Engine::RoutineHandle _setCombatStateRoutine;
    bool _combatStatePending = false;
    bool _pendingInCombat = false;
    CurrentCombatAnimationOverride _currentCombatAnimationOverride = CurrentCombatAnimationOverride::None;
    bool _isMoving = false;
    bool _isHandlingThermoSuit = false;
    int _baseLayerIndex = 0;
    int _suitUpLayerIndex = -1;
    Engine::Event<> _deathAnimationEnded;
};

}  // namespace Tundralis::Gameplay
