/*
 * Runs a delayed idle interruption and mirrors its on/off state to the animation, the behaviour
 * tree and the event controller. Init copies the settings into tree variables and subscribes to
 * target changes. OnEnterIdleInterruption starts a coroutine whose handle is kept, so that a
 * target change, Dispose or destruction can cancel the wait.
 */
#include "combat/enemies/EnemyIdleInteruptBehaviour.h"

#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "combat/enemies/EnemyAnimation.h"
#include "combat/enemies/EnemyEventController.h"
#include "platform/async/WaitForSeconds.h"

namespace Tundralis::Gameplay::Enemies {

void EnemyIdleInteruptBehaviour::Init(InitValues& values) {
    EnemyComponent::Init(values);
    if (values.Config != nullptr) {
        BehaviorExtensions::TrySetVariableValue(values.BehaviorTree, EnemyAIVariables::cIdlePerInteruptionCount,
                                                values.Config->Get()._idleIteruptionCount);
        BehaviorExtensions::TrySetVariableValue(values.BehaviorTree, EnemyAIVariables::cCanInteruptIdle,
                                                values.Config->Get()._canInteruptIdle);
    }
    if (values.Events != nullptr) {
        _targetGained = Engine::Subscription(values.Events->OnTargetGained, [this](Enemy&) { InteruptIdleInteruption(); });
        _targetLost = Engine::Subscription(values.Events->OnTargetLost, [this](Enemy&) { InteruptIdleInteruption(); });
    }
    _enemyAnimation = Owner() != nullptr ? Owner()->GetEnemyComponentOfType<EnemyAnimation>() : nullptr;
}

void EnemyIdleInteruptBehaviour::Dispose() {
    EnemyComponent::Dispose();
    _targetGained.Reset();
    _targetLost.Reset();
    // A waiting interruption must not start in the enemy's next life.
    StopRoutine();
}

void EnemyIdleInteruptBehaviour::OnDestroy() { StopRoutine(); }

void EnemyIdleInteruptBehaviour::StopRoutine() {
    if (interuptionRoutine.IsRunning()) interuptionRoutine.Stop();
    interuptionRoutine = Engine::RoutineHandle();
}

void EnemyIdleInteruptBehaviour::OnEnterIdleInterruption() {
    const EnemySettings* config = Values().Config;
    const float delay = config != nullptr ? static_cast<float>(config->Get()._idleInteruptionDelay) : 0.0f;
    // Entering again during a wait restarts it, so one interruption at most is pending. A delay of
    // 3 counts three seconds from the latest call; without settings it is 0.
    StopRoutine();
    interuptionRoutine = Engine::StartRoutine(*this, Delayed(delay));
}

Engine::Routine EnemyIdleInteruptBehaviour::Delayed(float seconds) {
    co_yield Engine::WaitForSeconds(seconds);
    // The handle is emptied first, so IsWaiting is false for listeners of the toggle, and a
    // StopRoutine reached from one of them does not stop the coroutine that is running it.
    interuptionRoutine = Engine::RoutineHandle();
    ToggleIdleInteruption(true);
}

void EnemyIdleInteruptBehaviour::InteruptIdleInteruption() {
    // The wait is cancelled before the state is switched off, otherwise it could turn the
    // interruption on after the target change. The off state is sent even if no interruption had
    // started.
    StopRoutine();
    ToggleIdleInteruption(false);
}

void EnemyIdleInteruptBehaviour::ToggleIdleInteruption(bool v) {
    if (_enemyAnimation != nullptr) _enemyAnimation->ToggleIdleInteruption(v);
    BehaviorExtensions::TrySetVariableValue(Values().BehaviorTree, EnemyAIVariables::lIsIdleInterupted, v);
    // Raised with the value itself, not always false.
    if (Values().Events != nullptr) Values().Events->ToggleIdleInteruption(v);
}

}  // namespace Tundralis::Gameplay::Enemies
