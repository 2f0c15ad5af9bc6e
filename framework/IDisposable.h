#pragma once

namespace Brask {

// Something that lets go of what it holds when told to. A second Dispose does
// nothing.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Brask
