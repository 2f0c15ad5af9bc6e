#pragma once

#include "combat/enemies/tasks/EnemyTaskVariables.h"
#include "platform/bt/BtTask.h"

namespace Tundralis {

// `targetVariable` takes the value of `targetValue`; one class per kind of
// tree variable (`T` is the kind's value type).
template <typename T>
class SetSharedObject : public Engine::BtActionTask, public EnemyTaskVariables {
public:
    ENGINE_CLASS(SetSharedObject, BtActionTask)
    void Bind(Engine::BtFieldReader& fields) override {
        fields.Param("targetValue", targetValue);
        fields.Param("targetVariable", targetVariable);
    }

protected:
    std::string_view TaskName() const override { return "SetSharedObject"; }
    Engine::BtStatus OnTick(Engine::BtContext& context) override {
        targetVariable.Set(*context.blackboard, T(targetValue.Get(*context.blackboard)));
        return Engine::BtStatus::Success;
    }

private:
    Engine::BtParam<T> targetValue;
    Engine::BtParam<T> targetVariable;
};

}  // namespace Tundralis
