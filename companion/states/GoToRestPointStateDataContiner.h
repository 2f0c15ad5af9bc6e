#pragma once

#include "companion/statemachine/DataContainer.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay::Companion {

class Companion;

// The rest point the dog is sent to (the class name keeps its spelling).
class GoToRestPointStateDataContiner : public SimpleStateMachine::DataContainer<Companion> {
public:
    explicit GoToRestPointStateDataContiner(Companion* source) : DataContainer(source) {}

    // A scene transform: the reference reads empty once its object is gone.
    Engine::Ref<Engine::Transform> RestPoint;

    bool RestPointExists() const { return static_cast<bool>(RestPoint); }
};

}  // namespace Tundralis::Gameplay::Companion
