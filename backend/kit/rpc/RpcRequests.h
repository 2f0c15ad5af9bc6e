#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/kit/IRpcHandler.h"
#include "platform/core/UntrustedJson.h"

namespace Korvane::Ormavel::Rpc {

// The typed remote calls: a payload goes as the JSON library's default text
// of the value (its to_json names), a result is read with from_json. A
// result that is no JSON of T is a failed result, logged by the handler like
// a failed call.
namespace Detail {
template <typename T>
Response<T> ReadResult(const IRpcHandler& handler, const std::string& endpoint,
                       const std::optional<std::string>& payload, const Response<std::string>& text) {
    if (text.Failed()) return Response<T>(text.Exception());
    std::exception_ptr failure;
    nlohmann::json document;
    if (auto error = Engine::UntrustedJson::Parse(text.Payload(), document)) {
        failure = MakeException("The call's result is no JSON: " + *error);
    } else {
        try {
            return Response<T>(document.get<T>());
        } catch (const std::exception& error) {
            failure = MakeException(std::string("The call's result does not fit: ") + error.what());
        }
    }
    handler.LogResultFailure(endpoint, payload, failure);
    return Response<T>(failure);
}
}  // namespace Detail

template <typename T>
Engine::Task<Response<T>> SendRequest(IRpcHandler& handler, std::string endpoint) {
    Response<std::string> text = co_await handler.SendRequestText(endpoint);
    co_return Detail::ReadResult<T>(handler, endpoint, std::nullopt, text);
}

// A payload, no result (any value with a to_json converts).
inline Engine::Task<Response<>> SendRequest(IRpcHandler& handler, std::string endpoint, const nlohmann::json& payload) {
    return handler.SendRequest(std::move(endpoint), payload.dump());
}

template <typename T, typename P>
Engine::Task<Response<T>> SendRequest(IRpcHandler& handler, std::string endpoint, P payload) {
    const std::string payloadJson = nlohmann::json(payload).dump();
    Response<std::string> text = co_await handler.SendRequestText(endpoint, payloadJson);
    co_return Detail::ReadResult<T>(handler, endpoint, payloadJson, text);
}

}  // namespace Korvane::Ormavel::Rpc
