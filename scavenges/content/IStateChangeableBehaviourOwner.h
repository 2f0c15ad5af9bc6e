#pragma once

namespace Tundralis {

class IStateChangeableObjectBehaviour;

// A state-changeable object as features outside the upgrades reach its
// behaviour (StateChangeableObject implements it).
class IStateChangeableBehaviourOwner {
public:
    virtual ~IStateChangeableBehaviourOwner() = default;

    // Null until the behaviour is found.
    virtual IStateChangeableObjectBehaviour* StateChangeableObjectBehaviour() const = 0;
};

}  // namespace Tundralis
