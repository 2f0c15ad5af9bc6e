#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

using SubscriptionId = std::uint64_t;

// A multicast callback. A raise walks the list it started with: a listener
// added during a raise runs from the next raise, one removed during it still
// runs. Subscribing twice runs twice. An exception from a listener ends the
// raise and reaches the raiser.
// While a raise or a snapshot holds the list, a change replaces it whole; when
// nothing else holds it, the change is made in place, so subscribing and
// unsubscribing in a steady state allocate nothing.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    SubscriptionId Subscribe(Handler handler) {
        const SubscriptionId id = ++_state->lastId;
        if (_state->listeners.use_count() == 1) {
            _state->listeners->emplace_back(id, std::move(handler));
            return id;
        }
        auto next = std::make_shared<List>(*_state->listeners);
        next->emplace_back(id, std::move(handler));
        _state->listeners = std::move(next);
        return id;
    }

    bool Unsubscribe(SubscriptionId id) {
        List& current = *_state->listeners;
        for (size_t i = 0; i < current.size(); ++i) {
            if (current[i].first != id) continue;
            if (_state->listeners.use_count() == 1) {
                // The handler ends after the list is whole again: whatever its
                // captures do when they go may reach this event.
                Handler removed;
                removed.swap(current[i].second);
                current.erase(current.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
            auto next = std::make_shared<List>(current);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            _state->listeners = std::move(next);
            return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        // Holding the list keeps it alive even if a listener replaces it.
        const std::shared_ptr<const List> listeners = _state->listeners;
        for (const auto& entry : *listeners) entry.second(args...);
    }

    // A handler that runs the listeners present now, as a delegate copied at
    // this moment would: later subscribes and unsubscribes do not change it.
    Handler Snapshot() const {
        return [listeners = std::shared_ptr<const List>(_state->listeners)](Args... args) {
            for (const auto& entry : *listeners) entry.second(args...);
        };
    }

    size_t ListenerCount() const { return _state->listeners->size(); }
    bool HasListeners() const { return !_state->listeners->empty(); }
    void Clear() { _state->listeners = std::make_shared<List>(); }

    // Lets a Subscription outlive the event safely.
    std::weak_ptr<void> Token() const { return _state; }

private:
    using List = std::vector<std::pair<SubscriptionId, Handler>>;
    struct State {
        std::shared_ptr<List> listeners = std::make_shared<List>();
        SubscriptionId lastId = 0;
    };
    std::shared_ptr<State> _state;
};

// Unsubscribes on destruction (or Reset). Harmless if the event went first.
class Subscription {
public:
    Subscription() = default;

    template <typename... Args, typename F>
    Subscription(Event<Args...>& event, F&& handler) {
        const SubscriptionId id = event.Subscribe(std::forward<F>(handler));
        std::weak_ptr<void> token = event.Token();
        Event<Args...>* raw = &event;
        _unsubscribe = [raw, token, id] {
            if (!token.expired()) raw->Unsubscribe(id);
        };
    }

    Subscription(Subscription&& other) noexcept : _unsubscribe(std::move(other._unsubscribe)) {
        other._unsubscribe = nullptr;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _unsubscribe = std::move(other._unsubscribe);
            other._unsubscribe = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (_unsubscribe) {
            auto unsubscribe = std::move(_unsubscribe);
            _unsubscribe = nullptr;
            unsubscribe();
        }
    }
    bool IsActive() const { return static_cast<bool>(_unsubscribe); }

private:
    std::function<void()> _unsubscribe;
};

}  // namespace Engine
