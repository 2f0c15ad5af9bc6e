#pragma once

#include "companion/states/CompanionStateBase.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {
class CharacterCombatModel;
}

namespace Tundralis::Gameplay::Enemies {
class ICombatTarget;
class IEnemiesCombatModel;
}  // namespace Tundralis::Gameplay::Enemies

namespace Tundralis::Gameplay::Companion {

class AttackStateDataContainer;

// The dog's fight: it runs to its combat target, turns to it and bites
// (melee) or lunges (ranged), then waits out a cooldown. The hits are dealt
// by the dog combat model on the animation's hit events. Without a living
// target it stays by the player, picks the nearest allowed chaser and barks
// when the player's own target is one it may not attack.
class AttackState : public CompanionStateBase {
public:
    static constexpr const char* MeleeCancelledMessage = "[AttackState] Melee Attack cancelled, reason: ";
    static constexpr const char* RangedCancelledMessage = "[AttackState] Ranged Attack cancelled, reason: ";

    explicit AttackState(Companion* companion) : CompanionStateBase(companion) {}

    std::type_index DataTypeForState() const override;
    void OnEnter() override;
    void Tick() override;
    void OnExit() override;

    bool IsAttacking() const { return _isAttacking; }
    // Game-clock seconds; 0 until the first attack ended.
    float NextAttackTime() const { return _nextAttackTime; }

private:
    void PickFollowerTarget();
    void StartMeleeAttack(Enemies::ICombatTarget& target);
    void StartRangedAttack(Enemies::ICombatTarget& target);
    Engine::Task<void> MeleeAttackAsync(Engine::Ref<Enemies::ICombatTarget> target, Engine::CancellationToken token);
    Engine::Task<void> RangedAttackAsync(Engine::Ref<Enemies::ICombatTarget> target, Engine::CancellationToken token);
    Engine::Task<void> RotateTowardsTargetAsync(Engine::Ref<Enemies::ICombatTarget> target,
                                                Engine::CancellationToken token);
    Engine::Task<void> LungeAsync(Engine::Ref<Enemies::ICombatTarget> target, Engine::CancellationToken token);
    void OnAttackAnimationEnded();
    void OnLandedAnimationHappened();
    void RenewLifecycle();
    void SetAiBlocked(bool blocked);

    bool _isAttacking = false;
    float _originalEndReachedDistance = 0.0f;
    float _originalMaxSpeed = 0.0f;
    float _nextAttackTime = 0.0f;
    AttackStateDataContainer* _dataContainer = nullptr;
    CharacterCombatModel* _characterCombatModel = nullptr;
    float _cooldownReduceInPercent = 0.0f;
    Enemies::IEnemiesCombatModel* _enemiesCombatModel = nullptr;
    Engine::CancellationTokenSource _stateLifeCycleCts;
    // The running turn or lunge; its frame goes with the state.
    Engine::Task<void> _attack;
    Engine::Subscription _meleeEnded;
    Engine::Subscription _rangeEnded;
    Engine::Subscription _landed;
};

}  // namespace Tundralis::Gameplay::Companion
