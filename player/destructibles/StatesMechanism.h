#pragma once

#include "platform/core/Component.h"

namespace Tundralis::Gameplay {

// Switches the visual state of a destructible.
class StatesMechanism : public Engine::Component {
public:
    ENGINE_CLASS(StatesMechanism, Component)
    virtual int StatesCount() const = 0;
    virtual void SwitchState(int stateIndex) = 0;
};

}  // namespace Tundralis::Gameplay
