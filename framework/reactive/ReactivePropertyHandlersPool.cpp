/*
 * Recycles property bindings, so that a subscription can reuse an object instead of allocating
 * one. Two lists make up the shared state: created owns each binding through a unique_ptr, while
 * Pool holds raw pointers to the free ones. Get takes a binding out of Pool, or makes one, and
 * binds it; ReleaseAndDispose is the way back. The _pooled flag on a binding mirrors whether it
 * sits in Pool, which is how a second release is noticed.
 */
#include "framework/reactive/ReactivePropertyHandlersPool.h"

#include <utility>

#include "framework/BraskLogger.h"

namespace Brask::Reactive {

ReactivePropertyHandlersPool::State& ReactivePropertyHandlersPool::Instance() {
    static State state;
    return state;
}

ReactivePropertyHandler* ReactivePropertyHandlersPool::Get(IReactivePropertyRootObserver* observer,
                                                           IChangeable* observableProperty,
                                                           std::function<void()> handler, bool callImmediately) {
    State& state = Instance();
    ReactivePropertyHandler* taken = nullptr;
    if (!state.Pool.empty()) {
        taken = state.Pool.back();
        state.Pool.pop_back();
        // Cleared before Bind because the catch below releases the binding: with the flag still
        // set, it would be logged as a duplicate and stay out of Pool.
        taken->_pooled = false;
    } else {
        state.created.push_back(std::make_unique<ReactivePropertyHandler>());
        taken = state.created.back().get();
    }
    try {
        taken->Bind(observer, observableProperty, std::move(handler), callImmediately);
    } catch (...) {
        // A failing first call leaves the binding unused: back to the pool.
        ReleaseAndDispose(taken);
        throw;
    }
    return taken;
}

void ReactivePropertyHandlersPool::ReleaseAndDispose(ReactivePropertyHandler* handler) {
    if (handler == nullptr) return;
    handler->Dispose();
    if (handler->_pooled) {
        BraskLogger::LogError(DuplicateReleaseMessage(*handler));
        return;
    }
    handler->_pooled = true;
    Instance().Pool.push_back(handler);
}

void ReactivePropertyHandlersPool::Reserve(size_t count) {
    State& state = Instance();
    if (state.Pool.size() >= count) return;
    state.Pool.reserve(count);
    // With 7 created, 4 of them pooled, and a count of 10, six are missing: created gets room for
    // 13 and Pool for 10.
    state.created.reserve(state.created.size() + (count - state.Pool.size()));
    while (state.Pool.size() < count) {
        state.created.push_back(std::make_unique<ReactivePropertyHandler>());
        ReactivePropertyHandler* made = state.created.back().get();
        // Bind moves the action into a holder only it holds.
        made->_action = std::make_shared<std::function<void()>>();
        made->_pooled = true;
        state.Pool.push_back(made);
    }
}

size_t ReactivePropertyHandlersPool::PooledCount() { return Instance().Pool.size(); }
size_t ReactivePropertyHandlersPool::CreatedCount() { return Instance().created.size(); }

std::string ReactivePropertyHandlersPool::DuplicateReleaseMessage(const ReactivePropertyHandler& handler) {
    return "ReactivePropertyHandlersPool.ReleaseAndDispose(): Pool already has a handler with hashcode " +
           std::to_string(handler.Id());
}

}  // namespace Brask::Reactive
