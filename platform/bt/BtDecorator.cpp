/*
 * Turns the answer of a single child into the decorator's own, by swapping it or by counting
 * finished runs.
 */
#include "platform/bt/BtDecorator.h"

namespace Engine {

BtStatus BtInverter::OnTick(BtContext& context) {
    if (_children.empty()) return BtStatus::Failure;
    switch (_children.front()->Tick(context)) {
    case BtStatus::Success: return BtStatus::Failure;
    case BtStatus::Failure: return BtStatus::Success;
    case BtStatus::Running: break;
    }
    return BtStatus::Running;
}

void BtRepeat::Bind(BtFieldReader& fields) {
    fields.Param("count", _count);
    fields.Param("stopOnFailure", _stopOnFailure);
    // Only a literal can be checked here; a bound count is read after each finished run, and one
    // below 1 repeats for ever.
    if (!_count.IsBound() && _count.literal < 0) fields.Fail("field 'count' is negative");
}

void BtRepeat::OnStart(BtContext&) { _done = 0; }

BtStatus BtRepeat::OnTick(BtContext& context) {
    if (_children.empty()) return BtStatus::Failure;
    const BtStatus status = _children.front()->Tick(context);
    if (status == BtStatus::Running) return BtStatus::Running;
    if (status == BtStatus::Failure && _stopOnFailure.Get(*context.blackboard)) return BtStatus::Failure;
    ++_done;
    const int count = _count.Get(*context.blackboard);
    if (count > 0 && _done >= count) return BtStatus::Success;
    // The child is idle again, so the next tick starts it anew.
    return BtStatus::Running;
}

}  // namespace Engine
