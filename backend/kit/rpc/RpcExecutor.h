#pragma once

#include <functional>
#include <string>

#include "backend/kit/Response.h"
#include "platform/async/Task.h"

namespace Korvane::Ormavel::Logger {
class ILogger;
}

namespace Korvane::Ormavel::Rpc {

// Runs a back-end call; when it fails, repairs the session once (the retry
// task: a session restore) and runs it a second time. Never a third. The
// call is made anew each time, so the second attempt reads the session again.
class RpcExecutor {
public:
    using RetryTask = std::function<Engine::Task<Response<>>()>;

    // The logger may be null.
    RpcExecutor(RetryTask retryTask, Logger::ILogger* logger);

    template <typename T>
    Engine::Task<Response<T>> Execute(std::function<Engine::Task<T>()> task) {
        Response<T> response = co_await Send<T>(task);
        if (!response.Failed()) co_return response;
        Response<> retry = co_await _retryTask();
        if (retry.Failed()) co_return Response<T>(GetRetryException(response, retry));
        co_return co_await Send<T>(task);
    }
    Engine::Task<Response<>> Execute(std::function<Engine::Task<void>()> task);

    // One attempt; a failure is logged (full text, error level) and returned.
    // The call is held by the caller until the task ends.
    template <typename T>
    Engine::Task<Response<T>> Send(const std::function<Engine::Task<T>()>& task) {
        std::exception_ptr failure;
        try {
            T value = co_await task();
            co_return Response<T>(std::move(value));
        } catch (...) {
            failure = std::current_exception();
        }
        LogError(ExceptionText(failure));
        co_return Response<T>(failure);
    }
    // One attempt of a call without a value; its failure is returned unlogged.
    Engine::Task<Response<>> Send(const std::function<Engine::Task<void>()>& task);

    // "[Retry task exception] ..." with the restore's failure, then
    // "[Task exception] ..." with the call's; logged and returned.
    std::exception_ptr GetRetryException(const IResponse& response, const IResponse& retryTaskResponse);

private:
    void LogError(const std::string& message) const;

    RetryTask _retryTask;
    Logger::ILogger* _logger;
};

}  // namespace Korvane::Ormavel::Rpc
