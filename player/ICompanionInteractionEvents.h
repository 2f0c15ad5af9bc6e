#pragma once

#include "platform/core/Event.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

class IInteractable;

// The dog's trigger events with interactables (CompanionInteractionModel
// implements it): the start carries the dog's transform, the end only the interactable.
class ICompanionInteractionEvents {
public:
    virtual ~ICompanionInteractionEvents() = default;
    virtual Engine::Event<IInteractable&, Engine::Transform&>& InteractionStarted() = 0;
    virtual Engine::Event<IInteractable&>& InteractionEnded() = 0;
};

}  // namespace Tundralis::Gameplay
