#pragma once

#include <stdexcept>
#include <string>

namespace Brask {

// A constructor or field that data asked for does not exist.
class MissingMemberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Brask
