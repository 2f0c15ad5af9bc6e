#include "platform/bt/BtNode.h"

namespace Engine {

void BtNode::Awake(BtContext& context) {
    OnAwake(context);
    for (auto& child : _children) child->Awake(context);
}

BtStatus BtNode::Tick(BtContext& context) {
    if (!_running) {
        _running = true;
        OnStart(context);
    }
    const BtStatus status = OnTick(context);
    if (status != BtStatus::Running) _running = false;
    return status;
}

void BtNode::Reset(BtContext& context) {
    if (!_running) return;
    _running = false;
    // Children first: a parent's reset may rely on them being idle.
    for (auto& child : _children) child->Reset(context);
    OnReset(context);
}

}  // namespace Engine
