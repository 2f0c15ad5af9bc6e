#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Backend {

// A server call that failed. The status code is the HTTP status, or 0 when
// no answer arrived (refused, unreachable, timed out).
class ApiResponseException : public std::runtime_error {
public:
    ApiResponseException(int statusCode, const std::string& message)
        : std::runtime_error(message), _statusCode(statusCode) {}

    int StatusCode() const noexcept { return _statusCode; }

private:
    int _statusCode;
};

}  // namespace Engine::Backend
