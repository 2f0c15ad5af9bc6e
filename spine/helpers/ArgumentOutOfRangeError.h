#pragma once

#include <string>

#include "framework/ArgumentError.h"

namespace Tundralis {

// An argument outside the values an operation accepts; the message names it.
class ArgumentOutOfRangeError : public Brask::ArgumentError {
public:
    explicit ArgumentOutOfRangeError(const std::string& paramName)
        : Brask::ArgumentError("Specified argument was out of the range of valid values. (Parameter '" + paramName +
                                   "')",
                               paramName) {}
};

}  // namespace Tundralis
