/*
 * Moves or turns the enemy by a frame-sized amount each time the behaviour tree ticks one of three
 * tasks. Bind ties the fields to tree variables, and OnTick reads them afresh from the blackboard,
 * so a changed value takes effect on the next tick. Each OnTick answers Success even when a
 * reference is missing and nothing moved. LookHeadAtTarget relies on OnStart for its sight
 * component, and FloatTowards on OnAwake for its ray mask.
 */
#include "combat/enemies/tasks/EnemyMotionTasks.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyLineOfSightComponent.h"
#include "combat/enemies/EnemyPathfindingBehaviour.h"
#include "platform/camera/Ray.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "player/character/Character.h"

namespace Tundralis {

using Engine::BtStatus;
using Gameplay::Character;
using Gameplay::Enemies::Enemy;
using Gameplay::Enemies::EnemyLineOfSightComponent;
using Gameplay::Enemies::EnemyPathfindingBehaviour;

namespace {

// Plain normalising would divide by zero for two points in the same place; here that gives a zero
// vector, which the callers turn into no movement.
glm::vec3 UnitOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

}  // namespace

void KnockbackAction::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_path", _path);
    fields.Param("_rotationTarget", _rotationTarget);
    fields.Param("_knockbackStrength", _knockbackStrength);
    fields.Param("_knockback", _knockback);
    fields.Param("_isRangeAttack", _isRangeAttack);
}
BtStatus KnockbackAction::OnTick(Engine::BtContext& context) {
    const Engine::BtBlackboard& board = *context.blackboard;
    // The flags come first, so an empty `_path` is not logged while no knockback is on.
    if (!_isRangeAttack.Get(board) || !_knockback.Get(board)) return BtStatus::Success;
    auto* path = Get(context, _path, "_path");
    const Engine::Transform* owner = OwnerTransform(context);
    if (path == nullptr || owner == nullptr) return BtStatus::Success;
    const glm::vec3 dir = UnitOrZero(path->Destination() - owner->GetPosition());
    // With strength 2, top speed 3 and a 0.02 s frame, the step is 0.12 units.
    const float step = _knockbackStrength.Get(board) * path->MaxSpeed() * context.deltaTime;
    path->Move(-dir * step);
    return BtStatus::Success;
}

void LookHeadAtTarget::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_target", _target);
    fields.Param("_rotationRoot", _rotationRoot);
    fields.Param("_self", _self);
    fields.Param("_rotationSpeed", _rotationSpeed);
}
void LookHeadAtTarget::OnStart(Engine::BtContext& context) {
    const Enemy* self = Get(context, _self, "_self");
    // Looked up once per start and kept for the ticks; without an enemy the reference is empty and
    // OnTick does nothing.
    _lineOfSight = Engine::Ref<EnemyLineOfSightComponent>(
        self != nullptr ? self->GetEnemyComponentOfType<EnemyLineOfSightComponent>() : nullptr);
}
BtStatus LookHeadAtTarget::OnTick(Engine::BtContext& context) {
    const EnemyLineOfSightComponent* sight = _lineOfSight.Get();
    if (sight == nullptr || !sight->IsActiveAndEnabled()) return BtStatus::Success;
    const Engine::BtBlackboard& board = *context.blackboard;
    const Character* character = Get(context, _target, "_target");
    Engine::Transform* root = _rotationRoot.Get(board).Get();
    if (character == nullptr || root == nullptr) return BtStatus::Success;
    const glm::vec3 rootPosition = root->GetPosition();
    glm::vec3 point = character->GetTransform()->GetPosition();
    // Levelled with the root, so a taller or shorter target does not tilt the head.
    point.y = rootPosition.y;
    const glm::vec3 d = UnitOrZero(point - rootPosition);
    const glm::vec3 up = root->Up();
    glm::quat look = Engine::Math::LookRotation(d, up);
    glm::vec3 clamped;
    // `clamped` has a value to use only when the check returns true, and then it replaces the
    // direction to the target.
    if (sight->IsTransformForwardNotInSightOfLineCone(*root, clamped)) look = Engine::Math::LookRotation(clamped, up);
    // At speed 5 a 0.02 s frame covers a tenth of the remaining turn; the clamp stops a long frame
    // from swinging past it.
    const float t = std::clamp(context.deltaTime * _rotationSpeed.Get(board), 0.0f, 1.0f);
    root->SetRotation(glm::slerp(root->GetRotation(), look, t));
    return BtStatus::Success;
}

void FloatTowards::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_target", _target);
    fields.Param("_horizontalSpeed", _horizontalSpeed);
    fields.Param("_verticalSpeed", _verticalSpeed);
    fields.Param("_minClimbingHeight", _minClimbingHeight);
    fields.Param("_minDistanceFromTarget", _minDistanceFromTarget);
    fields.Param("_climbingHeightReduction", _climbingHeightReduction);
    fields.Param("_height", _height);
    fields.Param("_movementInversionForce", _movementInversionForce);
    fields.Param("_invertMovement", _invertMovement);
}
void FloatTowards::OnAwake(Engine::BtContext&) {
    // The mask is static, so all instances share it; until the first OnAwake it is -1, which is
    // every layer.
    _raycastLayerMask = ~Engine::LayerMask::GetMask({"Enemy", "FootstepSurface", "AmbientArea", "NotClimbable"});
}
BtStatus FloatTowards::OnTick(Engine::BtContext& context) {
    const Engine::BtBlackboard& board = *context.blackboard;
    Engine::Transform* owner = OwnerTransform(context);
    const Engine::Transform* target = _target.Get(board).Get();
    if (owner == nullptr || target == nullptr) return BtStatus::Success;
    const glm::vec3 p = owner->GetPosition();
    const glm::vec3 t = target->GetPosition();
    // Taken in three dimensions, so the keep-off distance is a straight line. With the target at
    // the origin, the owner at (3, 4, 0) and a distance of 5, `away` is (0.6, 0.8, 0) and the
    // goal's x is 3: already there. An owner that is too close gets a goal further out and backs
    // off.
    const glm::vec3 away = UnitOrZero(p - t);
    const float keepOff = _minDistanceFromTarget.Get(board);
    const glm::vec3 goal(t.x + away.x * keepOff, p.y, t.z + away.z * keepOff);
    const glm::vec3 toGoal = goal - p;
    // Returning here also skips the height change below.
    if (glm::dot(toGoal, toGoal) < DistanceToleranceSqr) return BtStatus::Success;

    const glm::vec3 dir = UnitOrZero({toGoal.x, 0.0f, toGoal.z});
    const float step = _horizontalSpeed.Get(board) * context.deltaTime;
    const float nextX = p.x + dir.x * step;
    const float nextZ = p.z + dir.z * step;

    // Cast from 5 above the owner's height at the next position, so it finds surfaces from 5 above
    // to 15 below, and a rise is seen before it is entered.
    const Engine::Ray down({nextX, p.y + RayLift, nextZ}, {0.0f, -1.0f, 0.0f});
    const int count = Engine::Physics::RaycastNonAlloc(down, _hits, RayLength, _raycastLayerMask,
                                                       Engine::QueryTriggerInteraction::Collide);
    // Nothing under the ray keeps the present height.
    float wanted = p.y;
    if (count > 0) {
        const Engine::RaycastHit* nearest = &_hits[0];
        for (int i = 1; i < count; ++i)
            if (_hits[static_cast<std::size_t>(i)].distance < nearest->distance) nearest = &_hits[static_cast<std::size_t>(i)];
        const float ground = nearest->point.y;
        // Higher ground lowers the clearance, down to the minimum. With height 3, reduction 0.1
        // and minimum 1, ground at 10 gives 2, and ground at 25 gives 1 instead of 0.5.
        const float clearance =
            std::max(_minClimbingHeight.Get(board), _height.Get(board) - _climbingHeightReduction.Get(board) * ground);
        wanted = std::max(ground, ground + clearance);
    }
    glm::vec3 delta(nextX - p.x, (wanted - p.y) * _verticalSpeed.Get(board) * context.deltaTime, nextZ - p.z);
    // Flips the vertical part too, so an inverted owner also moves away from the wanted height.
    if (_invertMovement.Get(board)) delta = -delta * _movementInversionForce.Get(board);
    owner->SetPosition(p + delta);
    return BtStatus::Success;
}

}  // namespace Tundralis
