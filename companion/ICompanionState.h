#pragma once

#include "companion/statemachine/IState.h"

namespace Tundralis::Gameplay::Companion {

class Companion;

// A state of the dog: it knows the companion it was built for (every dog
// state has a public constructor taking the companion).
class ICompanionState : public SimpleStateMachine::IState {
public:
    virtual Companion* GetCompanion() const = 0;
};

}  // namespace Tundralis::Gameplay::Companion
