#pragma once

namespace Brask::Reactive {

// Whether an object counts as alive for the bindings made through it.
class IAliveStateProvider {
public:
    virtual ~IAliveStateProvider() = default;
    virtual bool IsAlive() const = 0;
};

}  // namespace Brask::Reactive
