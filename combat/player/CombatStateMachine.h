#pragma once

#include <functional>
#include <map>
#include <vector>

#include "player/CharacterCombatState.h"

namespace Tundralis::Gameplay {

// One state of the player's combat.
class ICombatState {
public:
    virtual ~ICombatState() = default;
    virtual CharacterCombatState CombatStateType() const = 0;
    virtual void OnEnter() = 0;
    virtual void Tick() = 0;
    virtual void OnExit() = 0;
};

struct CombatStateTransition {
    ICombatState* ToState;
    std::function<bool()> Condition;
};

// Tries the any-state transitions, then the current state's, in the order
// they were added; the first that holds switches the state, then the current
// state ticks: at most one transition a frame.
class CombatStateMachine {
public:
    explicit CombatStateMachine(std::function<void(CharacterCombatState)> onStateChanged)
        : _onStateChanged(std::move(onStateChanged)) {}

    void AddTransition(ICombatState& from, ICombatState& to, std::function<bool()> condition);
    void AddAnyTransition(ICombatState& to, std::function<bool()> condition);
    // Nothing when the state is current already; otherwise exit, enter, then the callback.
    void SetState(ICombatState& state);
    void Tick();
    ICombatState* CurrentState() const { return _currentState; }

private:
    ICombatState* _currentState = nullptr;
    std::map<ICombatState*, std::vector<CombatStateTransition>> _transitions;
    std::vector<CombatStateTransition> _anyTransitions;
    const std::vector<CombatStateTransition>* _currentTransitions = &EmptyTransitions;
    static inline const std::vector<CombatStateTransition> EmptyTransitions{};
    std::function<void(CharacterCombatState)> _onStateChanged;
};

}  // namespace Tundralis::Gameplay
