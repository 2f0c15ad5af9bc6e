#pragma once

#include "platform/async/FrameWait.h"

namespace Engine {

// Task wait: resumes on the count-th frame after the one it began in; 0 or less does not wait.
class DelayFrames : public FrameWait {
public:
    explicit DelayFrames(int count, CancellationToken token = {}) noexcept
        : FrameWait(WaitCondition::Frames(count), std::move(token)) {}
};

}  // namespace Engine
