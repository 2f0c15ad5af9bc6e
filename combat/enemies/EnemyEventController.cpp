/*
 * Routes behaviour tree events, animation clip events and health changes into calls on the enemy
 * and into events that listeners subscribe to. Init registers the three sources and Dispose
 * removes them, with _isInitialized guarding both. Some flows span two sources: an aggro event
 * from the tree may start a shout whose end arrives later as a clip event. The final Release can
 * be held back by a counter until the death handling lets go of it.
 */
#include "combat/enemies/EnemyEventController.h"

#include <stdexcept>
#include <string>

#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "combat/enemies/EnemyAnimation.h"
#include "combat/enemies/EnemyIdleInteruptBehaviour.h"
#include "combat/enemies/EnemyTraversingBehavior.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "player/character/Health.h"

namespace Tundralis::Gameplay::Enemies {

namespace V = EnemyAIVariables;

EnemyEventController::EnemyEventController(Enemy& enemy, Engine::BehaviourTreeOwner* tree)
    : _enemy(enemy), _behaviorTree(tree), _enemyAnimation(enemy.GetEnemyComponentOfType<EnemyAnimation>()) {
    // The order must match TreeEvents, because Init ties name i to handler i: index 5,
    // "SearchDone", runs the sixth lambda. The lambdas capture nothing, which lets them convert to
    // plain function pointers, so the controller comes in as `c`.
    _handlers = {
        // AttackTriggered: the event, then the animator's trigger.
        [](EnemyEventController& c) {
            c.AttackTriggered.Raise(c._enemy);
            if (c._enemyAnimation != nullptr) c._enemyAnimation->PlayAttack();
        },
        [](EnemyEventController& c) { c.OnAggroTriggered(); },
        [](EnemyEventController& c) { c._enemy.HandleLookingAroundRoutine(); },
        [](EnemyEventController& c) { c.ToggleFocused(true); },
        [](EnemyEventController& c) { c.ToggleFocused(false); },
        [](EnemyEventController& c) {
            c._enemy.OnSearchDone();
            c.OnSearchDone.Raise(c._enemy);
        },
        [](EnemyEventController& c) { c._enemy.TerminateLookingAround(); },
        [](EnemyEventController& c) {
            c.OnReturnedToOrigin.Raise(c._enemy);
            c._enemy.LeftOriginArea = false;
        },
        // Without a traversing component the two traversing events change nothing.
        [](EnemyEventController& c) {
            if (auto* traversing = c._enemy.GetEnemyComponentOfType<EnemyTraversingBehavior>()) {
                traversing->OnTraversingEnded();
                c._enemy.IsTraversing = false;
            }
        },
        [](EnemyEventController& c) {
            if (c._enemy.GetEnemyComponentOfType<EnemyTraversingBehavior>() != nullptr) c._enemy.IsTraversing = true;
        },
    };
}

// The registered callbacks capture `this`, so they must be gone before the object is.
EnemyEventController::~EnemyEventController() { Dispose(); }

void EnemyEventController::Init() {
    // Cleared ahead of the early return, so a repeated Init also lets clip events through again.
    IgnoreEvents = false;
    if (_isInitialized) return;
    if (Engine::BehaviourTreeOwner* tree = _behaviorTree.Get())
        for (std::size_t i = 0; i < TreeEvents.size(); ++i)
            _registered[i] = tree->Tree().On(TreeEvents[i], [this, i] { _handlers[i](*this); });
    if (Gameplay::Health* health = _enemy.HealthComponent())
        _healthChanged = Engine::Subscription(health->HealthChanged(), [this](float delta) { OnEnemyHealthChanged(delta); });
    if (_enemyAnimation != nullptr)
        _animationEvents = Engine::Subscription(_enemyAnimation->EventReceived, [this](EnemyAnimationEventType type, int index) {
            EnemyAnimationOnEventReceived(type, index);
        });
    _isInitialized = true;
}

void EnemyEventController::Dispose() {
    if (!_isInitialized) return;
    if (Engine::BehaviourTreeOwner* tree = _behaviorTree.Get())
        for (Engine::BtHandlerId id : _registered) tree->Tree().Off(id);
    _registered = {};
    _healthChanged = Engine::Subscription();
    _animationEvents = Engine::Subscription();
    _isInitialized = false;
}

void EnemyEventController::EnemyDeathCompleted() {
    // With two holds, a death completed now just sets the pending flag; the first ReleaseHeld goes
    // from 2 to 1 and returns, the second reaches 0 and raises Release.
    if (_releaseHolds > 0) {
        _releasePending = true;
        return;
    }
    Release.Raise(_enemy);
}

void EnemyEventController::ReleaseHeld() {
    if (_releaseHolds > 0) --_releaseHolds;
    if (_releaseHolds > 0 || !_releasePending) return;
    // Cleared before raising, so a listener that holds and lets go again cannot raise the same
    // Release twice.
    _releasePending = false;
    Release.Raise(_enemy);
}

void EnemyEventController::SendToTree(const char* name) {
    if (Engine::BehaviourTreeOwner* tree = _behaviorTree.Get()) tree->Tree().SendEvent(name);
}

void EnemyEventController::OnAggroTriggered() {
    const EnemySettings* config = _enemy.Config();
    const bool shout = config != nullptr && config->Aggro().ShoutOnAggro;
    // Without a shout, or in the middle of an attack, the whole aggro sequence happens in this
    // call. Otherwise the chase and AgroShoutCompleted wait for the AgroedShoutCompleted clip
    // event, and here the enemy just shouts and turns to its target.
    if (!shout || _enemy.IsAttacking()) {
        AgroedTriggered.Raise(_enemy);
        AgroShoutCompleted.Raise(_enemy);
        _enemy.OnStartChasingTarget();
        return;
    }
    if (_enemyAnimation != nullptr) _enemyAnimation->PlayAgroShout();
    _enemy.RotateTowardsTargetOnAgroShout();
    AgroedTriggered.Raise(_enemy);
}

void EnemyEventController::ToggleFocused(bool focused) {
    _enemy.EnemyFocused(focused);
    if (_enemyAnimation != nullptr) _enemyAnimation->TurnFocused(focused);
    OnFocusChanged.Raise(_enemy, focused);
}

void EnemyEventController::OnEnterAgitatedState() {
    if (_enemyAnimation != nullptr) _enemyAnimation->ToggleAgitatedState(true);
}

void EnemyEventController::OnExitAgitatedState() {
    if (_enemyAnimation != nullptr) _enemyAnimation->ToggleAgitatedState(false);
}

void EnemyEventController::OnLookingAroundTriggered() {
    if (_enemyAnimation != nullptr) {
        _enemyAnimation->ToggleAgitatedState(false);
        _enemyAnimation->TurnLookingAround(true);
    }
    LookingAroundTriggered.Raise(_enemy);
}

void EnemyEventController::OnLookingAroundStopped() {
    if (_enemyAnimation != nullptr) _enemyAnimation->TurnLookingAround(false);
    Engine::BehaviourTreeOwner* tree = _behaviorTree.Get();
    // The tree's variables are written before OnBlockedStateDone, so whatever that call triggers
    // already finds the search done and the block lifted.
    BehaviorExtensions::TrySetVariableValue(tree, V::lAnimationBlockedState, false);
    BehaviorExtensions::TrySetVariableValue(tree, V::lIsLookingAround, false);
    BehaviorExtensions::TrySetVariableValue(tree, V::lWasSearchDone, true);
    _enemy.OnBlockedStateDone();
}

void EnemyEventController::CheckForAttackInteruption() {
    const EnemySettings* config = _enemy.Config();
    if (!_enemy.IsInAttackRangeToTarget() && config != nullptr && config->Get()._canInteruptAttack) SendToTree("AttackEnded");
}

void EnemyEventController::EnemyAnimationOnEventReceived(EnemyAnimationEventType type, int index) {
    // Death must still come through while other clip events are ignored, since it is what leads to
    // Release.
    if (IgnoreEvents && type != EnemyAnimationEventType::DeathCompleted) return;
    switch (type) {
        case EnemyAnimationEventType::HitCharacter: DamageCharacter.Raise(_enemy); return;
        case EnemyAnimationEventType::AttackStarted: AttackStarted.Raise(_enemy, index); return;
        case EnemyAnimationEventType::AttackEnded:
            SendToTree("AttackEnded");
            AttackEnded.Raise(_enemy);
            return;
        case EnemyAnimationEventType::CheckForAttackInteruption: CheckForAttackInteruption(); return;
        case EnemyAnimationEventType::DeathCompleted: EnemyDeathCompleted(); return;
        case EnemyAnimationEventType::AgroedShoutCompleted:
            _enemy.OnStartChasingTarget();
            AgroShoutCompleted.Raise(_enemy);
            return;
        case EnemyAnimationEventType::IdleInteruptionDone:
            if (auto* idle = _enemy.GetEnemyComponentOfType<EnemyIdleInteruptBehaviour>()) idle->ToggleIdleInteruption(false);
            return;
        case EnemyAnimationEventType::ClimbCompleted: ClimbCompleted.Raise(_enemy); return;
    }
    // The cases above all return, so this is reached by a value that matches none of them. With
    // IgnoreEvents set, such a value is dropped earlier without an error.
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'ev')");
}

void EnemyEventController::OnEnemyHealthChanged(float delta) {
    // A loss has a negative delta: -5 raises DamageApplied, +5 does not. The alive check follows
    // either way, so a killing hit reports its damage before the death is handled.
    if (delta < 0.0f) DamageApplied.Raise(_enemy);
    if (!_enemy.IsAlive()) _enemy.HandleDeath();
}

}  // namespace Tundralis::Gameplay::Enemies
