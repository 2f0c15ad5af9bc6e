/*
 * Decides when an enemy gives up its aggro or focus; success means letting go and failure means
 * holding on. Missing settings, enemy or target count as failure in the two checks, so a gap in
 * the data does not drop the target. TryLoseAggro and LoseAggroCooldown communicate through
 * blackboard values: an unreachable mark that skips the wait, and a deadline where 0 or less means
 * not started.
 */
#include "combat/enemies/tasks/TryLoseCheck.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemySettings.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"

namespace Tundralis {

using Engine::BtStatus;
using Gameplay::Character;
using Gameplay::Enemies::Enemy;
using Gameplay::Enemies::EnemySettings;

void TryLoseCheck::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_settings", _settings);
    fields.Param("_target", _target);
    fields.Param("_self", _self);
    fields.Param("_ignoreYAxis", _ignoreYAxis);
}

void TryLoseCheck::OnAwake(Engine::BtContext& context) { _meTransform = OwnerTransform(context); }

bool TryLoseCheck::TargetDistance(Engine::BtContext& context, float& squared) const {
    const Character* target = Peek(context, _target);
    const Engine::Transform* me = _meTransform.Get();
    // Only presence is tested: unlike the search tasks, this one also gives a distance for a
    // target that is not alive.
    if (target == nullptr || me == nullptr) return false;
    squared = SquaredDistance(me->GetPosition(), target->GetTransform()->GetPosition(),
                              _ignoreYAxis.Get(*context.blackboard));
    return true;
}

void TryLoseAggro::Bind(Engine::BtFieldReader& fields) {
    TryLoseCheck::Bind(fields);
    fields.Param("_agroCooldownValue", _agroCooldownValue);
    fields.Param("_isCurrentlyUnreachable", _isCurrentlyUnreachable);
}

BtStatus TryLoseAggro::OnTick(Engine::BtContext& context) {
    const auto* settings = Get(context, _settings, "_settings");
    Enemy* self = Get(context, _self, "_self");
    if (settings == nullptr || self == nullptr) return BtStatus::Failure;
    const auto& aggro = settings->Aggro();
    if (!aggro.Aggressive) return BtStatus::Success;
    float squared = 0.0f;
    if (!TargetDistance(context, squared)) return BtStatus::Failure;
    // Asked before the range, so an unreachable target is marked even when it is also too far
    // away. The mark lets LoseAggroCooldown succeed without waiting.
    if (!self->IsTargetReachableNoConstraint()) {
        _isCurrentlyUnreachable.Set(*context.blackboard, true);
        return BtStatus::Success;
    }
    const float range = aggro.GetEffectiveAggroRange(self->IsAggroRangeIncreased);
    // The bound matches the aggro search: with range 10, a target at exactly 10 is both found and
    // kept, so the two do not disagree at the edge.
    if (squared > range * range) return BtStatus::Success;
    // The ray test is made before the flag is read.
    const bool seen = self->IsTargetInRayastReach(true);
    if (!seen && aggro.RequiresLineOfSightToLoseAggro) return BtStatus::Success;
    // Reached only when the target is kept. Clearing the deadline makes the next loss wait the
    // full delay instead of using up an old one.
    _agroCooldownValue.Set(*context.blackboard, 0.0f);
    return BtStatus::Failure;
}

BtStatus TryLoseFocus::OnTick(Engine::BtContext& context) {
    const auto* settings = Get(context, _settings, "_settings");
    Enemy* self = Get(context, _self, "_self");
    if (settings == nullptr || self == nullptr) return BtStatus::Failure;
    const auto& aggro = settings->Aggro();
    if (!aggro.CanFocusOnPlayer) return BtStatus::Success;
    float squared = 0.0f;
    if (!TargetDistance(context, squared)) return BtStatus::Failure;
    const float range = aggro.GetEffectiveAggroRange(self->IsAggroRangeIncreased);
    // With aggro range 10 and focus range 15, a target at 12 or 15 keeps the focus; at 10 or 16 it
    // is let go.
    const bool inBand = range * range < squared && squared <= aggro.EnemyFocusRange * aggro.EnemyFocusRange;
    return inBand ? BtStatus::Failure : BtStatus::Success;
}

void LoseAggroCooldown::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_settings", _settings);
    fields.Param("_agroCooldownValue", _agroCooldownValue);
    fields.Param("_isCurrentlyUnreachable", _isCurrentlyUnreachable);
    fields.Param("_currentTime", _currentTime);
}

BtStatus LoseAggroCooldown::OnTick(Engine::BtContext& context) {
    Engine::BtBlackboard& board = *context.blackboard;
    if (_isCurrentlyUnreachable.Get(board)) return BtStatus::Success;
    const float now = _currentTime.Get(board);
    // The first tick only stores the deadline and fails, even with no delay. With the clock at 20
    // and a delay of 3 it stores 23; ticks before 23 fail, and the tick at 23 succeeds.
    if (_agroCooldownValue.Get(board) <= 0.0f) {
        const auto* settings = Get(context, _settings, "_settings");
        if (settings == nullptr) return BtStatus::Failure;
        _agroCooldownValue.Set(board, now + settings->Aggro().AgroLoseDelay);
        return BtStatus::Failure;
    }
    return now < _agroCooldownValue.Get(board) ? BtStatus::Failure : BtStatus::Success;
}

}  // namespace Tundralis
