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
// When nothing else holds the list, a change is made in place. While a raise
// or a snapshot holds it, an unsubscribe only marks the entry (walks started
// before the mark still run it, later ones skip it; the entry goes once the
// list is free again) and a subscribe replaces the list whole. So listeners
// that come and go, also from inside a raise, allocate nothing.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) { _state->listeners->owner = _state.get(); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    SubscriptionId Subscribe(Handler handler) {
        const SubscriptionId id = ++_state->lastId;
        DropRemoved(_state->listeners, 0);
        if (_state->listeners.use_count() == 1) {
            _state->listeners->entries.push_back(Entry{id, 0, std::move(handler)});
            return id;
        }
        const List& current = *_state->listeners;
        auto next = std::make_shared<List>();
        next->entries.reserve(current.entries.size() - current.removed + 1);
        for (const Entry& entry : current.entries)
            if (entry.removedAt == 0) next->entries.push_back(entry);
        next->entries.push_back(Entry{id, 0, std::move(handler)});
        Replace(std::move(next));
        return id;
    }

    bool Unsubscribe(SubscriptionId id) {
        List& current = *_state->listeners;
        for (size_t i = 0; i < current.entries.size(); ++i) {
            Entry& entry = current.entries[i];
            if (entry.id != id) continue;
            if (entry.removedAt != 0) return false;
            if (_state->listeners.use_count() == 1) {
                // The handler ends after the list is whole again: whatever its
                // captures do when they go may reach this event.
                Handler removed;
                removed.swap(entry.handler);
                current.entries.erase(current.entries.begin() + static_cast<std::ptrdiff_t>(i));
                DropRemoved(_state->listeners, 0);
                return true;
            }
            entry.removedAt = ++_state->marks;
            ++current.removed;
            return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        // Holding the list keeps it alive even if a listener replaces it or
        // the event goes; nothing changes its entries' places while it is held.
        const std::shared_ptr<List> listeners = _state->listeners;
        const std::uint64_t at = _state->marks;
        for (const Entry& entry : listeners->entries)
            if (RunsIn(entry, at)) entry.handler(args...);
        // `this` may be gone by now: only the list is used.
        if (listeners->removed != 0) DropRemoved(listeners, 1);
    }

    // A handler that runs the listeners present now, as a delegate copied at
    // this moment would: later subscribes and unsubscribes do not change it.
    Handler Snapshot() const {
        return [listeners = std::shared_ptr<const List>(_state->listeners), at = _state->marks](Args... args) {
            for (const Entry& entry : listeners->entries)
                if (RunsIn(entry, at)) entry.handler(args...);
        };
    }

    size_t ListenerCount() const { return _state->listeners->entries.size() - _state->listeners->removed; }
    bool HasListeners() const { return ListenerCount() != 0; }
    void Clear() { Replace(std::make_shared<List>()); }

    // Lets a Subscription outlive the event safely.
    std::weak_ptr<void> Token() const { return _state; }

private:
    struct State;
    struct Entry {
        SubscriptionId id = 0;
        std::uint64_t removedAt = 0;  // the mark of its unsubscribe; 0 while subscribed
        Handler handler;
    };
    struct List {
        std::vector<Entry> entries;
        size_t removed = 0;       // entries marked removed
        State* owner = nullptr;   // the live event whose current list this is
    };
    struct State {
        std::shared_ptr<List> listeners = std::make_shared<List>();
        SubscriptionId lastId = 0;
        std::uint64_t marks = 0;
        State() = default;
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        ~State() { listeners->owner = nullptr; }
    };

    // A walk started at mark `at` runs what was subscribed then.
    static bool RunsIn(const Entry& entry, std::uint64_t at) { return entry.removedAt == 0 || entry.removedAt > at; }

    void Replace(std::shared_ptr<List> next) {
        next->owner = _state.get();
        std::shared_ptr<List> previous = std::exchange(_state->listeners, std::move(next));
        previous->owner = nullptr;
        // `previous` ends here, after the new list is in place.
    }

    // Drops the marked entries of `list` while it is still its event's list
    // and nothing but the event and `walkersDone` finished walks holds it. A
    // dropped handler ends after its entry is gone, so it may reach the event.
    static void DropRemoved(const std::shared_ptr<List>& list, long walkersDone) {
        while (list->removed != 0 && list->owner != nullptr && list->owner->listeners == list &&
               list.use_count() == 1 + walkersDone) {
            std::vector<Entry>& entries = list->entries;
            size_t i = 0;
            while (entries[i].removedAt == 0) ++i;
            Handler dropped;
            dropped.swap(entries[i].handler);
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            --list->removed;
        }
    }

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
