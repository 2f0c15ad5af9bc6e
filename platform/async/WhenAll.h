#pragma once

#include <cstddef>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/async/Task.h"

namespace Engine {

namespace detail {

// Starts every task that has not run and continues the awaiting coroutine
// when the last one ends (at once when all end synchronously).
class WhenAllAwaiter final : public TaskObserver {
public:
    explicit WhenAllAwaiter(std::vector<TaskPromiseBase*> tasks) noexcept : _tasks(std::move(tasks)) {}
    WhenAllAwaiter(const WhenAllAwaiter&) = delete;
    WhenAllAwaiter& operator=(const WhenAllAwaiter&) = delete;
    ~WhenAllAwaiter();

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const noexcept {}

    std::coroutine_handle<> OnTaskDone() noexcept override;
    void OnTaskAbandoned() noexcept override {}  // the tasks live in the awaiting frame

private:
    std::vector<TaskPromiseBase*> _tasks;
    std::coroutine_handle<> _awaiting;
    std::size_t _remaining = 0;
};

template <typename T>
using WhenAllSlot = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename... Ts>
using WhenAllResult =
    std::conditional_t<(std::is_void_v<Ts> && ...), void, std::tuple<WhenAllSlot<Ts>...>>;

template <typename T>
TaskPromise<T>& CheckedPromise(const Task<T>& task) {
    TaskPromise<T>* promise = TaskAccess::Promise(task);
    if (promise == nullptr) throw std::logic_error("WhenAll was given an empty task");
    return *promise;
}

template <typename T>
WhenAllSlot<T> TakeResult(const Task<T>& task) {
    if constexpr (std::is_void_v<T>) return {};
    else return std::move(CheckedPromise(task).Value());
}

}  // namespace detail

// Waits for every task (they run side by side) and ends when the last ends.
// WhenAll takes the tasks over; when any failed, the failure of the first in
// order is rethrown once all have ended. An empty task is a std::logic_error.
Task<> WhenAll(std::vector<Task<>> tasks);

// The results in the order of the tasks.
template <typename T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<detail::TaskPromiseBase*> promises;
    promises.reserve(tasks.size());
    for (const auto& task : tasks) promises.push_back(&detail::CheckedPromise(task));
    co_await detail::WhenAllAwaiter(std::move(promises));
    for (const auto& task : tasks) detail::CheckedPromise(task).RethrowIfFailed();
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks) results.push_back(std::move(detail::CheckedPromise(task).Value()));
    co_return results;
}

namespace detail {

// The pack travels as one tuple: g++ 12 mishandles parameter packs of coroutines.
template <typename... Ts>
Task<WhenAllResult<Ts...>> WhenAllOf(std::tuple<Task<Ts>...> tasks) {
    co_await WhenAllAwaiter(
        std::apply([](auto&... each) { return std::vector<TaskPromiseBase*>{&CheckedPromise(each)...}; }, tasks));
    std::apply([](auto&... each) { (CheckedPromise(each).RethrowIfFailed(), ...); }, tasks);
    if constexpr (std::is_void_v<WhenAllResult<Ts...>>) {
        co_return;
    } else {
        co_return std::apply([](auto&... each) { return WhenAllResult<Ts...>{TakeResult(each)...}; }, tasks);
    }
}

}  // namespace detail

// `co_await WhenAll(std::move(a), std::move(b))`: void when every task is
// void, else a tuple of the results (std::monostate for a void task).
template <typename... Ts>
    requires(sizeof...(Ts) > 0)
Task<detail::WhenAllResult<Ts...>> WhenAll(Task<Ts>... tasks) {
    return detail::WhenAllOf<Ts...>(std::tuple<Task<Ts>...>(std::move(tasks)...));
}

}  // namespace Engine
