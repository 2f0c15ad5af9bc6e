#pragma once

#include "platform/async/FrameWait.h"

namespace Engine {

// Task wait: `co_await NextFrame()` resumes at the scheduler pass of the next frame.
class NextFrame : public FrameWait {
public:
    explicit NextFrame(CancellationToken token = {}) noexcept
        : FrameWait(WaitCondition::Frames(1), std::move(token)) {}
};

}  // namespace Engine
