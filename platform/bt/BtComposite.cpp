/*
 * Ticks children in order through one loop that sequence and selector share, each passing the
 * answer that ends its run early.
 */
#include "platform/bt/BtComposite.h"

namespace Engine {

// An aborted run leaves the index at the child it had reached.
void BtComposite::OnStart(BtContext&) { _current = 0; }

namespace {

// Runs the children from `current` on; `stopAt` is the answer that ends the run.
BtStatus RunChildren(const std::vector<std::unique_ptr<BtNode>>& children, std::size_t& current, BtContext& context,
                     BtStatus stopAt) {
    for (; current < children.size(); ++current) {
        const BtStatus status = children[current]->Tick(context);
        if (status == BtStatus::Running) return BtStatus::Running;
        if (status == stopAt) {
            current = 0;
            return stopAt;
        }
    }
    current = 0;
    // No child gave the stopping answer; with no children, a sequence therefore succeeds and a
    // selector fails.
    return stopAt == BtStatus::Failure ? BtStatus::Success : BtStatus::Failure;
}

}  // namespace

BtStatus BtSequence::OnTick(BtContext& context) { return RunChildren(_children, _current, context, BtStatus::Failure); }

BtStatus BtSelector::OnTick(BtContext& context) { return RunChildren(_children, _current, context, BtStatus::Success); }

}  // namespace Engine
