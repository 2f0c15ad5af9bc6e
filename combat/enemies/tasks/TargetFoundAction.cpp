/*
 * Hands the expected target to the enemy and clears the search mark, so both happen in one tick
 * or, without an enemy, neither does. The forced kind first puts the enemy into its aggro state.
 */
#include "combat/enemies/tasks/TargetFoundAction.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyEventController.h"
#include "player/character/Character.h"

namespace Tundralis {

using Engine::BtStatus;
using Gameplay::Character;
using Gameplay::Enemies::Enemy;

void TargetFoundAction::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_expectedTarget", _expectedTarget);
    fields.Param("_self", _self);
    fields.Param("_wasSearchDone", _wasSearchDone);
}

BtStatus TargetFoundAction::OnTick(Engine::BtContext& context) {
    Enemy* self = Get(context, _self, "_self");
    if (self == nullptr) return BtStatus::Failure;
    self->GainTarget(Peek(context, _expectedTarget));
    _wasSearchDone.Set(*context.blackboard, false);
    return BtStatus::Success;
}

BtStatus ForceTargetFoundAction::OnTick(Engine::BtContext& context) {
    Enemy* self = Get(context, _self, "_self");
    if (self == nullptr) return BtStatus::Failure;
    // The same three state calls, in the same order, as a successful SearchForTarget_Agroed, but
    // with no range, sight or reach test before them.
    self->AggroChanged(true);
    self->Events().OnEnterAgitatedState();
    self->FocusChanged(false);
    self->HandleEnemyOffScreen(true);
    return TargetFoundAction::OnTick(context);
}

}  // namespace Tundralis
