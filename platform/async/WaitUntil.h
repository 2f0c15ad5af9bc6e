#pragma once

#include <utility>

#include "platform/async/FrameWait.h"

namespace Engine {

// Waits until the predicate returns true. Checked at once and then at every
// scheduler pass. In a task: `co_await WaitUntil(pred, token)`; in a routine:
// `co_yield WaitUntil(pred)` (routines ignore the token; stop them instead).
// With g++ 12, a predicate that captures by value anything with a destructor
// (Ref, shared_ptr, string) must not be a temporary inside co_await/co_yield:
// the compiler destroys such captures twice. Name the wait first:
// `Engine::WaitUntil wait(pred); co_await wait;`.
// The predicate is stored here, in the coroutine frame: waiting allocates nothing.
template <typename F>
class WaitUntil : public FrameWait {
public:
    explicit WaitUntil(F predicate, CancellationToken token = {})
        : FrameWait({}, std::move(token)), _predicate(std::move(predicate)) {
        SetCondition(WaitCondition::Until(&_predicate, &Call, true));
    }

private:
    static bool Call(void* predicate) { return static_cast<bool>((*static_cast<F*>(predicate))()); }
    F _predicate;
};

template <typename F>
WaitUntil(F) -> WaitUntil<F>;
template <typename F>
WaitUntil(F, CancellationToken) -> WaitUntil<F>;

}  // namespace Engine
