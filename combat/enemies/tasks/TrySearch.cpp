/*
 * Gives an enemy without a target something to do: walk to where the target was, pick a wander
 * point, or interrupt its idling. TrySearch spreads one pass over many ticks and keeps the point
 * and the timeout in the task itself, while the index that marks the pass as started lives on the
 * blackboard. The other two finish in a single tick.
 */
#include "combat/enemies/tasks/TrySearch.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyIdleInteruptBehaviour.h"
#include "combat/enemies/EnemyPathfindingBehaviour.h"
#include "combat/enemies/EnemyWanderingBehaviour.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"

namespace Tundralis {

using Engine::BtStatus;
using Gameplay::Character;
using Gameplay::Enemies::Enemy;
using Gameplay::Enemies::EnemyIdleInteruptBehaviour;
using Gameplay::Enemies::EnemyPathfindingBehaviour;
using Gameplay::Enemies::EnemyWanderingBehaviour;

void TrySearch::Bind(Engine::BtFieldReader& fields) {
    fields.Param("SearchIndex", SearchIndex);
    fields.Param("LastSearchIndex", LastSearchIndex);
    fields.Param("SearchTarget", SearchTarget);
    fields.Param("PathFinding", PathFinding);
    fields.Param("CurrentTime", CurrentTime);
}

BtStatus TrySearch::OnTick(Engine::BtContext& context) {
    Engine::BtBlackboard& board = *context.blackboard;
    const Character* target = Peek(context, SearchTarget);
    // Without a target there is nothing to search for, so the task succeeds and ends even a pass
    // under way.
    if (target == nullptr) return BtStatus::Success;
    const float now = CurrentTime.Get(board);
    // A changed index starts a pass: the position is frozen, so later movement of the target is
    // not followed. The default of -1 makes a first index of 0 count as new.
    if (LastSearchIndex.Get(board) != SearchIndex.Get(board)) {
        searchDestination = target->GetTransform()->GetPosition();
        LastSearchIndex.Set(board, SearchIndex.Get(board));
        SearchTimeoutEnd = now + SearchTimeout;
        return BtStatus::Failure;
    }
    EnemyPathfindingBehaviour* pathfinding = Get(context, PathFinding, "PathFinding");
    if (pathfinding == nullptr) return BtStatus::Failure;
    // Sent again on every tick of the pass, and before the questions below, which concern the
    // current destination.
    pathfinding->SetNextDestination(searchDestination, false, false);
    // The timeout ends only unreachable walks. A pass started at 5 runs out at 15; from then on an
    // unreachable point gives success, while a reachable one is walked to the end.
    if (now >= SearchTimeoutEnd && !pathfinding->IsCurrentDestinationReachable()) return BtStatus::Success;
    return pathfinding->IsCurrentDestinationReached() ? BtStatus::Success : BtStatus::Failure;
}

void TryWander::Bind(Engine::BtFieldReader& fields) {
    fields.Param("WanderConfig", WanderConfig);
    fields.Param("Wandering", Wandering);
    fields.Param("WanderingDestination", WanderingDestination);
    fields.Param("WanderEndTime", WanderEndTime);
    fields.Param("CurrentTime", CurrentTime);
    fields.Param("WanderTimeOut", WanderTimeOut);
}

BtStatus TryWander::OnTick(Engine::BtContext& context) {
    auto* wandering = Get(context, WanderConfig, "WanderConfig");
    if (wandering == nullptr) return BtStatus::Failure;
    Engine::BtBlackboard& board = *context.blackboard;
    Wandering.Set(board, true);
    // The previous destination is read as input to the new pick before being overwritten.
    WanderingDestination.Set(board, wandering->WanderConfig().GetRandomPointInsideZone(WanderingDestination.Get(board)));
    WanderEndTime.Set(board, CurrentTime.Get(board) + WanderTimeOut.Get(board));
    return BtStatus::Success;
}

void TryIdleInteruption::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_idleCount", _idleCount);
    fields.Param("_idleCountsToInterupt", _idleCountsToInterupt);
    fields.Param("_enemy", _enemy);
}

BtStatus TryIdleInteruption::OnTick(Engine::BtContext& context) {
    Engine::BtBlackboard& board = *context.blackboard;
    const int count = _idleCount.Get(board);
    // The special cases below avoid remainders C++ leaves undefined: division by 0, and the lowest
    // int by -1. With 3, counts 0, 3 and 6 pass and 4 leaves 1 and fails; with 0, only count 0
    // passes.
    const int divisor = _idleCountsToInterupt.Get(board);
    // A divisor of 0 leaves the count itself; -1 divides everything.
    const int r = divisor == 0 ? count : divisor == -1 ? 0 : count % divisor;
    if (r != 0) return BtStatus::Failure;
    // The result depends on the count alone: the task succeeds even when the enemy or its
    // interruption behaviour is absent.
    if (Enemy* enemy = Get(context, _enemy, "_enemy"))
        if (auto* idle = enemy->GetEnemyComponentOfType<EnemyIdleInteruptBehaviour>()) idle->OnEnterIdleInterruption();
    return BtStatus::Success;
}

}  // namespace Tundralis
