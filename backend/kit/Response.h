#pragma once

#include <exception>
#include <string>
#include <utility>

#include "backend/kit/IResponse.h"

namespace Korvane::Ormavel {

// A kit result. Response<> carries only the failure; Response<T> carries a
// payload too. A success may hold an empty payload (null, false, zero, an
// empty list): callers that need one test it as well.
template <typename T = void>
class Response final : public IResponse {
public:
    Response() = default;
    explicit Response(T payload) : _payload(std::move(payload)) {}
    // A failure: the payload stays at its default.
    explicit Response(std::exception_ptr exception) : _exception(std::move(exception)) {}

    std::exception_ptr Exception() const override { return _exception; }
    bool Failed() const override { return _exception != nullptr; }

    const T& Payload() const& { return _payload; }
    T&& Payload() && { return std::move(_payload); }

private:
    T _payload{};
    std::exception_ptr _exception;
};

template <>
class Response<void> final : public IResponse {
public:
    // The default value is a success.
    Response() = default;
    explicit Response(std::exception_ptr exception) : _exception(std::move(exception)) {}

    std::exception_ptr Exception() const override { return _exception; }
    bool Failed() const override { return _exception != nullptr; }

private:
    std::exception_ptr _exception;
};

// The text of a failure for messages: what() of a standard exception, a
// fixed text for anything else, "" for null.
std::string ExceptionText(const std::exception_ptr& exception);

// A failure from a message (std::runtime_error).
std::exception_ptr MakeException(const std::string& message);

}  // namespace Korvane::Ormavel
