#pragma once

#include <stdexcept>
#include <string>

namespace Brask {

// A format pattern or composite format text that cannot be applied.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Brask
