#pragma once

namespace Brask {

// Anything whose loading can be shown as a bar: scene loads, model holders,
// game states.
class IProgressProvider {
public:
    virtual ~IProgressProvider() = default;
    // From 0 to 1.
    virtual float GetProgress() const = 0;
};

}  // namespace Brask
