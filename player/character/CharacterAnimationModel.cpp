/*
 * Turns the avatar's events into animator parameters. The constructor subscribes to the character
 * and the movement model, and to gathering, combat and stats when they are given, then pushes the
 * current speed target and combat state once so that the animation does not wait for a first
 * event. Speed takes a longer way than the rest: a change only sets a new blend target, and Update
 * carries the blended value to the animator frame by frame.
 */
#include "player/character/CharacterAnimationModel.h"

#include "items/inventory/ICombatStatsSource.h"
#include "platform/core/Time.h"
#include "player/ICharacterCombatEvents.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterMovementModel.h"
#include "player/gathering/ICharacterGatheringEvents.h"

namespace Tundralis::Gameplay {

CharacterAnimationModel::CharacterAnimationModel(Character& character, CharacterAnimation& animation,
                                                 CharacterMovementModel& movement, Collaborators collaborators)
    : _character(character),
      _characterAnimation(animation),
      _characterMovementModel(movement),
      _collaborators(collaborators) {
    // The lambdas that capture this reference test it before use, so an event raised after the
    // animation component is gone skips the view.
    Engine::Ref<CharacterAnimation> view(&animation);
    _subscriptions.emplace_back(character.Died, [view] {
        if (!view) return;
        // The death plays on while the game is paused.
        view->ChangeUpdateType(Engine::AnimatorUpdateMode::UnscaledTime);
        view->UpdateDyingState(true);
    });
    // Takes back both changes of the death handler, so a respawned avatar follows game time again.
    _subscriptions.emplace_back(character.Spawned, [view] {
        if (!view) return;
        view->ChangeUpdateType(Engine::AnimatorUpdateMode::Normal);
        view->UpdateDyingState(false);
    });
    if (ICharacterGatheringEvents* gathering = collaborators.gathering) {
        _subscriptions.emplace_back(gathering->GatheringStarted(), [this, view] {
            if (view) view->UpdateGatheringState(true, ToolTypeInUse(GatheringToolType::Undefined));
        });
        // The tool type is asked for when the event arrives, not at subscription. If no tool is
        // reported in use by then, this stop is sent for Main, while the other three gathering
        // events fall back to Undefined.
        _subscriptions.emplace_back(gathering->GatheringStopped(), [this, view] {
            if (view) view->UpdateGatheringState(false, ToolTypeInUse(GatheringToolType::Main));
        });
        _subscriptions.emplace_back(gathering->GatheringFailureStarted(), [this, view] {
            if (view) view->UpdateGatheringFailureState(true, ToolTypeInUse(GatheringToolType::Undefined));
        });
        _subscriptions.emplace_back(gathering->GatheringFailureStopped(), [this, view] {
            if (view) view->UpdateGatheringFailureState(false, ToolTypeInUse(GatheringToolType::Undefined));
        });
    }
    if (ICharacterCombatEvents* combat = collaborators.combat) {
        _subscriptions.emplace_back(combat->StateChanged(), [this](CharacterCombatState state) { OnCombatStateChanged(state); });
        _subscriptions.emplace_back(combat->OnShot(), [view](bool shot) {
            if (view) view->UpdateGunShotState(shot);
        });
        _subscriptions.emplace_back(combat->OnAimStateChanged(), [view](bool aiming) {
            if (view) view->UpdateAimingState(aiming);
        });
    }
    _subscriptions.emplace_back(movement.MovementStarted, [this, view] {
        if (view) view->UpdateMovementState(true);
        if (_collaborators.combat != nullptr) _collaborators.combat->SetMotionAboveThreshold(true);
    });
    // Combat learns early that the motion is fading, while the moving animation goes on until
    // MovementEnded.
    _subscriptions.emplace_back(movement.MovementNearEnd, [this] {
        if (_collaborators.combat != nullptr) _collaborators.combat->SetMotionAboveThreshold(false);
    });
    _subscriptions.emplace_back(movement.MovementEnded, [this, view] {
        // Repeated here because MovementEnded can come without MovementNearEnd: the movement model
        // returns right after raising it, and ForceMovementEnd raises nothing else.
        if (_collaborators.combat != nullptr) _collaborators.combat->SetMotionAboveThreshold(false);
        if (view) view->UpdateMovementState(false);
    });
    _subscriptions.emplace_back(movement.OnMovementSpeedChanged, [this] { OnStatsChanged(); });
    _subscriptions.emplace_back(movement.OnWallHeadingChanged, [view](float heading) {
        if (view) view->UpdateWallHeading(heading);
    });
    if (collaborators.stats != nullptr)
        _subscriptions.emplace_back(collaborators.stats->CombatStatsChanged(), [this] { OnStatsChanged(); });
    // The events report changes only, so the values already in force are read here.
    OnStatsChanged();
    OnCombatStateChanged(collaborators.combat != nullptr ? collaborators.combat->CurrentState()
                                                         : CharacterCombatState::NotInCombat);
}

CharacterAnimationModel::~CharacterAnimationModel() { Dispose(); }

void CharacterAnimationModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _subscriptions.clear();
}

GatheringToolType CharacterAnimationModel::ToolTypeInUse(GatheringToolType fallback) const {
    // The query writes into a copy, so whatever a failed call leaves in it never reaches the
    // caller.
    GatheringToolType type = fallback;
    if (_collaborators.gathering != nullptr && _collaborators.gathering->TryGetToolTypeInUse(type)) return type;
    return fallback;
}

void CharacterAnimationModel::OnCombatStateChanged(CharacterCombatState state) {
    // Shooting sets the combat and shooting parameters and clears melee; InCombat sets only the
    // first. Each call writes all three, so no parameter of the previous state lingers.
    _characterAnimation.UpdateCombatState(state != CharacterCombatState::NotInCombat, false);
    _characterAnimation.UpdateShootingState(state == CharacterCombatState::Shooting);
    _characterAnimation.UpdateMeleeState(state == CharacterCombatState::Melee);
}

void CharacterAnimationModel::OnStatsChanged() {
    _movementSpeed.ResetTimer();
    _movementSpeed.Next = _characterMovementModel.GetTotalUniqueMoveSpeedMultiplier();
}

void CharacterAnimationModel::OnGameplayDisabledByCinematic() {
    // Only the view is told. The movement and gathering models keep their state, and their next
    // events set these parameters again.
    _characterAnimation.UpdateMovementState(false);
    _characterAnimation.UpdateGatheringState(false, GatheringToolType::Undefined);
}

void CharacterAnimationModel::Update() {
    // The timer advances before the value is read, so the last write happens at or past the end of
    // the blend. With a duration of 0.2 and frames of 0.15 s, a timer starting at 0 goes to 0.15
    // and 0.30, both are written, and the third call returns here.
    if (_movementSpeed.Timer > _movementSpeed.Duration) return;
    _movementSpeed.Timer += Engine::Time::DeltaTime();
    _characterAnimation.UpdateMovementSpeed(_movementSpeed.GetValue());
}

}  // namespace Tundralis::Gameplay
