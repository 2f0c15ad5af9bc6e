#pragma once

#include <memory>

namespace Brask::UICore {

// One unit of work on a window stack. The controller executes it once and
// polls it until it completes; most complete only when a transition reports
// its end. Commands are shared so a transition's callback can tell whether
// its command still exists.
class Command : public std::enable_shared_from_this<Command> {
public:
    virtual ~Command() = default;
    virtual void Execute() = 0;
    virtual bool IsCompleted() const = 0;
};

}  // namespace Brask::UICore
