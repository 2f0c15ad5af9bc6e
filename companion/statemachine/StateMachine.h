#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "companion/statemachine/DataContainer.h"
#include "companion/statemachine/IState.h"
#include "companion/statemachine/StateMachineLog.h"
#include "platform/core/Event.h"

namespace Tundralis::SimpleStateMachine {

// Executes one state at a time: exits the old state, enters the one asked
// for, ticks the current one each frame and lets outside code force it to
// give up. It also keeps one data container per container class. It owns the
// states and containers for its whole life; state changes create or destroy
// nothing.
template <typename TState, typename TDataSource>
class StateMachine {
public:
    using Container = DataContainer<TDataSource>;

    // (previous, new); previous is null on the first change.
    Engine::Event<TState*, TState*> StateChanged;
    // The current state, null when there is none.
    Engine::Event<TState*> OnForceQuit;

    // States are keyed by their concrete class, a later one of a class
    // replacing an earlier; containers likewise, but the first of a class stays.
    StateMachine(std::vector<std::unique_ptr<TState>> states, std::vector<std::unique_ptr<Container>> containers) {
        for (auto& state : states) {
            if (state == nullptr) continue;
            const TState& ref = *state;
            _states[std::type_index(typeid(ref))] = std::move(state);
        }
        for (auto& container : containers) {
            if (container == nullptr) continue;
            const Container& ref = *container;
            _containers.try_emplace(std::type_index(typeid(ref)), std::move(container));
        }
    }

    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    template <typename T>
    void ChangeState() {
        if (dynamic_cast<T*>(_currentState) != nullptr) return;
        ChangeTo(std::type_index(typeid(T)));
    }

    // The same operation for a caller that holds the class as a value.
    void ChangeState(std::type_index type) {
        if (_currentState != nullptr && IsStateOfClass(*_currentType, type)) return;
        ChangeTo(type);
    }

    void Tick() {
        if (_currentState != nullptr) _currentState->Tick();
    }

    // The state stays current and keeps being ticked: the decider has to ask
    // for another class first.
    void ForceQuitCurrentState() {
        if (_currentState != nullptr) _currentState->ForceQuit();
        OnForceQuit.Raise(_currentState);
    }

    template <typename T>
    T& GetState() const {
        return static_cast<T&>(*Lookup(_states, std::type_index(typeid(T)), "state"));
    }

    // The state registered under exactly T, or null.
    template <typename T>
    T* TryGetState() const {
        auto found = _states.find(std::type_index(typeid(T)));
        return found == _states.end() ? nullptr : static_cast<T*>(found->second.get());
    }

    TState* GetCurrentState() const { return _currentState; }
    // Empty before the first change.
    std::optional<std::type_index> GetCurrentStateType() const { return _currentType; }

    Container& GetData(std::type_index dataType) const { return *Lookup(_containers, dataType, "data container"); }

    template <typename T>
    T& GetData() const {
        return static_cast<T&>(GetData(std::type_index(typeid(T))));
    }

    // The container registered under exactly `dataType`, or null: for readers
    // whose class comes from authored data.
    Container* TryGetData(std::type_index dataType) const {
        auto found = _containers.find(dataType);
        return found == _containers.end() ? nullptr : found->second.get();
    }

private:
    void ChangeTo(std::type_index type) {
        auto found = _states.find(type);
        if (found == _states.end()) return;
        TState* previous = _currentState;
        if (previous != nullptr) {
            previous->OnExit();
            LogExitingState(*_currentType);
        }
        _currentState = found->second.get();
        _currentType = type;
        _currentState->OnEnter();
        LogEnteringState(type);
        StateChanged.Raise(previous, _currentState);
    }

    template <typename Value>
    static Value* Lookup(const std::unordered_map<std::type_index, std::unique_ptr<Value>>& map, std::type_index key,
                         const char* what) {
        auto found = map.find(key);
        if (found == map.end())
            throw std::out_of_range(std::string("The given ") + what + " class '" + key.name() +
                                    "' was not present in the state machine.");
        return found->second.get();
    }

    TState* _currentState = nullptr;
    std::optional<std::type_index> _currentType;
    std::unordered_map<std::type_index, std::unique_ptr<TState>> _states;
    std::unordered_map<std::type_index, std::unique_ptr<Container>> _containers;
};

}  // namespace Tundralis::SimpleStateMachine
