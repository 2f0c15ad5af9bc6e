/*
 * Carries a digging flag and a visuals pointer, and turns a call to OnDiggedUp into a raise of
 * DiggedUp, so listeners subscribe to the container.
 */
#pragma once

#include "companion/statemachine/DataContainer.h"
#include "platform/core/Event.h"

namespace Tundralis {
class StateChangableObjectEntity;
}

namespace Tundralis::Gameplay {
class VisualEffectsModel;
}

namespace Tundralis::Gameplay::Companion {

class Companion;

// The digging request and the dug-open notice.
class DiggingLootStateDataContainer : public SimpleStateMachine::DataContainer<Companion> {
public:
    explicit DiggingLootStateDataContainer(Companion* source) : DataContainer(source) {}

    bool IsDigging = false;
    // Filled by the spawn resolver.
    Gameplay::VisualEffectsModel* VisualsEffectsModel = nullptr;
    Engine::Event<StateChangableObjectEntity*> DiggedUp;

    // The pointer goes on unchecked: a null passed in reaches the handlers as null.
    void OnDiggedUp(StateChangableObjectEntity* cache) { DiggedUp.Raise(cache); }
};

}  // namespace Tundralis::Gameplay::Companion
