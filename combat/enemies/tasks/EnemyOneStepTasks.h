#pragma once

#include <glm/vec3.hpp>

#include "combat/enemies/tasks/EnemyTaskVariables.h"
#include "platform/bt/BtTask.h"

// The one-step tasks of enemy trees: each does its effect on every tick and
// answers at once (none of the game's tasks keeps running).
namespace Tundralis {

// Lets the target go (not completely); `Returned` false.
class LoseTarget : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(LoseTarget, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedEnemy Self;
    Engine::BtParam<bool> Returned;
};

// The tree's target variables cleared; the enemy's own target is untouched.
class ForceLoseTarget : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(ForceLoseTarget, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedCharacter Target;
    SharedCharacter PreviousTarget;
    Engine::BtParam<bool> HasTarget;
};

// In attack range to the target, or out of it with `reverse`.
class IsInRange : public Engine::BtConditionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(IsInRange, BtConditionTask)
    bool Check(Engine::BtContext& context) override;

private:
    SharedEnemy _self;
    Engine::BtParam<bool> reverse;
};

class IsDestinationReached : public Engine::BtConditionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(IsDestinationReached, BtConditionTask)
    bool Check(Engine::BtContext& context) override;

private:
    SharedPathFinding PathFinding;
};

// Towards the character, stopping the attack range away from it when the
// settings offset the destination. Fields `_pathFinding`, `_destination`,
// `_self`, `_enemyAttackRange`, `_attackRangeDistanceMultiplier` (1).
class PathfindingGoToCharacter : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(PathfindingGoToCharacter, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedPathFinding _pathFinding;
    SharedCharacter _destination;
    SharedEnemy _self;
    Engine::BtParam<float> _enemyAttackRange;
    Engine::BtParam<float> _attackRangeDistanceMultiplier{1.0f};
};

// The dog towards the character (not instantly). Fields `_pathFinding` (the
// dog's path-finding component), `_destination` (the character), `_self`
// (the dog; bound for the tree, not read).
class PathfindingCompanionGoToCharacter : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(PathfindingCompanionGoToCharacter, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedCompanionPathFinding _pathFinding;
    SharedCharacter _destination;
    SharedCompanion _self;
};

class PathfindingGoToVector3 : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(PathfindingGoToVector3, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedPathFinding PathFinding;
    Engine::BtParam<glm::vec3> Destination;
    Engine::BtParam<bool> setDestinationInstant;
    Engine::BtParam<bool> shouldClearDestinationReached;
};

class PathfindingGoToTransform : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(PathfindingGoToTransform, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedPathFinding PathFinding;
    Engine::BtParam<Engine::Ref<Engine::Transform>> Destination;
};

// The enemy stops where it stands.
class ResetDestination : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(ResetDestination, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedPathFinding _pathFinding;
    SharedEnemy _self;
};

// On start: the enemy's speed of `_speedType` (authored as its number; any
// other number changes nothing).
class SetupEnemySpeedAction : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(SetupEnemySpeedAction, BtActionTask)

public:
    enum class SpeedType : int { NotAgitated = 0, WithinAgroRange = 1, OutOfAgroRangeButAgitated = 2 };

    void OnStart(Engine::BtContext& context) override;
    Engine::BtStatus OnTick(Engine::BtContext&) override { return Engine::BtStatus::Success; }

private:
    SharedPathFinding _pathFinding;
    Engine::BtParam<int> _speedType;
};

// On start: the enemy's aggro range increased or not.
class SetupEnemyAggroRangeAction : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(SetupEnemyAggroRangeAction, BtActionTask)
    void OnStart(Engine::BtContext& context) override;
    Engine::BtStatus OnTick(Engine::BtContext&) override { return Engine::BtStatus::Success; }

private:
    SharedEnemy _sharedEnemy;
    Engine::BtParam<bool> _increase;
};

class PathFindBlock : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(PathFindBlock, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    Engine::BtParam<bool> _shouldBlockPathFind;
    SharedPathFinding _path;
};

// Idle on or off; switching on counts an idle turn.
class ToggleIdle : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(ToggleIdle, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedEnemy _enemy;
    Engine::BtParam<bool> _isIdle;
    Engine::BtParam<int> _idleCounts;
    Engine::BtParam<bool> targetValue;
};

class CheckCharacterState : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(CheckCharacterState, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedCharacter Target;
    Engine::BtParam<bool> characterStateToCheck;
};

class ResetTargetlessBehaviourConfig : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(ResetTargetlessBehaviourConfig, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    Engine::BtParam<int> _searchIdx;
    Engine::BtParam<int> _lastSearchIdx;
    Engine::BtParam<int> _idleCount;
    Engine::BtParam<bool> _returned;
};

// Turns the root to face the character (on the root's own height by default).
class LookAtTarget : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(LookAtTarget, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedCharacter _target;
    Engine::BtParam<Engine::Ref<Engine::Transform>> _rotationRoot;
    Engine::BtParam<bool> _ignoreYDistance{true};
};

}  // namespace Tundralis
