#pragma once

#include <stdexcept>
#include <string>

namespace Brask {

// An object was asked for as a type it is not.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Brask
