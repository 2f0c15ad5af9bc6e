#pragma once

#include <typeindex>

namespace Tundralis::SimpleStateMachine {

// One state a StateMachine executes. The machine never decides by itself:
// an outside decider asks for a state by its class.
class IState {
public:
    virtual ~IState() = default;

    // The class of the data container this state reads; the owner creates one per state.
    virtual std::type_index DataTypeForState() const = 0;
    virtual void OnEnter() = 0;
    virtual void Tick() = 0;
    virtual void OnExit() = 0;
    // Outside code asks the current state to give up. A state normally clears
    // the request flag that keeps the decider choosing it; the machine itself
    // stays in the state until another is asked for.
    virtual void ForceQuit() {}
};

}  // namespace Tundralis::SimpleStateMachine
