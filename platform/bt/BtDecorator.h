#pragma once

#include "platform/bt/BtFieldReader.h"
#include "platform/bt/BtNode.h"
#include "platform/core/ClassBase.h"

namespace Engine {

// A node around exactly one child. Without its child it fails.
class BtDecorator : public BtNode {
public:
    ENGINE_CLASS(BtDecorator, BtNode)
    int MaxChildren() const override { return 1; }
};

// Swaps success and failure; running stays running.
class BtInverter : public BtDecorator {
public:
    ENGINE_CLASS(BtInverter, BtDecorator)
    bool PassesRunningOn() const final { return true; }

protected:
    BtStatus OnTick(BtContext& context) final;
};

// Runs its child again each time it finishes: "count" runs (0: for ever), one
// run per tick at most. With "stopOnFailure" a failing run fails it.
class BtRepeat : public BtDecorator {
public:
    ENGINE_CLASS(BtRepeat, BtDecorator)
    void Bind(BtFieldReader& fields) override;
    bool PassesRunningOn() const final { return true; }

protected:
    void OnStart(BtContext& context) override;
    BtStatus OnTick(BtContext& context) final;

private:
    BtParam<int> _count;
    BtParam<bool> _stopOnFailure;
    int _done = 0;
};

}  // namespace Engine
