#pragma once

#include "platform/async/DelayClock.h"
#include "platform/async/FrameWait.h"

namespace Engine {

// Task wait: `co_await Delay(seconds, DelayClock::Realtime, token)`. A scaled
// delay does not advance at time scale 0. Always lasts into a later frame.
class Delay : public FrameWait {
public:
    explicit Delay(float seconds, DelayClock clock = DelayClock::Scaled, CancellationToken token = {}) noexcept
        : FrameWait(WaitCondition::Seconds(seconds, clock), std::move(token)) {}
    Delay(float seconds, CancellationToken token) noexcept : Delay(seconds, DelayClock::Scaled, std::move(token)) {}
};

}  // namespace Engine
