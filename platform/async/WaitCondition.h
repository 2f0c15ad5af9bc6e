#pragma once

#include <cstdint>

#include "platform/async/DelayClock.h"
#include "platform/core/Time.h"

namespace Engine {

// What a suspended routine or task waits for, checked once per scheduler pass.
// A plain value with no allocation: a predicate is referenced, not owned, so
// the object holding it must outlive the wait (it lives in the coroutine frame).
//
// Frame and timed waits never end in the frame they began, so a wait started
// in Update does not end at the pass of that same frame. Predicate waits are
// checked at once and then at every pass.
class WaitCondition {
public:
    enum class Kind : std::uint8_t { None, Frames, Seconds, Predicate };
    using Test = bool (*)(void* target);

    // Met at once.
    WaitCondition() = default;
    // Ends on the count-th frame after the one it began in; 0 or less is met at once.
    static WaitCondition Frames(std::int64_t count) noexcept;
    static WaitCondition Seconds(double seconds, DelayClock clock) noexcept;
    // Ends when test(target) returns `expected`.
    static WaitCondition Until(void* target, Test test, bool expected = true) noexcept;
    // Ends when *flag becomes true.
    static WaitCondition Flag(const bool* flag) noexcept;

    Kind GetKind() const noexcept { return _kind; }

    // Checked when the wait is set up, before suspending. May throw (predicate).
    bool IsMetAtOnce() const;
    // Fixes the start: `frame` is the scheduler frame the wait begins in.
    void Arm(std::int64_t frame) noexcept;
    // Checked at each pass. May throw (predicate).
    bool IsMet(std::int64_t frame) const {
        switch (_kind) {
            case Kind::None: return true;
            case Kind::Frames: return frame >= _frame;
            case Kind::Seconds: return frame > _frame && Now(_clock) >= _deadline;
            case Kind::Predicate: return _test(_target) == _expected;
        }
        return true;
    }

    static double Now(DelayClock clock) noexcept {
        switch (clock) {
            case DelayClock::Scaled: return Time::ScaledTime();
            case DelayClock::Unscaled: return Time::UnscaledTime();
            case DelayClock::Realtime: return Time::RealtimeSinceStartup();
        }
        return Time::ScaledTime();
    }

private:
    Kind _kind = Kind::None;
    DelayClock _clock = DelayClock::Scaled;
    bool _expected = true;
    std::int64_t _count = 0;  // Frames: how many
    std::int64_t _frame = 0;  // Frames: the frame it ends on; Seconds: the frame it began in
    double _seconds = 0.0;
    double _deadline = 0.0;
    void* _target = nullptr;
    Test _test = nullptr;
};

}  // namespace Engine
