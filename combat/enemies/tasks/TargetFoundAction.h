#pragma once

#include "combat/enemies/tasks/EnemyTaskVariables.h"
#include "platform/bt/BtTask.h"

namespace Tundralis {

// The enemy gains the expected target; the search is to be done again.
// Fields `_expectedTarget`, `_self`, `_wasSearchDone`.
class TargetFoundAction : public Engine::BtActionTask, public EnemyTaskVariables {
    TUNDRALIS_ENEMY_TASK(TargetFoundAction, BtActionTask)
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

    SharedCharacter _expectedTarget;
    SharedEnemy _self;
    Engine::BtParam<bool> _wasSearchDone;
};

// As TargetFoundAction, after aggro on, the agitated state, focus off and the
// enemy shown and switched on again off screen.
class ForceTargetFoundAction : public TargetFoundAction {
public:
    ENGINE_CLASS(ForceTargetFoundAction, TargetFoundAction)

protected:
    std::string_view TaskName() const override { return "ForceTargetFoundAction"; }
    Engine::BtStatus OnTick(Engine::BtContext& context) override;
};

}  // namespace Tundralis
