/*
 * Implements four behaviour-tree leaves. Bind reads a leaf's fields first, and later ticks get or
 * set values on the context's blackboard through the bound parameters. The wait leaf compares the
 * context's clock with its start time and can stay running; the others finish in the tick that
 * runs them.
 */
#include "platform/bt/BtStandardTasks.h"

#include "platform/bt/BehaviourTree.h"

namespace Engine {

void BtWait::Bind(BtFieldReader& fields) { fields.Param("seconds", _seconds, true); }

void BtWait::OnStart(BtContext& context) { _startedAt = context.time; }

bool BtWait::StillWaiting(const BtContext& context) const {
    // Negates the very comparison OnTick makes, so both agree even for a NaN duration: neither
    // ever calls the wait over.
    return IsRunning() && !(context.time - _startedAt >= _seconds.Get(*context.blackboard));
}

BtStatus BtWait::OnTick(BtContext& context) {
    // The duration is read afresh here. Started at 10 with 2 seconds, the first tick at 12 or
    // later succeeds.
    if (context.time - _startedAt >= _seconds.Get(*context.blackboard)) return BtStatus::Success;
    // The tree answers running until the wait is over without ticking the nodes above.
    if (UnderPassingParents() && context.tree != nullptr) context.tree->WaitOn(*this);
    return BtStatus::Running;
}

void BtSetBool::Bind(BtFieldReader& fields) {
    fields.Param("variable", _variable, true);
    fields.Param("value", _value, true);
    if (!fields.Failed() && !_variable.IsBound()) fields.Fail("field 'variable' must be bound to a variable");
}

BtStatus BtSetBool::OnTick(BtContext& context) {
    _variable.Set(*context.blackboard, _value.Get(*context.blackboard));
    return BtStatus::Success;
}

void BtSendEvent::Bind(BtFieldReader& fields) {
    fields.Text("event", _event, true);
    _key = BehaviourTree::EventKey();
}

BtStatus BtSendEvent::OnTick(BtContext& context) {
    context.tree->SendEvent(_event, _key);
    return BtStatus::Success;
}

void BtCheckBool::Bind(BtFieldReader& fields) {
    fields.Param("variable", _variable, true);
    fields.Param("value", _value);
}

bool BtCheckBool::Check(BtContext& context) {
    return _variable.Get(*context.blackboard) == _value.Get(*context.blackboard);
}

}  // namespace Engine
