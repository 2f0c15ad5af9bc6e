#pragma once

#include "combat/player/CombatStateMachine.h"

namespace Tundralis {
class Gun;
}

namespace Tundralis::Gameplay::Enemies {
class ICombatTarget;
}

namespace Tundralis::Gameplay {

class CharacterCombatModel;

// Calm: gathering on, ring hidden, the "Main" music; regeneration.
class NotInCombatState final : public ICombatState {
public:
    explicit NotInCombatState(CharacterCombatModel& model) : _model(model) {}
    CharacterCombatState CombatStateType() const override { return CharacterCombatState::NotInCombat; }
    void OnEnter() override;
    void Tick() override;
    void OnExit() override;

private:
    CharacterCombatModel& _model;
};

// Danger near: ring shown; ready to leave once nothing is near for the exit delay.
class InCombatState final : public ICombatState {
public:
    explicit InCombatState(CharacterCombatModel& model) : _model(model) {}
    CharacterCombatState CombatStateType() const override { return CharacterCombatState::InCombat; }
    void OnEnter() override;
    void Tick() override;
    void OnExit() override {}

private:
    CharacterCombatModel& _model;
    float _exitTimer = 0.0f;
};

// Striking with the main tool: the hits come from the animation's events.
class MeleeState final : public ICombatState {
public:
    explicit MeleeState(CharacterCombatModel& model) : _model(model) {}
    CharacterCombatState CombatStateType() const override { return CharacterCombatState::Melee; }
    void OnEnter() override;
    void Tick() override {}
    void OnExit() override {}

private:
    CharacterCombatModel& _model;
};

// Aiming, shooting in bursts and resting, on the gameplay clock.
class ShootingState final : public ICombatState {
public:
    static constexpr float TimeBeforeAimingToNewTarget = 0.35f;

    explicit ShootingState(CharacterCombatModel& model) : _model(model) {}
    CharacterCombatState CombatStateType() const override { return CharacterCombatState::Shooting; }
    void OnEnter() override;
    void Tick() override;
    void OnExit() override { ResetShooting(); }

    void SetGun(Gun* gun) { _currentGun = gun; }
    bool IsLastShootProcessed() const { return _isLastShootProcessed; }
    // After a resolved shot at a target still alive.
    void ContinueShooting();
    void InterruptShooting();

private:
    void ResetShooting();
    void StartAiming(float endTime, bool raiseEvent);
    float Now() const;

    CharacterCombatModel& _model;
    Gun* _currentGun = nullptr;
    Enemies::ICombatTarget* _currentTarget = nullptr;
    bool _isLastShootProcessed = true;
    bool _isAiming = false;
    float _aimingEndTime = 0.0f;
    int _shotsCounter = 0;
    bool _isResting = false;
    float _restEndTime = 0.0f;
    float _aimToNewTargetEndTime = 0.0f;
};

}  // namespace Tundralis::Gameplay
