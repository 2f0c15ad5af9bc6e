/*
 * Carries out each combat state's effects on the shared model: gathering, range ring, music,
 * regeneration and shooting. The calm and in-combat states mostly set switches and timers.
 * Shooting runs a cycle on the model's clock: aim, raise the shot event, wait until
 * ContinueShooting reports the shot resolved, then aim again or rest. The states do not switch
 * themselves; they leave flags such as readiness to exit on the model.
 */
#include "combat/player/CombatStates.h"

#include <algorithm>

#include "combat/player/CharacterCombatModel.h"
#include "items/inventory/Gun.h"
#include "items/inventory/Rifle.h"
#include "platform/core/Time.h"
#include "player/character/Character.h"
#include "scavenges/IAimingBehavior.h"
#include "scavenges/defence/ICombatTarget.h"

namespace Tundralis::Gameplay {

namespace {

IAimingBehavior* Aiming(const CharacterCombatModel& model, Character* character) {
    // The model's character is this one; its aiming is cast once.
    return character != nullptr ? model.Aiming() : nullptr;
}

}  // namespace

void NotInCombatState::OnEnter() {
    _model.SetGatheringEnabled(true);
    _model.HandleRangeIndicatorVisibility(false);
    CharacterCombatModel::ApplyMusicSubState("Main");
}

void NotInCombatState::Tick() { _model.TryProcessCharacterHealthRegeneration(); }

void NotInCombatState::OnExit() { CharacterCombatModel::ApplyMusicSubState("Combat"); }

void InCombatState::OnEnter() {
    _model.SetGatheringEnabled(true);
    _exitTimer = CharacterCombatModel::CombatExitDelay;
    _model._readyToExitCombat = false;
    _model.HandleRangeIndicatorVisibility(true);
}

void InCombatState::Tick() {
    if (_model.AreEnemiesNearby()) {
        _exitTimer = CharacterCombatModel::CombatExitDelay;
        _model._readyToExitCombat = false;
    } else {
        // Any enemy nearby refills the timer, so the quiet time must be unbroken: with 0.5 second
        // frames it falls from 2.0 to 0 on the fourth quiet tick.
        _exitTimer -= Engine::Time::DeltaTime();
        if (_exitTimer <= 0.0f) _model._readyToExitCombat = true;
    }
    _model.TryProcessCharacterHealthRegeneration();
}

void MeleeState::OnEnter() {
    _model.InterruptGathering();
    _model.SetGatheringEnabled(false);
    _model.HandleRangeIndicatorVisibility(false);
}

float ShootingState::Now() const { return _model.Now(); }

void ShootingState::StartAiming(float endTime, bool raiseEvent) {
    _isAiming = true;
    _aimingEndTime = endTime;
    if (raiseEvent) _model._onAimStateChanged.Raise(true);
}

void ShootingState::OnEnter() {
    _model.InterruptGathering();
    _model.SetGatheringEnabled(false);
    _model.HandleRangeIndicatorVisibility(true);
    StartAiming(Now() + (_currentGun != nullptr ? _currentGun->TimeBeforeFirstShot() : 0.0f), true);
    _currentTarget = _model._currentTarget;
    if (IAimingBehavior* aiming = Aiming(_model, _model._c.character); aiming != nullptr && _currentTarget != nullptr)
        aiming->RegisterNewTarget(*_currentTarget, false);
}

void ShootingState::Tick() {
    const float now = Now();
    Enemies::ICombatTarget* target = _model._currentTarget;
    if (target != nullptr && target->IsAlive()) {
        // A change of target interrupts only while a shot is unresolved. The reset clears the
        // remembered target, and a later tick registers the new one once the aiming delay has
        // passed.
        if (_currentTarget != nullptr && _currentTarget != target && !_isLastShootProcessed) {
            InterruptShooting();
            return;
        }
        if (_currentTarget == nullptr && now >= _aimToNewTargetEndTime) {
            _currentTarget = target;
            if (IAimingBehavior* aiming = Aiming(_model, _model._c.character)) aiming->RegisterNewTarget(*target, true);
        }
    }
    if (_isResting) {
        if (now >= _restEndTime) {
            _isResting = false;
            _shotsCounter = 0;
            // The pause between bursts is the rest plus one shot interval: a 2 second rest and a
            // 0.5 second interval give about 2.5 seconds.
            StartAiming(now + (_currentGun != nullptr ? _currentGun->TimeBetweenShots() : 0.0f), true);
        }
        return;
    }
    // An unresolved shot blocks the next one however long ago the aiming ended, so shots never
    // overlap.
    if (_isAiming && now >= _aimingEndTime && _isLastShootProcessed) {
        _isAiming = false;
        _model._onAimStateChanged.Raise(false);
        _model._onShot.Raise(true);
        _isLastShootProcessed = false;
        ++_shotsCounter;
    }
}

void ShootingState::ContinueShooting() {
    _model._onShot.Raise(false);
    _isLastShootProcessed = true;
    const float now = Now();
    const auto* rifle = dynamic_cast<const Rifle*>(_currentGun);
    // The counter rose when the shot began, so with bursts of 3 the third resolved shot starts the
    // rest. Other guns fail the cast and never rest.
    if (rifle != nullptr && _shotsCounter >= rifle->ShootsInBurst()) {
        _isResting = true;
        _restEndTime = now + rifle->TimeBetweenBursts();
        return;
    }
    StartAiming(now + (_currentGun != nullptr ? _currentGun->TimeBetweenShots() : 0.0f), false);
}

void ShootingState::InterruptShooting() {
    const float now = Now();
    _aimToNewTargetEndTime = now + TimeBeforeAimingToNewTarget;
    // The reset zeroes the aiming end time, so it has to come before StartAiming sets the new one.
    ResetShooting();
    float reAim = 0.0f;
    if (const auto* rifle = dynamic_cast<const Rifle*>(_currentGun)) reAim = rifle->TimeBetweenBursts();
    else if (_currentGun != nullptr) reAim = _currentGun->TimeBetweenShots();
    // Aiming never ends before the new target may be registered: a 0.2 second interval is raised
    // to 0.35, while 1.5 stays 1.5.
    StartAiming(now + std::max(reAim, TimeBeforeAimingToNewTarget), true);
}

// Also runs on every exit from shooting, so listeners get both false events even when no shot was
// pending. The gun and the delay before a new target are kept.
void ShootingState::ResetShooting() {
    _restEndTime = 0.0f;
    _aimingEndTime = 0.0f;
    _shotsCounter = 0;
    _isResting = false;
    _isLastShootProcessed = true;
    _isAiming = false;
    _model._onShot.Raise(false);
    _model._onAimStateChanged.Raise(false);
    _currentTarget = nullptr;
    if (IAimingBehavior* aiming = Aiming(_model, _model._c.character)) aiming->UnregisterTarget(false);
}

}  // namespace Tundralis::Gameplay
