#pragma once

#include "combat/enemies/tasks/EnemyTaskVariables.h"
#include "platform/bt/BtTask.h"
#include "platform/tween/Tween.h"

// One-step tasks that act on the scene, a health or the tree's own variables
// rather than on the enemy actor.
namespace Tundralis {

// Every listed scene object switched on or off, in list order; a missing list does nothing.
class ActivateObjects : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(ActivateObjects, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    Engine::BtParam<Engine::BtObjectList> _worldObjects;
    Engine::BtParam<bool> _active;
};

// `_damage` taken off `_health`, marking it dirty.
class ApplyDamage : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(ApplyDamage, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedHealth _health;
    Engine::BtParam<float> _damage;
};

// Whatever health is left taken off at once; a health already at 0 is left alone.
class Die : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(Die, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedHealth _health;
};

// `_rotationRoot` turned to face `_target` (world up) when both are set.
class LookAt : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(LookAt, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    Engine::BtParam<Engine::Ref<Engine::Transform>> _target;
    Engine::BtParam<Engine::Ref<Engine::Transform>> _rotationRoot;
};

// LookAt, only while `_allowed` and not `_blocked`.
class ConditionalLookAt : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(ConditionalLookAt, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    Engine::BtParam<bool> _blocked{false};
    Engine::BtParam<bool> _allowed{true};
    Engine::BtParam<Engine::Ref<Engine::Transform>> _target;
    Engine::BtParam<Engine::Ref<Engine::Transform>> _rotationRoot;
};

// The owner's scale jumps to `_scaleFactor` and eases back to 1 over `_duration` seconds.
class ScaleKnockback : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(ScaleKnockback, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    Engine::BtParam<float> _scaleFactor;
    Engine::BtParam<float> _duration;
    // A new knockback replaces the one still easing back, so two never fight over the scale.
    Engine::Tween _scaleBack;
};

// The gameplay clock (stopped while paused) into `_storeResult`.
class GetGameplaySessionTime : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(GetGameplaySessionTime, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    Engine::BtParam<float> _storeResult;
};

// Whether `_object`, a variable of any kind, holds something: a number, a bool,
// a point or a list always does, an object or transform when it is not null.
// Success when it does, or when it does not with `_checkForNull`.
class CheckValue : public Engine::BtConditionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(CheckValue, BtConditionTask)
    bool Check(Engine::BtContext& context) override;

private:
    int _object = -1;
    Engine::BtParam<bool> _checkForNull;
};

}  // namespace Tundralis
