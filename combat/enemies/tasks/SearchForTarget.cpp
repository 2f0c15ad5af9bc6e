/*
 * Decides whether an enemy notices its expected target. OnTick applies the gate common to all
 * kinds, then calls the kind's TestForSepcifiedRange, which starts from ReadSearch and gives up
 * when that returns nothing. The aggro and focus kinds also change the enemy's state on success,
 * while the reachable kind only answers. Distances stay squared throughout and are compared with
 * squared ranges.
 */
#include "combat/enemies/tasks/SearchForTarget.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyEventController.h"
#include "combat/enemies/EnemySettings.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"

namespace Tundralis {

using Gameplay::Character;
using Gameplay::Enemies::Enemy;
using Gameplay::Enemies::EnemySettings;

void SearchForTarget::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_settings", _settings);
    fields.Param("_expectedTarget", _expectedTarget);
    fields.Param("_self", _self);
    fields.Param("_ignoreYAxis", _ignoreYAxis);
}

// The reference is taken once here; TargetDistance resolves it on each call and fails when it
// yields nothing.
void SearchForTarget::OnAwake(Engine::BtContext& context) { _meTransform = OwnerTransform(context); }

Engine::BtStatus SearchForTarget::OnTick(Engine::BtContext& context) {
    const auto* settings = Get(context, _settings, "_settings");
    if (settings == nullptr || !settings->Aggro().Aggressive) return Engine::BtStatus::Failure;
    return TestForSepcifiedRange(context) ? Engine::BtStatus::Success : Engine::BtStatus::Failure;
}

bool SearchForTarget::TargetDistance(Engine::BtContext& context, float& squared) {
    const Character* target = Peek(context, _expectedTarget);
    const Engine::Transform* me = _meTransform.Get();
    // A dead target counts as no target, so none of the kinds can find it.
    if (target == nullptr || !target->IsAlive() || me == nullptr) return false;
    squared = SquaredDistance(me->GetPosition(), target->GetTransform()->GetPosition(),
                              _ignoreYAxis.Get(*context.blackboard));
    return true;
}

std::optional<SearchForTarget::SearchRead> SearchForTarget::ReadSearch(Engine::BtContext& context) {
    SearchRead read;
    if (!TargetDistance(context, read.squared)) return std::nullopt;
    read.self = Get(context, _self, "_self");
    read.settings = Peek(context, _settings);
    if (read.self == nullptr || read.settings == nullptr) return std::nullopt;
    return read;
}

bool SearchForTarget_Agroed::TestForSepcifiedRange(Engine::BtContext& context) {
    const std::optional<SearchRead> read = ReadSearch(context);
    if (!read) return false;
    const auto [squared, self, settings] = *read;
    const auto& aggro = settings->Aggro();
    const float range = aggro.GetEffectiveAggroRange(self->IsAggroRangeIncreased);
    // With an effective range of 10, a target at 10 gives 100 against 100 and goes on, while one
    // at 10.5 gives 110.25 and fails before any ray is cast.
    if (squared > range * range) return false;
    // Both are asked, sight first: the ray test is always made.
    const bool sight = self->IsTargetInRayastReach(aggro.RequiresLineOfSightToSearchAggro);
    const bool reach = aggro.RequiresReachable ? self->IsTargetReachableNoConstraint() : true;
    if (!sight || !reach) return false;
    // The enemy changes only after every test has passed, so a failed search leaves its aggro and
    // focus as they were.
    self->AggroChanged(true);
    self->Events().OnEnterAgitatedState();
    self->FocusChanged(false);
    return true;
}

Engine::BtStatus SearchForTarget_Focused::OnTick(Engine::BtContext& context) {
    const auto* settings = Get(context, _settings, "_settings");
    // This gate is added to the base one: focus needs both `CanFocusOnPlayer` and `Aggressive`.
    if (settings == nullptr || !settings->Aggro().CanFocusOnPlayer) return Engine::BtStatus::Failure;
    return SearchForTarget::OnTick(context);
}

bool SearchForTarget_Focused::TestForSepcifiedRange(Engine::BtContext& context) {
    const std::optional<SearchRead> read = ReadSearch(context);
    if (!read) return false;
    const auto [squared, self, settings] = *read;
    const auto& aggro = settings->Aggro();
    const float range = aggro.GetEffectiveAggroRange(self->IsAggroRangeIncreased);
    // With aggro range 10 and focus range 15, a target at 12 gives 144, which is over 100 and
    // within 225, so focus starts. At exactly 10 the aggro search takes it instead. A focus range
    // no larger than the aggro range leaves the band empty.
    if (squared <= aggro.EnemyFocusRange * aggro.EnemyFocusRange && squared > range * range) {
        self->FocusChanged(true);
        return true;
    }
    return false;
}

bool SearchForTarget_Reachable::TestForSepcifiedRange(Engine::BtContext& context) {
    const std::optional<SearchRead> read = ReadSearch(context);
    if (!read) return false;
    // Asks IsTargetReachable, where the aggro search asks IsTargetReachableNoConstraint. With the
    // flag off, a living target is enough.
    return read->settings->Aggro().RequiresReachable ? read->self->IsTargetReachable() : true;
}

}  // namespace Tundralis
