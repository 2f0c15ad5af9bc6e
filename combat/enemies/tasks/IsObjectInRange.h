/*
 * Answers a tree's distance question between the owner and the object a variable holds. OnStart
 * picks one of two comparisons from `_reverse`, and Check hands it the squared distance and the
 * squared range, so no square root is needed. A change of `_reverse` therefore counts only from
 * the next OnStart.
 */
#pragma once

#include "combat/enemies/tasks/EnemyTaskVariables.h"
#include "platform/bt/BtTask.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace Tundralis {

// Whether the component held by `_object` is strictly within `_choosenRange`
// of the owner (strictly beyond it with `_reverse`); a distance equal to the
// range fails either way. Fields `_object`, `_choosenRange`, `_ignoreYAxis`, `_reverse`.
template <typename TComponent>
class IsObjectInRange : public Engine::BtConditionTask, public EnemyTaskVariables {
public:
    ENGINE_CLASS(IsObjectInRange, BtConditionTask)
    static bool IsInsideRange(float dist, float range) { return dist < range; }
    static bool IsOutsideRange(float dist, float range) { return dist > range; }

    void Bind(Engine::BtFieldReader& fields) override {
        fields.Param("_object", _object);
        fields.Param("_choosenRange", _choosenRange);
        fields.Param("_ignoreYAxis", _ignoreYAxis);
        fields.Param("_reverse", _reverse);
    }

protected:
    std::string_view TaskName() const override { return "IsObjectInRange"; }
    void OnStart(Engine::BtContext& context) override {
        _checkRange = _reverse.Get(*context.blackboard) ? &IsOutsideRange : &IsInsideRange;
    }
    bool Check(Engine::BtContext& context) override {
        const auto* component = Get<TComponent>(context, _object, "_object");
        const Engine::Transform* me = OwnerTransform(context);
        // A missing component or owner fails with `_reverse` set too: an absent object does not
        // count as out of range.
        if (component == nullptr || me == nullptr) return false;
        const float range = _choosenRange.Get(*context.blackboard);
        const float squared = SquaredDistance(me->GetPosition(), component->GetTransform()->GetPosition(),
                                              _ignoreYAxis.Get(*context.blackboard));
        // With range 5, a target 3 away on x and 3 on z at equal height gives 18 against 25, so it
        // is inside. Squaring drops the sign: a range of -5 acts as 5.
        return _checkRange(squared, range * range);
    }

private:
    ObjectParam _object;
    Engine::BtParam<float> _choosenRange;
    Engine::BtParam<bool> _ignoreYAxis;
    Engine::BtParam<bool> _reverse;
    // Has a value from construction, so Check has a function to call even before OnStart.
    bool (*_checkRange)(float, float) = &IsInsideRange;
};

}  // namespace Tundralis
