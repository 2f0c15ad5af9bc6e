#pragma once

#include <utility>

#include "platform/core/Time.h"

namespace Brask {

// A value with the end of its lifetime in game time (scaled seconds, which
// stand still while the game is paused).
template <typename T>
struct TimeLimited {
    TimeLimited(T obj, float lifetime) : _lifetimeEnd(Engine::Time::ScaledTime() + lifetime), Value(std::move(obj)) {}

    bool IsAlive() const { return Engine::Time::ScaledTime() < _lifetimeEnd; }

    float _lifetimeEnd;
    T Value;
};

}  // namespace Brask
