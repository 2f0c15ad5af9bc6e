#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "player/destructibles/StatesMechanism.h"

namespace Engine {
class GameObject;
}

namespace Tundralis::Gameplay {

// One child object per state: the state's object is active, the others not.
class StatesMechanismObjects : public StatesMechanism {
public:
    ENGINE_CLASS(StatesMechanismObjects, StatesMechanism)
    int StatesCount() const override { return static_cast<int>(_states.size()); }
    // Clamped to the first or last state; nothing without states.
    void SwitchState(int stateIndex) override;
    void SetStates(std::vector<Engine::Ref<Engine::GameObject>> states) { _states = std::move(states); }
    // `_states`: object paths.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _states;
};

}  // namespace Tundralis::Gameplay
