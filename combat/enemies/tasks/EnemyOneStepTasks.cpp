/*
 * Turns behaviour tree variables into single requests to an enemy, its path-finding component or a
 * rotation root, or writes results back to the blackboard. Tasks that act in OnTick resolve their
 * objects first and answer Failure before changing anything if one is missing. Success from a
 * path-finding task means the destination was handed over, not that it was reached;
 * IsDestinationReached asks about that separately. The two setup tasks do their work in OnStart,
 * and their OnTick succeeds whatever happened there.
 */
#include "combat/enemies/tasks/EnemyOneStepTasks.h"

#include <glm/geometric.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyPathfindingBehaviour.h"
#include "combat/enemies/tasks/ICompanionPathfinding.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"

namespace Tundralis {

using Engine::BtStatus;
using Gameplay::Character;
using Gameplay::Enemies::Enemy;
using Gameplay::Enemies::EnemyPathfindingBehaviour;

void LoseTarget::Bind(Engine::BtFieldReader& fields) {
    fields.Param("Self", Self);
    fields.Param("Returned", Returned);
}
BtStatus LoseTarget::OnTick(Engine::BtContext& context) {
    Enemy* self = Get(context, Self, "Self");
    if (self == nullptr) return BtStatus::Failure;
    self->LoseTarget(false);
    // Written only after the enemy was found, so a failed run leaves `Returned` as it was.
    Returned.Set(*context.blackboard, false);
    return BtStatus::Success;
}

void ForceLoseTarget::Bind(Engine::BtFieldReader& fields) {
    fields.Param("Target", Target);
    fields.Param("PreviousTarget", PreviousTarget);
    fields.Param("HasTarget", HasTarget);
}
// Needs no enemy, so it cannot fail. The three variables are reset together, so `HasTarget` does
// not stay true beside an empty `Target`.
BtStatus ForceLoseTarget::OnTick(Engine::BtContext& context) {
    Target.Set(*context.blackboard, Engine::Ref<Engine::Object>());
    PreviousTarget.Set(*context.blackboard, Engine::Ref<Engine::Object>());
    HasTarget.Set(*context.blackboard, false);
    return BtStatus::Success;
}

void IsInRange::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_self", _self);
    fields.Param("reverse", reverse);
}
bool IsInRange::Check(Engine::BtContext& context) {
    const Enemy* self = Get(context, _self, "_self");
    // A missing enemy gives false with or without `reverse`, so it does not count as being out of
    // range.
    if (self == nullptr) return false;
    // Comparing with `!=` flips the answer when `reverse` is set: in range with `reverse` gives
    // false, out of range with `reverse` gives true.
    return self->IsInAttackRangeToTarget() != reverse.Get(*context.blackboard);
}

void IsDestinationReached::Bind(Engine::BtFieldReader& fields) { fields.Param("PathFinding", PathFinding); }
bool IsDestinationReached::Check(Engine::BtContext& context) {
    const auto* pathfinding = Get(context, PathFinding, "PathFinding");
    // A missing path-finding component reads as not reached.
    return pathfinding != nullptr && pathfinding->IsCurrentDestinationReached();
}

void PathfindingGoToCharacter::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_pathFinding", _pathFinding);
    fields.Param("_destination", _destination);
    fields.Param("_self", _self);
    fields.Param("_enemyAttackRange", _enemyAttackRange);
    fields.Param("_attackRangeDistanceMultiplier", _attackRangeDistanceMultiplier);
}
BtStatus PathfindingGoToCharacter::OnTick(Engine::BtContext& context) {
    auto* pathfinding = Get(context, _pathFinding, "_pathFinding");
    const Character* character = Get(context, _destination, "_destination");
    const Enemy* self = Get(context, _self, "_self");
    if (pathfinding == nullptr || character == nullptr || self == nullptr) return BtStatus::Failure;
    const glm::vec3 target = character->GetTransform()->GetPosition();
    // Points from the character to the enemy, so the offset puts the destination on the side the
    // enemy comes from.
    const glm::vec3 toEnemy = self->GetTransform()->GetPosition() - target;
    const float length = glm::length(toEnemy);
    // An enemy standing exactly on the character has no direction to offset along; the zero vector
    // avoids a division by zero and leaves the character's own position as the destination.
    const glm::vec3 away = length > 0.00001f ? toEnemy / length : glm::vec3(0.0f);
    glm::vec3 offset(0.0f);
    // Without a config, or with the setting off, the enemy heads for the character itself. With it
    // on, an enemy at x = 10, a character at x = 0, range 2 and multiplier 1.5 give a destination
    // at x = 3.
    if (self->Config() != nullptr && self->Config()->Get()._offsetEnemyDstPosition)
        offset = away * _enemyAttackRange.Get(*context.blackboard) *
                 _attackRangeDistanceMultiplier.Get(*context.blackboard);
    // The two flags stand in the order PathfindingGoToVector3 passes them: set instantly, then
    // clear the reached state.
    pathfinding->SetNextDestination(target + offset, false, false);
    return BtStatus::Success;
}

void PathfindingCompanionGoToCharacter::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_pathFinding", _pathFinding);
    fields.Param("_destination", _destination);
    fields.Param("_self", _self);
}
// Heads for the character's exact position, with no attack range offset.
BtStatus PathfindingCompanionGoToCharacter::OnTick(Engine::BtContext& context) {
    auto* pathfinding = Get(context, _pathFinding, "_pathFinding");
    const Character* character = Get(context, _destination, "_destination");
    if (pathfinding == nullptr || character == nullptr) return BtStatus::Failure;
    pathfinding->SetNextDestination(character->GetTransform()->GetPosition(), false);
    return BtStatus::Success;
}

void PathfindingGoToVector3::Bind(Engine::BtFieldReader& fields) {
    fields.Param("PathFinding", PathFinding);
    fields.Param("Destination", Destination);
    fields.Param("setDestinationInstant", setDestinationInstant);
    fields.Param("shouldClearDestinationReached", shouldClearDestinationReached);
}
BtStatus PathfindingGoToVector3::OnTick(Engine::BtContext& context) {
    auto* pathfinding = Get(context, PathFinding, "PathFinding");
    // Only the component can be missing; the destination is a plain vector, so whatever value the
    // variable holds is passed on.
    if (pathfinding == nullptr) return BtStatus::Failure;
    const Engine::BtBlackboard& board = *context.blackboard;
    pathfinding->SetNextDestination(Destination.Get(board), setDestinationInstant.Get(board),
                                    shouldClearDestinationReached.Get(board));
    return BtStatus::Success;
}

void PathfindingGoToTransform::Bind(Engine::BtFieldReader& fields) {
    fields.Param("PathFinding", PathFinding);
    fields.Param("Destination", Destination);
}
BtStatus PathfindingGoToTransform::OnTick(Engine::BtContext& context) {
    auto* pathfinding = Get(context, PathFinding, "PathFinding");
    // Read straight from the blackboard, not through Get, so an empty transform fails the task
    // without a log line.
    const Engine::Transform* destination = Destination.Get(*context.blackboard).Get();
    if (pathfinding == nullptr || destination == nullptr) return BtStatus::Failure;
    // Hands over the position as it is now; a moving transform is followed only as often as this
    // task runs again.
    pathfinding->SetNextDestination(destination->GetPosition(), false, false);
    return BtStatus::Success;
}

void ResetDestination::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_pathFinding", _pathFinding);
    fields.Param("_self", _self);
}
BtStatus ResetDestination::OnTick(Engine::BtContext& context) {
    auto* pathfinding = Get(context, _pathFinding, "_pathFinding");
    const Enemy* self = Get(context, _self, "_self");
    if (pathfinding == nullptr || self == nullptr) return BtStatus::Failure;
    // The enemy's own position becomes the destination, set instantly, unlike the other fixed
    // calls here, which pass false.
    pathfinding->SetNextDestination(self->GetTransform()->GetPosition(), true, false);
    return BtStatus::Success;
}

void SetupEnemySpeedAction::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_pathFinding", _pathFinding);
    fields.Param("_speedType", _speedType);
}
// The speed is chosen once per start, so a change of `_speedType` during a run is picked up at the
// next start.
void SetupEnemySpeedAction::OnStart(Engine::BtContext& context) {
    auto* pathfinding = Get(context, _pathFinding, "_pathFinding");
    if (pathfinding == nullptr) return;
    // The enum is based on int, so casting an unlisted number is well defined and ends in the
    // default case, leaving the speed alone.
    switch (static_cast<SpeedType>(_speedType.Get(*context.blackboard))) {
        case SpeedType::NotAgitated: pathfinding->SetNotAgitatedSpeed(); break;
        case SpeedType::WithinAgroRange: pathfinding->SetWithinAgroRangeSpeed(); break;
        case SpeedType::OutOfAgroRangeButAgitated: pathfinding->SetOutOfAgroRangeSpeed(); break;
        default: break;
    }
}

void SetupEnemyAggroRangeAction::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_sharedEnemy", _sharedEnemy);
    fields.Param("_increase", _increase);
}
// The flag is not put back when the task ends; running it with `_increase` false clears it.
void SetupEnemyAggroRangeAction::OnStart(Engine::BtContext& context) {
    if (Enemy* enemy = Get(context, _sharedEnemy, "_sharedEnemy"))
        enemy->IsAggroRangeIncreased = _increase.Get(*context.blackboard);
}

void PathFindBlock::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_shouldBlockPathFind", _shouldBlockPathFind);
    fields.Param("_path", _path);
}
BtStatus PathFindBlock::OnTick(Engine::BtContext& context) {
    auto* pathfinding = Get(context, _path, "_path");
    if (pathfinding == nullptr) return BtStatus::Failure;
    // A block outlasts the task, which does not lift it by itself: a run with the variable false
    // calls AllowMovement.
    if (_shouldBlockPathFind.Get(*context.blackboard))
        pathfinding->BlockMovement();
    else
        pathfinding->AllowMovement();
    return BtStatus::Success;
}

void ToggleIdle::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_enemy", _enemy);
    fields.Param("_isIdle", _isIdle);
    fields.Param("_idleCounts", _idleCounts);
    fields.Param("targetValue", targetValue);
}
BtStatus ToggleIdle::OnTick(Engine::BtContext& context) {
    Enemy* enemy = Get(context, _enemy, "_enemy");
    if (enemy == nullptr) return BtStatus::Failure;
    Engine::BtBlackboard& board = *context.blackboard;
    const bool value = targetValue.Get(board);
    // Counts each tick with a true value, even if the enemy is already idle: from 4, two such
    // ticks give 6. Switching off leaves the count alone.
    if (value) _idleCounts.Set(board, _idleCounts.Get(board) + 1);
    _isIdle.Set(board, value);
    enemy->ToggleEnemyIdle(value);
    return BtStatus::Success;
}

void CheckCharacterState::Bind(Engine::BtFieldReader& fields) {
    fields.Param("Target", Target);
    fields.Param("characterStateToCheck", characterStateToCheck);
}
BtStatus CheckCharacterState::OnTick(Engine::BtContext& context) {
    // Peek, not Get: an empty target is answered with Failure and does not use up the task's
    // single log line.
    const Character* character = Peek(context, Target);
    if (character == nullptr) return BtStatus::Failure;
    // The variable holds the wanted alive state, so false makes the task succeed for a dead
    // character.
    return character->IsAlive() == characterStateToCheck.Get(*context.blackboard) ? BtStatus::Success
                                                                                   : BtStatus::Failure;
}

void ResetTargetlessBehaviourConfig::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_searchIdx", _searchIdx);
    fields.Param("_lastSearchIdx", _lastSearchIdx);
    fields.Param("_idleCount", _idleCount);
    fields.Param("_returned", _returned);
}
BtStatus ResetTargetlessBehaviourConfig::OnTick(Engine::BtContext& context) {
    Engine::BtBlackboard& board = *context.blackboard;
    _searchIdx.Set(board, 0);
    // -1 differs from the search index of 0 set above, so after a reset the last index does not
    // match the current one.
    _lastSearchIdx.Set(board, -1);
    _idleCount.Set(board, 0);
    _returned.Set(board, false);
    return BtStatus::Success;
}

void LookAtTarget::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_target", _target);
    fields.Param("_rotationRoot", _rotationRoot);
    fields.Param("_ignoreYDistance", _ignoreYDistance);
}
BtStatus LookAtTarget::OnTick(Engine::BtContext& context) {
    const Character* character = Get(context, _target, "_target");
    Engine::Transform* root = _rotationRoot.Get(*context.blackboard).Get();
    if (character == nullptr || root == nullptr) return BtStatus::Failure;
    glm::vec3 point = character->GetTransform()->GetPosition();
    // At the root's own height the turn stays level; with the setting off, the root also tilts up
    // or down to the character.
    if (_ignoreYDistance.Get(*context.blackboard)) point.y = root->GetPosition().y;
    // Faces the point within this one tick, where LookHeadAtTarget turns gradually.
    root->LookAt(point);
    return BtStatus::Success;
}

}  // namespace Tundralis
