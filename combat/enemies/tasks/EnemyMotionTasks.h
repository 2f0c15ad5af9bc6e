#pragma once

#include <array>

#include "combat/enemies/tasks/EnemyTaskVariables.h"
#include "platform/bt/BtTask.h"
#include "platform/physics/PhysicsQueries.h"

namespace Tundralis::Gameplay::Enemies {
class EnemyLineOfSightComponent;
}

// Tasks that move or turn the enemy a little on every tick.
namespace Tundralis {

// While a ranged knockback is on: the enemy pushed back, away from where its
// mover is heading, by strength x the mover's top speed x frame time.
// `_rotationTarget` is authored but not read.
class KnockbackAction : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(KnockbackAction, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedPathFinding _path;
    Engine::BtParam<Engine::Ref<Engine::Transform>> _rotationTarget;
    Engine::BtParam<float> _knockbackStrength;
    Engine::BtParam<bool> _knockback;
    Engine::BtParam<bool> _isRangeAttack;
};

// Turns the head root towards the character at `_rotationSpeed`, never past
// the sight cone; idle while the enemy's line-of-sight component is off.
class LookHeadAtTarget : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(LookHeadAtTarget, BtActionTask)
    void OnStart(Engine::BtContext& context) override;
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedCharacter _target;
    Engine::BtParam<Engine::Ref<Engine::Transform>> _rotationRoot;
    SharedEnemy _self;
    Engine::BtParam<float> _rotationSpeed{5.0f};
    Engine::Ref<Gameplay::Enemies::EnemyLineOfSightComponent> _lineOfSight;
};

// A floating approach: the owner closes in horizontally to
// `_minDistanceFromTarget` of the target while its height eases towards a
// clearance above whatever lies under its next step.
class FloatTowards : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(FloatTowards, BtActionTask)
    static constexpr float DistanceToleranceSqr = 0.001f;
    static constexpr float RayLift = 5.0f;
    static constexpr float RayLength = 20.0f;
    // Every layer but the enemies', footstep surfaces, ambient areas and unclimbable ones.
    static int RaycastLayerMask() { return _raycastLayerMask; }
    void OnAwake(Engine::BtContext& context) override;
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    Engine::BtParam<Engine::Ref<Engine::Transform>> _target;
    Engine::BtParam<float> _horizontalSpeed;
    Engine::BtParam<float> _verticalSpeed;
    Engine::BtParam<float> _minClimbingHeight;
    Engine::BtParam<float> _minDistanceFromTarget;
    Engine::BtParam<float> _climbingHeightReduction;
    Engine::BtParam<float> _height;
    Engine::BtParam<float> _movementInversionForce;
    Engine::BtParam<bool> _invertMovement;
    std::array<Engine::RaycastHit, 20> _hits{};
    static inline int _raycastLayerMask = -1;
};

}  // namespace Tundralis
