#pragma once

#include <exception>
#include <optional>
#include <string>

#include "backend/kit/Response.h"
#include "platform/async/Task.h"

namespace Korvane::Ormavel::Rpc {

// Runs server functions by id. A payload travels as JSON text and a typed
// result is read from the call's JSON payload text; the typed forms are in
// RpcRequests.h (they need the JSON library). A failed call is retried once
// after a session restore; every failure is logged; a cancellation of the
// handler's token reaches the caller as Engine::OperationCanceled.
class IRpcHandler {
public:
    virtual ~IRpcHandler() = default;

    // No payload; the result's payload text.
    virtual Engine::Task<Response<std::string>> SendRequestText(std::string endpoint) = 0;
    // A payload (JSON text), no result.
    virtual Engine::Task<Response<>> SendRequest(std::string endpoint, std::string payloadJson) = 0;
    // A payload (JSON text); the result's payload text.
    virtual Engine::Task<Response<std::string>> SendRequestText(std::string endpoint, std::string payloadJson) = 0;
    // Logs a call whose answer could not be read as its typed result, the
    // way a failed call is logged (the typed forms have no logger of their own).
    virtual void LogResultFailure(const std::string& endpoint, const std::optional<std::string>& payloadJson,
                                  const std::exception_ptr& failure) const = 0;
};

}  // namespace Korvane::Ormavel::Rpc
