#pragma once

#include <cstddef>

#include "platform/bt/BtNode.h"
#include "platform/core/ClassBase.h"

namespace Engine {

// A node of many children, run in order. It resumes at the child that was
// still running, so a child that already answered is not ticked again.
class BtComposite : public BtNode {
public:
    ENGINE_CLASS(BtComposite, BtNode)
    int MaxChildren() const override { return -1; }

protected:
    void OnStart(BtContext& context) override;
    std::size_t _current = 0;
};

// Success once every child succeeded; the first failure fails it.
class BtSequence : public BtComposite {
public:
    ENGINE_CLASS(BtSequence, BtComposite)
    bool PassesRunningOn() const final { return true; }

protected:
    BtStatus OnTick(BtContext& context) final;
};

// Success at the first child that succeeds; failure once every child failed.
class BtSelector : public BtComposite {
public:
    ENGINE_CLASS(BtSelector, BtComposite)
    bool PassesRunningOn() const final { return true; }

protected:
    BtStatus OnTick(BtContext& context) final;
};

}  // namespace Engine
