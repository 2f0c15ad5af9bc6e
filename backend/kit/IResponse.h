#pragma once

#include <exception>

namespace Korvane::Ormavel {

// The result of every kit operation: failures come back as values, not as
// exceptions thrown at the caller.
class IResponse {
public:
    virtual ~IResponse() = default;

    // The failure, or null.
    virtual std::exception_ptr Exception() const = 0;
    // True exactly when Exception() is not null.
    virtual bool Failed() const = 0;
};

}  // namespace Korvane::Ormavel
