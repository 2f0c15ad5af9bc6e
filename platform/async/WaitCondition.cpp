#include "platform/async/WaitCondition.h"

namespace Engine {

WaitCondition WaitCondition::Frames(std::int64_t count) noexcept {
    WaitCondition condition;
    condition._kind = Kind::Frames;
    condition._count = count;
    return condition;
}

WaitCondition WaitCondition::Seconds(double seconds, DelayClock clock) noexcept {
    WaitCondition condition;
    condition._kind = Kind::Seconds;
    condition._seconds = seconds;
    condition._clock = clock;
    return condition;
}

WaitCondition WaitCondition::Until(void* target, Test test, bool expected) noexcept {
    WaitCondition condition;
    condition._kind = Kind::Predicate;
    condition._target = target;
    condition._test = test;
    condition._expected = expected;
    return condition;
}

WaitCondition WaitCondition::Flag(const bool* flag) noexcept {
    // The flag is only read.
    return Until(const_cast<bool*>(flag), [](void* target) { return *static_cast<const bool*>(target); });
}

bool WaitCondition::IsMetAtOnce() const {
    switch (_kind) {
        case Kind::None: return true;
        case Kind::Frames: return _count <= 0;
        case Kind::Seconds: return false;
        case Kind::Predicate: return _test(_target) == _expected;
    }
    return true;
}

void WaitCondition::Arm(std::int64_t frame) noexcept {
    switch (_kind) {
        case Kind::Frames: _frame = frame + _count; break;
        case Kind::Seconds:
            _frame = frame;
            _deadline = Now(_clock) + _seconds;
            break;
        case Kind::None:
        case Kind::Predicate: break;
    }
}

}  // namespace Engine
