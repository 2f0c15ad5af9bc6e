#pragma once

#include <stdexcept>
#include <string>

namespace Brask {

// A caller passed an argument the operation cannot work with.
class ArgumentError : public std::runtime_error {
public:
    explicit ArgumentError(const std::string& message) : std::runtime_error(message) {}
    ArgumentError(const std::string& message, std::string paramName)
        : std::runtime_error(message), _paramName(std::move(paramName)) {}

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

// A required argument was missing; the message names it.
class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(const std::string& paramName)
        : ArgumentError("Value cannot be null. (Parameter '" + paramName + "')", paramName) {}
};

}  // namespace Brask
