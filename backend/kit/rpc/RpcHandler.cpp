/*
 * Sends remote calls for the current session and returns their text or their failure. The public
 * SendRequest and SendRequestText overloads lead to SendResponseRequestInternal, which wraps
 * RpcAsync in a callable and gives it to the executor. The executor runs it, restores the session
 * after a failure and runs it once more. A cancelled token leaves as an exception, while other
 * failures are logged and come back as failed responses.
 */
#include "backend/kit/rpc/RpcHandler.h"

#include <utility>

#include "platform/async/OperationCanceled.h"
#include "sdk/core/ILogger.h"

namespace Korvane::Ormavel::Rpc {

RpcExecutor::RpcExecutor(RetryTask retryTask, Logger::ILogger* logger)
    : _retryTask(std::move(retryTask)), _logger(logger) {}

void RpcExecutor::LogError(const std::string& message) const {
    if (_logger != nullptr) _logger->Error(message);
}

Engine::Task<Response<>> RpcExecutor::Send(const std::function<Engine::Task<void>()>& task) {
    std::exception_ptr failure;
    try {
        co_await task();
        co_return Response<>();
    } catch (...) {
        failure = std::current_exception();
    }
    co_return Response<>(failure);
}

// Takes the callable by value so that it lives in this coroutine's frame through both attempts, as
// Send only holds a reference to it.
Engine::Task<Response<>> RpcExecutor::Execute(std::function<Engine::Task<void>()> task) {
    Response<> response = co_await Send(task);
    if (!response.Failed()) co_return response;
    Response<> retry = co_await _retryTask();
    // When the restore fails there is no second attempt, and the caller gets both failures in one
    // message.
    if (retry.Failed()) co_return Response<>(GetRetryException(response, retry));
    co_return co_await Send(task);
}

// Folds both texts into a new exception, so the original exception types are lost to the caller
// and only their text remains.
std::exception_ptr RpcExecutor::GetRetryException(const IResponse& response, const IResponse& retryTaskResponse) {
    const std::string message = "[Retry task exception] \n " + ExceptionText(retryTaskResponse.Exception()) +
                                " \n" + "[Task exception] \n " + ExceptionText(response.Exception());
    LogError(message);
    return MakeException(message);
}

// The retry task captures the session handler's address, not this object, so it does not depend on
// the order in which the members are initialised. The client and session handler are kept as
// pointers and must outlive the handler.
RpcHandler::RpcHandler(Logger::ILogger* logger, Engine::Backend::IClient& client,
                       Sessions::ISessionHandler& sessionHandler, Engine::CancellationToken cancellationToken)
    : _logger(logger),
      _client(&client),
      _rpcExecutor([handler = &sessionHandler] { return handler->RestoreSession(); }, logger),
      _sessionHandler(&sessionHandler),
      _cancellationToken(std::move(cancellationToken)) {}

// Reads the session when the call is run, which is what lets a second attempt use the restored
// one.
Engine::Task<Engine::Backend::RpcResult> RpcHandler::RpcAsync(std::string endpoint, std::optional<std::string> payload) {
    co_return co_await _client->RpcAsync(_sessionHandler->Session(), std::move(endpoint), std::move(payload),
                                         _cancellationToken);
}

void RpcHandler::LogError(const std::string& endpoint, const std::optional<std::string>& payload,
                          const std::exception_ptr& exception) const {
    if (_logger == nullptr) return;
    std::string message = "RPC Failed (" + endpoint + ")";
    // Tests for presence, not content: an empty payload still gets its heading, and a call without
    // one gets none.
    if (payload) message += ", payload:\n" + *payload;
    message += "\nException:\n" + ExceptionText(exception);
    _logger->Error(message);
}

void RpcHandler::LogResultFailure(const std::string& endpoint, const std::optional<std::string>& payloadJson,
                                  const std::exception_ptr& failure) const {
    LogError(endpoint, payloadJson, failure);
}

Engine::Task<Response<>> RpcHandler::SendRequestInternal(std::string endpoint, std::optional<std::string> payload) {
    // The same call and failure log; only the answer's payload is dropped.
    Response<std::string> response = co_await SendResponseRequestInternal(std::move(endpoint), std::move(payload));
    if (response.Failed()) co_return Response<>(response.Exception());
    co_return Response<>();
}

// The lambda copies endpoint and payload because it may run twice, and because the failure log
// below still needs the originals.
Engine::Task<Response<std::string>> RpcHandler::SendResponseRequestInternal(std::string endpoint,
                                                                            std::optional<std::string> payload) {
    std::exception_ptr failure;
    try {
        // Named first: g++ 12 destroys a capturing temporary of a co_await twice.
        std::function<Engine::Task<Engine::Backend::RpcResult>()> call = [this, endpoint, payload] {
            return RpcAsync(endpoint, payload);
        };
        Response<Engine::Backend::RpcResult> response =
            co_await _rpcExecutor.Execute<Engine::Backend::RpcResult>(std::move(call));
        // The executor catches everything a call throws, including a cancellation, so the token is
        // checked again here. Once it is cancelled even a successful answer is dropped and
        // OperationCanceled is thrown.
        if (_cancellationToken.IsCancellationRequested()) throw Engine::OperationCanceled();
        if (!response.Failed()) co_return Response<std::string>(std::move(response).Payload().Payload);
        failure = response.Exception();
    } catch (const Engine::OperationCanceled&) {
        // Passed on to the caller without the RPC failure entry; the handler below would otherwise
        // turn it into an ordinary failed response.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    LogError(endpoint, payload, failure);
    co_return Response<std::string>(failure);
}

// Sends no payload at all, which differs from sending an empty string.
Engine::Task<Response<std::string>> RpcHandler::SendRequestText(std::string endpoint) {
    return SendResponseRequestInternal(std::move(endpoint), std::nullopt);
}

// Not a coroutine itself: it moves its strings into the inner coroutine's own parameters, so the
// returned task does not refer to this call's arguments.
Engine::Task<Response<>> RpcHandler::SendRequest(std::string endpoint, std::string payloadJson) {
    return SendRequestInternal(std::move(endpoint), std::move(payloadJson));
}

Engine::Task<Response<std::string>> RpcHandler::SendRequestText(std::string endpoint, std::string payloadJson) {
    return SendResponseRequestInternal(std::move(endpoint), std::move(payloadJson));
}

}  // namespace Korvane::Ormavel::Rpc
