#pragma once

#include "combat/enemies/EnemyComponent.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Enemies {

class EnemyAnimation;

// Every few idle turns the enemy interrupts its idle after a delay; a target
// gained or lost cuts the interruption short.
class EnemyIdleInteruptBehaviour : public EnemyComponent {
public:
    ENGINE_CLASS(EnemyIdleInteruptBehaviour, EnemyComponent)

    void Init(InitValues& values) override;
    void Dispose() override;
    void OnDestroy() override;

    // After the settings' whole-second delay (scaled time), the interruption starts.
    void OnEnterIdleInterruption();
    void ToggleIdleInteruption(bool v);
    bool IsWaiting() const { return interuptionRoutine.IsRunning(); }

private:
    void InteruptIdleInteruption();
    void StopRoutine();
    Engine::Routine Delayed(float seconds);

    Engine::RoutineHandle interuptionRoutine;
    EnemyAnimation* _enemyAnimation = nullptr;
    Engine::Subscription _targetGained;
    Engine::Subscription _targetLost;
};

}  // namespace Tundralis::Gameplay::Enemies
