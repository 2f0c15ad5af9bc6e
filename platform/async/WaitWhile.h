#pragma once

#include <utility>

#include "platform/async/FrameWait.h"

namespace Engine {

// Waits while the predicate returns true; otherwise as WaitUntil.
template <typename F>
class WaitWhile : public FrameWait {
public:
    explicit WaitWhile(F predicate, CancellationToken token = {})
        : FrameWait({}, std::move(token)), _predicate(std::move(predicate)) {
        SetCondition(WaitCondition::Until(&_predicate, &Call, false));
    }

private:
    static bool Call(void* predicate) { return static_cast<bool>((*static_cast<F*>(predicate))()); }
    F _predicate;
};

template <typename F>
WaitWhile(F) -> WaitWhile<F>;
template <typename F>
WaitWhile(F, CancellationToken) -> WaitWhile<F>;

}  // namespace Engine
