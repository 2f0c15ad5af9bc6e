#pragma once

#include "platform/bt/BtNode.h"
#include "platform/core/ClassBase.h"

namespace Engine {

// Base of the leaves that do something over time. Override OnAwake (once, when
// the tree first runs), OnStart (each time the action begins), OnTick and
// OnReset (the tree stopped it while it ran).
class BtActionTask : public BtNode {
public:
    ENGINE_CLASS(BtActionTask, BtNode)
};

// Base of the leaves that answer a question: true is success, false failure.
class BtConditionTask : public BtNode {
public:
    ENGINE_CLASS(BtConditionTask, BtNode)

protected:
    virtual bool Check(BtContext& context) = 0;
    BtStatus OnTick(BtContext& context) final { return Check(context) ? BtStatus::Success : BtStatus::Failure; }
};

}  // namespace Engine
