/*
 * Picks the state for the frame from stored conditions, then ticks it. A cached pointer to the
 * current state's transition list spares Tick a lookup. States are held by address and not owned,
 * so they must outlive their use here.
 */
#include "combat/player/CombatStateMachine.h"

namespace Tundralis::Gameplay {

void CombatStateMachine::AddTransition(ICombatState& from, ICombatState& to, std::function<bool()> condition) {
    _transitions[&from].push_back(CombatStateTransition{&to, std::move(condition)});
    // The list of the current state may just have been made.
    if (_currentState != nullptr) {
        const auto found = _transitions.find(_currentState);
        _currentTransitions = found != _transitions.end() ? &found->second : &EmptyTransitions;
    }
}

void CombatStateMachine::AddAnyTransition(ICombatState& to, std::function<bool()> condition) {
    _anyTransitions.push_back(CombatStateTransition{&to, std::move(condition)});
}

void CombatStateMachine::SetState(ICombatState& state) {
    if (&state == _currentState) return;
    if (_currentState != nullptr) _currentState->OnExit();
    _currentState = &state;
    const auto found = _transitions.find(&state);
    _currentTransitions = found != _transitions.end() ? &found->second : &EmptyTransitions;
    // The current state and its list are already switched, so OnEnter and the callback see the new
    // state.
    state.OnEnter();
    if (_onStateChanged) _onStateChanged(state.CombatStateType());
}

void CombatStateMachine::Tick() {
    ICombatState* next = nullptr;
    for (const auto& transition : _anyTransitions)
        if (transition.Condition()) {
            next = transition.ToState;
            break;
        }
    // An any-state transition that holds wins even if it leads to the current state, and that
    // state's own transitions are then skipped for the frame.
    if (next == nullptr)
        for (const auto& transition : *_currentTransitions)
            if (transition.Condition()) {
                next = transition.ToState;
                break;
            }
    if (next != nullptr) SetState(*next);
    if (_currentState != nullptr) _currentState->Tick();
}

}  // namespace Tundralis::Gameplay
